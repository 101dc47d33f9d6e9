#include "ui/document/FenetresAnnexes.h"

#include "ui/document/SuitDocument.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

namespace {

// Windows tied to a document, by the problem they show. Entries whose
// window has gone are dropped as the map is walked.
std::multimap<const ElemFin*, QPointer<QWidget>>& rattachees()
{
    static std::multimap<const ElemFin*, QPointer<QWidget>> m;
    return m;
}

} // namespace

void FenetresAnnexes::Rattacher(const ElemFin* probleme, QWidget* fenetre)
{
    if (probleme && fenetre)
        rattachees().emplace(probleme, QPointer<QWidget>(fenetre));
}

void FenetresAnnexes::Detacher(const ElemFin* probleme, QWidget* fenetre)
{
    auto& m = rattachees();
    auto [debut, fin] = m.equal_range(probleme);
    for (auto it = debut; it != fin;) {
        if (!it->second || it->second.data() == fenetre)
            it = m.erase(it);
        else
            ++it;
    }
}

void FenetresAnnexes::FermerFenetresDe(const ElemFin* probleme)
{
    auto& m = rattachees();
    auto [debut, fin] = m.equal_range(probleme);
    std::vector<QPointer<QWidget>> aFermer;
    for (auto it = debut; it != fin; ++it)
        aFermer.push_back(it->second);
    m.erase(debut, fin);
    for (auto& w : aFermer)
        if (w)
            w->close();
}

void FenetresAnnexes::Repeindre(const ElemFin* probleme)
{
    // A window may open or close others while it reads the problem again:
    // the list is taken first.
    std::vector<QPointer<QWidget>> fenetres;
    auto [debut, fin] = rattachees().equal_range(probleme);
    for (auto it = debut; it != fin; ++it)
        fenetres.push_back(it->second);
    for (const QPointer<QWidget>& w : fenetres) {
        if (auto* s = dynamic_cast<SuitDocument*>(w.data()))
            s->DocumentChange();
        if (!w)
            continue;
        // Each control paints for itself: a window's own repaint leaves its
        // canvases as they were.
        w->update();
        for (QWidget* enfant : w->findChildren<QWidget*>())
            enfant->update();
    }
}

int FenetresAnnexes::NombreFenetresDe(const ElemFin* probleme)
{
    auto& m = rattachees();
    int n = 0;
    for (auto it = m.begin(); it != m.end();) {
        if (!it->second) {
            it = m.erase(it);
            continue;
        }
        if (it->first == probleme)
            ++n;
        ++it;
    }
    return n;
}

void FenetresAnnexes::Raz()
{
    Vue2D = nullptr;
    Vue3D = nullptr;
    Detail2D = nullptr;
    Detail3D = nullptr;
    CaractPoutre = nullptr;
    CaractBarre = nullptr;
    CaractPlaque = nullptr;
    CaractMatiere = nullptr;
    Preferences = nullptr;
    CodeCouleurs = nullptr;
}
