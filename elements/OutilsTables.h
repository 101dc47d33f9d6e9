// OutilsTables: small helpers that every problem class of elements/ uses to
// build its tables and scratch matrices and write column headings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ElemFin;
class cArray;
class matrice;

class OutilsTables {
public:
    // A new table of r x c zeros with its kind and editable flag.
    static std::shared_ptr<cArray> Table(std::int64_t r, std::int64_t c, std::int64_t quoi, bool editable);
    // A new matrix of r x c zeros.
    static std::shared_ptr<matrice> Matrice(std::int64_t r, std::int64_t c);

    // Grows v to n entries (zeros) when it is shorter; never shrinks it.
    static void Grandir(std::vector<double>& v, std::size_t n);

    // Title, width and format code of column j of t (entry 0: the table's
    // own). A column beyond the table's last is left alone; lists shorter
    // than the table's columns are grown to them first.
    static void Entete(cArray& t, std::int64_t j, const std::string& titre, std::int64_t largeur,
                       const std::string& format);

    // Working nodes, elements, supports and point loads of p as copies of
    // its user tables, with their counts; the node numbers written whole,
    // and the supports and loads keep only the rows that name a node.
    static void CopieDonnees(ElemFin& p);

    // Width of a value column: 7 pixels per character of the digit settings,
    // (prefNbDigitEntier + prefNbDigitDeci + 2) * 7.
    static std::int64_t LargeurValeur();

    // The unit of a stress (and of Young's modulus) as a column heading
    // ends with it: " [F/L2]" in the problem's force and length units.
    static std::string UniteContrainte(const ElemFin& p);
};
