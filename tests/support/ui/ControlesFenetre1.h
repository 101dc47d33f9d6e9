// The controls of a document window as a user finds them on the screen: each
// one looked up by its name among the window's children. Tests click,
// type into and read these real widgets; the window keeps its own pointers
// to them private.
#pragma once

#include "ui/document/Fenetre1.h"
#include "ui/grid/CTableau.h"
#include "ui/grid/CTitreCol.h"
#include "ui/grid/CTitreRangees.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// Pointers to a window's child widgets, one per name, filled in by ctl; a field stays nullptr when
// the window has no child of that name and type.
struct ControlesFenetre1 {
    // Every field starts as nullptr, so a default-built value holds no widget until ctl fills it.
    QLineEdit* Titre = nullptr;
    QLabel* StaticNbreNoeuds = nullptr;
    QLabel* StaticNbreElts = nullptr;
    QLabel* StaticNbreForces = nullptr;
    QLabel* StaticNbreFrepart = nullptr;
    // These four line edits are each looked up under their own object names.
    QLineEdit* NbreNoeuds = nullptr;
    QLineEdit* NbreElts = nullptr;
    QLineEdit* NbreFponct = nullptr;
    QLineEdit* NbreFrepart = nullptr;
    // Push-button fields need a child that is a QPushButton; a child with the same name but
    // another type leaves the field null.
    QPushButton* ButEditNoeuds = nullptr;
    QPushButton* ButEditElts = nullptr;
    QPushButton* ButEditFponct = nullptr;
    QPushButton* ButEditFrepart = nullptr;
    QPushButton* ButVerif = nullptr;
    QPushButton* ButCalcul = nullptr;
    QPushButton* ButDeplts = nullptr;
    QPushButton* ButContraintes = nullptr;
    QPushButton* ButReacts = nullptr;
    QPushButton* ButGraphData = nullptr;
    QPushButton* ButGraphResult = nullptr;
    QLineEdit* EditCell = nullptr;
    QPushButton* ButEditCell = nullptr;
    // The three grid parts are looked up by their own classes, so findChild's qobject_cast returns
    // a child only when it is of that class or derives from it.
    CTableau* Tableau = nullptr;
    CTitreRangees* TitreRan = nullptr;
    CTitreCol* TitreCol = nullptr;
    // Two scroll bars, each looked up under its own name.
    QScrollBar* ScrollBarVert = nullptr;
    QScrollBar* ScrollBarHori = nullptr;
    QCheckBox* CBpoids = nullptr;
    QLabel* StaticNbreReacts = nullptr;
    QLineEdit* NbreReacts = nullptr;
    QPushButton* ButEditReac = nullptr;
    QPushButton* ButDetails = nullptr;
    // Held as a QLabel, so the child must be a QLabel or a subclass of it.
    QLabel* Canvas1 = nullptr;
    QLabel* StaticVisuGraph = nullptr;
    QLineEdit* tfDureeCalcul = nullptr;
    QLabel* TitreTab = nullptr;
    // The only QFrame field.
    QFrame* PlacardMaillage = nullptr;
    QLabel* StaticDefPerimetre = nullptr;
    QPushButton* ButEditPerimetre = nullptr;
    QPushButton* ButMaillage = nullptr;
    QLabel* StaticPasMaillage = nullptr;
    QLineEdit* FdPasMaille = nullptr;
    QLabel* UniteMaille = nullptr;
};

