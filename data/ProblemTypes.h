// The eight problem types: type code, File > New item, caption and class
// name, and what each type is (a truss, a frame, meshed, a plate, plane).
// The code is TypePb, the first value of a data file; compare codes through
// the named queries below, never as bare numbers. The problem object of a
// type is made by ProblemFactory (elements/).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ProblemTypes {
public:
    // The type codes.
    static constexpr std::int64_t kBarre2D = 12;
    static constexpr std::int64_t kBarre3D = 13;
    static constexpr std::int64_t kPoutre2D = 22;
    static constexpr std::int64_t kPoutre3D = 23;
    static constexpr std::int64_t kContPlane = 31;
    static constexpr std::int64_t kDefPlane = 32;
    static constexpr std::int64_t kFlexPlaque = 41;
    static constexpr std::int64_t kSolideRevolution = 52;

    struct Type {
        std::int64_t code; // TypePb, the first value of a data file
        const char* item; // name of its File > New item
        const char* className;
        std::string (*caption)(std::string_view); // menu caption of the item
    };

    // The eight types, in the order of the File > New submenu.
    static const std::vector<Type>& All();
    // The type of a code, nullptr when the code is no problem type.
    static const Type* ByCode(std::int64_t code);
    // The type whose File > New item is named item, nullptr when none.
    static const Type* ByItem(const std::string& item);

    // Plane or space truss: bars that carry axial forces only.
    static constexpr bool IsTruss(std::int64_t code) { return code == kBarre2D || code == kBarre3D; }
    // Plane or space frame: beams, with distributed loads.
    static constexpr bool IsFrame(std::int64_t code) { return code == kPoutre2D || code == kPoutre3D; }
    // A structure of bars or beams, typed in element by element.
    static constexpr bool IsTrussOrFrame(std::int64_t code) { return IsTruss(code) || IsFrame(code); }
    // A domain given by its perimeter and meshed by the program: plane
    // stress, plane strain, plate bending, solid of revolution.
    static constexpr bool HasMesher(std::int64_t code)
    {
        return code == kContPlane || code == kDefPlane || code == kFlexPlaque || code == kSolideRevolution;
    }
    // Plate bending: its loads act along z, its mesh is of rectangles.
    static constexpr bool IsPlate(std::int64_t code) { return code == kFlexPlaque; }
    // Nodes with two coordinates (NDIM 2): every type but the space truss,
    // the space frame and the plate.
    static constexpr bool IsTwoDimensional(std::int64_t code)
    {
        return code == kBarre2D || code == kPoutre2D || code == kContPlane || code == kDefPlane
               || code == kSolideRevolution;
    }
};
