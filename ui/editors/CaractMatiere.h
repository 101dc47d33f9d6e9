// The material window of solids of revolution: Young's modulus, Poisson's
// ratio and density of the problem, with the material list. One window for
// the whole program (CaractMatiere::CaractMatiere_), non-modal.
#pragma once

#include "ui/editors/FenetreProbleme.h"

class CaractMatiere : public FenetreProbleme {
    Q_OBJECT

public:
    // The shared window, made (hidden) when there is none.
    static CaractMatiere* CaractMatiere_();

protected:
    QLineEdit* PremierChamp() const override;

private:
    CaractMatiere();
};
