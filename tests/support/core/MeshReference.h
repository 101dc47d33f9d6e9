// The mesher with its queries answered the plain way: every nearness,
// covering, crossing and duplicate query scans all nodes or all elements in
// order, and the edge swap and the smoothing look for neighbours by scanning
// every row. Tests run it beside the indexed mesher on small domains and
// expect exactly the same tables.
#pragma once

#include "mesh/maillage.h"

class MeshReference : public maillage {
public:
    std::int64_t ElementsCroises(std::int64_t a, std::int64_t b, std::int64_t c) const override;
    std::int64_t NoeudDansElement(std::int64_t a, std::int64_t b, std::int64_t c) const override;
    std::int64_t PointProche(double x, double y) const override;
    std::int64_t PointTresProche(double x, double y) const override;
    std::int64_t Verif2noeudsTropProche() override;
    std::int64_t ExterieurElements(double x, double y) const override;
    std::int64_t ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c) const override;
    std::int64_t OptimisationElements() override;
    std::int64_t OptimisationPoints() override;
    std::int64_t ExterieurElementsFlexPlaque(double x, double y) const override;
    std::int64_t ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const override;

protected:
    void PlusProches(double x, double y, int k, double limite, std::vector<std::int64_t>& noeuds,
                     std::vector<double>& dist) const override;
    std::int64_t PositionPerimetreProche(double x, double y) const override;
};
