// The sparse rows of the blocked degrees of freedom read and write like the
// dense matrix they stand for: coefficients added up, replaced, read; the
// same matrix block, and a block read back written out byte for byte (signed
// zeros included).
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "model/LignesBloquees.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

std::string bloc(const matrice& m)
{
    std::ostringstream os(std::ios::binary);
    BinaryWriter w(os);
    m.PutTo(w);
    return os.str();
}

TEST(LignesBloquees, ReadsAndWritesAsTheDenseMatrix)
{
    LignesBloquees r;
    r.imatrice(3, 5);
    matrice d;
    d.imatrice(3, 5);
    r.Ajouter(2, 4, 1.5);
    r.Ajouter(2, 4, 2.0); // repeats add up
    r.Ajouter(1, 1, -7);
    r.Put(3, 5, 9);
    r.Put(1, 1, 4); // replaces
    r.Ajouter(3, 2, -0.0); // a signed zero is kept as written
    d.Put(2, 4, 3.5);
    d.Put(1, 1, 4);
    d.Put(3, 5, 9);
    d.Put(3, 2, -0.0);
    for (std::int64_t i = 1; i <= 3; ++i)
        for (std::int64_t j = 1; j <= 5; ++j)
            EXPECT_EQ(r.Get(i, j), d.Get(i, j)) << i << "," << j;
    rec().clear();
    r.Ajouter(4, 1, 1);
    EXPECT_EQ(r.Get(0, 1), 0.0);
    EXPECT_EQ(rec().beeps, 2); // outside: beep, nothing stored
    const std::string octets = bloc(d);
    EXPECT_EQ(bloc(r), octets);

    std::istringstream is(octets, std::ios::binary);
    BinaryReader in(is);
    LignesBloquees lu;
    lu.GetFromFile(in);
    EXPECT_EQ(lu.NbLignes(), 3);
    EXPECT_EQ(lu.NbColonnes(), 5);
    EXPECT_EQ(bloc(lu), octets);
    EXPECT_EQ(lu.Get(2, 4), 3.5);
}

} // namespace
