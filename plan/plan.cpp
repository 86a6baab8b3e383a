#include <cstring>

#include "plan/planx.h"

using namespace planner;

int plan(int argc, char** argv)
{
    // 1. The arguments.
    args a;
    bool done;
    if (int st = readargs(argc, argv, &a, &done); st || done)
        return st;

    // 2. The unit of bare numbers, and of the results: --in or --mm, else
    //    the unit DIAMETER (or MIN) is given in, inches when bare.
    unit bare = a.out != none ? a.out : inch;
    char lo[256], hi[256]; // 256: far beyond any number a person types; longer is refused
    const char* first = a.diameter;
    if (a.range) {
        const char* colon = std::strchr(a.range, ':');
        std::size_t n = colon ? static_cast<std::size_t>(colon - a.range) : 0;
        std::size_t m = colon ? std::strlen(colon + 1) : 0;
        if (!colon || std::strchr(colon + 1, ':') || n >= sizeof lo || m >= sizeof hi)
            return bad("--range", a.range, "is not MIN:MAX");
        std::memcpy(lo, a.range, n);
        lo[n] = '\0';
        std::memcpy(hi, colon + 1, m + 1);
        first = lo;
    }
    length l;
    unit ru = a.out;
    if (ru == none)
        ru = rdlen(first, &l) == nullptr && (l.u == inch || l.u == mm) ? l.u : inch;

    // 3. The pitch, then the answer asked for.
    double p;
    if (!pitchof(a, bare, ru, &p))
        return 2;
    if (a.range) {
        double dlo, dhi;
        unit ulo, uhi;
        if (!len("--range", lo, bare, ru, &dlo, &ulo) || !len("--range", hi, bare, ru, &dhi, &uhi))
            return 2;
        if (ulo != uhi)
            return bad("--range", a.range, "MIN and MAX are in different units");
        if (dlo > dhi)
            return bad("--range", a.range, "MIN is more than MAX");
        return range(a.range, dlo, dhi, p, ru);
    }
    double d;
    if (!len("DIAMETER", a.diameter, bare, ru, &d))
        return 2;
    if (a.growth) {
        double g;
        if (!len("--growth", a.growth, bare, ru, &g))
            return 2;
        return growth(a.growth, d, g, p, ru);
    }
    double tol = 0.05 * p;
    if (a.tol) {
        if (rdlen(a.tol, &l) == nullptr && l.u == pct) {
            if (!(l.v > 0 && l.v <= 100) || l.frac)
                return bad("--tol", a.tol, "must be a percentage above 0 and at most 100");
            tol = l.v / 100 * p;
        } else if (!len("--tol", a.tol, bare, ru, &tol))
            return 2;
    }
    return blank(a.diameter, d, tol, p, ru);
}
