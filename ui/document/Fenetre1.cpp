/*
 * Main document window for one problem (itsContents, an ElemFin): it builds its controls at fixed
 * design coordinates, shows the problem's counts in read-only fields, and shows one of the
 * problem's cArray tables at a time in the grid Tableau, with row titles, column titles and two
 * scroll bars that share the pixel offsets Xpos and Ypos. Values typed into EditCell go back into
 * the bound table through ButEditCell_Pressed. Every data change goes through MarqueModifie, which
 * sets bModif, clears bCalcul and refreshes the result buttons, the grid and the annex windows.
 * While Execute runs a solve or a mesh, occupe_ is set and nearly every handler returns at once.
 * Saving goes to EnregistrementDocument and printing to ImpressionDocument.
 */
#include "ui/document/Fenetre1.h"

#include "ui/services/Menu.h"
#include "ui/services/Pictures.h"
#include "ui/services/QuarnelFileTypes.h"
#include "ui/services/RetenueSaisie.h"
#include "ui/services/TexteAjuste.h"
#include "common/Module1.h"
#include "common/TextesAjoutes.h"
#include "mesh/maillage.h"
#include "data/BinaryWriter.h"
#include "model/ElemFin.h"
#include "data/ProblemTypes.h"
#include "data/cArray.h"
#include "platform/Platform.h"
#include "ui/document/CollageTexte.h"
#include "ui/document/ContexteImpression.h"
#include "ui/document/ContexteImpressionQt.h"
#include "ui/document/EnregistrementDocument.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/document/ImpressionDocument.h"
#include "ui/grid/CTableau.h"
#include "ui/grid/CTitreCol.h"
#include "ui/grid/CTitreRangees.h"
#include "ui/grid/FDemandeNum.h"
#include "ui/grid/SaveChanges.h"

#include <QAbstractPrintDialog>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <sstream>
#include <vector>

// Question shown by FDemandeNum in ButDetails_Pressed; the number entered comes back through
// Reponse.
const char* const Fenetre1::kQuestionDetails = "Donner le numéro de l'élément que vous souhaitez voir :";

namespace {

// Print dialog shared by every window and set through SetPrintDialog; while it is empty,
// _FilePrint_Action opens a QPrintDialog.
Fenetre1::DialogueImpression dialogueImpression;

// Design size of the content area and its smallest size.
constexpr int kLargeur = 724;
constexpr int kHauteur = 506;
// Layout applies the minimums to the content area and to the window, adding the menu bar's height
// to the window's minimum.
constexpr int kLargeurMin = 700;
constexpr int kHauteurMin = 500;
// Pixel height of one grid row, given to the row titles in SetTab; the vertical scroll range is
// the row count times the grid's own row height.
constexpr std::int64_t kHauteurRangee = 20;

// Converts std::string to QString as UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Puts a 64-bit length into a scroll bar's int range: a negative range becomes 0 and an oversized
// total stops at INT_MAX. Example: a total width of 500 in a 638-wide grid gives -138, so the
// range is 0.
int versInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX)); }

// Runs on leaving scope: a run's input hold ends whatever happens.
struct FinOccupation {
    // Must be set when the object is built; the destructor calls it unconditionally, including
    // while an exception leaves the scope.
    std::function<void()> fin;
    ~FinOccupation() { fin(); }
};

} // namespace

// ---- construction ------------------------------------------------------------------------

Fenetre1::Fenetre1()
{
    // Once a close is accepted, Qt deletes the window, and the destructor below runs at that
    // point.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order matters: Layout creates the central widget that the controls are placed in, and
    // Event_Opening gives focus to EditCell and sizes UniteMaille, so the controls must already
    // exist.
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Opening();
    show();
}

Fenetre1::~Fenetre1()
{
    // Detaches the window from four of the widgets it filters, so that their events during
    // teardown no longer reach eventFilter, which reads this window's members.
    for (QObject* o : {static_cast<QObject*>(EditCell), static_cast<QObject*>(Tableau),
                       static_cast<QObject*>(FdPasMaille), static_cast<QObject*>(centralWidget())})
        if (o)
            o->removeEventFilter(this);
    // The file goes first, then the problem.
    myFile.clear();
    // reset drops only this window's reference; other shared_ptr copies of the problem keep it
    // alive.
    itsContents.reset();
}

void Fenetre1::Layout()
{
    setWindowTitle("Sans titre");
    // The shared menu is installed on each document window.
    Menu::Shared().InstallOn(this);
    auto* contenu = new QWidget(this);
    contenu->setObjectName("Contenu");
    contenu->setMinimumSize(kLargeurMin, kHauteurMin);
    setCentralWidget(contenu);
    // Zero with a native menu bar, which takes no room in the window. Example: a 24-pixel bar
    // gives a minimum height of 524 and an initial height of 530, so the content area always gets
    // at least 500.
    const int barre = HauteurBarreMenus();
    setMinimumSize(kLargeurMin, kHauteurMin + barre);
    // 32000 matches the bounds that Event_Opening clamps the stored placement to.
    setMaximumSize(32000, 32000);
    resize(kLargeur, kHauteur + barre);
    // Through this filter, eventFilter receives the content area's resizes (which lay out the
    // grid) and the Tab keys that no child took.
    contenu->installEventFilter(this);
}

void Fenetre1::CreateControls()
{
    // The keyboard order below uses controls created by both functions, so both must run first.
    _CreateControls0();
    _CreateControls1();

    // Keyboard order of the window's own controls, then of the mesh panel's.
    QWidget* ordre[] = {Titre,          StaticNbreNoeuds, StaticNbreElts, StaticNbreForces, StaticNbreFrepart,
                        NbreNoeuds,     NbreElts,         NbreFponct,     NbreFrepart,      ButEditNoeuds,
                        ButEditElts,    ButEditFponct,    ButEditFrepart, ButVerif,         ButCalcul,
                        ButDeplts,      ButContraintes,   ButReacts,      StaticVisuGraph,  ButGraphData,
                        ButGraphResult, EditCell,         ButEditCell,    Tableau,          TitreRan,
                        TitreCol,       ScrollBarVert,    ScrollBarHori,  CBpoids,          StaticNbreReacts,
                        NbreReacts,     ButEditReac,      ButDetails,     Canvas1,          tfDureeCalcul,
                        TitreTab,       PlacardMaillage};
    // Chains each focusable control after the previous focusable one. Controls with NoFocus, such
    // as the title bars and the picture, are left out without breaking the chain.
    QWidget* precedent = nullptr;
    for (QWidget* w : ordre) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (precedent)
            setTabOrder(precedent, w);
        precedent = w;
    }
    // The mesh panel's three inputs are chained on their own; only the panel frame is in the list
    // above.
    setTabOrder(ButEditPerimetre, ButMaillage);
    setTabOrder(ButMaillage, FdPasMaille);
}

namespace {

// The width a control needs to show its text whole with its own font, at
// least its present width: a label's text (without its trailing blanks),
// a push button's or check box's caption within the style's margins.
int largeurPourTexte(const QWidget& w)
{
    // Width of t in w's own font, rounded up to whole pixels.
    auto avance = [&w](const QString& t) {
        return static_cast<int>(std::ceil(QFontMetricsF(w.font()).horizontalAdvance(t)));
    };
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        QString t = l->text();
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        // The label's frame plus its margin on both sides: the widget width minus the contents
        // rectangle, and twice QLabel::margin. Example: width 115, contents 113, margin 0 gives a
        // frame of 2.
        const int cadre = l->width() - l->contentsRect().width() + 2 * l->margin();
        // Labels only grow; a short text keeps the given width.
        return std::max(l->width(), avance(t) + cadre);
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // For a check box only the area beside the indicator holds the caption; for a push button
        // it is the style's contents rectangle.
        const QStyle::SubElement zone =
            qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
        // The button widens by exactly what the caption lacks in the room the style leaves.
        // Example: width 71, room 61, caption 80 gives 71 + 80 - 61 = 90.
        const int place = b->style()->subElementRect(zone, &opt, b).width();
        QString t = b->text();
        // Measures the caption as drawn. A single & marks a mnemonic and is not drawn, and &&
        // draws one &. The private-use character holds each doubled pair while single ones are
        // removed. Example: "Save && &Quit" is measured as "Save & Quit".
        t.replace("&&", QChar(0xE000));
        t.remove('&');
        t.replace(QChar(0xE000), "&");
        return std::max(b->width(), b->width() + avance(t) - place);
    }
    // Any other widget keeps its width.
    return w.width();
}

// Widens w (keeping its left edge) to show its text whole.
void ajustePourTexte(QWidget* w) { w->resize(largeurPourTexte(*w), w->height()); }

// Builds controls on parent from positions given in content-area coordinates. dx and dy, the
// parent's own position, are subtracted, so that children of the mesh panel at (7, 61) can use the
// same coordinates as the rest. Example: x 146 becomes 139 inside the panel.
struct Fabrique {
    QWidget* parent;
    QFont police;
    int dx = 0, dy = 0; // the parent's position in the content area

