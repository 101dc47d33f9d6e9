// ElemFin: the problem model. One object holds the problem of one document,
// and it is the base class of every problem class (Barre2D, Barre3D,
// Poutre2D, Poutre3D, ContPlane, DefPlane, FlexPlaque, SolideRevolution).
//
// It holds what every problem type shares (type code, dimensions, counts,
// user tables and their working copies, the matrices of the solve and its
// results, flags, per-document settings, problem-wide material and section
// values, the mesher) and does everything that does not depend on the kind of
// element: data checks, equation numbering, assembly, load vector, solve,
// result look-ups, data file, mesh hand-off. The element-specific virtual
// operations are empty here (or give a fixed answer) and each problem class
// overrides the ones it needs.
//
// ---- Writing a problem class ---------------------------------------------
// Creation is in two steps, never a constructor with arguments:
//     auto p = std::make_shared<Barre2D>();   // every field at zero / empty
//     p->iElemFin();                          // sets up a new problem
// and for File > Open, after iElemFin:
//     BinaryReader in(stream);  p->GetFrom(in);   // may throw DataFileError
//
// A class overrides:
//   iElemFin()     calls iElemFin0() FIRST, then sets TypePb, TitrePb, NDIM,
//                  NNEL, NDLN, the user counts and problem-wide values,
//                  creates cCORP (kind 6), cCORGu (1), cCONECu (2), cFEXTu (3),
//                  cREACu (4), cFREPu (5 or 0) and cResult (0, not editable)
//                  with std::make_shared<cArray>() + iArray, fills the example,
//                  and ends with InitEntete().
//   InitEntete()   titles, formats and widths of all its tables.
//   GetFrom(in)    exactly:  in.seek(0); GetFrom0(in); InitEntete();
//                  (GetFrom0 throws DataFileError for a damaged file and then
//                  leaves the problem and the program-wide settings as they
//                  were; let it pass to the caller. What iElemFin set is the
//                  yardstick: a file whose type code, NDIM, NNEL or NDLN
//                  differ, whose user tables are narrower than the
//                  class's own, or that holds a number that is not finite
//                  (the triangulated system aside), is refused; so is a
//                  computed file whose element matrices lack the sizes
//                  TaillesMatricesFichier() asks for, whose references
//                  break ReglesColonnes(), whose equation numbers do not
//                  name each equation once, or whose results are not all
//                  finite.)
//   constDonnees() rebuilds cCORG, cCONEC, cFEXT, cREAC and NNT, NELT, NFEXT,
//                  NREAC from the user tables; when Pesanteur != 0 gives each
//                  node its share of the weight with addPoids(node, w).
//   DimMatCalcul() calls constDonnees(), sizes its element matrices (cVKE
//                  (NNEL*NDLN) square, cB, cBT, cD, cVEE as it needs them),
//                  then returns DimSysteme(), which sizes cIVK, cVKG, cVKR and
//                  cUNO from the equation numbering with a memory check (false
//                  = "Memory insufficient.").
//   CalculKe(i)    working element i's stiffness in global axes into cVKE,
//                  local index c + NDLN*(p-1) for component c of node p.
//   ReglesColonnes()  where the class's stored tables hold references of
//                  their own (a link to another table): the base's rules
//                  and its own.
//   ElementsCalculables()  where some elements can have no stiffness at all
//                  (no length, no area): refuses them, with a message, before
//                  the sizing, whatever the check setting.
//   VerifDDL(), VerifCarac() and, where the class needs its own, VerifNoeud,
//                  VerifElem, Verifreac (the plate class's "VerifReac" may be
//                  overridden under either spelling; both are virtual).
//   Deplacements(), Contraintes(), Reactions()  rebuild cResult (kinds 11,
//                  12, 13); ContElem(i, v) (v[7] = von Mises),
//                  ElementsContrainteMax() (how many elements ContrainteMax
//                  scans; ContrainteElement where they are not ContElem's),
//                  and for bars and beams DpltElem, EffortElem, ContElemX and,
//                  where user elements are split, the ...U look-ups.
// Result vectors are std::vector<double> passed by reference; an override may
// grow one but callers pass at least 9 entries (TorCont has 21).
//
// Stored node, element and equation numbers are doubles: turn them into
// integers with IndexConv::toIndex (model/IndexConv.h), never a bare cast, or
// read them with the matrix's Indice (Lire for a silent read of any cell).
//
// The core never includes Qt: progress, beeps, events and ticks go through
// platform::get().
#pragma once

