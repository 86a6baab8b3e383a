#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

bool pitchof(const args& a, unit bare, unit ru, double* p)
{
    int ways = (a.wheel || a.teeth) + !!a.tpi + !!a.dp + !!a.pitch;
    if (ways != 1) {
        return refuse(ways ? "two pitches" : "no pitch", nullptr,
                      ways ? "give exactly one of --wheel and --teeth, --tpi, --dp, --pitch"
                           : "give --wheel and --teeth, --tpi, --dp or --pitch");
    }
    double deg = 0;
    if (a.helix && !num("--helix", a.helix, true, 90, "must be less than 90 degrees", &deg))
        return false;
    // cos psi once, in double.
    const double c = std::cos(deg * std::numbers::pi / 180);
    const double in1 = ru == mm ? 25.4 : 1; // an inch in the results' unit
    unsigned fe = 0;
    double x;
    if (a.wheel || a.teeth) {
        if (!a.wheel || !a.teeth)
            return refuse(a.wheel ? "--wheel" : "--teeth", a.wheel ? a.wheel : a.teeth, "needs the other of --wheel and --teeth");
        if (a.helix)
            return refuse("--helix", a.helix, "does not apply to --wheel: the wheel's own pitch, pi*D/N, is already round the work");
        if (!len("--wheel", a.wheel, bare, ru, &x))
            return false;
        int teeth = 0;
        const char* end = a.teeth + std::strlen(a.teeth);
        auto r = std::from_chars(a.teeth, end, teeth);
        if (r.ec != std::errc{} || r.ptr != end || teeth < 1 || teeth > 32767)
            return refuse("--teeth", a.teeth, "must be a whole number from 1 to 32767");
        *p = tpitch(x, PI, teeth, 1, &fe);
    } else if (a.tpi) {
        if (!num("--tpi", a.tpi, false, most, "is more than 1,000,000", &x))
            return false;
        *p = tpitch(in1, 1, x, c, &fe);
    } else if (a.dp) {
        if (!num("--dp", a.dp, false, most, "is more than 1,000,000", &x))
            return false;
        *p = tpitch(in1, PI, x, c, &fe);
    } else {
        if (!len("--pitch", a.pitch, bare, ru, &x))
            return false;
        *p = tpitch(x, 1, 1, c, &fe);
    }
    if (fe || !(*p <= most))
        return refuse("the tooth spacing", nullptr, "comes out at more than 1,000,000");
    return true;
}

} // namespace planner