    template <class W>
    W* place(W* w, const char* nom, int x, int y, int l, int h) const
    {
        w->setObjectName(nom);
        w->setGeometry(x - dx, y - dy, l, h);
        return w;
    }
    // Line edit with black text on white. A tooltip is set only when the help text is not empty.
    QLineEdit* champ(const char* nom, int x, int y, int l, int h, bool lectureSeule, const std::string& aide) const
    {
        auto* w = place(new QLineEdit(parent), nom, x, y, l, h);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 255));
        pal.setColor(QPalette::Text, QColor(0, 0, 0));
        w->setPalette(pal);
        if (!aide.empty())
            w->setToolTip(qs(aide));
        w->setFont(police);
        w->setReadOnly(lectureSeule);
        w->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return w;
    }
    // Labels take no mouse or keyboard text interaction and are widened to their text after
    // placing, so the given width is only a minimum.
    QLabel* etiquette(const char* nom, int x, int y, int l, int h, const QString& texte) const
    {
        auto* w = place(new QLabel(texte, parent), nom, x, y, l, h);
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        w->setPalette(pal);
        w->setFont(police);
        w->setTextInteractionFlags(Qt::NoTextInteraction);
        w->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ajustePourTexte(w);
        return w;
    }
    // The button is neither default nor auto-default, so it does not take Return as a dialog's
    // default button would. It is then widened to fit its caption.
    QPushButton* bouton(const char* nom, int x, int y, int l, int h, const std::string& texte,
                        const std::string& aide) const
    {
        auto* w = place(new QPushButton(qs(texte), parent), nom, x, y, l, h);
        if (!aide.empty())
            w->setToolTip(qs(aide));
        w->setFont(police);
        w->setAutoDefault(false);
        w->setDefault(false);
        ajustePourTexte(w);
        return w;
    }
};

} // namespace

void Fenetre1::_CreateControls0()
{
    QWidget* contenu = centralWidget();
    QFont police = QApplication::font();
    police.setPixelSize(12);
    // dx and dy stay 0 because the parent is the content area itself.
    const Fabrique f{contenu, police};
    using namespace HelpFenetre;

    Titre = f.champ("Titre", 13, 13, 226, 22, true, HelpEfTitre());
    StaticNbreNoeuds = f.etiquette("StaticNbreNoeuds", 13, 139, 115, 16, qs(Module1::FpNbreNoeuds()));
    StaticNbreElts = f.etiquette("StaticNbreElts", 13, 168, 115, 16, qs(Module1::FpNbreElements()));
    StaticNbreForces = f.etiquette("StaticNbreForces", 14, 199, 115, 16, qs(Module1::FpNbreFponct()));
    StaticNbreFrepart = f.etiquette("StaticNbreFrepart", 13, 230, 126, 16, qs(Module1::FpNbreFrepart()));
    NbreNoeuds = f.champ("NbreNoeuds", 140, 135, 80, 22, true, HelpEfNbNoeuds());
    NbreElts = f.champ("NbreElts", 140, 165, 80, 22, true, HelpEfNbElts());
    NbreFponct = f.champ("NbreFponct", 140, 196, 80, 22, true, HelpEfNbF());
    NbreFrepart = f.champ("NbreFrepart", 140, 226, 80, 22, true, HelpEfNbChRep());
    const std::string edition = Module1::FpEdition();
    ButEditNoeuds = f.bouton("ButEditNoeuds", 235, 135, 71, 20, edition, HelpBtEdNbNoeuds());
    ButEditElts = f.bouton("ButEditElts", 235, 165, 71, 20, edition, HelpBtEdNbElts());
    ButEditFponct = f.bouton("ButEditFponct", 235, 195, 71, 20, edition, HelpBtEdNbF());
    ButEditFrepart = f.bouton("ButEditFrepart", 235, 225, 71, 20, edition, HelpBtEdChRep());
    ButVerif = f.bouton("ButVerif", 252, 13, 55, 20, Module1::FpVerif(), HelpBtVerif());
    ButCalcul = f.bouton("ButCalcul", 315, 13, 68, 20, Module1::FpCalcul(), HelpBtCalcul());
    ButDeplts = f.bouton("ButDeplts", 312, 135, 102, 20, Module1::FpDeplacements(), HelpBtDepl());
    ButContraintes = f.bouton("ButContraintes", 318, 167, 87, 20, Module1::FpContraintes(), HelpBtCont());
    ButReacts = f.bouton("ButReacts", 315, 256, 102, 20, Module1::FpReactions(), HelpBtReac());
    ButGraphData = f.bouton("ButGraphData", 234, 291, 71, 20, Module1::FpDonnees(), HelpBtDonnees());
    ButGraphResult = f.bouton("ButGraphResult", 330, 291, 83, 20, Module1::FpResultats(), HelpBtResult());
    EditCell = f.champ("EditCell", 13, 324, 295, 22, false, helpEfEditCell());
    ButEditCell = f.bouton("ButEditCell", 329, 325, 83, 20, Module1::FpValidation(), HelpBtValid());

    // These positions are the design layout; PlaceZoneTableau moves and sizes the grid group again
    // on every resize of the content area.
    Tableau = f.place(new CTableau(contenu), "Tableau", 73, 375, 638, 117);
    Tableau->setToolTip(qs(HelpEfTableau()));
    TitreRan = f.place(new CTitreRangees(contenu), "TitreRan", 14, 375, 60, 118);
    TitreRan->setFocusPolicy(Qt::NoFocus);
    TitreCol = f.place(new CTitreCol(contenu), "TitreCol", 73, 355, 638, 20);
    TitreCol->setFocusPolicy(Qt::NoFocus);
    ScrollBarVert = f.place(new QScrollBar(Qt::Vertical, contenu), "ScrollBarVert", 709, 375, 16, 117);
    ScrollBarHori = f.place(new QScrollBar(Qt::Horizontal, contenu), "ScrollBarHori", 73, 491, 638, 16);
    // A placeholder range of 0..1 until MajTab and MajScrollBarVert size the bars. With tracking
    // off, dragging the thumb raises valueChanged only on release.
    for (QScrollBar* s : {ScrollBarVert, ScrollBarHori}) {
        s->setRange(0, 1);
        s->setValue(0);
        s->setSingleStep(1);
        s->setPageStep(10);
        s->setTracking(false);
        s->setFocusPolicy(Qt::StrongFocus);
    }
    CBpoids = f.place(new QCheckBox(qs(Module1::Titre10()), contenu), "CBpoids", 29, 39, 223, 20);
    CBpoids->setToolTip(qs(HelpCbPoids()));
    CBpoids->setFont(police);
    CBpoids->setChecked(false);
    ajustePourTexte(CBpoids);
    StaticNbreReacts = f.etiquette("StaticNbreReacts", 13, 260, 115, 16, qs(Module1::FpNbreReactions()));
    NbreReacts = f.champ("NbreReacts", 140, 256, 80, 22, true, helpEfNbReac());

    // The window's handlers, in the order the controls raise them.
    connect(ButEditNoeuds, &QPushButton::clicked, this, [this] { ButEditNoeuds_Pressed(); });
    connect(ButEditElts, &QPushButton::clicked, this, [this] { ButEditElts_Pressed(); });
    connect(ButEditFponct, &QPushButton::clicked, this, [this] { ButEditFponct_Pressed(); });
    connect(ButEditFrepart, &QPushButton::clicked, this, [this] { ButEditFrepart_Pressed(); });
    connect(ButVerif, &QPushButton::clicked, this, [this] { ButVerif_Pressed(); });
    connect(ButCalcul, &QPushButton::clicked, this, [this] { ButCalcul_Pressed(); });
    connect(ButDeplts, &QPushButton::clicked, this, [this] { ButDeplts_Pressed(); });
    connect(ButContraintes, &QPushButton::clicked, this, [this] { ButContraintes_Pressed(); });
    connect(ButReacts, &QPushButton::clicked, this, [this] { ButReacts_Pressed(); });
    connect(ButGraphData, &QPushButton::clicked, this, [this] { ButGraphData_Pressed(); });
    connect(ButGraphResult, &QPushButton::clicked, this, [this] { ButGraphResult_Pressed(); });
    EditCell->installEventFilter(this); // key down, focus received, focus lost
    connect(ButEditCell, &QPushButton::clicked, this, [this] { ButEditCell_Pressed(); });
    // The grid's signals give the column before the row, and both are passed on in that order.
    connect(Tableau, &CTableau::DbleClickCell, this, [this](qint64 c, qint64 r) { Tableau_DbleClickCell(c, r); });
    connect(Tableau, &CTableau::ClickCell, this, [this](qint64 c, qint64 r) { Tableau_ClickCell(c, r); });
    connect(Tableau, &CTableau::MouseWheel, this,
            [this](int x, int y, int h, int v) { Tableau_MouseWheel(x, y, h, v); });
    connect(Tableau, &CTableau::EditionCell, this, [this](qint64 c, qint64 r) { Tableau_EditionCell(c, r); });
    Tableau->installEventFilter(this); // key up
    connect(Tableau, &CTableau::FocusReceived, this, [this] { Tableau_FocusReceived(); });
    connect(ScrollBarVert, &QScrollBar::valueChanged, this, [this] { ScrollBarVert_ValueChanged(); });
    connect(ScrollBarHori, &QScrollBar::valueChanged, this, [this] { ScrollBarHori_ValueChanged(); });
    // Every user toggle, by mouse or keyboard; setting the box from the
    // program raises nothing.
    connect(CBpoids, &QCheckBox::clicked, this, [this] { CBpoids_MouseDown(0, 0); });
}

