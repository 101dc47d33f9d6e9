/*
 * Holds the eight problem types in one function-local static vector, built on the first call to
 * All() and kept for the program's life. Because of that, the pointers that ByCode and ByItem
 * return stay valid. Both look-ups scan that vector in File > New order and return the first
 * match, or nullptr.
 */
#include "data/ProblemTypes.h"

#include "common/Texts.h"

const std::vector<ProblemTypes::Type>& ProblemTypes::All()
{
    static const std::vector<Type> types = {
        {kBarre2D, "FileNewB2D", "Barre2D", &ItemsMenus::Mbarres2D},
        {kBarre3D, "FileNewB3D", "Barre3D", &ItemsMenus::Mbarres3D},
        {kPoutre2D, "FileNewP2D", "Poutre2D", &ItemsMenus::Mpoutres2D},
        {kPoutre3D, "FileNewP3D", "Poutre3D", &ItemsMenus::Mpoutres3D},
        {kContPlane, "FileNewContPlane", "ContPlane", &ItemsMenus::Mcontraintesplanes},
        {kDefPlane, "FileNewDefplane", "DefPlane", &ItemsMenus::Mdeformationsplanes},
        {kFlexPlaque, "FileNewFlexPlaque", "FlexPlaque", &ItemsMenus::MFlexPlaque},
        {kSolideRevolution, "FileNewSolideRevolution", "SolideRevolution", &ItemsMenus::MsolideRevolution},
    };
    return types;
}

const ProblemTypes::Type* ProblemTypes::ByCode(std::int64_t code)
{
    for (const Type& t : All())
        if (t.code == code)
            return &t;
    return nullptr;
}

const ProblemTypes::Type* ProblemTypes::ByItem(const std::string& item)
{
    for (const Type& t : All())
        if (item == t.item)
            return &t;
    return nullptr;
}
