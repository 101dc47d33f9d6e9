// The closed-form plate rectangle against plate theory.
//
// The element's deflection is the 12-term polynomial
//   1, x, y, x^2, xy, y^2, x^3, x^2 y, x y^2, y^3, x^3 y, x y^3.
// For any such w the stiffness must give u^T K v = integral of
// D (w,xx v,xx + w,yy v,yy + nu (w,xx v,yy + w,yy v,xx) + 2 (1-nu) w,xy v,xy),
// and the moment rows the exact Mx, My, Mxy at the corners. Checking every
// pair of the twelve terms pins down every entry of both tables.
#include "elements/PlaqueRectangle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using M12 = PlaqueRectangle::Matrice12;

struct Monome {
    double coef;
    int m; // power of x
    int n; // power of y
    double at(double x, double y) const { return coef == 0.0 ? 0.0 : coef * std::pow(x, m) * std::pow(y, n); }
    Monome dx() const { return m == 0 ? Monome{0, 0, 0} : Monome{coef * m, m - 1, n}; }
    Monome dy() const { return n == 0 ? Monome{0, 0, 0} : Monome{coef * n, m, n - 1}; }
};

// Integral of the product of two monomials over [0, a] x [0, b].
double integre(const Monome& p, const Monome& q, double a, double b)
{
    if (p.coef == 0.0 || q.coef == 0.0)
        return 0.0;
    const int m = p.m + q.m, n = p.n + q.n;
    return p.coef * q.coef * std::pow(a, m + 1) / (m + 1) * std::pow(b, n + 1) / (n + 1);
}

const std::array<Monome, 12> kTermes = {{{1, 0, 0},
                                         {1, 1, 0},
                                         {1, 0, 1},
                                         {1, 2, 0},
                                         {1, 1, 1},
                                         {1, 0, 2},
                                         {1, 3, 0},
                                         {1, 2, 1},
                                         {1, 1, 2},
                                         {1, 0, 3},
                                         {1, 3, 1},
                                         {1, 1, 3}}};

// Corner order: lower-left, upper-left, lower-right, upper-right.
std::array<std::array<double, 2>, 4> coins(double a, double b) { return {{{0, 0}, {0, b}, {a, 0}, {a, b}}}; }

// Nodal values (thx = -w,y, thy = w,x, w) of a sum of monomials.
std::array<double, 12> nodal(const std::vector<Monome>& w, double a, double b)
{
    std::array<double, 12> u{};
    auto c = coins(a, b);
    for (int i = 0; i < 4; ++i)
        for (const Monome& t : w) {
            u[3 * i + 0] += -t.dy().at(c[i][0], c[i][1]);
            u[3 * i + 1] += t.dx().at(c[i][0], c[i][1]);
            u[3 * i + 2] += t.at(c[i][0], c[i][1]);
        }
    return u;
}

double energie(const Monome& p, const Monome& q, double a, double b, double D, double nu)
{
    const Monome pxx = p.dx().dx(), pyy = p.dy().dy(), pxy = p.dx().dy();
    const Monome qxx = q.dx().dx(), qyy = q.dy().dy(), qxy = q.dx().dy();
    return D
           * (integre(pxx, qxx, a, b) + integre(pyy, qyy, a, b)
              + nu * (integre(pxx, qyy, a, b) + integre(pyy, qxx, a, b)) + 2 * (1 - nu) * integre(pxy, qxy, a, b));
}

double forme(const M12& k, const std::array<double, 12>& u, const std::array<double, 12>& v)
{
    double s = 0;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            s += u[r] * k[r * 12 + c] * v[c];
    return s;
}

std::array<double, 12> produit(const M12& k, const std::array<double, 12>& u)
{
    std::array<double, 12> r{};
    for (int i = 0; i < 12; ++i)
        for (int c = 0; c < 12; ++c)
            r[i] += k[i * 12 + c] * u[c];
    return r;
}

struct Geometrie {
    double a, b, nu;
};

// Largest misfit of the stiffness against the plate energy over all pairs of
// the twelve terms, relative to D.
double ecartRaideur(const M12& k, const Geometrie& g, double D)
{
    double pire = 0;
    for (const Monome& p : kTermes)
        for (const Monome& q : kTermes) {
            const double attendu = energie(p, q, g.a, g.b, D, g.nu);
            const double obtenu = forme(k, nodal({p}, g.a, g.b), nodal({q}, g.a, g.b));
            pire = std::max(pire, std::abs(obtenu - attendu) / D);
        }
    return pire;
}

