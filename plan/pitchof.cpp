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
    double deg, helix = 1, swivel = 1;
    if (a.helix && !angle("--helix", a.helix, &deg, &helix))
        return false;
    if (a.swivel && !angle("--swivel", a.swivel, &deg, &swivel))
        return false;
    const double in1 = ru == mm ? 25.4 : 1; // an inch in the results' unit
    *w = {bywheel, 0, 0, nullptr};

    // 3. The pitch round the work, and the straight wheel's own.
    double x;
    if (a.wheel || a.teeth) {
        // Round the work already, whatever its helix: pi*D/N.
        if (!a.wheel || !a.teeth)
            return refuse(a.wheel ? "--wheel" : "--teeth", a.wheel ? a.wheel : a.teeth, "needs the other of --wheel and --teeth");
        std::int64_t teeth;
        if (!len("--wheel", a.wheel, bare, ru, &x) || !count("--teeth", a.teeth, 32767, &teeth))
            return false;
        double allow = 0;
        if (a.allow && !len("--allow", a.allow, bare, ru, &allow))
            return false;
        *p = rule(x + allow, PI, static_cast<double>(teeth), swivel);
        *p0 = a.swivel ? rule(x + allow, PI, static_cast<double>(teeth), 1) : *p;
    } else if (a.tpi) {
        if (!num("--tpi", a.tpi, most, &x))
            return false;
        *p = rule(in1, 1, x, helix * swivel);
        *p0 = a.swivel ? rule(in1, 1, x, helix) : *p;
    } else if (a.dp) {
        // Round the work, whatever its helix: pi/P in.
        if (!num("--dp", a.dp, most, &x))
            return false;
        // A swivelled wheel rolls another pitch than its marking: the standard's tolerance is not its own.
        if (!a.swivel)
            *w = {bydp, x, 0, nullptr};
        *p = rule(in1, PI, x, swivel);
        *p0 = a.swivel ? rule(in1, PI, x, 1) : *p;
    } else {
        if (!len("--pitch", a.pitch, bare, ru, &x))
            return false;
        *p = rule(x, 1, 1, helix * swivel);
        *p0 = a.swivel ? rule(x, 1, 1, helix) : *p;
    }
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
