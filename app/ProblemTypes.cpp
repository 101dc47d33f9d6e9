/*
 * Holds the fixed table of problem types and the lookups over it by type code and by File > New
 * item name. Each entry's maker is an instantiation of make<C>, which returns a
 * default-constructed object of that class as an ElemFin.
 */
#include "app/ProblemTypes.h"

#include "common/TextesAjoutes.h"
#include "common/Texts.h"
#include "model/ElemFin.h"

#include "elements/Barre2D.h"
#include "elements/Barre3D.h"
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "elements/FlexPlaque.h"
#include "elements/SolideRevolution.h"

namespace {

template <class C>
std::shared_ptr<ElemFin> make()
{
    return std::make_shared<C>();
}

} // namespace

const std::vector<ProblemTypes::Type>& ProblemTypes::All()
{
    // Function-local static, built once on the first call; the pointers returned by ByCode and
    // ByItem point into it and stay valid for the whole run.
    static const std::vector<Type> types = {
        {12, "FileNewB2D", "Barre2D", &ItemsMenus::Mbarres2D, &make<Barre2D>},
        {13, "FileNewB3D", "Barre3D", &ItemsMenus::Mbarres3D, &make<Barre3D>},
        {22, "FileNewP2D", "Poutre2D", &ItemsMenus::Mpoutres2D, &make<Poutre2D>},
        {23, "FileNewP3D", "Poutre3D", &ItemsMenus::Mpoutres3D, &make<Poutre3D>},
        {31, "FileNewContPlane", "ContPlane", &ItemsMenus::Mcontraintesplanes, &make<ContPlane>},
        {32, "FileNewDefplane", "DefPlane", &ItemsMenus::Mdeformationsplanes, &make<DefPlane>},
        {41, "FileNewFlexPlaque", "FlexPlaque", &ItemsMenus::MFlexPlaque, &make<FlexPlaque>},
        {52, "FileNewSolideRevolution", "SolideRevolution", &ItemsMenus::MsolideRevolution,
         &make<SolideRevolution>},
    };
    return types;
}

const ProblemTypes::Type* ProblemTypes::ByCode(std::int64_t code)
{
    // Linear search over the table; the first entry with a matching code is returned.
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

std::shared_ptr<ElemFin> ProblemTypes::Make(const Type& type)
{
    // A type with no maker gives a null problem rather than a call through a null function
    // pointer.
    return type.make ? type.make() : nullptr;
}

std::string ProblemTypes::NotAvailableMessage(const Type& type)
{
    return TextesAjoutes::remplir(TextesAjoutes::erreurTypeNonDisponible(), type.caption({}));
}