void Fenetre1::_CreateControls1()
{
    QWidget* contenu = centralWidget();
    QFont police = QApplication::font();
    police.setPixelSize(12);
    const Fabrique f{contenu, police};
    using namespace HelpFenetre;

    // Created here, yet listed in the tab order built in CreateControls.
    ButEditReac = f.bouton("ButEditReac", 234, 256, 71, 20, Module1::FpEdition(), HelpBtEdNbReac());
    QFont systeme = police;
    // ButDetails gets its own font family, so its width is measured again afterwards.
    systeme.setFamily("Système");
    ButDetails = f.bouton("ButDetails", 420, 165, 70, 20, Module1::FpDetails(), HelpBtDetail());
    ButDetails->setFont(systeme);
    ajustePourTexte(ButDetails);
    // Picture only, kept out of the keyboard order.
    Canvas1 = f.place(new QLabel(contenu), "Canvas1", 536, 13, 150, 150);
    Canvas1->setPixmap(Pictures::repere3D());
    Canvas1->setFocusPolicy(Qt::NoFocus);
    StaticVisuGraph = f.etiquette("StaticVisuGraph", 13, 294, 207, 16, qs(Module1::FpVisualisationGraphique()));
    // Shows a duration text; ButCalcul_Pressed, ButMaillage_Pressed and SetDureeCalcul fill it.
    tfDureeCalcul = f.champ("tfDureeCalcul", 402, 12, 108, 22, true, {});
    tfDureeCalcul->setFont(QApplication::font());
    // Stays empty until SetTab writes the bound table's first column title into it.
    TitreTab = f.etiquette("TitreTab", 14, 355, 60, 16, {});

    PlacardMaillage = f.place(new QFrame(contenu), "PlacardMaillage", 7, 61, 481, 66);
    PlacardMaillage->setStyleSheet(
        "QFrame#PlacardMaillage { background-color: rgb(235, 235, 235); border: 2px solid rgb(0, 0, 0); }");
    // The mesh panel's children use the panel's position (7, 61) as their offset.
    const Fabrique p{PlacardMaillage, police, 7, 61};
    StaticDefPerimetre = p.etiquette("StaticDefPerimetre", 27, 69, 115, 16, qs(Module1::FpDefPerimetre()));
    ButEditPerimetre = p.bouton("ButEditPerimetre", 146, 67, 71, 20, Module1::FpEdition(), HelpBtEdDefperimetre());
    ButMaillage = p.bouton("ButMaillage", 252, 67, 169, 20, Module1::FpMaillage(), HelpBtMaillage());
    StaticPasMaillage = p.etiquette("StaticPasMaillage", 27, 99, 115, 16, qs(Module1::FpPasMaillage()));
    FdPasMaille = p.champ("FdPasMaille", 146, 95, 80, 22, false, HelpPasMaille());
    // Placeholder text, replaced by the preference unit in Event_Opening and by the problem's unit
    // in MajWin.
    UniteMaille = p.etiquette("UniteMaille", 252, 97, 92, 20, "PrefUniteLg");
    UniteMaille->setFont(QApplication::font());

    // The five that need valid results start disabled.
    for (QPushButton* b : {ButDeplts, ButContraintes, ButReacts, ButGraphResult, ButDetails})
        b->setEnabled(false);
    // Before any problem is shown, one view of either dimension is enough; MajWin later narrows
    // this to the problem's dimension.
    ButGraphData->setEnabled(FenetresAnnexes::Vue2D || FenetresAnnexes::Vue3D);

    connect(ButEditReac, &QPushButton::clicked, this, [this] { ButEditReac_Pressed(); });
    connect(ButDetails, &QPushButton::clicked, this, [this] { ButDetails_Pressed(); });
    connect(ButEditPerimetre, &QPushButton::clicked, this, [this] { ButEditPerimetre_Pressed(); });
    connect(ButMaillage, &QPushButton::clicked, this, [this] { ButMaillage_Pressed(); });
    FdPasMaille->installEventFilter(this); // focus lost
    for (QLineEdit* champ : {Titre, NbreNoeuds, NbreElts, NbreFponct, NbreFrepart, NbreReacts, tfDureeCalcul})
        champ->installEventFilter(this); // the menu's keys
}

void Fenetre1::AddMenuHandlers()
{
    // Each named item of the shared menu runs the matching action of this window; the names must
    // be those the Menu knows.
    AddMenuHandler("FileSave", [this] { return _FileSave_Action(); });
    AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
    AddMenuHandler("SaisiePref", [this] { return _SaisiePref_Action(); });
    AddMenuHandler("SaisieAddLine", [this] { return _SaisieAddLine_Action(); });
    AddMenuHandler("SaisieInsLine", [this] { return _SaisieInsLine_Action(); });
    AddMenuHandler("SaisieDelLine", [this] { return _SaisieDelLine_Action(); });
    AddMenuHandler("SaisieCodecouleurs", [this] { return _SaisieCodecouleurs_Action(); });
    AddMenuHandler("SaisieCaract", [this] { return _SaisieCaract_Action(); });
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
    AddMenuHandler("FilePrint", [this] { return _FilePrint_Action(); });
    AddMenuHandler("CopieVersbas", [this] { return _CopieVersbas_Action(); });
    AddMenuHandler("EditClear", [this] { return _EditClear_Action(); });
    AddMenuHandler("EditCopy", [this] { return _EditCopy_Action(); });
    AddMenuHandler("EditCut", [this] { return _EditCut_Action(); });
    AddMenuHandler("EditPaste", [this] { return _EditPaste_Action(); });
}

void Fenetre1::SetDureeCalcul(const QString& text) { tfDureeCalcul->setText(text); }

// Null when the grid or its data is absent.
std::shared_ptr<cArray> Fenetre1::BoundTable() const { return Tableau ? Tableau->Data : nullptr; }

// ---- placement -------------------------------------------------------------------------------

int Fenetre1::HauteurBarreMenus() const
{
    // A native menu bar sits outside the window and takes none of its height.
    const QMenuBar* barre = qobject_cast<const QMenuBar*>(menuWidget());
    if (!barre || barre->isNativeMenuBar())
        return 0;
    return barre->sizeHint().height();
}

// Saves the window rectangle into the Module1 preferences that Event_Opening reads. This runs on
// every close attempt, including one that is then cancelled.
void Fenetre1::StorePlacement()
{
    const QRect g = geometry();
    Module1::PrefWindowWidth = g.width();
    Module1::PrefWindowHeight = g.height();
    Module1::PrefWindowLeft = g.x();
    Module1::PrefWindowTop = g.y();
}

void Fenetre1::PlaceZoneTableau()
{
    // dx and dy are how far the content area exceeds its design size. Example: 824 by 606 gives
    // 100 and 100, so the grid becomes 738 wide and 217 tall.
    const QSize taille = centralWidget()->size();
    const int dx = taille.width() - kLargeur;
    const int dy = taille.height() - kHauteur;
    // The row titles are as wide as the table's title needs; the grid
    // starts where they end.
    const int titres = std::max(60, largeurPourTexte(*TitreTab));
    // The grid overlaps the row titles by one pixel. With the design width of 60 this puts x0 at
    // 73, the design position.
    const int x0 = 14 + titres - 1;
    TitreTab->resize(titres, TitreTab->height());
    // The grid loses the width by which x0 moved right of 73. Example: titles 80 wide give x0 = 93
    // and a width of 638 + dx - 20.
    Tableau->setGeometry(x0, 375, 638 + dx - (x0 - 73), 117 + dy);
    TitreRan->setGeometry(14, 375, titres, 118 + dy);
    TitreCol->setGeometry(x0, 355, 638 + dx - (x0 - 73), 20);
    ScrollBarVert->setGeometry(709 + dx, 375, 16, 117 + dy);
    ScrollBarHori->setGeometry(x0, 491 + dy, 638 + dx - (x0 - 73), 16);
}

// ---- window events ----------------------------------------------------------------------------

void Fenetre1::Event_Opening()
{
    EditCell->setFocus();
    // The window's own rectangle (menu bar included), never below its
    // smallest size.
    auto borne = [](std::int64_t v, std::int64_t lo, std::int64_t hi) {
        return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
    };
    // The stored position is kept within ±32000 and the stored size between the window's minimum
    // and 32000, so an unset or corrupt preference still opens a usable window.
    setGeometry(borne(Module1::PrefWindowLeft, -32000, 32000), borne(Module1::PrefWindowTop, -32000, 32000),
                borne(Module1::PrefWindowWidth, minimumWidth(), 32000),
                borne(Module1::PrefWindowHeight, minimumHeight(), 32000));
    UniteMaille->setText(qs(Module1::PrefUniteLg));
    ajustePourTexte(UniteMaille);
}

// MajTab resets the scroll ranges to the grid's new size.
void Fenetre1::Event_Resized() { MajTab(); }

// Returns true to keep the window open.
bool Fenetre1::Event_CancelClosing()
{
    StorePlacement();
    // A window never closes during a solve or a mesh.
    if (occupe_)
        return true;
    // Without a problem, or with no changes since the last save, the window closes without asking.
    if (!itsContents || !itsContents->bModif)
        return false;
    SaveChanges& prompt = SaveChanges::instance();
    prompt.ShowModal();
    if (prompt.ButtonPressed == "Save") {
        // If the save fails or Save As is cancelled, the window stays open with bModif still set.
        const bool ecrit = myFile.isEmpty() ? EnregistreSous() : Enregistre();
        if (ecrit && itsContents)
            itsContents->bModif = false;
        return !ecrit;
    }
    // Cancel keeps the window open; any other button closes it without saving.
    if (prompt.ButtonPressed == "Cancel")
        return true;
    return false;
}

void Fenetre1::Event_Closing()
{
    StorePlacement();
    // Closes the annex windows bound to this problem before the window itself goes.
    FenetresAnnexes::FermerFenetresDe(itsContents.get());
}

void Fenetre1::closeEvent(QCloseEvent* event)
{
    // Event_CancelClosing decides; only an accepted close runs Event_Closing.
    if (Event_CancelClosing()) {
        event->ignore();
        return;
    }
    Event_Closing();
    event->accept();
}

