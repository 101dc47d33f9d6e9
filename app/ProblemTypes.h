// The eight problem types: type code, File > New item, caption and the class
// that makes a problem of the type. A class that is not part of this build
// has no maker; New and Open of its type then refuse with a message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ElemFin;

class ProblemTypes {
public:
    using Maker = std::shared_ptr<ElemFin> (*)();

    struct Type {
        std::int64_t code;       // TypePb, the first value of a data file
        const char* item;        // name of its File > New item
        const char* className;
        std::string (*caption)(std::string_view); // menu caption of the item
        Maker make;              // nullptr when the class is not built in
    };

    // The eight types, in the order of the File > New submenu.
    static const std::vector<Type>& All();
    // The type of a code, nullptr when the code is no problem type.
    static const Type* ByCode(std::int64_t code);
    // The type whose File > New item is named item, nullptr when none.
    static const Type* ByItem(const std::string& item);
    // A new problem of the type, not yet set up (every field at its
    // default); nullptr when the class is not built in.
    static std::shared_ptr<ElemFin> Make(const Type& type);

    // The message shown for a type whose class is not built in.
    static std::string NotAvailableMessage(const Type& type);
};