// Largest misfit of the moment rows against the exact moments of each term.
double ecartMoments(const M12& h, const Geometrie& g, double D)
{
    double pire = 0;
    auto c = coins(g.a, g.b);
    for (const Monome& t : kTermes) {
        const auto m = produit(h, nodal({t}, g.a, g.b));
        const Monome txx = t.dx().dx(), tyy = t.dy().dy(), txy = t.dx().dy();
        for (int i = 0; i < 4; ++i) {
            const double x = c[i][0], y = c[i][1];
            const double mx = -D * (txx.at(x, y) + g.nu * tyy.at(x, y));
            const double my = -D * (tyy.at(x, y) + g.nu * txx.at(x, y));
            const double mxy = D * (1 - g.nu) * txy.at(x, y);
            pire = std::max(
                {pire, std::abs(m[3 * i] - mx) / D, std::abs(m[3 * i + 1] - my) / D, std::abs(m[3 * i + 2] - mxy) / D});
        }
    }
    return pire;
}

// Element sizes near 1 keep every term of the same order, so one tolerance
// relative to D serves all pairs.
const Geometrie kGeometries[] = {{1.0, 1.0, 0.3}, {1.3, 0.8, 0.2}, {0.5, 1.7, 0.0}, {2.0, 0.6, 0.45}};

} // namespace

TEST(PlaqueRectangle, StiffnessGivesThePlateEnergyOfEveryPairOfTerms)
{
    for (const Geometrie& g : kGeometries) {
        const double D = PlaqueRectangle::rigidite(210000, g.nu, 0.1);
        const M12 k = PlaqueRectangle::raideur(g.a, g.b, 210000, g.nu, 0.1);
        EXPECT_LT(ecartRaideur(k, g, D), 1e-10) << "a=" << g.a << " b=" << g.b;
    }
}

TEST(PlaqueRectangle, MomentRowsGiveTheExactMomentsOfEveryTerm)
{
    for (const Geometrie& g : kGeometries) {
        const double D = PlaqueRectangle::rigidite(210000, g.nu, 0.1);
        const M12 h = PlaqueRectangle::moments(g.a, g.b, 210000, g.nu, 0.1);
        EXPECT_LT(ecartMoments(h, g, D), 1e-10) << "a=" << g.a << " b=" << g.b;
    }
}

TEST(PlaqueRectangle, AnyMistypedEntryIsCaughtByTheTermChecks)
{
    const Geometrie g{1.3, 0.8, 0.2};
    const double D = PlaqueRectangle::rigidite(1000, g.nu, 1);
    const M12 k = PlaqueRectangle::raideur(g.a, g.b, 1000, g.nu, 1);
    const M12 h = PlaqueRectangle::moments(g.a, g.b, 1000, g.nu, 1);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            M12 kk = k; // the stiffness is entered by its lower triangle and mirrored
            kk[r * 12 + c] += 0.01 * D;
            if (r != c)
                kk[c * 12 + r] += 0.01 * D;
            EXPECT_GT(ecartRaideur(kk, g, D), 1e-6) << "K(" << r + 1 << "," << c + 1 << ")";
            M12 hh = h;
            hh[r * 12 + c] += 0.01 * D;
            EXPECT_GT(ecartMoments(hh, g, D), 1e-6) << "He(" << r + 1 << "," << c + 1 << ")";
        }
}

namespace {

struct Etat {
    const char* nom;
    std::vector<Monome> w;
    double energieSurDab; // u^T K u / (D a b)
    double mx, my, mxy; // moments at every corner, over D
};

} // namespace

// Rigid motions and the three constant-curvature states, on the
// example's 50 x 100 rectangle (x and y from the lower-left corner).
TEST(PlaqueRectangle, RigidMotionsAndConstantCurvatureStates)
{
    const double a = 50, b = 100, E = 200000, t = 5, nu = 0.2;
    const double D = PlaqueRectangle::rigidite(E, nu, t);
    const M12 k = PlaqueRectangle::raideur(a, b, E, nu, t);
    const M12 h = PlaqueRectangle::moments(a, b, E, nu, t);
    const Etat etats[] = {
        {"uniform deflection", {{1, 0, 0}}, 0, 0, 0, 0},   {"tilt about x", {{1, 0, 1}}, 0, 0, 0, 0},
        {"tilt about y", {{1, 1, 0}}, 0, 0, 0, 0},         {"bending along x", {{0.5, 2, 0}}, 1, -1, -nu, 0},
        {"bending along y", {{0.5, 0, 2}}, 1, -nu, -1, 0}, {"twist", {{1, 1, 1}}, 2 * (1 - nu), 0, 0, 1 - nu},
    };
    for (const Etat& e : etats) {
        SCOPED_TRACE(e.nom);
        const auto u = nodal(e.w, a, b);
        EXPECT_NEAR(forme(k, u, u) / (D * a * b), e.energieSurDab, 1e-12);
        const auto f = produit(k, u);
        if (e.energieSurDab == 0) {
            for (int i = 0; i < 12; ++i)
                EXPECT_NEAR(f[i], 0, 1e-9 * D) << "force " << i + 1;
        }
        const auto m = produit(h, u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(m[3 * i] / D, e.mx, 1e-12) << "corner " << i + 1;
            EXPECT_NEAR(m[3 * i + 1] / D, e.my, 1e-12) << "corner " << i + 1;
            EXPECT_NEAR(m[3 * i + 2] / D, e.mxy, 1e-12) << "corner " << i + 1;
        }
    }
}