// True when the key combination exactly matches the shortcut of an enabled item of the shared
// menu. A partial match, or the shortcut of a disabled item, gives false.
bool Fenetre1::RaccourciDuMenu(const QKeyEvent& k)
{
    const QKeySequence touches(k.keyCombination());
    const Menu& menu = Menu::Shared();
    for (const QString& nom : menu.ItemNames()) {
        const QAction* item = menu.Item(nom);
        if (item && item->isEnabled() && !item->shortcut().isEmpty()
            && item->shortcut().matches(touches) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

// Always returns true: the key counts as handled even when busy or empty, in which case nothing is
// done.
bool Fenetre1::Event_KeyDown(const QString& key)
{
    if (occupe_ || key.isEmpty())
        return true;
    // Codes 13 and 3 move the edit to the next row. Code 9 moves to the next column, or to the
    // previous one when shift_ is set by the caller.
    const int code = key.at(0).unicode();
    switch (code) {
    case 13:
    case 3: Tableau->EditNextRangee(); break;
    case 9:
        if (shift_)
            Tableau->EditPrecColonne();
        else
            Tableau->EditNextColonne();
        break;
    default:
        // Any other key starts a new value: the field's text becomes the key and the cursor goes
        // after it, so the next keys continue the number.
        if (EditCell->isEnabled()) {
            EditCell->setText(key);
            EditCell->setFocus();
            EditCell->setCursorPosition(static_cast<int>(key.size()));
        }
        break;
    }
    return true;
}

void Fenetre1::keyPressEvent(QKeyEvent* event)
{
    // Combinations with Control, Alt or Meta go to QMainWindow, where menu shortcuts are handled.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const int code = CTableau::CodeTouche(event);
    QString key;
    // Only the three edit codes and printable text go on; other control codes and 127 fall through
    // to QMainWindow.
    if (code == 13 || code == 3 || code == 9)
        key = QString(QChar(code));
    else if (code >= 32 && code != 127)
        key = event->text();
    if (key.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // shift_ must be set before Event_KeyDown reads it; Backtab counts as Shift.
    shift_ = (event->modifiers() & Qt::ShiftModifier) || event->key() == Qt::Key_Backtab;
    Event_KeyDown(key);
    event->accept();
}

bool Fenetre1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        PlaceZoneTableau();
        Event_Resized();
    } else if (watched == centralWidget() && event->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab that the grid left: the window's own keys, not a
        // move of the focus.
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            shift_ = (k->modifiers() & Qt::ShiftModifier) || k->key() == Qt::Key_Backtab;
            Event_KeyDown(QString(QChar(9)));
            k->accept();
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched)
               && RaccourciDuMenu(*static_cast<QKeyEvent*>(event))) {
        // A field would take Ctrl+C, Ctrl+V, Ctrl+X as its own: the menu's
        // keys run the menu's commands whichever control has the focus (a
        // key whose item is off is left to the field, Ctrl+Z among them).
        event->ignore();
        return true;
    } else if (watched == EditCell) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            const int code = CTableau::CodeTouche(k);
            // Until the user types, the field's text stays wholly selected
            // and the arrows move in the grid.
            if (code >= 28 && code <= 31
                && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                && RienTape()) {
                Tableau->Event_KeyDown(code);
                return true;
            }
            // Return, Enter and Tab in the field store the value and move the edit. When
            // EditCell_KeyDown returns false, the key falls through to the field.
            if ((code == 13 || code == 3 || code == 9)
                && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                shift_ = (k->modifiers() & Qt::ShiftModifier) || k->key() == Qt::Key_Backtab;
                if (EditCell_KeyDown(QString(QChar(code))))
                    return true;
            }
            break;
        }
        case QEvent::FocusIn: EditCell_FocusReceived(); break;
        case QEvent::FocusOut: EditCell_FocusLost(); break;
        default: break;
        }
    } else if (watched == Tableau && event->type() == QEvent::KeyRelease) {
        // Key releases in the grid are passed on with their text.
        Tableau_KeyUp(static_cast<QKeyEvent*>(event)->text());
    } else if (watched == FdPasMaille && event->type() == QEvent::FocusOut) {
        FdPasMaille_FocusLost();
    }
    // Events not stopped above still reach the field, the grid or the content area.
    return QMainWindow::eventFilter(watched, event);
}

// A call made while another run is going on returns without running work.
void Fenetre1::Execute(const std::function<void()>& work)
{
    if (occupe_)
        return;
    occupe_ = true;
    // Locals are destroyed in reverse order, so the RetenueSaisie ends before occupe_ is cleared,
    // and both happen even if work throws.
    FinOccupation fin{[this] { occupe_ = false; }};
    const RetenueSaisie retenue;
    work();
}

// ---- refresh -----------------------------------------------------------------------------------

void Fenetre1::MajWin()
{
    // Copies the problem's title, counts, unit and weight flag into the controls, then shows or
    // hides the parts that depend on the problem type.
    if (!itsContents)
        return;
    const ElemFin& p = *itsContents;
    Titre->setText(qs(p.TitrePb));
    NbreNoeuds->setText(QString::number(p.NNTu));
    NbreElts->setText(QString::number(p.NELTu));
    NbreFponct->setText(QString::number(p.NFEXTu));
    NbreFrepart->setText(QString::number(p.NFREPu));
    NbreReacts->setText(QString::number(p.NREACu));
    UniteMaille->setText(qs(p.UniteLg));
    ajustePourTexte(UniteMaille);
    CBpoids->setChecked(p.Pesanteur == 1);
    // The distributed-loads row is shown only for frame problems.
    const bool repartie = ProblemTypes::IsFrame(p.TypePb);
    for (QWidget* w : {static_cast<QWidget*>(StaticNbreFrepart), static_cast<QWidget*>(NbreFrepart),
                       static_cast<QWidget*>(ButEditFrepart)})
        w->setVisible(repartie);
    // The mesh panel and all its controls are shown only for problem types that have a mesher.
    const bool maillage = ProblemTypes::HasMesher(p.TypePb);
    for (QWidget* w : {static_cast<QWidget*>(StaticDefPerimetre), static_cast<QWidget*>(ButEditPerimetre),
                       static_cast<QWidget*>(ButMaillage), static_cast<QWidget*>(StaticPasMaillage),
                       static_cast<QWidget*>(FdPasMaille), static_cast<QWidget*>(UniteMaille),
                       static_cast<QWidget*>(PlacardMaillage)})
        w->setVisible(maillage);
    // The step is written after the panel's visibility is set; MontrePasMaille polishes the field
    // before measuring it.
    MontrePasMaille();
    ButGraphData->setEnabled(VueDisponible());
    // The result buttons follow the problem's bCalcul flag.
    Calculfait(p.bCalcul);
    Menu::Shared().Refresh();
}

// With results, the displacement, stress and reaction buttons are enabled, and the result drawing
// is enabled when a view exists. ButDetails is decided only for truss and frame types. Without
// results, all five are disabled.
void Fenetre1::Calculfait(bool computed)
{
    if (computed) {
        ButDeplts->setEnabled(true);
        ButContraintes->setEnabled(true);
        ButReacts->setEnabled(true);
        ButGraphResult->setEnabled(VueDisponible());
        if (itsContents && ProblemTypes::IsTrussOrFrame(itsContents->TypePb))
            ButDetails->setEnabled(DetailDisponible());
    } else {
        for (QPushButton* b : {ButDeplts, ButContraintes, ButReacts, ButGraphResult, ButDetails})
            b->setEnabled(false);
    }
}

// NDIM 2 needs the 2D view; any other NDIM needs the 3D view.
bool Fenetre1::VueDisponible() const
{
    if (!itsContents)
        return FenetresAnnexes::Vue2D || FenetresAnnexes::Vue3D;
    return itsContents->NDIM == 2 ? static_cast<bool>(FenetresAnnexes::Vue2D)
                                  : static_cast<bool>(FenetresAnnexes::Vue3D);
}

// The detail window exists only for bars and beams, in 2D or 3D.
bool Fenetre1::DetailDisponible() const
{
    if (!itsContents)
        return false;
    switch (itsContents->TypePb) {
    case ProblemTypes::kBarre2D:
    case ProblemTypes::kPoutre2D: return static_cast<bool>(FenetresAnnexes::Detail2D);
    case ProblemTypes::kBarre3D:
    case ProblemTypes::kPoutre3D: return static_cast<bool>(FenetresAnnexes::Detail3D);
    default: return false;
    }
}

// True when the characteristics window for the problem's element family is available.
bool Fenetre1::CaractDisponible() const
{
    if (!itsContents)
        return false;
    switch (itsContents->TypePb) {
    case ProblemTypes::kPoutre2D:
    case ProblemTypes::kPoutre3D: return static_cast<bool>(FenetresAnnexes::CaractPoutre);
    case ProblemTypes::kBarre2D:
    case ProblemTypes::kBarre3D: return static_cast<bool>(FenetresAnnexes::CaractBarre);
    case ProblemTypes::kContPlane:
    case ProblemTypes::kDefPlane:
    case ProblemTypes::kFlexPlaque: return static_cast<bool>(FenetresAnnexes::CaractPlaque);
    case ProblemTypes::kSolideRevolution: return static_cast<bool>(FenetresAnnexes::CaractMatiere);
    default: return false;
    }
}

// ---- table binding and scrolling ------------------------------------------------------------

void Fenetre1::SetTab(const std::shared_ptr<cArray>& table)
{
    // A null table is ignored, and the grid keeps the table it shows.
    if (!table)
        return;
    // The first column title names the corner above the row titles.
    TitreTab->setText(table->TitreCol.empty() ? QString() : qs(table->TitreCol.front()));
    // The corner is reset to 60 before PlaceZoneTableau widens it to its text, so a shorter title
    // shrinks the corner again.
    TitreTab->resize(60, TitreTab->height());
    PlaceZoneTableau();
    TitreRan->ITitreRangees(table->NbLignes(), kHauteurRangee);
    TitreCol->ITitreCol(table->NbColonnes(), table->largCol, table->TitreCol);
    Tableau->ITableau(table);
    // A column narrower than its heading is shown as wide as the heading
    // (the table keeps its own widths, which printing uses).
    const QFontMetricsF titres(TitreCol->font());
    // Columns of width 0 are skipped. Example: a title measuring 50.2 needs 51 + 4 = 55, so a
    // 40-wide column becomes 55 in both the titles and the grid.
    for (std::size_t i = 0; i < TitreCol->LargColonnes.size() && i < TitreCol->NomColonnes.size(); ++i) {
        std::int64_t& l = TitreCol->LargColonnes[i];
        if (l == 0)
            continue;
        const auto besoin =
            static_cast<std::int64_t>(std::ceil(titres.horizontalAdvance(qs(TitreCol->NomColonnes[i])))) + 4;
        if (l < besoin) {
            l = besoin;
            if (i < Tableau->LargColonnes.size())
                Tableau->LargColonnes[i] = besoin;
        }
    }
    // Resets the scroll ranges and offsets for the new table, and loads the edit field.
    MajTab();
    Menu::Shared().Refresh();
}

