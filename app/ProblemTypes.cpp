#include "app/ProblemTypes.h"

#include "common/Texts.h"
#include "model/ElemFin.h"

// Each problem class is built in when its header and its source are part of
// the tree; until then its type has no maker.
#if __has_include("elements/Barre2D.h") && __has_include("elements/Barre2D.cpp")
#include "elements/Barre2D.h"
#define QUARNEL_HAS_BARRE2D 1
#endif
#if __has_include("elements/Barre3D.h") && __has_include("elements/Barre3D.cpp")
#include "elements/Barre3D.h"
#define QUARNEL_HAS_BARRE3D 1
#endif
#if __has_include("elements/Poutre2D.h") && __has_include("elements/Poutre2D.cpp")
#include "elements/Poutre2D.h"
#define QUARNEL_HAS_POUTRE2D 1
#endif
#if __has_include("elements/Poutre3D.h") && __has_include("elements/Poutre3D.cpp")
#include "elements/Poutre3D.h"
#define QUARNEL_HAS_POUTRE3D 1
#endif
#if __has_include("elements/ContPlane.h") && __has_include("elements/ContPlane.cpp")
#include "elements/ContPlane.h"
#define QUARNEL_HAS_CONTPLANE 1
#endif
#if __has_include("elements/DefPlane.h") && __has_include("elements/DefPlane.cpp")
#include "elements/DefPlane.h"
#define QUARNEL_HAS_DEFPLANE 1
#endif
#if __has_include("elements/FlexPlaque.h") && __has_include("elements/FlexPlaque.cpp")
#include "elements/FlexPlaque.h"
#define QUARNEL_HAS_FLEXPLAQUE 1
#endif
#if __has_include("elements/SolideRevolution.h") && __has_include("elements/SolideRevolution.cpp")
#include "elements/SolideRevolution.h"
#define QUARNEL_HAS_SOLIDEREVOLUTION 1
#endif

namespace {

template <class C>
std::shared_ptr<ElemFin> make()
{
    return std::make_shared<C>();
}

#ifdef QUARNEL_HAS_BARRE2D
constexpr ProblemTypes::Maker kBarre2D = &make<Barre2D>;
#else
constexpr ProblemTypes::Maker kBarre2D = nullptr;
#endif
#ifdef QUARNEL_HAS_BARRE3D
constexpr ProblemTypes::Maker kBarre3D = &make<Barre3D>;
#else
constexpr ProblemTypes::Maker kBarre3D = nullptr;
#endif
#ifdef QUARNEL_HAS_POUTRE2D
constexpr ProblemTypes::Maker kPoutre2D = &make<Poutre2D>;
#else
constexpr ProblemTypes::Maker kPoutre2D = nullptr;
#endif
#ifdef QUARNEL_HAS_POUTRE3D
constexpr ProblemTypes::Maker kPoutre3D = &make<Poutre3D>;
#else
constexpr ProblemTypes::Maker kPoutre3D = nullptr;
#endif
#ifdef QUARNEL_HAS_CONTPLANE
constexpr ProblemTypes::Maker kContPlane = &make<ContPlane>;
#else
constexpr ProblemTypes::Maker kContPlane = nullptr;
#endif
#ifdef QUARNEL_HAS_DEFPLANE
constexpr ProblemTypes::Maker kDefPlane = &make<DefPlane>;
#else
constexpr ProblemTypes::Maker kDefPlane = nullptr;
#endif
#ifdef QUARNEL_HAS_FLEXPLAQUE
constexpr ProblemTypes::Maker kFlexPlaque = &make<FlexPlaque>;
#else
constexpr ProblemTypes::Maker kFlexPlaque = nullptr;
#endif
#ifdef QUARNEL_HAS_SOLIDEREVOLUTION
constexpr ProblemTypes::Maker kSolideRevolution = &make<SolideRevolution>;
#else
constexpr ProblemTypes::Maker kSolideRevolution = nullptr;
#endif

} // namespace

const std::vector<ProblemTypes::Type>& ProblemTypes::All()
{
    static const std::vector<Type> types = {
        {12, "FileNewB2D", "Barre2D", &ItemsMenus::Mbarres2D, kBarre2D},
        {13, "FileNewB3D", "Barre3D", &ItemsMenus::Mbarres3D, kBarre3D},
        {22, "FileNewP2D", "Poutre2D", &ItemsMenus::Mpoutres2D, kPoutre2D},
        {23, "FileNewP3D", "Poutre3D", &ItemsMenus::Mpoutres3D, kPoutre3D},
        {31, "FileNewContPlane", "ContPlane", &ItemsMenus::Mcontraintesplanes, kContPlane},
        {32, "FileNewDefplane", "DefPlane", &ItemsMenus::Mdeformationsplanes, kDefPlane},
        {41, "FileNewFlexPlaque", "FlexPlaque", &ItemsMenus::MFlexPlaque, kFlexPlaque},
        {52, "FileNewSolideRevolution", "SolideRevolution", &ItemsMenus::MsolideRevolution,
         kSolideRevolution},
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

std::shared_ptr<ElemFin> ProblemTypes::Make(const Type& type)
{
    return type.make ? type.make() : nullptr;
}

std::string ProblemTypes::NotAvailableMessage(const Type& type)
{
    return "Documents of the type \"" + type.caption({}) + "\" cannot be made or opened by this version of the program.";
}