// The widgets are borrowed, not owned: each pointer lasts only as long as the window keeps that
// child.
inline ControlesFenetre1 ctl(const Fenetre1& w)
{
    ControlesFenetre1 c;
    // findChild searches all descendants, not just direct children, and when two descendants share
    // a name it returns the first one found.
    c.Titre = w.findChild<QLineEdit*>(QStringLiteral("Titre"));
    c.StaticNbreNoeuds = w.findChild<QLabel*>(QStringLiteral("StaticNbreNoeuds"));
    c.StaticNbreElts = w.findChild<QLabel*>(QStringLiteral("StaticNbreElts"));
    c.StaticNbreForces = w.findChild<QLabel*>(QStringLiteral("StaticNbreForces"));
    c.StaticNbreFrepart = w.findChild<QLabel*>(QStringLiteral("StaticNbreFrepart"));
    c.NbreNoeuds = w.findChild<QLineEdit*>(QStringLiteral("NbreNoeuds"));
    c.NbreElts = w.findChild<QLineEdit*>(QStringLiteral("NbreElts"));
    c.NbreFponct = w.findChild<QLineEdit*>(QStringLiteral("NbreFponct"));
    c.NbreFrepart = w.findChild<QLineEdit*>(QStringLiteral("NbreFrepart"));
    c.ButEditNoeuds = w.findChild<QPushButton*>(QStringLiteral("ButEditNoeuds"));
    c.ButEditElts = w.findChild<QPushButton*>(QStringLiteral("ButEditElts"));
    c.ButEditFponct = w.findChild<QPushButton*>(QStringLiteral("ButEditFponct"));
    c.ButEditFrepart = w.findChild<QPushButton*>(QStringLiteral("ButEditFrepart"));
    c.ButVerif = w.findChild<QPushButton*>(QStringLiteral("ButVerif"));
    c.ButCalcul = w.findChild<QPushButton*>(QStringLiteral("ButCalcul"));
    c.ButDeplts = w.findChild<QPushButton*>(QStringLiteral("ButDeplts"));
    c.ButContraintes = w.findChild<QPushButton*>(QStringLiteral("ButContraintes"));
    c.ButReacts = w.findChild<QPushButton*>(QStringLiteral("ButReacts"));
    c.ButGraphData = w.findChild<QPushButton*>(QStringLiteral("ButGraphData"));
    c.ButGraphResult = w.findChild<QPushButton*>(QStringLiteral("ButGraphResult"));
    c.EditCell = w.findChild<QLineEdit*>(QStringLiteral("EditCell"));
    c.ButEditCell = w.findChild<QPushButton*>(QStringLiteral("ButEditCell"));
    // A null result here means the child is missing or is not a CTableau.
    c.Tableau = w.findChild<CTableau*>(QStringLiteral("Tableau"));
    c.TitreRan = w.findChild<CTitreRangees*>(QStringLiteral("TitreRan"));
    c.TitreCol = w.findChild<CTitreCol*>(QStringLiteral("TitreCol"));
    c.ScrollBarVert = w.findChild<QScrollBar*>(QStringLiteral("ScrollBarVert"));
    c.ScrollBarHori = w.findChild<QScrollBar*>(QStringLiteral("ScrollBarHori"));
    c.CBpoids = w.findChild<QCheckBox*>(QStringLiteral("CBpoids"));
    c.StaticNbreReacts = w.findChild<QLabel*>(QStringLiteral("StaticNbreReacts"));
    c.NbreReacts = w.findChild<QLineEdit*>(QStringLiteral("NbreReacts"));
    c.ButEditReac = w.findChild<QPushButton*>(QStringLiteral("ButEditReac"));
    c.ButDetails = w.findChild<QPushButton*>(QStringLiteral("ButDetails"));
    c.Canvas1 = w.findChild<QLabel*>(QStringLiteral("Canvas1"));
    c.StaticVisuGraph = w.findChild<QLabel*>(QStringLiteral("StaticVisuGraph"));
    c.tfDureeCalcul = w.findChild<QLineEdit*>(QStringLiteral("tfDureeCalcul"));
    c.TitreTab = w.findChild<QLabel*>(QStringLiteral("TitreTab"));
    // The lookups follow the order of the fields, so a field added to the struct needs a matching
    // line here.
    c.PlacardMaillage = w.findChild<QFrame*>(QStringLiteral("PlacardMaillage"));
    c.StaticDefPerimetre = w.findChild<QLabel*>(QStringLiteral("StaticDefPerimetre"));
    c.ButEditPerimetre = w.findChild<QPushButton*>(QStringLiteral("ButEditPerimetre"));
    c.ButMaillage = w.findChild<QPushButton*>(QStringLiteral("ButMaillage"));
    c.StaticPasMaillage = w.findChild<QLabel*>(QStringLiteral("StaticPasMaillage"));
    c.FdPasMaille = w.findChild<QLineEdit*>(QStringLiteral("FdPasMaille"));
    c.UniteMaille = w.findChild<QLabel*>(QStringLiteral("UniteMaille"));
    // Returned by value; a test may call ctl again after the window rebuilds its children.
    return c;
}