void Fenetre1::MajTab()
{
    const std::shared_ptr<cArray> t = Tableau->Data;
    if (!t)
        return;
    // Example: a total width of 900 in a 638-wide grid gives a horizontal maximum of 262 and a
    // page of 638.
    const std::int64_t W = Tableau->LargeurTotale();
    const std::int64_t largeurGrille = Tableau->width();
    ScrollBarHori->setMinimum(0);
    ScrollBarHori->setMaximum(versInt(W - largeurGrille));
    ScrollBarHori->setPageStep(versInt(largeurGrille));
    ScrollBarHori->setSingleStep(10);
    ScrollBarHori->setValue(0);
    ScrollBarVert->setValue(0);
    MajScrollBarVert();
    // The offsets follow the bars even when a bar was already at 0.
    Tableau->Xpos = 0;
    Tableau->Ypos = 0;
    TitreCol->Xpos = 0;
    TitreRan->Ypos = 0;
    Tableau->update();
    TitreCol->update();
    TitreRan->update();
    // An editable table loads the current cell into the field, or an empty text when the current
    // cell is outside the table.
    if (t->bEditable) {
        EditCell->setEnabled(true);
        const std::int64_t r = Tableau->yCell;
        const std::int64_t c = Tableau->xCell;
        const bool dedans = r >= 1 && r <= t->NbLignes() && c >= 1 && c <= t->NbColonnes();
        ChargeEditCell(dedans ? qs(Module1::NumToText(t->Get(r, c))) : QString());
        // Selects the whole text, so that RienTape sees it untouched until the user types.
        EditCell->setSelection(0, 255);
    } else {
        EditCell->clear();
        // With no loaded value, RienTape and ButEditCell_Pressed see nothing as typed.
        chargeValide_ = false;
        ButEditCell->setEnabled(false);
        EditCell->setEnabled(false);
    }
    // The grid takes the focus after every refresh.
    Tableau->setFocus();
}

void Fenetre1::MajScrollBarVert()
{
    // Example: 10 rows of 20 pixels give 200; in a 117-high grid the maximum is 83.
    const std::int64_t H = Tableau->NbRangees * Tableau->HautRangees;
    const std::int64_t hauteurGrille = Tableau->height();
    ScrollBarVert->setMinimum(0);
    ScrollBarVert->setMaximum(versInt(H - hauteurGrille));
    ScrollBarVert->setPageStep(versInt(hauteurGrille));
    ScrollBarVert->setSingleStep(10);
}

// n is a row count, turned into pixels. Example: n 10 at 20 pixels gives 200, clamped to a maximum
// of 83. setValue may raise valueChanged, whose handlers set the same offsets.
void Fenetre1::SetScrollTableau(std::int64_t x, std::int64_t n)
{
    std::int64_t y = n * Tableau->HautRangees;
    y = std::clamp<std::int64_t>(y, 0, ScrollBarVert->maximum());
    x = std::clamp<std::int64_t>(x, 0, ScrollBarHori->maximum());
    Tableau->Ypos = y;
    TitreRan->Ypos = y;
    ScrollBarVert->setValue(static_cast<int>(y));
    Tableau->Xpos = x;
    TitreCol->Xpos = x;
    ScrollBarHori->setValue(static_cast<int>(x));
    Tableau->update();
    TitreRan->update();
    TitreCol->update();
}

// Vertical steps are whole rows; horizontal steps are pixels. Both offsets are clamped to the
// bars' ranges.
bool Fenetre1::Tableau_MouseWheel(int, int, int horizontalSteps, int verticalSteps)
{
    std::int64_t y = Tableau->Ypos + static_cast<std::int64_t>(verticalSteps) * Tableau->HautRangees;
    std::int64_t x = Tableau->Xpos + horizontalSteps;
    y = std::clamp<std::int64_t>(y, 0, ScrollBarVert->maximum());
    x = std::clamp<std::int64_t>(x, 0, ScrollBarHori->maximum());
    Tableau->Ypos = y;
    TitreRan->Ypos = y;
    ScrollBarVert->setValue(static_cast<int>(y));
    Tableau->Xpos = x;
    TitreCol->Xpos = x;
    ScrollBarHori->setValue(static_cast<int>(x));
    Tableau->update();
    TitreRan->update();
    return true;
}

// The row titles scroll with the grid vertically.
void Fenetre1::ScrollBarVert_ValueChanged()
{
    Tableau->Ypos = ScrollBarVert->value();
    TitreRan->Ypos = ScrollBarVert->value();
    Tableau->update();
    TitreRan->update();
}

// The column titles scroll with the grid horizontally.
void Fenetre1::ScrollBarHori_ValueChanged()
{
    Tableau->Xpos = ScrollBarHori->value();
    TitreCol->Xpos = ScrollBarHori->value();
    Tableau->update();
    TitreCol->update();
}

// ---- cell editing ------------------------------------------------------------------------------

void Fenetre1::ChargeEditCell(const QString& text)
{
    // The display text is padded to the column's width: the field takes the
    // number alone.
    const QString t = text.trimmed();
    EditCell->setText(t);
    // The loaded text is kept so that typed text can be told apart from the loaded value.
    texteCharge_ = t;
    chargeValide_ = true;
}

// True while the field holds the loaded text unchanged and wholly selected (or empty), that is,
// before the user has typed.
bool Fenetre1::RienTape() const
{
    const QString t = EditCell->text();
    return chargeValide_ && t == texteCharge_ && (t.isEmpty() || EditCell->selectedText() == t);
}

// OffsetsPourVoir moves the offsets so the current cell is visible. After clamping, an unchanged
// position returns without repainting.
void Fenetre1::MontreCelluleCourante()
{
    std::int64_t x = Tableau->Xpos;
    std::int64_t y = Tableau->Ypos;
    Tableau->OffsetsPourVoir(Tableau->width(), Tableau->height(), x, y);
    x = std::clamp<std::int64_t>(x, 0, ScrollBarHori->maximum());
    y = std::clamp<std::int64_t>(y, 0, ScrollBarVert->maximum());
    if (x == Tableau->Xpos && y == Tableau->Ypos)
        return;
    Tableau->Xpos = x;
    TitreCol->Xpos = x;
    Tableau->Ypos = y;
    TitreRan->Ypos = y;
    {
        // The offsets are already set, so the bars' handlers are blocked while the bars are moved
        // to match them.
        const QSignalBlocker bv(ScrollBarVert);
        const QSignalBlocker bh(ScrollBarHori);
        ScrollBarVert->setValue(static_cast<int>(y));
        ScrollBarHori->setValue(static_cast<int>(x));
    }
    Tableau->update();
    TitreRan->update();
    TitreCol->update();
}

// Ignored while busy.
void Fenetre1::Tableau_ClickCell(std::int64_t column, std::int64_t row)
{
    if (occupe_)
        return;
    MontreCelluleCourante();
    const std::shared_ptr<cArray> t = Tableau->Data;
    // A block selection cannot be edited through the field, so the field is cleared and disabled.
    if (Tableau->MultipleSelect) {
        EditCell->clear();
        chargeValide_ = false;
        EditCell->setEnabled(false);
        ButEditCell->setEnabled(false);
        Tableau->setFocus();
    } else if (t && t->bEditable) {
        // A cell inside the table loads its display text, trimmed by ChargeEditCell; a cell
        // outside it gives an empty field.
        const bool dedans = row >= 1 && row <= t->NbLignes() && column >= 1 && column <= t->NbColonnes();
        ChargeEditCell(dedans ? qs(Tableau->GetStrChamp(row, column)) : QString());
        EditCell->setSelection(0, 255);
        EditCell->setEnabled(true);
        EditCell->setFocus();
    } else {
        EditCell->setEnabled(false);
        Tableau->setFocus();
    }
    Menu::Shared().Refresh();
}

// As a click, with no handling for a block selection.
void Fenetre1::Tableau_EditionCell(std::int64_t column, std::int64_t row)
{
    if (occupe_)
        return;
    MontreCelluleCourante();
    const std::shared_ptr<cArray> t = Tableau->Data;
    if (t && t->bEditable) {
        const bool dedans = row >= 1 && row <= t->NbLignes() && column >= 1 && column <= t->NbColonnes();
        ChargeEditCell(dedans ? qs(Tableau->GetStrChamp(row, column)) : QString());
        EditCell->setSelection(0, 255);
        EditCell->setEnabled(true);
        EditCell->setFocus();
    } else {
        Tableau->setFocus();
    }
}

