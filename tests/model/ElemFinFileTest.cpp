// The document data file: layout, round trips, the upgrade of older data
// versions, and the reader's refusal of damaged files (with a fuzz run over
// thousands of truncated and mutated files).
#include "common/Module1.h"
#include "tests/support/core/OctetsDocument.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/Ressort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// ---- largest single allocation of the process (the reader must never ask
// for memory that the file's bytes could not fill) ----------------------------
namespace {
std::atomic<std::size_t> largestAllocation{0};
std::atomic<std::size_t> allocatedBytes{0}; // every allocation's size, added up
void* allocate(std::size_t n)
{
    allocatedBytes += n;
    std::size_t prev = largestAllocation.load();
    while (n > prev && !largestAllocation.compare_exchange_weak(prev, n)) {}
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow forms too: every form of new and delete of the process goes
// through the same pair, so that none frees what another allocated.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using testsupport::fillTable;
using testsupport::newRessort;
using testsupport::Ressort;
using testsupport::Rows;
using testsupport::rowsOf;

namespace {

platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

std::string save(ElemFin& p) { return testsupport::octetsDocument(p); }

// Opens bytes as the shell does: a new problem set up, then GetFrom.
void open(Ressort& p, const std::string& bytes)
{
    std::istringstream is(bytes, std::ios::binary);
    BinaryReader r(is);
    p.GetFrom(r);
}

std::int64_t be(const std::string& s, std::size_t at, int width)
{
    std::uint64_t v = 0;
    for (int k = 0; k < width; ++k)
        v = (v << 8) | static_cast<unsigned char>(s.at(at + static_cast<std::size_t>(k)));
    if (width == 4)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return static_cast<std::int64_t>(v);
}
double beDouble(const std::string& s, std::size_t at)
{
    const std::uint64_t u = static_cast<std::uint64_t>(be(s, at, 8));
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

struct Settings {
    std::string lg, f;
    std::int32_t fileVersion, version;
    bool operator==(const Settings&) const = default;
};
Settings settings()
{
    return {Module1::PrefUniteLg, Module1::PrefUniteF, Module1::versionQnlFile, Module1::versionQnl};
}

class ElemFinFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::ResetSettings();
        Module1::PrefUniteLg = "mm";
        Module1::PrefUniteF = "N";
        Module1::prefNbDigitEntier = 8;
        Module1::prefNbDigitDeci = 3;
        rec().clear();
    }
};

void expectSameTable(const cArray& a, const cArray& b)
{
    EXPECT_EQ(a.NbLignes(), b.NbLignes());
    EXPECT_EQ(a.NbColonnes(), b.NbColonnes());
    EXPECT_EQ(a.quoi, b.quoi);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.bEditable, b.bEditable);
    EXPECT_EQ(a.TitreCol, b.TitreCol);
    EXPECT_EQ(a.FormatCol, b.FormatCol);
    EXPECT_EQ(a.largCol, b.largCol);
    EXPECT_EQ(rowsOf(a), rowsOf(b));
}

void expectSameMatrix(const matrice& a, const matrice& b)
{
    ASSERT_EQ(a.NbLignes(), b.NbLignes());
    ASSERT_EQ(a.NbColonnes(), b.NbColonnes());
    for (std::int64_t i = 1; i <= a.NbLignes(); ++i)
        for (std::int64_t j = 1; j <= a.NbColonnes(); ++j)
            EXPECT_EQ(a.Get(i, j), b.Get(i, j));
}

// ---- layout ------------------------------------------------------------------------

TEST_F(ElemFinFile, HeaderOffsets)
{
    auto p = newRessort();
    p->PrefAffNumNoeud = 11;
    p->PrefAffNumElem = 12;
    p->PrefAffFext = 13;
    p->PrefAffReac = 14;
    p->PrefAffResinit = 15;
    p->PrefVerifData = 16;
    p->PrefAffContrainte = 17;
    p->ampli = 2.5;
    p->contrainte4 = 123.25;
    p->Young = 21;
    p->section = 22;
    p->Densite = 23;
    p->fibreexty = 24;
    p->fibreextz = 25;
    p->trans = 26;
    p->poisson = 27;
    p->Pesanteur = 1;
    p->inertiex = 29;
    p->inertiey = 30;
    p->inertiez = 31;
    const std::string s = save(*p);

    EXPECT_EQ(be(s, 0, 4), Ressort::kType);
    EXPECT_EQ(be(s, 4, 4), 370);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(be(s, 8 + 8 * static_cast<std::size_t>(k), 8), 11 + k) << k;
    EXPECT_EQ(beDouble(s, 64), 2.5);
    for (std::size_t at : {72u, 80u, 88u, 96u, 112u}) // contrainte0..3 and 5 are written as 0
        EXPECT_EQ(beDouble(s, at), 0.0) << at;
    EXPECT_EQ(beDouble(s, 104), 123.25);
    const std::int64_t counts[] = {2, 3, 2, 2, 2, 1, 0, 1}; // NDIM NNTu NNEL NELTu NDLN NFEXTu NFREPu NREACu
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(be(s, 120 + 8 * k, 8), counts[k]) << k;
    for (std::size_t k = 0; k < 11; ++k)
        EXPECT_EQ(beDouble(s, 184 + 8 * k), k == 7 ? 1.0 : 21.0 + static_cast<double>(k)) << k;
    // The node table block follows at 272: 3 rows, 2 columns.
    EXPECT_EQ(be(s, 272, 8), 3);
    EXPECT_EQ(be(s, 280, 8), 2);
    // Not computed: the file ends with the int32 0 of the computed flag.
    EXPECT_EQ(be(s, s.size() - 4, 4), 0);
    // ... right after the mesh step.
    p->TailleMaille = 12.5;
    const std::string t = save(*p);
    EXPECT_EQ(beDouble(t, t.size() - 12), 12.5);
}

TEST_F(ElemFinFile, NewProblemRoundTrip)
{
    auto p = newRessort();
    p->ampli = 33;
    p->contrainte4 = 77;
    p->PrefAffReac = 0;
    p->Pesanteur = 1;
    p->TailleMaille = 4;
    fillTable(*p->cCORP, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    p->UniteLg = "cm";
    p->UniteF = "Kg";
    p->InitEntete();
    const std::string bytes = save(*p);

    Module1::PrefUniteLg = "m";
    Module1::PrefUniteF = "N";
    auto q = newRessort();
    EXPECT_EQ(q->UniteLg, "m"); // a new problem takes the program's units
    q->initEnteteCalls = 0;
    open(*q, bytes);
    EXPECT_EQ(q->UniteLg, "cm");
    EXPECT_EQ(q->UniteF, "Kg");
    // They are also the units of the next new document.
    EXPECT_EQ(Module1::PrefUniteLg, "cm");
    EXPECT_EQ(Module1::PrefUniteF, "Kg");
    EXPECT_EQ(Module1::versionQnlFile, 370);
    EXPECT_EQ(q->initEnteteCalls, 1);
    EXPECT_FALSE(q->bCalcul);
    EXPECT_EQ(q->ampli, 33.0);
    EXPECT_EQ(q->contrainte4, 77.0);
    EXPECT_EQ(q->contrainte5, 0.0);
    EXPECT_EQ(q->contrainte1, 0.0);
    EXPECT_EQ(q->PrefAffReac, 0);
    EXPECT_EQ(q->PrefAffNumNoeud, 1);
    EXPECT_EQ(q->Pesanteur, 1);
    EXPECT_EQ(q->TailleMaille, 4.0);
    EXPECT_EQ(q->NNTu, 3);
    EXPECT_EQ(q->NELTu, 2);
    EXPECT_EQ(q->NFEXTu, 1);
    EXPECT_EQ(q->NREACu, 1);
    expectSameTable(*q->cCORGu, *p->cCORGu);
    expectSameTable(*q->cCONECu, *p->cCONECu);
    expectSameTable(*q->cFEXTu, *p->cFEXTu);
    expectSameTable(*q->cREACu, *p->cREACu);
    expectSameTable(*q->cFREPu, *p->cFREPu);
    expectSameTable(*q->cCORP, *p->cCORP);
    // The headings were rebuilt with the file's units.
    EXPECT_EQ(q->cCORGu->TitreCol[1], "x [cm]");
    EXPECT_EQ(q->cFEXTu->TitreCol[2], "Fx [Kg]");
}

TEST_F(ElemFinFile, SolvedProblemRoundTrip)
{
    auto p = newRessort();
    p->Pesanteur = 1;
    p->setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 20}, {2, 3, 2000, 1000, 20}}, {{3, 100, -50}},
               {{1, 1, 1}});
    rec().tickValue = 0;
    rec().tickStep = 250;
    ASSERT_EQ(p->CalculSysteme(), 1);
    rec().tickStep = 0;
    ASSERT_TRUE(p->bCalcul);
    p->contrainte5 = 1; // automatic scale: comes back fixed
    p->contrainte4 = 9;
    p->Deplacements();
    const std::string bytes = save(*p);
    EXPECT_EQ(be(bytes, 4, 4), 370);

    auto q = newRessort();
    open(*q, bytes);
    ASSERT_TRUE(q->bCalcul);
    EXPECT_EQ(q->TempsCalcul, 250);
    EXPECT_EQ(q->contrainte5, 0.0);
    EXPECT_EQ(q->contrainte4, 9.0);
    EXPECT_EQ(q->NNT, 3);
    EXPECT_EQ(q->NELT, 2);
    EXPECT_EQ(q->NFEXT, 3); // self weight added rows
    EXPECT_EQ(q->NREAC, 1);
    expectSameTable(*q->cCONEC, *p->cCONEC);
    expectSameTable(*q->cCORG, *p->cCORG);
    expectSameTable(*q->cFEXT, *p->cFEXT);
    expectSameTable(*q->cREAC, *p->cREAC);
    for (auto m : {&ElemFin::cB, &ElemFin::cBT, &ElemFin::cIVK, &ElemFin::cUNO, &ElemFin::cVEE, &ElemFin::cVKE,
                   &ElemFin::cVKG, &ElemFin::cVKR, &ElemFin::cD})
        expectSameMatrix(*((*q).*m), *((*p).*m));
    EXPECT_NEAR(q->FindDeplacement(3, 2), -80.0 / 500 - 60.0 / 1000, 1e-12);
    EXPECT_NEAR(q->Reaction(1, 2), 90, 1e-9);
    // The result table is not stored.
    EXPECT_EQ(q->cResult->quoi, 0);
    // Saved again, the file is the same bytes.
    q->contrainte5 = 0;
    EXPECT_EQ(save(*q), bytes);
}