#include "data/IndexLignes.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class matrice;
class SystemeCreux;
class cArray;
class maillage;
class BinaryReader;
class BinaryWriter;

// A data file that cannot be read: truncated, corrupted, of another problem
// type, or not a data file at all. what() is a message for the user. When it
// is thrown the problem and the program-wide settings are as before the read.
class DataFileError : public std::runtime_error {
public:
    explicit DataFileError(const std::string& what, std::string why = {})
        : std::runtime_error(what), detail(std::move(why))
    {}
    // What exactly was wrong (for notes and tests; not for the user).
    std::string detail;
};

class ElemFin {
public:
    ElemFin();
    virtual ~ElemFin();
    ElemFin(const ElemFin&) = delete;
    ElemFin& operator=(const ElemFin&) = delete;

    // ---- fields, in their declared order -----------------------------------
    // Element result vector, entries 0..20; entry 7 is the von Mises stress.
    std::vector<double> TorCont;
    std::int64_t TypePb = 0; // 12, 13, 22, 23, 31, 32, 41, 52
    double ampli = 0; // magnification of displacements in drawings
    std::string TitrePb; // problem title (not saved)
    bool bCalcul = false; // the results are valid
    std::int64_t NDIM = 0; // space dimension, 2 or 3
    std::int64_t NNTu = 0; // user nodes (rows of cCORGu)
    std::int64_t NNEL = 0; // nodes per element
    std::int64_t NELT = 0; // working elements (rows of cCONEC)
    std::int64_t NDLN = 0; // degrees of freedom per node
    std::int64_t NFEXT = 0; // working point-load rows
    std::int64_t NREAC = 0; // working support rows
    std::int64_t Pesanteur = 0; // nonzero: self weight added at the next solve
    double section = 0; // problem-wide section (thickness of plane/plate)
    double Densite = 0;
    double fibreexty = 0;
    double fibreextz = 0;
    double trans = 0;
    double poisson = 0;
    double inertiex = 0;
    double inertiey = 0;
    double inertiez = 0;
    std::shared_ptr<matrice> cVKG; // NEQ x (NEQ + 1), loads in the last column (sparse)
    std::shared_ptr<matrice> cIVK; // (NNT*NDLN) x 1: equation numbers (+free, -blocked)
    std::shared_ptr<matrice> cUNO; // NEQ x 1: displacements of the free equations
    std::shared_ptr<cArray> cCORG; // working nodes
    std::shared_ptr<cArray> cCONEC; // working elements
    std::shared_ptr<cArray> cFEXT; // working point loads (self weight included)
    std::shared_ptr<cArray> cREAC; // working supports
    std::shared_ptr<matrice> cVKR; // NBLOC x NEQ: rows of the blocked dofs (sparse)
    std::shared_ptr<matrice> cVKE; // current element stiffness, global axes
    std::shared_ptr<matrice> cBT; // transpose of cB
    std::shared_ptr<matrice> cB; // element rotation / strain-displacement
    double Xmini = 0, Ymini = 0, Zmini = 0, Xmaxi = 0, Ymaxi = 0, Zmaxi = 0;
    bool bModif = false; // changed since created or opened
    double contrainte0 = 0, contrainte1 = 0, contrainte2 = 0, contrainte3 = 0;
    double contrainte4 = 0; // top of the stress colour scale
    double contrainte5 = 0; // 1: the top is automatic (ContrainteMax)
    std::int64_t PrefVerifData = 0; // 1: data checks before each solve
    std::int64_t PrefAffNumElem = 0;
    std::int64_t PrefAffFext = 0;
    std::int64_t PrefAffReac = 0;
    std::int64_t PrefAffResinit = 0;
    std::shared_ptr<cArray> cResult; // the one result table
    std::int64_t PrefAffNumNoeud = 0;
    std::shared_ptr<cArray> cCORGu; // user nodes (kind 1)
    std::shared_ptr<cArray> cCONECu; // user elements (kind 2)
    std::shared_ptr<cArray> cFEXTu; // user point loads (kind 3)
    std::int64_t NNT = 0; // working nodes (rows of cCORG)
    std::int64_t NELTu = 0; // user elements
    std::int64_t NFEXTu = 0; // user point-load rows
    double Young = 0;
    std::shared_ptr<cArray> cREACu; // user supports (kind 4)
    std::int64_t NREACu = 0;
    std::int64_t NFREPu = 0;
    std::shared_ptr<cArray> cFREPu; // user distributed loads (kind 5)
    std::shared_ptr<matrice> cVEE; // end displacements of one element
    std::shared_ptr<cArray> cCORP; // perimeter points (kind 6)
    double TailleMaille = 0; // mesh step
    std::shared_ptr<maillage> cMaillage;
    std::int64_t PrefAffContrainte = 0;
    std::int64_t TempsCalcul = 0; // last solve, ticks of 1/60 s
    std::shared_ptr<matrice> cD; // elasticity matrix (continuum classes)
    // The document's force and length unit names: every number of its tables
    // is in them (headings, self weight, labels, data file). A new problem
    // takes the program's (Module1::PrefUniteF, PrefUniteLg); an opened one
    // those its file holds (files older than data version 150 hold none).
    std::string UniteF;
    std::string UniteLg;

