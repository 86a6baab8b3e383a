#include <cmath>
#include <cstdint>
#include <numbers>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

double rule(double x, double y, double n, double c)
{
    unsigned fe;
    return tpitch(x, y, n, c, &fe);
}

bool pitchof(const args& a, unit bare, unit ru, double* p, double* p0, wheel* w)
{
    // 1. Exactly one way.
    int ways = (a.wheel || a.teeth) + !!a.tpi + !!a.dp + !!a.pitch;
    if (ways != 1) {
        return refuse(ways ? "two pitches" : "no pitch", nullptr,
                      ways ? "give exactly one of --wheel and --teeth, --tpi, --dp, --pitch"
                           : "give --wheel and --teeth, --tpi, --dp or --pitch");
    }

    // 2. The angles: a helix divides a pitch measured normal to the teeth; a
    //    swivel divides any pitch, for the wheel's teeth cross the work aslant.
    double helix = 1, swivel = 1;
    if (a.helix && !angle("--helix", a.helix, &helix))
        return false;
    if (a.swivel && !angle("--swivel", a.swivel, &swivel))
        return false;
    const double in1 = ru == mm ? 25.4 : 1; // an inch in the results' unit
    *w = {bywheel, 0, 0, nullptr};

    // 3. The straight wheel's pitch as x * y / n / c, in the results' unit.
    double x, y = 1, n = 1, c = 1;
    if (a.wheel || a.teeth) {
        // Round the work already, whatever its helix: pi*D/N.
        if (!a.wheel || !a.teeth)
            return refuse(a.wheel ? "--wheel" : "--teeth", a.wheel ? a.wheel : a.teeth, "needs the other of --wheel and --teeth");
        std::int64_t teeth;
        double allow = 0;
        if (!len("--wheel", a.wheel, bare, ru, &x) || !count("--teeth", a.teeth, 32767, &teeth) ||
            (a.allow && !len("--allow", a.allow, bare, ru, &allow)))
            return false;
        x += allow, y = PI, n = static_cast<double>(teeth);
    } else if (a.tpi) {
        if (!num("--tpi", a.tpi, &n))
            return false;
        x = in1, c = helix;
    } else if (a.dp) {
        // Round the work, whatever its helix: pi/P in.
        if (!num("--dp", a.dp, &n))
            return false;
        // A swivelled wheel rolls another pitch than its marking: the standard's tolerance is not its own.
        if (!a.swivel)
            *w = {bydp, n, 0, nullptr};
        x = in1, y = PI;
    } else {
        if (!len("--pitch", a.pitch, bare, ru, &x))
            return false;
        c = helix;
    }

    // 4. Round the work: over the swivel's cosine too, in the same one rounding.
    *p = rule(x, y, n, c * swivel);
    *p0 = a.swivel ? rule(x, y, n, c) : *p;
    // The same limit in either unit: a spacing of at most 1,000,000 in.
    if (!(*p <= most * in1))
        return refuse("the tooth spacing", nullptr, "comes out at more than 1,000,000 in");
    return true;
}

double pitchof(const wheel& w, unit ru)
{
    const double in1 = ru == mm ? 25.4 : 1;
    const double c = std::cos(w.helix * std::numbers::pi / 180);
    switch (w.w) {
    case bytpi: return rule(in1, 1, w.x, c);
    case bydp: return rule(in1, PI, w.x, 1);
    default: return rule(w.x, 1, ru == mm ? 1 : 25.4, c);
    }
}

} // namespace planner