TEST(PlaqueRectangle, ValuesOfTheExampleRectangle)
{
    const M12 k = PlaqueRectangle::raideur(50, 100, 200000, 0.2, 5);
    EXPECT_DOUBLE_EQ(PlaqueRectangle::rigidite(200000, 0.2, 5), 19531250.0 / 9);
    EXPECT_NEAR(PlaqueRectangle::get(k, 1, 1), 64062500.0 / 27, 1e-6);
    EXPECT_NEAR(PlaqueRectangle::get(k, 2, 1), -3906250.0 / 9, 1e-6);
    for (int d : {3, 6, 9, 12})
        EXPECT_NEAR(PlaqueRectangle::get(k, d, d), 306875.0 / 36, 1e-8);
    EXPECT_NEAR(PlaqueRectangle::get(k, 9, 3), -566875.0 / 72, 1e-8);

    // Symmetric, with its twelve zero couplings of the lower triangle.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            EXPECT_EQ(PlaqueRectangle::get(k, r, c), PlaqueRectangle::get(k, c, r));
    const int zeros[][2] = {{4, 2},  {5, 1},  {7, 2},  {7, 5},  {8, 1},  {8, 4},
                            {10, 2}, {10, 5}, {10, 8}, {11, 1}, {11, 4}, {11, 7}};
    for (auto z : zeros)
        EXPECT_EQ(PlaqueRectangle::get(k, z[0], z[1]), 0.0);

    const M12 h = PlaqueRectangle::moments(50, 100, 200000, 0.2, 5);
    EXPECT_NEAR(PlaqueRectangle::get(h, 1, 1), -156250.0 / 9, 1e-8);
    EXPECT_NEAR(PlaqueRectangle::get(h, 1, 2), 1562500.0 / 9, 1e-8);
    EXPECT_NEAR(PlaqueRectangle::get(h, 1, 3), 21875.0 / 4, 1e-9);
    EXPECT_NEAR(PlaqueRectangle::get(h, 2, 3), 9375.0 / 4, 1e-9);
    EXPECT_NEAR(PlaqueRectangle::get(h, 3, 3), -3125.0 / 9, 1e-9);
    int nonZero = 0;
    for (double v : h)
        nonZero += v != 0.0;
    EXPECT_EQ(nonZero, 88);
}

TEST(PlaqueRectangle, SquareDiagonalDeflectionTerm)
{
    const double a = 2.0, E = 1000, nu = 0.3, t = 0.5;
    const double D = PlaqueRectangle::rigidite(E, nu, t);
    const double Dxy = 0.5 * (1 - nu) * D;
    const M12 k = PlaqueRectangle::raideur(a, a, E, nu, t);
    EXPECT_NEAR(PlaqueRectangle::get(k, 3, 3), (120 * D + 30 * nu * D + 84 * Dxy) / (15 * a * a), 1e-12 * D);
}

// A rectangle without width or height, or a material with a Poisson's
// ratio of +-1, has no finite stiffness: the element then carries nothing
// rather than spreading infinities and NaNs through the system.
TEST(PlaqueRectangle, DegenerateInputGivesZeroMatrices)
{
    struct Cas {
        double a, b, nu;
    } cas[] = {{0, 1, 0.3}, {1, 0, 0.3}, {0, 0, 0.3}, {-1, 1, 0.3}, {1, 1, 1.0}, {1, 1, -1.0}, {NAN, 1, 0.3}};
    for (const Cas& c : cas) {
        for (const M12& m :
             {PlaqueRectangle::raideur(c.a, c.b, 1000, c.nu, 1), PlaqueRectangle::moments(c.a, c.b, 1000, c.nu, 1)})
            for (double v : m)
                ASSERT_EQ(v, 0.0) << "a=" << c.a << " b=" << c.b << " nu=" << c.nu;
    }
}