    // ---- virtual operations, in this order -----------------------------------
    // Set-up of a new problem; empty here, every class overrides it.
    virtual void iElemFin();
    // Result tables into cResult (kinds 11, 12, 13); empty here.
    virtual void Deplacements();
    virtual void Contraintes();
    virtual void Reactions();
    // constDonnees, then sizes the matrices of the solve; false here.
    virtual bool DimMatCalcul();
    // Data checks (see VerifData); each shows its messages and answers false
    // on failure.
    virtual bool VerifNoeud();
    virtual bool VerifElem();
    virtual bool VerifFext();
    virtual bool Verifreac();
    virtual bool VerifCarac(); // true here
    // The solve, in named steps: size (DimMatCalcul), number (ConstIVK),
    // assemble (ConstRaid), loads (ConstForce), the size of the factor
    // (SystemeCreux::Analyser), factor and solve (cVKG->Resolution), results
    // into cUNO. 0 when a data check, a reference of the user tables that
    // names no row (see ReglesColonnes), ElementsCalculables, the sizing or a
    // factor too large for memory ("Memory insufficient.") stopped it, 1 when
    // the system was built and factored (the outcome is bCalcul: false, after
    // "An error occurred during calculation.", also when the results would
    // hold a number that is not finite, see ResultatsFinis).
    virtual std::int64_t CalculSysteme();
    // VerifNoeud, VerifElem, VerifFext, VerifFrep, Verifreac, VerifDDL,
    // VerifCarac, stopping at the first false.
    virtual bool VerifData();
    // Equation numbering into cIVK (sized (NNT*NDLN) x 1 first if it is not).
    virtual void ConstIVK();
    // CalculKe then Assemble for every working element.
    virtual void ConstRaid();
    // Working point loads into the last column of cVKG.
    virtual void ConstForce();
    virtual bool VerifDDL(); // true here
    virtual void CalculKe(std::int64_t i); // empty here
    virtual void Assemble(std::int64_t i);
    virtual void AjoutCoef(std::int64_t r, std::int64_t s, double x);
    // Writes the whole document (big-endian, data version 370).
    virtual void PutTo(BinaryWriter& out);
    // Reads a whole document from the reader's position. Throws DataFileError
    // for a damaged file, with the problem and the settings untouched.
    virtual void GetFrom0(BinaryReader& in);
    // Bounding box of the user nodes into Xmini..Zmaxi (any size; coordinates
    // that are not numbers are skipped; a side without any coordinate keeps
    // 999999 / -999999).
    virtual void ScanMinMax();
    // Displacement of working node a, component b (0 when blocked).
    virtual double FindDeplacement(std::int64_t a, std::int64_t b);
    // Element a's results into v; here: v[1..8] = 0.
    virtual void ContElem(std::int64_t a, std::vector<double>& v);
    virtual double VonMises(double s1, double s2, double s3, double t1, double t2, double t3);
    // Every class: in.seek(0); GetFrom0(in); InitEntete().  Empty here.
    virtual void GetFrom(BinaryReader& in);
    // Titles, formats and widths of all tables; empty here.
    virtual void InitEntete();
    // Shared part of the set-up; every class's iElemFin calls it first.
    virtual void iElemFin0();
    // Working data; calls constDonnees(), which the classes override.
    virtual void ConstDonnees();
    // Subtracts weight w from the vertical load of working node n (column 3;
    // column 4 for plates), adding a working load row when n has none.
    virtual void addPoids(std::int64_t n, double w);
    // FindDeplacement for a user node (classes that split elements replace it).
    virtual double FindDeplacementU(std::int64_t a, std::int64_t b);
    virtual bool VerifFrep();
    // First user element using node a, 0 when none.
    virtual std::int64_t FindElement(std::int64_t a);
    virtual void DpltElem(std::int64_t a, std::vector<double>& v); // empty
    virtual void EffortElem(std::int64_t a, std::vector<double>& v); // empty
    virtual void DpltElemU(std::int64_t a, std::vector<double>& v); // DpltElem
    virtual void EffortElemU(std::int64_t a, std::vector<double>& v); // EffortElem
    virtual void ContElemX(std::int64_t a, std::vector<double>& v, double x); // empty
    // Load component b of working node a (first matching row), 0 when none.
    virtual double FindFext(std::int64_t a, std::int64_t b);
    // Mesh hand-off: runs cMaillage on cCORP and TailleMaille. Returns the
    // mesher's status, 0 for success; only then are its nodes and elements
    // copied into cCORGu and cCONECu (the same table objects), NNTu and NELTu
    // set from them, the results marked invalid (bCalcul false) and the
    // document modified. The meshing time is DureeMaillage().
    virtual std::int64_t Maillage();
    // Ticks (60 a second) the last mesh run took; 0 before any run.
    std::int64_t DureeMaillage() const;
    // Largest entry 7 of ContrainteElement (the von Mises stress) over
    // elements 1 to ElementsContrainteMax(); 0 when there is none.
    virtual double ContrainteMax();
    virtual void ContElemU(std::int64_t a, std::vector<double>& v); // v[1..8] = 0

