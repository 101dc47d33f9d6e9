// The plane and plate characteristics window: Young's modulus, Poisson's
// ratio, thickness and density of a plane stress, plane strain or plate
// problem, with the material list. One window for the whole program
// (CaractPlaque::CaractPlaque), non-modal; besides File > Close it serves
// the Edit items on its focused field.
#pragma once

#include "ui/editors/FenetreProbleme.h"

class CaractPlaque : public FenetreProbleme {
    Q_OBJECT

public:
    // The shared window, made (hidden) when there is none.
    static CaractPlaque* CaractPlaque_();

    void Event_MenuBarSelected() override;

protected:
    QLineEdit* PremierChamp() const override;
    void Titre(std::int64_t type) override;

private:
    CaractPlaque();
};