// ---- older data versions ------------------------------------------------------------------

// Writes a data file by hand, in the form of a given data version.
struct OldFile {
    std::ostringstream os{std::ios::binary};
    BinaryWriter w{os};
    int v;
    explicit OldFile(int version) : v(version) {}
    void integer(std::int64_t x)
    {
        if (v < 320)
            w.writeInt32(static_cast<std::int32_t>(x));
        else
            w.writeInt64(x);
    }
    void table(const Rows& rows, std::int64_t cols, std::int64_t kind, const std::string& tag = "t")
    {
        integer(static_cast<std::int64_t>(rows.size()));
        integer(cols);
        integer(1);
        for (std::int64_t j = 0; j <= cols; ++j) {
            w.writeString("12-####0.00");
            w.writeString(tag + std::to_string(j));
            integer(50 + j);
        }
        integer(kind);
        integer(0);
        for (const auto& r : rows)
            for (std::int64_t j = 0; j < cols; ++j)
                w.writeDouble(j < static_cast<std::int64_t>(r.size()) ? r[static_cast<std::size_t>(j)] : 0.0);
    }
    // Header up to the problem-wide values; counts: NDIM NNTu NNEL NELTu NDLN
    // NFEXTu NFREPu NREACu (NFREPu is skipped below version 200).
    void header(int type, const std::vector<std::int64_t>& counts, std::int64_t prefValue = 0)
    {
        w.writeInt32(type);
        w.writeInt32(v);
        for (int k = 0; k < 6; ++k)
            integer(prefValue);
        if (v >= 340)
            w.writeInt64(prefValue);
        w.writeDouble(7); // ampli
        for (int k = 0; k < 6; ++k)
            w.writeDouble(k == 4 ? 44 : 0);
        for (std::size_t k = 0; k < counts.size(); ++k)
            if (k != 6 || v >= 200)
                integer(counts[k]);
        for (int k = 0; k < 11; ++k)
            w.writeDouble(k == 7 ? 1 : 100 + k);
    }
    std::string bytes()
    {
        w.flush();
        return os.str();
    }
};

