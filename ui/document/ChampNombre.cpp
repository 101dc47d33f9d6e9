/*
 * A field remembers the value it was filled with and returns it unchanged until its text is
 * edited.
 */
#include "ui/document/ChampNombre.h"

#include "ui/document/CollageTexte.h"

void ChampNombre::Remplir(double valeur, const std::string& texte)
{
    texte_ = texte;
    texteRempli_ = texte;
    valeurRemplie_ = valeur;
    rempli_ = true;
}

void ChampNombre::SetTexte(const std::string& texte) { texte_ = texte; }

bool ChampNombre::Lire(double& valeur) const
{
    // The unchanged text yields the stored value at full precision, never the rounded number its
    // text would parse to.
    if (Inchange()) {
        valeur = valeurRemplie_;
        return true;
    }
    return CollageTexte::LitNombre(texte_, valeur);
}