void Fenetre1::ButEditCell_Pressed()
{
    if (occupe_ || !itsContents)
        return;
    const std::shared_ptr<cArray> t = Tableau->Data;
    if (!t || !t->bEditable)
        return;
    const QString texte = EditCell->text();
    // Compares against the loaded text, not the stored number, so a rounded display cannot
    // overwrite the full value.
    if (chargeValide_ && texte == texteCharge_) {
        // Nothing typed: the cell keeps its value, whatever its display
        // format shows of it.
        Tableau->setFocus();
        return;
    }
    double valeur = 0;
    const std::int64_t r = Tableau->yCell;
    const std::int64_t c = Tableau->xCell;
    // Text that is not a number, or a current cell outside the table, beeps and leaves the typed
    // text in the field.
    if (!CollageTexte::LitNombre(texte.toStdString(), valeur) || r < 1 || r > t->NbLignes() || c < 1
        || c > t->NbColonnes()) {
        platform::get().beep();
        return;
    }
    // Only a different value is stored, and it marks the problem modified, which drops the
    // results.
    if (valeur != t->Get(r, c)) {
        t->Put(r, c, valeur);
        Tableau->update();
        MarqueModifie();
    }
    // The typed text becomes the loaded one, so pressing again stores nothing more.
    texteCharge_ = texte;
    chargeValide_ = true;
    Tableau->setFocus();
}

bool Fenetre1::EditCell_KeyDown(const QString& key)
{
    // Swallows the key while busy.
    if (occupe_)
        return true;
    if (key.isEmpty())
        return false;
    switch (key.at(0).unicode()) {
    // Return and Enter store the value, then move to the next row; Tab stores it, then moves
    // across columns.
    case 13:
    case 3:
        ButEditCell_Pressed();
        Tableau->EditNextRangee();
        return true;
    case 9:
        ButEditCell_Pressed();
        if (shift_)
            Tableau->EditPrecColonne();
        else
            Tableau->EditNextColonne();
        return true;
    default: return false;
    }
}

// The validation button is usable only while the field has the focus; focus in the grid disables
// it.
void Fenetre1::EditCell_FocusReceived() { ButEditCell->setEnabled(true); }

void Fenetre1::EditCell_FocusLost() {}

void Fenetre1::Tableau_FocusReceived() { ButEditCell->setEnabled(false); }

void Fenetre1::Tableau_KeyUp(const QString&) {}

void Fenetre1::Tableau_DbleClickCell(std::int64_t, std::int64_t row)
{
    if (occupe_)
        return;
    const std::shared_ptr<cArray> t = Tableau->Data;
    // A row outside the grid's rows is ignored.
    if (!t || row < 1 || row > Tableau->NbRangees)
        return;
    // A table whose quoi is 12 opens the element's detail window. Quoi 2 opens the characteristics
    // window when one exists. Any other table reports that nothing can be edited there.
    if (t->quoi == 12)
        AfficheDetailElem(row);
    else if (t->quoi == 2 && CaractDisponible())
        AfficheCaractElem(row);
    else
        Module1::MessageErreur(HelpCaract::PasEditionPossible());
}

// ---- commands: tables, check, compute, results --------------------------------------------------

void Fenetre1::ButEditNoeuds_Pressed()
{
    // Each edit button binds one of the problem's tables; SetTab ignores a table that is null.
    if (!occupe_ && itsContents)
        SetTab(itsContents->cCORGu);
}

void Fenetre1::ButEditElts_Pressed()
{
    if (!occupe_ && itsContents)
        SetTab(itsContents->cCONECu);
}

void Fenetre1::ButEditFponct_Pressed()
{
    if (!occupe_ && itsContents)
        SetTab(itsContents->cFEXTu);
}

void Fenetre1::ButEditFrepart_Pressed()
{
    if (!occupe_ && itsContents)
        SetTab(itsContents->cFREPu);
}

void Fenetre1::ButEditReac_Pressed()
{
    if (!occupe_ && itsContents)
        SetTab(itsContents->cREACu);
}

void Fenetre1::ButEditPerimetre_Pressed()
{
    if (!occupe_ && itsContents)
        SetTab(itsContents->cCORP);
}

void Fenetre1::ButVerif_Pressed()
{
    if (!occupe_ && itsContents)
        itsContents->VerifData();
}

void Fenetre1::ButCalcul_Pressed()
{
    if (occupe_ || !itsContents)
        return;
    // The local copy keeps the problem alive through the run even if itsContents changes
    // meanwhile.
    const std::shared_ptr<ElemFin> p = itsContents;
    // The solve uses the box as currently shown.
    p->Pesanteur = CBpoids->isChecked() ? 1 : 0;
    tfDureeCalcul->clear();
    platform::get().setCursor(platform::Cursor::Wait);
    // The wait cursor covers the solve, which runs with occupe_ set.
    Execute([&] { p->CalculSysteme(); });
    Calculfait(p->bCalcul);
    // The duration is always shown after the run.
    tfDureeCalcul->setText(qs(Module1::DureeTicks2hms(p->TempsCalcul)));
    platform::get().setCursor(platform::Cursor::Arrow);
    // A successful solve shows the displacements in the grid.
    if (p->bCalcul) {
        p->Deplacements();
        SetTab(p->cResult);
    }
    // The document counts as modified after every solve, whatever its outcome.
    p->bModif = true;
    // The open views and detail windows draw what the solve left: results,
    // or the data when it failed.
    FenetresAnnexes::Repeindre(p.get());
    Menu::Shared().Refresh();
}

// Needs valid results; fills the result table with displacements and shows it.
void Fenetre1::ButDeplts_Pressed()
{
    if (occupe_ || !itsContents || !itsContents->bCalcul)
        return;
    itsContents->Deplacements();
    SetTab(itsContents->cResult);
}

void Fenetre1::ButContraintes_Pressed()
{
    if (occupe_ || !itsContents)
        return;
    platform::get().setCursor(platform::Cursor::Wait);
    // The wait cursor is shown even when there are no results and nothing is computed.
    if (itsContents->bCalcul) {
        itsContents->Contraintes();
        SetTab(itsContents->cResult);
    }
    platform::get().setCursor(platform::Cursor::Arrow);
}

// Needs valid results; fills the result table with reactions and shows it.
void Fenetre1::ButReacts_Pressed()
{
    if (occupe_ || !itsContents || !itsContents->bCalcul)
        return;
    itsContents->Reactions();
    SetTab(itsContents->cResult);
}

// Opens the view matching the problem's dimension, if one exists. The data button passes 1 and the
// result button passes 2.
void Fenetre1::OuvreVue(int mode)
{
    if (!itsContents)
        return;
    const FenetresAnnexes::FenetreVue& vue = itsContents->NDIM == 2 ? FenetresAnnexes::Vue2D : FenetresAnnexes::Vue3D;
    if (vue)
        vue(itsContents, mode);
}

void Fenetre1::ButGraphData_Pressed()
{
    if (occupe_ || !itsContents || !VueDisponible())
        return;
    platform::get().setCursor(platform::Cursor::Wait);
    // The data are checked before every data drawing.
    itsContents->VerifData();
    OuvreVue(1);
    platform::get().setCursor(platform::Cursor::Arrow);
}

void Fenetre1::ButGraphResult_Pressed()
{
    if (occupe_ || !itsContents || !itsContents->bCalcul || !VueDisponible())
        return;
    platform::get().setCursor(platform::Cursor::Wait);
    OuvreVue(2);
    platform::get().setCursor(platform::Cursor::Arrow);
}

// Asks for an element number between 1 and NELTu; the answer comes back through Reponse.
void Fenetre1::ButDetails_Pressed()
{
    if (occupe_ || !itsContents || !itsContents->bCalcul || !DetailDisponible() || itsContents->NELTu < 1)
        return;
    FDemandeNum::instance().iFDemandeNum(this, kQuestionDetails, 1, itsContents->NELTu);
}

void Fenetre1::Reponse(std::int64_t n) { AfficheDetailElem(n); }

void Fenetre1::AfficheDetailElem(std::int64_t n)
{
    // Needs valid results and an element number from 1 to NELTu.
    if (occupe_ || !itsContents || !itsContents->bCalcul || n < 1 || n > itsContents->NELTu)
        return;
    switch (itsContents->TypePb) {
    case ProblemTypes::kBarre2D:
    case ProblemTypes::kPoutre2D:
        if (FenetresAnnexes::Detail2D)
            FenetresAnnexes::Detail2D(itsContents, n);
        break;
    case ProblemTypes::kBarre3D:
    case ProblemTypes::kPoutre3D:
        if (FenetresAnnexes::Detail3D)
            FenetresAnnexes::Detail3D(itsContents, n);
        break;
    default: break;
    }
}

void Fenetre1::AfficheCaractElem(std::int64_t n)
{
    if (occupe_ || !itsContents)
        return;
    const std::shared_ptr<ElemFin> p = itsContents;
    // Bars and beams open only for n within the connectivity table; plate and solid windows ignore
    // n.
    const bool ligne = p->cCONECu && n >= 1 && n <= p->cCONECu->NbLignes();
    switch (p->TypePb) {
    case ProblemTypes::kPoutre2D:
    case ProblemTypes::kPoutre3D:
        if (FenetresAnnexes::CaractPoutre && ligne)
            FenetresAnnexes::CaractPoutre(*this, n);
        break;
    case ProblemTypes::kBarre2D:
    case ProblemTypes::kBarre3D:
        if (FenetresAnnexes::CaractBarre && ligne)
            FenetresAnnexes::CaractBarre(*this, n);
        break;
    case ProblemTypes::kContPlane:
    case ProblemTypes::kDefPlane:
    case ProblemTypes::kFlexPlaque:
        if (FenetresAnnexes::CaractPlaque)
            FenetresAnnexes::CaractPlaque(p);
        break;
    case ProblemTypes::kSolideRevolution:
        if (FenetresAnnexes::CaractMatiere)
            FenetresAnnexes::CaractMatiere(p);
        break;
    default: break;
    }
}

bool Fenetre1::CBpoids_MouseDown(int, int)
{
    // Returns false in every case.
    if (occupe_ || !itsContents)
        return false;
    // The problem follows the box as shown, so that every check (Verify,
    // the check before a data drawing, the solve's) sees what the user sees.
    itsContents->Pesanteur = CBpoids->isChecked() ? 1 : 0;
    MarqueModifie();
    return false;
}