    // The two spellings the problem classes use for two of the operations
    // above: overriding either name works. ConstDonnees() calls
    // constDonnees(); Verifreac() calls VerifReac(), whose base body is the
    // support check.
    virtual void constDonnees(); // empty here
    virtual bool VerifReac();

    // ---- helpers for the problem classes (not virtual) -------------------
    // Steps of DimMatCalcul after the working data: sizes cIVK to
    // (NNT*NDLN) x 1, numbers the equations, and sizes cVKG NEQ x (NEQ+1)
    // and cVKR NBLOC x NEQ (both zero) and cUNO NEQ x 1, NBLOC and NEQ taken
    // from the numbering itself. False (nothing allocated) when the sizes are
    // impossible or the memory cannot be had.
    bool DimSysteme();
    // NEQ and NBLOC of the current numbering (cIVK).
    std::int64_t NbEquations() const;
    std::int64_t NbBloques() const;
    // Largest number of degrees of freedom the numbering may hold; larger
    // models take the "Memory insufficient." path (the global system's own
    // limit is that of its factor, SystemeCreux; the blocked rows are held
    // sparse, LignesBloquees).
    static std::int64_t MaxDoublesSysteme();
    // cVKG as the sparse system of the solve (null when the class left
    // another matrix there and no sizing has replaced it yet).
    SystemeCreux* Systeme();
    // Gives the sparse system the order in which to eliminate its equations,
    // found on the nodes that the elements couple; false when the factor in
    // that order would not fit (known before anything is assembled).
    bool OrdonnerSysteme();
    // Bytes of the triangulated system's block in a data file, and the
    // largest block a computed document is saved with (2 GiB): beyond it the
    // document is saved without its results.
    std::int64_t OctetsSysteme() const;
    static std::int64_t MaxOctetsSysteme();

    // Builds the displacement, stress and reaction tables as the result
    // buttons do, and the colour scale's top (ContrainteMax), and answers
    // whether every number among them is finite. cResult, TorCont and the
    // element matrices are left as they were.
    bool ResultatsFinis();

    // Rows of the working point loads (cFEXT, rows 1..NFEXT) and supports
    // (cREAC, rows 1..NREAC) by node, through indexes kept along the tables,
    // so that a look-up does not grow with their length: the first row whose
    // column 1, taken as a node number (IndexConv::toIndex), is n, 0 when
    // none; the last such load row. Rows appended to the tables are indexed
    // at the next look-up; a builder that refills the tables in place calls
    // OublierLignes() first.
    std::int64_t LigneCharge(std::int64_t n) const;
    std::int64_t DerniereLigneCharge(std::int64_t n) const;
    std::int64_t LigneAppui(std::int64_t n) const;
    void OublierLignes();

protected:
    // Elements that must never reach the stiffness (a bar or a member without
    // length, a triangle without area...): the solve asks this whatever the
    // check setting, after the data checks when they are on and before any
    // working data, and stops (result 0, elapsed ticks recorded) on false.
    // False after the message of the first element refused. True here: the
    // classes that refuse elements override it.
    virtual bool ElementsCalculables();

