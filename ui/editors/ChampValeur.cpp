/*
 * Keeps a field's room and text width and fills the field through Module1's fitting functions:
 * RemplirNum starts from the MotifNum format, RemplirSimple from NumToText.
 */
#include "ui/editors/ChampValeur.h"

#include <utility>

void ChampValeur::SetPlace(double place, Module1::LargeurTexte largeur)
{
    place_ = place;
    largeur_ = std::move(largeur);
}

void ChampValeur::RemplirNum(double valeur)
{
    Remplir(valeur, Module1::FormatPlace(valeur, Module1::MotifNum(), place_, largeur_));
}

void ChampValeur::RemplirSimple(double valeur)
{
    Remplir(valeur, Module1::TextePlace(valeur, Module1::NumToText(valeur), place_, largeur_));
}
