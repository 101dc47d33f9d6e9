// Poutre: what the plane and space frames (Poutre2D, Poutre3D) do the same
// way. Both keep straight two-node members whose working model DecoupePoutre
// builds; they differ in the number of coordinates and degrees of freedom per
// node, the layout of their tables (a DecoupePoutre::Disposition), the
// section they read and the formulas of their stresses.
//
// Held here: the example's set-up and the headings common to both, the
// working model's build (through the classes' ConstElemDecomp, ConstFext and
// ConstReac), the checks on supports and characteristics, the element
// stiffness in global axes, the end displacements and forces of an element
// and of a member, the largest stress, and the displacement and reaction
// tables. A result array holds, for n = 2 x ndln end values: 0..n-1 the end
// values, n the length, then the ndim coordinates of the first node and those
// of the second.
#pragma once

#include "elements/DecoupePoutre.h"
#include "model/ElemFin.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cArray;

class Poutre : public ElemFin {
public:
    // ---- overrides of the model ------------------------------------------------
    // Result tables into cResult: displacements (kind 11), support reactions
    // (kind 13). The stress table is the classes' own.
    void Deplacements() override;
    void Reactions() override;
    // Clears the links, rebuilds the working tables, sizes the element
    // matrices (2 ndln square) and the system from the equation numbering.
    bool DimMatCalcul() override;
    // The characteristics of every member (columns 3 to the last one before
    // the specific gravity) differ from 0.
    bool VerifCarac() override;
    // Blocked flags + ndln x members >= ndln x nodes (counts of the user tables).
    bool VerifDDL() override;
    // Stiffness of working element e in global axes into cVKE.
    void CalculKe(std::int64_t e) override;
    void GetFrom(BinaryReader& in) override;
    // Working tables from the user tables: a member with a distributed load,
    // or every member with self weight on, split in ten (ConstElemDecomp),
    // any other one working element (ConstElem); then loads and supports.
    void constDonnees() override;
    double FindDeplacementU(std::int64_t n, std::int64_t j) override;
    void DpltElem(std::int64_t e, std::vector<double>& r) override;
    void EffortElem(std::int64_t e, std::vector<double>& r) override;
    void DpltElemU(std::int64_t m, std::vector<double>& r) override;
    void EffortElemU(std::int64_t m, std::vector<double>& r) override;

    // ---- the frames' own operations ---------------------------------------------
    // Stiffness of working element e of length L in its local axes into cVKE.
    virtual void ConstKe(std::int64_t e, double L) = 0;
    virtual void ConstElem(std::int64_t j);
    virtual void ConstFext() = 0;
    virtual void ConstReac() = 0;

protected:
    // ContrainteMax: the members, each through ContElemU.
    std::int64_t ElementsContrainteMax() const override;
    void ContrainteElement(std::int64_t m, std::vector<double>& r) override;

    // What tells the two frames apart beyond their formulas.
    struct Forme {
        const DecoupePoutre::Disposition& disposition; // the class's kDisposition
        std::size_t tailleResultats; // entries written in a result array
        // DpltElem leaves the end displacements in global axes in cVEE (the
        // plane frame) rather than in a matrix of its own (the space frame).
        bool deplacementsDansVEE;
        // EffortElemU of a member that is one working element reads its end
        // displacements again (the space frame) rather than taking those
        // that the array holds (the plane frame).
        bool effortRelitDeplacements;
    };
    explicit Poutre(const Forme& forme);

    // Specific gravity of the example member.
    static constexpr double kDensiteExemple = 7.8;

    // After iElemFin0: type, title, counts and problem-wide values of the
    // example (two nodes 1000 apart along x, one member, a point load row on
    // node 2, node 1 fully held), every table and scratch matrix. membre is
    // the example's member row (its size is the member table's width). The
    // classes then put in the load and call InitEntete.
    void nouvelExemple(std::int64_t typePb, const std::string& titre, const std::vector<double>& membre);
    // The headings both frames give alike: the node table, the distributed
    // loads, the member table's node, specific gravity and link columns, the
    // point loads' node and force columns, the supports' node column.
    void entetesCommuns();
    // The headings of the support columns 2.. of the reaction table t.
    virtual void entetesReactions(cArray& t) = 0;

    // Rotation of the element from working node p to working node q into cB
    // and cBT through the class's ConstB; returns its length. parDeplacement:
    // the end displacements' form of the rule (see Poutre3D::Directions).
    virtual double orienter(std::int64_t p, std::int64_t q, bool parDeplacement) = 0;
    // Member j split in ten under the distributed load q (ndim values along
    // the global axes) and, with poids, its weight: the class's ConstElemDecomp.
    virtual void decouper(std::int64_t j, const double* q, bool poids) = 0;

    // Refuses a member that cannot have a stiffness (impossible or repeated
    // node, zero length), with its message; the model's solve asks it
    // whatever the check setting, after the checks when they are on.
    bool ElementsCalculables() override;
    // The two hidden link columns and the member column (3) of the working
    // elements: the stored results are found through them.
    std::vector<RegleColonne> ReglesColonnes() const override;

    // Sizes cVKE, cB, cBT (2 ndln square) and cVEE (2 ndln x 1) when they differ.
    void tailleMatricesElement();
    // Grows r to the result size and sets those entries to 0.
    void zero(std::vector<double>& r) const;
    // Steps 1 to 4 of ContElem / ContElemX: the end forces of e in r and its
    // member in membre; false when e is not a working element (r's entries
    // then 0).
    bool effortsExtremites(std::int64_t e, std::vector<double>& r, std::int64_t& membre);
    // Degrees of freedom of an element: 2 x ndln.
    std::int64_t ddlElement() const { return 2 * forme_.disposition.ndln; }

    const Forme forme_;
};
