#include <cstring>

#include "plan/planx.h"

using namespace planner;

int plan(int argc, char** argv)
{
    // 1. The arguments, and the question they ask.
    args a;
    bool done;
    mode m;
    if (int st = readargs(argc, argv, &a, &done); st || done)
        return st;
    if (int st = modeof(a, &m))
        return st;

    // 2. A range's two ends.
    char lo[256], hi[256]; // 256: far beyond any number a person types; longer is refused
    if (m == rangemode) {
        const char* colon = std::strchr(a.range, ':');
        std::size_t n = colon ? static_cast<std::size_t>(colon - a.range) : 0;
        std::size_t k = colon ? std::strlen(colon + 1) : 0;
        if (!colon || std::strchr(colon + 1, ':') || n >= sizeof lo || k >= sizeof hi)
            return bad("--range", a.range, "is not MIN:MAX");
        std::memcpy(lo, a.range, n);
        lo[n] = '\0';
        std::memcpy(hi, colon + 1, k + 1);
    }

    // 3. The units: bare numbers take the line's, and the results that of
    //    the blank (or MIN) as written, else the line's.
    unit bare, ru;
    units(a, m == rangemode ? lo : nullptr, m == rangemode ? hi : nullptr,
          m == rangemode ? lo : m == whichmode ? a.which : a.diameter, &bare, &ru);

    // 4. The answer.
    switch (m) {
    case identifymode: return identify(a, bare, ru);
    case whichmode: return which(a, bare, ru);
    case rangemode: return range(a, bare, ru, lo, hi);
    case growthmode: return growth(a, bare, ru);
    default: return blank(a, bare, ru);
    }
}