    // Size that a stored element matrix must have; a negative count stands
    // for any number of rows or columns.
    struct TailleMatrice {
        std::int64_t lignes = -1;
        std::int64_t colonnes = -1;
    };
    // cB, cBT, cVKE, cVEE and cD of a computed file.
    struct MatricesElement {
        TailleMatrice b, bt, vke, vee, d;
    };
    // The sizes the class needs of the element matrices of a computed file:
    // those it reads as the file left them, before a solve sizes them again.
    // GetFrom0 refuses a computed file whose matrices have other sizes as
    // damaged. Any size here (a class that sizes its matrices again before
    // each use needs none).
    virtual MatricesElement TaillesMatricesFichier() const;

    // What ContrainteMax scans: how many elements (none here), and the
    // stresses of one of them (ContElem here).
    virtual std::int64_t ElementsContrainteMax() const;
    virtual void ContrainteElement(std::int64_t i, std::vector<double>& v);

    // The stored tables whose columns hold numbers of rows of other tables:
    // the user tables, then the working ones.
    enum class TableStockee {
        Noeuds,
        Elements,
        Charges,
        ChargesReparties,
        Appuis,
        NoeudsTravail,
        ElementsTravail,
        ChargesTravail,
        AppuisTravail
    };
    // What such a column points into.
    enum class Renvoi {
        NoeudUtilisateur, // a user node, 1..NNTu
        NoeudTravail, // a working node, 1..NNT
        ElementUtilisateur, // a user element, 1..NELTu
        // a user node's working node: 1..NNT for a node that an element
        // names, 0 for another (the solve writes 0 there)
        NoeudTravailDuNoeud,
        // a user element's working elements: +k, element k; -k, the
        // `morceaux` elements from k
        ElementsTravailDeLElement,
    };
    // Column `colonne` of `table` holds numbers of rows of what `renvoi`
    // names.
    struct RegleColonne {
        TableStockee table;
        std::int64_t colonne;
        Renvoi renvoi;
        std::int64_t morceaux = 1;
    };
    // The one table of the references that the stored tables hold, for the
    // solve and the checks of a data file. Here: the node numbers of the
    // user elements (columns 1 to NNEL), point loads and supports (column 1)
    // and the element numbers of the distributed loads (column 1), then the
    // same node numbers in the working tables; a class whose tables hold
    // other references adds its own rules to these.
    //
    // GetFrom0 refuses any file with a number that is not finite in a user
    // table, and a computed file with a reference that is not a whole number
    // inside the table it points into. Every other column of the working
    // tables holds values, and a computed file must keep them finite.
    // CalculSysteme, whatever the check setting, refuses user tables whose
    // references to user nodes and elements are not such numbers: the
    // results are only ever computed from tables that name what exists.
    virtual std::vector<RegleColonne> ReglesColonnes() const;

private:
    // The user tables' references to user nodes and elements (the rules of
    // ReglesColonnes on those tables): each a whole number inside its table.
    // The solve asks this whatever the check setting, after the data checks
    // when they are on; false after the check's message for the first row
    // refused (elements, point loads, distributed loads, supports in turn).
    bool RenvoisCalculables();

    // The data file is read in three steps (GetFrom0): the values as the
    // file holds them, brought up to today's form; the checks that refuse a
    // damaged file (the user tables, then the results of a computed file);
    // the take-over into the problem, once the whole file is known sound.
    struct DocumentLu;
    DocumentLu LireDocument(BinaryReader& in) const;
    void ValiderDonnees(const DocumentLu& f) const;
    // Checks the equation numbers of a computed file as soon as they are
    // read (each free and each blocked number named once, by a whole
    // number), and keeps their counts of free and blocked equations.
    void ValiderNumerotation(DocumentLu& f) const;
    void ValiderResultats(const DocumentLu& f) const;
    // Builds the results of a computed file with its data (ResultatsFinis)
    // and gives the problem its own data back; refuses the file when they
    // are not all finite.
    void EssayerResultats(const DocumentLu& f);
    void ReprendreDocument(const DocumentLu& f);
    SystemeCreux* systeme_ = nullptr; // cVKG as last recognised
    // The rows of cFEXT and cREAC by node (LigneCharge, LigneAppui...).
    mutable IndexLignes charges_;
    mutable IndexLignes appuis_;
};
