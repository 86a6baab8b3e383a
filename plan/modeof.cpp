#include <cstdio>

#include "plan/planx.h"

namespace planner {

namespace {

// The answers an option has a use in, one bit per mode.
constexpr unsigned B = 1U << blankmode, G = 1U << growthmode, R = 1U << rangemode, W = 1U << whichmode,
                   I = 1U << identifymode;

const struct {
    const char* args::*slot;
    const char* name;
    unsigned in;
} uses[] = {
    {&args::wheel, "--wheel", B | G | R | I},   {&args::teeth, "--teeth", B | G | R | I},
    {&args::tpi, "--tpi", B | G | R},           {&args::dp, "--dp", B | G | R},
    {&args::pitch, "--pitch", B | G | R},       {&args::helix, "--helix", B | G | R | I},
    {&args::swivel, "--swivel", B | G | R},     {&args::allow, "--allow", B | G | R | I},
    {&args::range, "--range", R},               {&args::growth, "--growth", G},
    {&args::tol, "--tol", B | G | W},           {&args::which, "--which", W},
    {&args::crests, "--crests", I},             {&args::spacing, "--spacing", I},
    {&args::over, "--over", I},                 {&args::diameter, "DIAMETER", B | G | I},
};

const char* const names[] = {"DIAMETER", "--growth", "--range", "--which", "--identify"};

} // namespace

int modeof(const args& a, mode* m)
{
    // 1. The question: what a wheel is, which wheel, a range, a finished size, or a blank.
    *m = a.identify ? identifymode : a.which ? whichmode : a.range ? rangemode : a.growth ? growthmode : blankmode;

    // 2. Every option given has a use in it.
    for (const auto& u : uses)
        if (a.*u.slot && !(u.in & 1U << *m)) {
            char why[64]; // 64: the longest reason below
            if (u.in == I)
                std::snprintf(why, sizeof why, "needs --identify");
            else
                std::snprintf(why, sizeof why, "has no use with %s%s", names[*m],
                              u.slot == &args::diameter && *m == rangemode ? ", which lists its own diameters" : "");
            return bad(u.name, a.*u.slot, why);
        }

    // 3. And what it needs is there.
    if (a.allow && !a.wheel)
        return bad("--allow", a.allow, "applies to --wheel only");
    if (a.helix && a.swivel)
        return bad("--helix and --swivel", nullptr, "a wheel set at an angle is a straight wheel: choose one");
    if (a.over && !a.spacing)
        return bad("--over", a.over, "needs --spacing");
    if (*m == identifymode) {
        int ways = (a.wheel || a.teeth) + !!a.crests + !!a.spacing;
        if (ways != 1)
            return bad("--identify", nullptr, "give exactly one of --wheel and --teeth, --crests, --spacing");
        if (a.crests && !a.diameter)
            return bad("--crests", a.crests, "needs the DIAMETER it was counted on");
        if (!a.crests && a.diameter)
            return bad("DIAMETER", a.diameter, "has a use with --identify only after --crests");
    }
    if ((*m == blankmode || *m == growthmode) && !a.diameter)
        return bad("missing DIAMETER", nullptr, nullptr);
    return 0;
}

} // namespace planner
