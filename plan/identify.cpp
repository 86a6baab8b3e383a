#include <cmath>
#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

namespace {

// "Nearest = 64 DP, +0.00%": a catalogue wheel and how much the measured
// spacing exceeds its own, in percent.
void showdiff(const char* label, const wheel& w, double pct)
{
    // A difference that shows as zero is zero, never "-0.00%".
    if (std::fabs(pct) < 0.005)
        pct = 0;
    std::printf("%s = %s, ", label, w.name);
    tio::vpr("", &pct, "%+.2lf");
    std::puts("%");
}

} // namespace

// Tooth spacing = 0.0491 in, round the work
// Teeth per inch = 20.372, normal to the teeth
// Diametral pitch = 64.000, round the work
// Metric pitch = 1.2468 mm, normal to the teeth
// Nearest = 64 DP, +0.00%
// Next = 20 TPI, -1.83%
// Then = 21 TPI, +3.08%
int identify(const args& a, unit bare, unit ru)
{
    // 1. The measured spacing round the work, in the results' unit.
    double p, p0, c = 1;
    if (a.helix && !angle("--helix", a.helix, &c))
        return 2;
    if (a.wheel || a.teeth) {
        wheel w;
        if (!pitchof(a, bare, ru, &p, &p0, &w))
            return 2;
    } else if (a.crests) {
        // Crests rolled on a blank are counted round the work.
        double d;
        std::int64_t n;
        if (!count("--crests", a.crests, counted, &n) || !len("DIAMETER", a.diameter, bare, ru, &d))
            return 2;
        p = rule(d, PI, static_cast<double>(n), 1);
    } else {
        // Inked lines are measured square to them: normal to the teeth.
        double l;
        std::int64_t k = 1;
        if (!len("--spacing", a.spacing, bare, ru, &l) || (a.over && !count("--over", a.over, 1000000, &k)))
            return 2;
        p = rule(l, 1, static_cast<double>(k), c);
    }

    // 2. The pitch in each system: DP round the work, TPI and mm normal to the teeth.
    double pin = convert(p, ru, inch), nin = rule(pin, c, 1, 1);
    double tpi = rule(1, 1, nin, 1), dp = rule(1, PI, pin, 1), pmm = rule(nin, 25.4, 1, 1);
    // The same limit as on every number given, so that each figure fits its line.
    if (!(pin <= most && tpi <= most && dp <= most))
        return bad("the tooth spacing", nullptr, pin > most ? "comes out at more than 1,000,000 in"
                                                          : "comes out at more than 1,000,000 to the inch");
    showlen("Tooth spacing", p, ru, false);
    std::puts(", round the work");
    tio::vpr("Teeth per inch", &tpi, "%.3lf");
    std::puts(", normal to the teeth");
    tio::vpr("Diametral pitch", &dp, "%.3lf");
    std::puts(", round the work");
    tio::vpr("Metric pitch", &pmm, "%.4lf");
    std::puts(" mm, normal to the teeth");

    // 3. The three nearest wheels, each by the pitch it is marked with.
    constexpr int shown = 3;
    std::size_t best[shown];
    double pct[mostwheels];
    int n = 0;
    for (std::size_t i = 0; i < ncatalogue; ++i) {
        const wheel& w = catalogue[i];
        if (w.helix != 0) // the same marking as its straight row
            continue;
        pct[i] = (rule(w.w == bydp ? pin : nin, 1, pitchof(w, inch), 1) - 1) * 100;
        int j = n < shown ? n++ : shown;
        for (; j > 0 && std::fabs(pct[best[j - 1]]) > std::fabs(pct[i]); --j)
            if (j < shown)
                best[j] = best[j - 1];
        if (j < shown)
            best[j] = i;
    }
    static const char* const labels[shown] = {"Nearest", "Next", "Then"};
    for (int j = 0; j < n; ++j)
        showdiff(labels[j], catalogue[best[j]], pct[best[j]]);
    return 0;
}

} // namespace planner