// ---- mesh ----------------------------------------------------------------------------------------

void Fenetre1::ButMaillage_Pressed()
{
    if (occupe_ || !itsContents)
        return;
    const std::shared_ptr<ElemFin> p = itsContents;
    tfDureeCalcul->clear();
    // A status of 0 means success; only then is the mesh's own duration shown, otherwise 0.
    std::int64_t statut = 0;
    Execute([&] { statut = p->Maillage(); });
    const std::int64_t duree = statut == 0 ? p->DureeMaillage() : 0;
    tfDureeCalcul->setText(qs(Module1::DureeTicks2hms(duree)));
    // Refreshes the counts and fields from the new mesh.
    MajWin();
    // The nodes and elements tables have new rows: a grid showing one of
    // them takes its new size, and a result table shown goes.
    const std::shared_ptr<cArray> lie = Tableau->Data;
    if (statut == 0 && lie && (lie == p->cCORGu || lie == p->cCONECu))
        SetTab(lie);
    // RetireResultats acts only when the problem's results are invalid, taking a result table out
    // of the grid.
    RetireResultats();
    // A beep ends every mesh, whatever its outcome.
    platform::get().beep();
}

void Fenetre1::FdPasMaille_FocusLost()
{
    if (occupe_ || !itsContents)
        return;
    ElemFin& p = *itsContents;
    std::string texte = FdPasMaille->text().toStdString();
    // Text left as displayed is not parsed again, so a shortened display never replaces the stored
    // step.
    if (texte == TextePasMaille(p.TailleMaille))
        return;
    double pas = 0;
    if (CollageTexte::LitNombre(texte, pas)) {
        // Only a positive number is accepted; an equal value is not marked as a change.
        if (pas > 0) {
            if (pas != p.TailleMaille) {
                p.TailleMaille = pas;
                MarqueModifie();
            }
            return;
        }
    }
    // A non-numeric or non-positive entry beeps and restores the stored step.
    platform::get().beep();
    MontrePasMaille();
}

std::string Fenetre1::TextePasMaille(double pas) const
{
    // The step as typed when it fits the field, else in exponential form:
    // never its last digits alone. Left untouched, the field stands for the
    // step as stored.
    return Module1::TextePlace(pas, Module1::NumToText(pas), TexteAjuste::Place(*FdPasMaille),
                               TexteAjuste::Mesure(FdPasMaille->font()));
}

void Fenetre1::MontrePasMaille()
{
    if (!itsContents)
        return;
    // Polishing first makes the field's final font and size known before the text is fitted.
    FdPasMaille->ensurePolished();
    FdPasMaille->setText(qs(TextePasMaille(itsContents->TailleMaille)));
    // Cursor at 0 shows the start of the text.
    FdPasMaille->setCursorPosition(0);
}

// ---- flags and lines -------------------------------------------------------------------------------

void Fenetre1::MarqueModifie()
{
    // Every data change goes through here: it marks the document modified and drops the results.
    if (!itsContents)
        return;
    itsContents->bModif = true;
    PerdResultats();
    Menu::Shared().Refresh();
}

void Fenetre1::PerdResultats()
{
    if (!itsContents)
        return;
    // bCalcul must be cleared before RetireResultats, which acts only on invalid results.
    itsContents->bCalcul = false;
    Calculfait(false);
    RetireResultats();
    FenetresAnnexes::Repeindre(itsContents.get());
}

void Fenetre1::UnitesChangees()
{
    if (!itsContents)
        return;
    // With the weight on, computed results depend on the units and are dropped; otherwise only the
    // annex windows are repainted.
    if (itsContents->bCalcul && itsContents->Pesanteur != 0)
        PerdResultats();
    else
        FenetresAnnexes::Repeindre(itsContents.get()); // their unit labels
    Menu::Shared().Refresh();
}

void Fenetre1::RetireResultats()
{
    // A result table no longer describes the data once the results are no
    // longer valid: the nodes take its place in the grid.
    if (!itsContents || itsContents->bCalcul || !itsContents->cCORGu)
        return;
    const std::shared_ptr<cArray> lie = Tableau->Data;
    if (lie && lie == itsContents->cResult)
        SetTab(itsContents->cCORGu);
}

// Adds n to the problem's count for the bound table's kind and shows the new count. Example: quoi
// 1, n -2, NNTu 10 gives 8. Quoi 0 and 6 have no count; any other unknown kind reports erreur18.
void Fenetre1::AjouteAuCompte(std::int64_t n)
{
    const std::shared_ptr<cArray> t = Tableau->Data;
    if (!t || !itsContents)
        return;
    ElemFin& p = *itsContents;
    std::int64_t* compte = nullptr;
    QLineEdit* champ = nullptr;
    switch (t->quoi) {
    case 1:
        compte = &p.NNTu;
        champ = NbreNoeuds;
        break;
    case 2:
        compte = &p.NELTu;
        champ = NbreElts;
        break;
    case 3:
        compte = &p.NFEXTu;
        champ = NbreFponct;
        break;
    case 4:
        compte = &p.NREACu;
        champ = NbreReacts;
        break;
    case 5:
        compte = &p.NFREPu;
        champ = NbreFrepart;
        break;
    case 0:
    case 6: return;
    default: Module1::MessageErreur(Module1::erreur18()); return;
    }
    *compte += n;
    champ->setText(QString::number(*compte));
}

bool Fenetre1::AjouteLignes(std::int64_t n)
{
    const std::shared_ptr<cArray> t = Tableau->Data;
    // Nothing to add (n of 0 or less) or no table counts as success.
    if (n <= 0 || !t)
        return true;
    if (n == 1) {
        // Appends after the last row.
        Tableau->AddLigne(Tableau->NbRangees + 1);
        TitreRan->AddRangee();
    } else {
        // Many rows (a paste): the table grows once, its cells kept, rather
        // than being copied again for every row.
        const std::int64_t lignes = t->NbLignes();
        const std::int64_t colonnes = t->NbColonnes();
        std::vector<double> cellules;
        try {
            // Room for a copy of every cell is taken first; without memory the call beeps and
            // returns false before anything changes.
            cellules.reserve(static_cast<std::size_t>(lignes * colonnes));
        } catch (const std::bad_alloc&) {
            platform::get().beep();
            return false;
        }
        for (std::int64_t i = 1; i <= lignes; ++i)
            cellules.insert(cellules.end(), t->RowPtr(i), t->RowPtr(i) + colonnes);
        // The cells are written back row by row after tryImatrice reshapes the table to lignes + n
        // rows. On failure it beeps and returns false before anything is counted or marked.
        if (!t->tryImatrice(lignes + n, colonnes)) {
            platform::get().beep();
            return false;
        }
        for (std::int64_t i = 1; i <= lignes; ++i)
            std::copy_n(cellules.data() + (i - 1) * colonnes, colonnes, t->RowPtr(i));
        // The grid and the row titles follow the new count. Example: 10 rows plus 5 gives 15.
        Tableau->NbRangees = t->NbLignes();
        Tableau->Modif = true;
        TitreRan->NbRangees += n;
    }
    // The count and field change by n rows in both branches.
    MarqueModifie();
    AjouteAuCompte(n);
    return true;
}

void Fenetre1::AjoutLigneTableau() { AjouteLignes(1); }

bool Fenetre1::_SaisieAddLine_Action()
{
    if (occupe_ || !Tableau->Data)
        return false;
    // MajTab resets the scroll, then the grid scrolls to the new last row and edits its first
    // column.
    AjoutLigneTableau();
    MajTab();
    SetScrollTableau(1, Tableau->NbRangees);
    Tableau->EditCellule(1, Tableau->NbRangees);
    return false;
}

bool Fenetre1::_SaisieInsLine_Action()
{
    if (occupe_ || !Tableau->Data)
        return false;
    // Inserts one row at each position from the lower to the higher of yCell and PrevYcell.
    // Example: rows 5 and 3 insert at 3, 4 and 5, three rows in all.
    std::int64_t premiere = std::min(Tableau->yCell, Tableau->PrevYcell);
    std::int64_t derniere = std::max(Tableau->yCell, Tableau->PrevYcell);
    if (Tableau->NbRangees == 0 || premiere < 1) {
        // A table without rows takes its first row.
        premiere = 1;
        derniere = 1;
    }
    for (std::int64_t i = premiere; i <= derniere; ++i) {
        Tableau->AddLigne(i);
        TitreRan->AddRangee();
        AjouteAuCompte(1);
    }
    MarqueModifie();
    MajTab();
    // Listeners of the elements table get the first row at which rows moved.
    if (itsContents && Tableau->Data == itsContents->cCONECu)
        emit LignesElementsDeplacees(premiere);
    return false;
}

bool Fenetre1::_SaisieDelLine_Action()
{
    if (occupe_ || !Tableau->Data)
        return false;
    // The block spans the rows between yCell and PrevYcell inclusive. Refusing n ≥ NbRangees keeps
    // at least one row. Example: 5 rows with rows 1 to 5 selected is refused. This is the only
    // branch that returns true.
    const std::int64_t n = std::abs(Tableau->yCell - Tableau->PrevYcell) + 1;
    if (n >= Tableau->NbRangees) {
        Module1::MessageErreur(Module1::erreur11());
        return true;
    }
    const std::int64_t premiere = std::min(Tableau->PrevYcell, Tableau->yCell);
    Tableau->SupLigne(Tableau->PrevYcell, Tableau->yCell);
    TitreRan->SupRangee(n);
    MarqueModifie();
    AjouteAuCompte(-n);
    MajTab();
    if (itsContents && Tableau->Data == itsContents->cCONECu)
        emit LignesElementsDeplacees(premiere);
    return false;
}