// A spring problem dressed as another class (type code and constants), with
// tables as narrow as the ones an old file upgrades to.
std::shared_ptr<Ressort> problemOfType(std::int64_t type, std::int64_t ndim, std::int64_t nnel, std::int64_t ndln)
{
    auto p = newRessort();
    p->TypePb = type;
    p->NDIM = ndim;
    p->NNEL = nnel;
    p->NDLN = ndln;
    p->cCORGu->iArray(0, 1);
    p->cCONECu->iArray(0, nnel);
    p->cFEXTu->iArray(0, 1);
    p->cREACu->iArray(0, 1);
    p->cFREPu->iArray(0, 1);
    return p;
}

TEST_F(ElemFinFile, Version310ReadsNarrowIntegersAndNoResults)
{
    OldFile f(310);
    f.header(Ressort::kType, {2, 2, 2, 1, 2, 1, 0, 1}, 0);
    f.table({{0, 0}, {5, 0}}, 2, 1);
    f.table({{1, 2, 10, 20, 0}}, 5, 2);
    f.table({{2, 1, 1}}, 3, 3);
    f.table({}, 3, 0);
    f.table({{1, 1, 1}}, 3, 4);
    f.w.writeString("in");
    f.w.writeString("lbf");
    f.table({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 2, 6);
    f.w.writeDouble(0.25);
    const std::string bytes = f.bytes();

    auto p = newRessort();
    open(*p, bytes);
    EXPECT_EQ(Module1::versionQnlFile, 310);
    EXPECT_EQ(Module1::versionQnl, 370);
    EXPECT_EQ(p->UniteLg, "in");
    EXPECT_EQ(p->UniteF, "lbf");
    EXPECT_EQ(Module1::PrefUniteLg, "in");
    EXPECT_EQ(Module1::PrefUniteF, "lbf");
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(p->PrefAffNumNoeud, 0);
    EXPECT_EQ(p->PrefAffContrainte, 1); // no value 9 before 340: new-document value
    EXPECT_EQ(p->ampli, 7.0);
    EXPECT_EQ(p->contrainte4, 44.0);
    EXPECT_EQ(p->NNTu, 2);
    EXPECT_EQ(p->Young, 100.0);
    EXPECT_EQ(p->Pesanteur, 1);
    EXPECT_EQ(p->inertiez, 110.0);
    EXPECT_EQ(rowsOf(*p->cCONECu), (Rows{{1, 2, 10, 20, 0}}));
    // A table the class does not head keeps what the old block held.
    EXPECT_EQ(p->cFREPu->largCol[3], 53);
    EXPECT_EQ(p->cFREPu->TitreCol[2], "t2");
    EXPECT_EQ(p->cFREPu->FormatCol[1], "12-####0.00");
    EXPECT_EQ(rowsOf(*p->cCORP), (Rows{{0, 0}, {1, 0}, {1, 1}, {0, 0}}));
    EXPECT_EQ(p->TailleMaille, 0.25);
    EXPECT_EQ(p->cCORGu->TitreCol[1], "x [in]"); // headings rebuilt with the file's units
    // Settles the file: it solves.
    EXPECT_EQ(p->CalculSysteme(), 1);
    EXPECT_TRUE(p->bCalcul);
}

TEST_F(ElemFinFile, SpaceFrameOfVersion140IsUpgraded)
{
    OldFile f(140);
    f.header(23, {3, 2, 2, 1, 6, 1, 99, 1}, 1);
    f.table({{0, 0, 0}, {0, 0, 5}}, 3, 1);
    f.table({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, 11, 2, "e");
    f.table({{2, 1, 2, 3, 4, 5, 6}}, 7, 3);
    f.table({{1, 1, 1, 1, 1, 1, 1}}, 7, 4);
    const std::string bytes = f.bytes();

    Module1::PrefUniteLg = "cm";
    Module1::PrefUniteF = "Kg";
    auto p = problemOfType(23, 3, 2, 6);
    const auto corp = p->cCORP;
    p->TailleMaille = 8;
    open(*p, bytes);
    // None before 150: the document has the program's units.
    EXPECT_EQ(p->UniteLg, "cm");
    EXPECT_EQ(p->UniteF, "Kg");
    EXPECT_EQ(Module1::PrefUniteLg, "cm");
    EXPECT_EQ(Module1::PrefUniteF, "Kg");
    // Node table: one column more.
    EXPECT_EQ(rowsOf(*p->cCORGu), (Rows{{0, 0, 0, 0}, {0, 0, 5, 0}}));
    // Element table: two columns more, then its column 6 removed.
    EXPECT_EQ(rowsOf(*p->cCONECu), (Rows{{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 0, 0}}));
    ASSERT_EQ(p->cCONECu->TitreCol.size(), 13u);
    EXPECT_EQ(p->cCONECu->TitreCol[6], "e7");
    EXPECT_EQ(p->cCONECu->TitreCol[10], "e11");
    EXPECT_EQ(p->cCONECu->TitreCol[11], "");
    EXPECT_EQ(p->cCONECu->TitreCol[12], "");
    EXPECT_EQ(p->cCONECu->largCol[12], 0);
    // No distributed loads before 200: an empty table of 4 columns.
    EXPECT_EQ(p->NFREPu, 0);
    EXPECT_EQ(p->cFREPu->NbLignes(), 0);
    EXPECT_EQ(p->cFREPu->NbColonnes(), 4);
    // The supports were read right after the loads: nothing skipped.
    EXPECT_EQ(p->NREACu, 1);
    EXPECT_EQ(rowsOf(*p->cREACu), (Rows{{1, 1, 1, 1, 1, 1, 1}}));
    // No perimeter before 310: the problem's own stays.
    EXPECT_EQ(p->cCORP, corp);
    EXPECT_EQ(p->TailleMaille, 8.0);
    EXPECT_FALSE(p->bCalcul);
}

struct UpgradeCase {
    const char* name;
    int version;
    int type;
    Rows nodes;
    std::int64_t nodeCols;
    Rows expectedNodes;
};

class Upgrades : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(Upgrades, NodeTableOfPlates)
{
    const auto& c = GetParam();
    Module1::ResetSettings();
    OldFile f(c.version);
    f.header(c.type, {3, 1, 4, 0, 3, 0, 0, 0});
    f.table(c.nodes, c.nodeCols, 1);
    f.table({}, 4, 2);
    f.table({}, 4, 3);
    f.table({}, 4, 0);
    f.table({}, 4, 4);
    f.w.writeString("m");
    f.w.writeString("N");
    f.table({}, 2, 6);
    f.w.writeDouble(1);
    f.w.writeInt32(0);
    auto p = problemOfType(c.type, 3, 4, 3);
    open(*p, f.bytes());
    EXPECT_EQ(rowsOf(*p->cCORGu), c.expectedNodes);
}

INSTANTIATE_TEST_SUITE_P(ElemFinFile, Upgrades,
                         ::testing::Values(UpgradeCase{"plate_320_loses_column_3", 320, 41, {{1, 2, 3}}, 3, {{1, 2}}},
                                           UpgradeCase{"plate_330_keeps_it", 330, 41, {{1, 2, 3}}, 3, {{1, 2, 3}}},
                                           UpgradeCase{
                                               "other_type_320_keeps_it", 320, 13, {{1, 2, 3}}, 3, {{1, 2, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElemFinFile, Version190HasNoDistributedLoads)
{
    OldFile f(190);
    f.header(Ressort::kType, {2, 2, 2, 1, 2, 1, 55, 1});
    f.table({{0, 0}, {5, 0}}, 2, 1);
    f.table({{1, 2, 10, 20, 0}}, 5, 2);
    f.table({{2, 1, 1}}, 3, 3);
    f.table({{1, 1, 1}}, 3, 4);
    f.w.writeString("dm");
    f.w.writeString("ton");
    auto p = newRessort();
    open(*p, f.bytes());
    EXPECT_EQ(p->NFREPu, 0);
    EXPECT_EQ(p->cFREPu->NbColonnes(), 3);
    EXPECT_EQ(rowsOf(*p->cREACu), (Rows{{1, 1, 1}}));
    EXPECT_EQ(p->UniteF, "ton");
    EXPECT_EQ(p->UniteLg, "dm");
}

std::string computedFlagFile(int version, std::int32_t flag, bool withResults)
{
    auto p = newRessort();
    EXPECT_EQ(p->CalculSysteme(), 1);
    std::string s = save(*p);
    // Rewrite the version and the computed flag in place.
    s[4] = static_cast<char>((version >> 24) & 0xff);
    s[5] = static_cast<char>((version >> 16) & 0xff);
    s[6] = static_cast<char>((version >> 8) & 0xff);
    s[7] = static_cast<char>(version & 0xff);
    p->bCalcul = false;
    const std::size_t flagAt = save(*p).size() - 4;
    s[flagAt + 3] = static_cast<char>(flag);
    if (!withResults)
        s.resize(flagAt + 4);
    return s;
}

TEST_F(ElemFinFile, ComputedFlagOtherThanOneReadsNothingMore)
{
    auto p = newRessort();
    open(*p, computedFlagFile(370, 2, true)); // results follow but are not read
    EXPECT_FALSE(p->bCalcul);
}

TEST_F(ElemFinFile, NewerVersionIsReadAs370)
{
    auto p = newRessort();
    open(*p, computedFlagFile(400, 1, true));
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(Module1::versionQnlFile, 400);
    EXPECT_NEAR(p->FindDeplacement(3, 1), 0.15, 1e-12);
}

TEST_F(ElemFinFile, Version360HasNoComputedFlag)
{
    auto p = newRessort();
    std::string s = computedFlagFile(360, 1, true);
    open(*p, s); // the flag and results are trailing bytes, never read
    EXPECT_FALSE(p->bCalcul);
}

// ---- refused files ------------------------------------------------------------------------

void refusedLeavesAllAsItWas(const std::string& bytes, const char* why,
                             const std::function<std::shared_ptr<Ressort>()>& make = newRessort)
{
    Module1::PrefUniteLg = "yd";
    Module1::PrefUniteF = "lbf";
    Module1::versionQnlFile = 123;
    auto p = make();
    const Settings before = settings();
    const auto nodes = p->cCORGu;
    const auto rowsBefore = rowsOf(*nodes);
    const int headings = p->initEnteteCalls;
    try {
        open(*p, bytes);
        ADD_FAILURE() << why << ": file accepted";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(), "This file is damaged or is not a document of this program.") << why;
        EXPECT_FALSE(e.detail.empty()) << why;
    }
    EXPECT_EQ(settings(), before) << why;
    EXPECT_EQ(p->UniteLg, "yd") << why;
    EXPECT_EQ(p->UniteF, "lbf") << why;
    EXPECT_EQ(p->cCORGu, nodes) << why;
    EXPECT_EQ(rowsOf(*p->cCORGu), rowsBefore) << why;
    EXPECT_EQ(p->NNTu, 3) << why;
    EXPECT_EQ(p->initEnteteCalls, headings) << why;
    EXPECT_FALSE(p->bCalcul) << why;
}

TEST_F(ElemFinFile, DamagedFilesAreRefusedAndChangeNothing)
{
    auto p = newRessort();
    ASSERT_EQ(p->CalculSysteme(), 1);
    const std::string good = save(*p);
    auto patch64 = [&](std::size_t at, std::int64_t v) {
        std::string s = good;
        for (int k = 7; k >= 0; --k, v >>= 8)
            s[at + static_cast<std::size_t>(k)] = static_cast<char>(v & 0xff);
        return s;
    };
    auto patchDouble = [&](std::size_t at, double d) {
        std::int64_t v;
        std::memcpy(&v, &d, 8);
        return patch64(at, v);
    };
    // Offset of the first cell of the element table: after the node block.
    const std::size_t nodeBlock = 40 + 10 * 3 + 8 * 3 * 2;
    std::size_t textBytes = 0;
    for (std::int64_t j = 0; j <= 2; ++j)
        textBytes += p->cCORGu->TitreCol[static_cast<std::size_t>(j)].size()
                     + p->cCORGu->FormatCol[static_cast<std::size_t>(j)].size();
    const std::size_t elemBlock = 272 + nodeBlock + textBytes;
    std::size_t elemText = 0;
    for (std::int64_t j = 0; j <= 5; ++j)
        elemText += p->cCONECu->TitreCol[static_cast<std::size_t>(j)].size()
                    + p->cCONECu->FormatCol[static_cast<std::size_t>(j)].size();
    const std::size_t firstElemCell = elemBlock + 40 + 10 * 6 + elemText;
    ASSERT_EQ(beDouble(good, firstElemCell), 1.0);

    std::string otherType = good;
    otherType[3] = 12;
    std::string empty;
    struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"empty file", empty},
        {"type code only", good.substr(0, 4)},
        {"cut in the header", good.substr(0, 100)},
        {"cut in a table", good.substr(0, 300)},
        {"cut before the results end", good.substr(0, good.size() - 1)},
        {"other problem type", otherType},
        {"NDIM of another class", patch64(120, 3)},
        {"NNEL of another class", patch64(136, 3)},
        {"NDLN of another class", patch64(152, 6)},
        {"negative node count", patch64(128, -1)},
        {"node count above its table", patch64(128, 4)},
        {"huge element count", patch64(144, std::int64_t{1} << 60)},
        {"negative table rows", patch64(272, -3)},
        {"huge table rows", patch64(272, std::int64_t{1} << 40)},
        {"huge table columns", patch64(280, std::int64_t{1} << 40)},
        {"node table too narrow", patch64(280, 1)},
        {"element node not a number", patchDouble(firstElemCell, std::nan(""))},
        {"element node infinite", patchDouble(firstElemCell, std::numeric_limits<double>::infinity())},
    };
    for (const auto& c : cases)
        refusedLeavesAllAsItWas(c.bytes, c.why);
}

TEST_F(ElemFinFile, InconsistentResultsAreRefused)
{
    auto p = newRessort();
    ASSERT_EQ(p->CalculSysteme(), 1);
    struct {
        const char* why;
        std::function<void(Ressort&)> spoil;
    } cases[] = {
        {"working node count above its table", [](Ressort& q) { q.NNT = 9; }},
        {"equation numbers of another size", [](Ressort& q) { q.cIVK->imatrice(3, 1); }},
        {"equation number zero", [](Ressort& q) { q.cIVK->Put(3, 1, 0); }},
        {"equation number out of range", [](Ressort& q) { q.cIVK->Put(3, 1, 17); }},
        {"equation number not a number", [](Ressort& q) { q.cIVK->Put(3, 1, std::nan("")); }},
        {"solution of another size", [](Ressort& q) { q.cUNO->imatrice(3, 1); }},
        {"system of another size", [](Ressort& q) { q.cVKG->imatrice(4, 4); }},
        {"blocked rows of another size", [](Ressort& q) { q.cVKR->imatrice(1, 4); }},
        {"working element node not a number", [](Ressort& q) { q.cCONEC->Put(1, 2, std::nan("")); }},
        {"working nodes without their second coordinate", [](Ressort& q) { q.cCORG->SupColonne(2); }},
        {"negative solving time", [](Ressort& q) { q.TempsCalcul = -1; }},
        // Finite stored numbers whose results are not: a spring force that
        // overflows, from a displacement or from a working stiffness.
        {"displacement whose spring force overflows", [](Ressort& q) { q.cUNO->Put(2, 1, 1e308); }},
        {"working stiffness whose spring force overflows", [](Ressort& q) { q.cCONEC->Put(2, 3, 1e308); }},
        // Empty tables narrower than the class's: a row added to them would
        // be saved in a form that does not read back.
        {"empty distributed loads narrower than the class's", [](Ressort& q) { q.cFREPu->iArray(0, 2); }},
        {"empty perimeter of one column", [](Ressort& q) { q.cCORP->iArray(0, 1); }},
    };
    for (const auto& c : cases) {
        auto q = newRessort();
        ASSERT_EQ(q->CalculSysteme(), 1);
        c.spoil(*q);
        refusedLeavesAllAsItWas(save(*q), c.why);
    }
}

// The user tables of a computed file are what its results were computed
// from: a node number there that is not a whole number of a node (of 3) makes
// it damaged. Saved before any solve, the same numbers read: the checks of
// the next solve see them.
TEST_F(ElemFinFile, UserReferencesOfAComputedFileNameExistingRows)
{
    struct {
        const char* why;
        std::function<void(Ressort&, double)> put;
    } columns[] = {
        {"support node", [](Ressort& q, double x) { q.cREACu->Put(1, 1, x); }},
        {"point load node", [](Ressort& q, double x) { q.cFEXTu->Put(1, 1, x); }},
        {"spring's first node", [](Ressort& q, double x) { q.cCONECu->Put(1, 1, x); }},
        {"spring's second node", [](Ressort& q, double x) { q.cCONECu->Put(2, 2, x); }},
    };
    for (const auto& c : columns)
        for (const double x : {2.5, 0.0, -1.0, 4.0, 1e308}) {
            const std::string why = std::string(c.why) + " " + std::to_string(x);
            auto q = newRessort();
            ASSERT_EQ(q->CalculSysteme(), 1);
            c.put(*q, x);
            refusedLeavesAllAsItWas(save(*q), why.c_str());
            q->bCalcul = false;
            auto r = newRessort();
            open(*r, save(*q));
            EXPECT_FALSE(r->bCalcul) << why;
        }
}

// The program never writes a number that is not finite: one anywhere in a
// user table or among the stored values makes a file damaged, with its
// results or without.
TEST_F(ElemFinFile, ANumberThatIsNotFiniteIsRefusedWithOrWithoutResults)
{
    struct {
        const char* why;
        std::function<void(Ressort&, double)> put;
    } places[] = {
        {"node coordinate", [](Ressort& q, double x) { q.cCORGu->Put(1, 1, x); }},
        {"support flag", [](Ressort& q, double x) { q.cREACu->Put(1, 3, x); }},
        {"spring's weight", [](Ressort& q, double x) { q.cCONECu->Put(2, 5, x); }},
        {"load", [](Ressort& q, double x) { q.cFEXTu->Put(1, 2, x); }},
        {"magnification", [](Ressort& q, double x) { q.ampli = x; }},
        {"colour scale's top", [](Ressort& q, double x) { q.contrainte4 = x; }},
        {"unused problem-wide value", [](Ressort& q, double x) { q.fibreextz = x; }},
        {"mesh step", [](Ressort& q, double x) { q.TailleMaille = x; }},
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& c : places)
        for (const double x : {std::nan(""), inf, -inf})
            for (const bool computed : {true, false}) {
                const std::string why = std::string(c.why) + " " + std::to_string(x) + (computed ? ", computed" : "");
                auto q = newRessort();
                ASSERT_EQ(q->CalculSysteme(), 1);
                q->bCalcul = computed;
                c.put(*q, x);
                refusedLeavesAllAsItWas(save(*q), why.c_str());
            }
}

// Each free equation 1..4 and blocked row -1..-2 of the example is named
// once, by a whole number.
TEST_F(ElemFinFile, EquationNumbersNotWholeOrNamedTwiceAreRefused)
{
    auto p = newRessort();
    ASSERT_EQ(p->CalculSysteme(), 1);
    std::vector<double> numbers;
    for (std::int64_t d = 1; d <= p->cIVK->NbLignes(); ++d)
        numbers.push_back(p->cIVK->Get(d, 1));
    ASSERT_EQ(numbers, (std::vector<double>{-1, -2, 1, 2, 3, 4}));
    struct {
        const char* why;
        std::int64_t row;
        double number;
    } cases[] = {
        {"free number 2.5 for 3", 5, 2.5},  {"free number 2 twice", 5, 2},           {"free number 3.5 for 4", 6, 3.5},
        {"blocked number -1 twice", 2, -1}, {"blocked number -1.5 for -2", 2, -1.5},
    };
    for (const auto& c : cases) {
        auto q = newRessort();
        ASSERT_EQ(q->CalculSysteme(), 1);
        q->cIVK->Put(c.row, 1, c.number);
        refusedLeavesAllAsItWas(save(*q), c.why);
    }
}

// A spring class that reads its element stiffness and end displacements as a
// computed file left them (4 x 4 and 4 x 1, as its sizing makes them), the
// way the triangle classes read their strain and elasticity matrices.
class RessortExigeant : public Ressort {
protected:
    MatricesElement TaillesMatricesFichier() const override
    {
        MatricesElement t;
        t.vke = {4, 4};
        t.vee = {4, 1};
        return t;
    }
};

std::shared_ptr<Ressort> newExigeant()
{
    auto p = std::make_shared<RessortExigeant>();
    p->iElemFin();
    return p;
}

// A computed file whose element matrices do not have the sizes the class
// reads them at is refused as damaged; matrices the class sizes again
// itself may have any size (the base asks for none).
TEST_F(ElemFinFile, ElementMatricesOfAnotherSizeThanTheClassReadsAreRefused)
{
    auto solved = newExigeant();
    ASSERT_EQ(solved->CalculSysteme(), 1);
    {
        auto q = newExigeant();
        open(*q, save(*solved));
        ASSERT_TRUE(q->bCalcul);
        EXPECT_EQ(q->cVKE->NbLignes(), 4);
    }
    struct {
        const char* why;
        std::function<void(ElemFin&)> spoil;
    } cases[] = {
        {"element stiffness of 3 x 3", [](ElemFin& q) { q.cVKE->imatrice(3, 3); }},
        {"element stiffness of 4 x 5", [](ElemFin& q) { q.cVKE->imatrice(4, 5); }},
        {"end displacements as a row", [](ElemFin& q) { q.cVEE->imatrice(1, 4); }},
        {"no end displacements", [](ElemFin& q) { q.cVEE->imatrice(0, 0); }},
    };
    for (const auto& c : cases) {
        auto q = newExigeant();
        ASSERT_EQ(q->CalculSysteme(), 1);
        c.spoil(*q);
        const std::string bytes = save(*q);
        refusedLeavesAllAsItWas(bytes, c.why, newExigeant);
        // The spring class itself asks no size of them: the file reads.
        auto plain = newRessort();
        open(*plain, bytes);
        EXPECT_TRUE(plain->bCalcul) << c.why;
    }
    // Matrices the class does not name, and a file without results, are not
    // looked at.
    auto q = newExigeant();
    ASSERT_EQ(q->CalculSysteme(), 1);
    q->cB->imatrice(7, 1);
    q->cD->imatrice(0, 0);
    auto r = newExigeant();
    open(*r, save(*q));
    EXPECT_TRUE(r->bCalcul);
    q->bCalcul = false;
    q->cVKE->imatrice(1, 1);
    auto s = newExigeant();
    open(*s, save(*q));
    EXPECT_FALSE(s->bCalcul);
}

// A computed file whose triangulated system or blocked rows claim sizes that
// hold no coefficient (a size of 0 beside a huge one) or that no block can
// have is refused before its rows are sized: the heap stays small.
TEST_F(ElemFinFile, DegenerateSystemSizesAreRefusedBeforeAnythingBigIsAllocated)
{
    auto p = newRessort();
    ASSERT_EQ(p->CalculSysteme(), 1);
    const std::string good = save(*p);
    ASSERT_LT(good.size(), 4096u);
    // The file ends with the system, the blocked rows, cD and the solving time.
    auto blockBytes = [](const matrice& m) { return 16 + 8 * static_cast<std::size_t>(m.NbLignes() * m.NbColonnes()); };
    const std::size_t rowsAt = good.size() - 8 - blockBytes(*p->cD) - blockBytes(*p->cVKR);
    const std::size_t systemAt = rowsAt - blockBytes(*p->cVKG);
    // 4 free and 2 blocked degrees of freedom: a 4 x 5 system, 2 x 4 blocked rows.
    ASSERT_EQ(be(good, systemAt, 8), 4);
    ASSERT_EQ(be(good, systemAt + 8, 8), 5);
    ASSERT_EQ(be(good, rowsAt, 8), 2);
    ASSERT_EQ(be(good, rowsAt + 8, 8), 4);
    // The block at `at` replaced by a bare header of the sizes given.
    auto replace = [](const std::string& s, std::size_t at, std::size_t bytes, std::int64_t r, std::int64_t c) {
        std::string h(16, '\0');
        for (int k = 0; k < 8; ++k) {
            h[static_cast<std::size_t>(7 - k)] = static_cast<char>((static_cast<std::uint64_t>(r) >> (8 * k)) & 0xff);
            h[static_cast<std::size_t>(15 - k)] = static_cast<char>((static_cast<std::uint64_t>(c) >> (8 * k)) & 0xff);
        }
        return s.substr(0, at) + h + s.substr(at + bytes);
    };
    constexpr std::int64_t big = std::int64_t{1} << 24, huge = std::int64_t{1} << 31;
    const std::pair<std::int64_t, std::int64_t> sizes[] = {{big, 0}, {0, big}, {huge, 0}, {0, huge}, {-1, 0}, {0, -1}};
    enum Blocks { systemOnly, rowsOnly, both };
    for (const Blocks blocks : {systemOnly, rowsOnly, both})
        for (const auto& [r, c] : sizes) {
            const std::string why = std::string(blocks == systemOnly ? "system"
                                                : blocks == rowsOnly ? "rows"
                                                                     : "both")
                                    + " of " + std::to_string(r) + " x " + std::to_string(c);
            std::string s = good;
            if (blocks != systemOnly)
                s = replace(s, rowsAt, blockBytes(*p->cVKR), r, c);
            if (blocks != rowsOnly)
                s = replace(s, systemAt, blockBytes(*p->cVKG), r, c);
            auto q = newRessort();
            allocatedBytes = 0;
            EXPECT_THROW(open(*q, s), DataFileError) << why;
            EXPECT_LT(allocatedBytes.load(), std::size_t{1} << 20) << why;
            EXPECT_FALSE(q->bCalcul) << why;
        }
}

// ---- fuzz: truncated and mutated files ----------------------------------------------------

TEST_F(ElemFinFile, TruncatedAndMutatedFilesNeverCrashHangOrOverAllocate)
{
    auto p = newRessort();
    p->Pesanteur = 1;
    p->setData({{0, 0}, {100, 0}, {200, 0}, {300, 50}},
               {{1, 2, 1000, 500, 20}, {2, 3, 2000, 1000, 20}, {3, 4, 800, 800, 5}}, {{3, 100, -50}, {4, 1, 1}},
               {{1, 1, 1}});
    fillTable(*p->cCORP, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    const std::string solved = save(*p);
    p->bCalcul = false;
    const std::string plain = save(*p);

    std::mt19937_64 rng(20240611);
    int refused = 0, accepted = 0;
    const std::size_t allocationLimit = 4u << 20; // the files are a few kB

    auto attempt = [&](const std::string& bytes) {
        Module1::PrefUniteLg = "yd";
        Module1::PrefUniteF = "lbf";
        Module1::versionQnlFile = 123;
        auto q = newRessort();
        const Settings before = settings();
        const auto nodes = q->cCORGu;
        largestAllocation = 0;
        try {
            open(*q, bytes);
            ++accepted;
            // What was accepted must be usable: check, solve and query it.
            rec().clear();
            q->VerifData();
            q->PrefVerifData = 0;
            q->CalculSysteme();
            if (q->bCalcul)
                for (std::int64_t n = 1; n <= q->NNTu; ++n)
                    (void)q->FindDeplacementU(n, 1);
            q->ScanMinMax();
        } catch (const DataFileError&) {
            ++refused;
            EXPECT_EQ(settings(), before);
            EXPECT_EQ(q->cCORGu, nodes);
            EXPECT_EQ(q->NNTu, 3);
        }
        EXPECT_LT(largestAllocation.load(), allocationLimit);
    };

    // Every truncation of both files.
    for (const std::string* base : {&solved, &plain})
        for (std::size_t len = 0; len < base->size(); ++len)
            attempt(base->substr(0, len));

    // Random mutations: single bytes, runs of bytes, 64-bit fields.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        std::string s = (round % 2) ? solved : plain;
        std::uniform_int_distribution<std::size_t> pos(0, s.size() - 1);
        const int kind = round % 4;
        if (kind == 0) {
            s[pos(rng)] = static_cast<char>(byte(rng));
        } else if (kind == 1) {
            for (int k = 0; k < 4; ++k)
                s[pos(rng)] = static_cast<char>(byte(rng));
        } else if (kind == 2) {
            // A big or negative value over an aligned 8-byte field.
            const std::size_t at = (pos(rng) / 8) * 8;
            const std::uint64_t v = rng();
            for (int k = 0; k < 8 && at + static_cast<std::size_t>(k) < s.size(); ++k)
                s[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * (7 - k))) & 0xff);
        } else {
            // Mutate, then cut.
            s[pos(rng)] = static_cast<char>(byte(rng));
            s.resize(pos(rng));
        }
        attempt(s);
    }
    EXPECT_GT(refused, 1000);
    EXPECT_GT(accepted, 100);
}

} // namespace