bool Fenetre1::_CopieVersbas_Action()
{
    if (occupe_ || !Tableau->Data)
        return false;
    // Only a block of several rows marks the problem modified.
    const bool plusieurs = Tableau->yCell != Tableau->PrevYcell;
    Tableau->CopieBas();
    if (plusieurs)
        MarqueModifie();
    return false;
}

void Fenetre1::RechargeEditCell()
{
    // The one current cell changed under the edit field: the field shows
    // its new value (a block selected leaves the field empty and disabled).
    const std::shared_ptr<cArray> t = Tableau->Data;
    if (!t || !t->bEditable || Tableau->MultipleSelect || !EditCell->isEnabled())
        return;
    const std::int64_t r = Tableau->yCell;
    const std::int64_t c = Tableau->xCell;
    if (r < 1 || r > t->NbLignes() || c < 1 || c > t->NbColonnes())
        return;
    ChargeEditCell(qs(Tableau->GetStrChamp(r, c)));
    EditCell->setSelection(0, 255);
}

bool Fenetre1::_EditClear_Action()
{
    if (occupe_ || !Tableau->Data)
        return false;
    // Clears the selected cells, then reloads the field with the current cell's new value.
    Tableau->Effacer();
    MarqueModifie();
    RechargeEditCell();
    return false;
}

bool Fenetre1::_EditCopy_Action()
{
    if (occupe_ || !Tableau->Data)
        return false;
    Tableau->Put2ClipBoard();
    return false;
}

bool Fenetre1::_EditCut_Action()
{
    if (occupe_ || !Tableau->Data)
        return false;
    // Copies the selection to the clipboard, then clears it as Clear does.
    Tableau->Put2ClipBoard();
    Tableau->Effacer();
    MarqueModifie();
    RechargeEditCell();
    return false;
}

bool Fenetre1::_EditPaste_Action()
{
    if (occupe_ || !Tableau->Data || !itsContents)
        return false;
    const QClipboard* presse = QGuiApplication::clipboard();
    const QMimeData* donnees = presse ? presse->mimeData() : nullptr;
    if (!donnees || !donnees->hasText())
        return false;
    std::string texte;
    // The raw UTF-8 bytes are preferred; text() is used when the clipboard offers none.
    const QByteArray brut = donnees->data("text/plain;charset=utf-8");
    if (!brut.isEmpty())
        texte.assign(brut.constData(), static_cast<std::size_t>(brut.size()));
    else
        texte = donnees->text().toStdString();

    const std::shared_ptr<cArray> t = Tableau->Data;
    // Pasting starts at the current cell, at least row 1 and column 1.
    const CollageTexte lu =
        CollageTexte::Lire(texte, std::max<std::int64_t>(1, Tableau->xCell), std::max<std::int64_t>(1, Tableau->yCell),
                           Tableau->LargColonnes, Tableau->NbColonnes);
    if (!lu.lisible) {
        platform::get().beep();
        return false;
    }
    // A readable paste with no cells sets bModif directly, without MarqueModifie, so the results
    // are kept.
    if (lu.cellules.empty()) {
        itsContents->bModif = true;
        MajTab();
        Menu::Shared().Refresh();
        return false;
    }
    // The table grows when the last pasted row lies beyond its rows; a paste that fits adds
    // nothing. Example: 10 rows and a paste ending at row 14 adds 4.
    if (!AjouteLignes(lu.derniereLigne - Tableau->NbRangees))
        return false; // no memory for the rows: nothing stored
    for (const CollageTexte::Cellule& cell : lu.cellules)
        t->Put(cell.ligne, cell.colonne, cell.valeur);
    MarqueModifie();
    MajTab();
    return false;
}

// ---- menus -------------------------------------------------------------------------------------------

void Fenetre1::Event_MenuBarSelected()
{
    // While busy, the menu keeps its states as they were.
    if (occupe_)
        return;
    const Menu& menu = Menu::Shared();
    auto active = [&menu](const char* nom, bool oui) {
        if (QAction* item = menu.Item(nom))
            item->setEnabled(oui);
    };
    const bool modifie = itsContents && itsContents->bModif;
    const std::shared_ptr<cArray> t = Tableau->Data;
    const bool editable = t && t->bEditable;

    active("FileQuit", true);
    active("FileSave", modifie);
    active("FileSaveAs", true);
    active("FileClose", true);
    active("FilePrint", static_cast<bool>(itsContents));
    active("SaisiePref", static_cast<bool>(FenetresAnnexes::Preferences));
    active("EditCopy", static_cast<bool>(t));
    for (const char* nom : {"SaisieAddLine", "SaisieInsLine", "SaisieDelLine", "EditClear", "EditCut", "EditPaste"})
        active(nom, editable);
    active("SaisieCodecouleurs", static_cast<bool>(FenetresAnnexes::CodeCouleurs) && itsContents);
    if (QAction* caract = menu.Item("SaisieCaract")) {
        const std::int64_t type = itsContents ? itsContents->TypePb : 0;
        // Type 52 gets the material title; every other type gets the plates title.
        const std::string texte =
            type == 52 ? ItemsMenus::Mcaracteristiquesmatiere() : ItemsMenus::Mcaracteristiquesplaques();
        // A literal & is doubled so that it is shown rather than taken as a mnemonic.
        caract->setText(qs(texte).replace('&', "&&"));
        caract->setEnabled(
            ((type == 31 || type == 32 || type == 41) && static_cast<bool>(FenetresAnnexes::CaractPlaque))
            || (type == 52 && static_cast<bool>(FenetresAnnexes::CaractMatiere)));
    }
    // Copy down needs a block spanning several rows.
    active("CopieVersbas", editable && Tableau->yCell != Tableau->PrevYcell);
}

// ---- settings and characteristics ----------------------------------------------------------------

bool Fenetre1::_SaisiePref_Action()
{
    // The dialog runs with this window; afterwards the document counts as modified whatever was
    // changed.
    if (occupe_ || !itsContents || !FenetresAnnexes::Preferences)
        return false;
    FenetresAnnexes::Preferences(*this);
    if (itsContents)
        itsContents->bModif = true;
    Menu::Shared().Refresh();
    return false;
}

bool Fenetre1::_SaisieCodecouleurs_Action()
{
    if (occupe_ || !itsContents || !FenetresAnnexes::CodeCouleurs)
        return false;
    const std::shared_ptr<ElemFin> p = itsContents;
    FenetresAnnexes::CodeCouleurs(p);
    p->bModif = true;
    Menu::Shared().Refresh();
    return false;
}

bool Fenetre1::_SaisieCaract_Action()
{
    if (occupe_ || !itsContents)
        return false;
    // Only plate types and type kSolideRevolution open a window; MajWin and MajTab run for every
    // type.
    const std::shared_ptr<ElemFin> p = itsContents;
    switch (p->TypePb) {
    case ProblemTypes::kContPlane:
    case ProblemTypes::kDefPlane:
    case ProblemTypes::kFlexPlaque:
        if (FenetresAnnexes::CaractPlaque) {
            FenetresAnnexes::CaractPlaque(p);
            p->bModif = true;
        }
        break;
    case ProblemTypes::kSolideRevolution:
        if (FenetresAnnexes::CaractMatiere) {
            FenetresAnnexes::CaractMatiere(p);
            p->bModif = true;
        }
        break;
    default: break;
    }
    MajWin();
    MajTab();
    return false;
}

bool Fenetre1::_FileClose_Action()
{
    // Goes through closeEvent, so unsaved changes are asked about first.
    close();
    return false;
}

// ---- saving ----------------------------------------------------------------------------------------

void Fenetre1::SetSaveChooser(ChoixFichier chooser) { EnregistrementDocument::SetChooser(std::move(chooser)); }

void Fenetre1::SetPrintDialog(DialogueImpression dialog) { dialogueImpression = std::move(dialog); }

// Each call uses a new EnregistrementDocument; the save-file chooser is shared by all windows.
bool Fenetre1::Enregistre() { return EnregistrementDocument(*this).Enregistre(); }

bool Fenetre1::EnregistreSous() { return EnregistrementDocument(*this).EnregistreSous(); }

bool Fenetre1::_FileSave_Action()
{
    if (occupe_ || !itsContents)
        return false;
    // bModif is cleared only when the file was written.
    if (Enregistre())
        itsContents->bModif = false;
    Menu::Shared().Refresh();
    return false;
}

bool Fenetre1::_FileSaveAs_Action()
{
    if (occupe_ || !itsContents)
        return false;
    if (EnregistreSous())
        itsContents->bModif = false;
    Menu::Shared().Refresh();
    return false;
}

// ---- printing --------------------------------------------------------------------------------------

bool Fenetre1::_FilePrint_Action()
{
    if (occupe_ || !itsContents)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Printing without results shows a warning, then continues.
    if (!itsContents->bCalcul)
        Module1::MessageErreur(Module1::erreur24());
    bool confirme = false;
    if (dialogueImpression) {
        // An injected dialog decides whether printing goes ahead.
        confirme = dialogueImpression(*this, printer);
    } else {
        QPrintDialog dialogue(&printer, this);
        dialogue.setOption(QAbstractPrintDialog::PrintPageRange, true);
        // Pages 1 to 9999 may be chosen.
        dialogue.setMinMax(1, 9999);
        confirme = dialogue.exec() == QDialog::Accepted;
    }
    if (!confirme)
        return false;
    ContexteImpressionQt g(printer);
    Imprime(g);
    // Failure is known only after printing ends, and is then reported.
    if (g.Echec())
        Module1::MessageErreur(TextesAjoutes::erreurImpression());
    return false;
}

void Fenetre1::Imprime(ContexteImpression& g) { ImpressionDocument(*this).Imprime(g); }
