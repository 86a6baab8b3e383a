#include <cstring>

#include "plan/planx.h"

namespace planner {

bool modeof(const args& a, question* q, refusal* r)
{
    // 1. The question: what a wheel is, which wheel, a range, a finished size, or a blank.
    *q = a.identify ? question::identify : a.which ? question::which : a.chart ? question::chart
       : a.range ? question::range : a.growth ? question::growth : question::blank;
    const unsigned bit = 1U << static_cast<unsigned>(*q);
    const char* const names[] = {"DIAMETER", "--growth", "--range", "--which", "--identify", "--chart"};

    // 2. Every option given has a use in it, and so has DIAMETER.
    for (const optdef& o : options)
        if (o.slot && a.*o.slot && !(o.in & bit)) {
            // An option of one question only needs the option that asks it.
            for (unsigned k = 1; k < 6; ++k)
                if (o.in == 1U << k && std::strcmp(o.name, names[k]) != 0) {
                    fail(r, err::needsid, o.name, a.*o.slot);
                    r->with = names[k];
                    return false;
                }
            fail(r, err::nouse, o.name, a.*o.slot);
            r->with = names[static_cast<unsigned>(*q)];
            return false;
        }
    if (a.diameter && (*q == question::range || *q == question::which || *q == question::chart)) {
        if (*q == question::range || *q == question::chart) {
            fail(r, err::nouseown, "DIAMETER", a.diameter);
            r->with = names[static_cast<unsigned>(*q)];
            return false;
        }
        fail(r, err::nouse, "DIAMETER", a.diameter);
        r->with = names[static_cast<unsigned>(*q)];
        return false;
    }

    // 3. And what it needs is there.
    if (a.allow && !a.wheel)
        return fail(r, err::allow, "--allow", a.allow);
    if (a.helix && a.swivel)
        return fail(r, err::helixswivel, "--swivel");
    if (a.over && !a.spacing)
        return fail(r, err::over, "--over", a.over);
    if (a.diamond && !(std::strcmp(a.diamond, "male") == 0 || std::strcmp(a.diamond, "female") == 0))
        return fail(r, err::diamond, "--diamond", a.diamond);
    if (a.diamond && !a.helix)
        return fail(r, err::diamondhelix, "--diamond", a.diamond);
    if (*q == question::identify) {
        int ways = (a.wheel || a.teeth) + !!a.crests + !!a.spacing;
        if (ways != 1)
            return fail(r, err::oneway, "--identify");
        if (a.crests && !a.diameter)
            return fail(r, err::crestsdia, "--crests", a.crests);
        if (!a.crests && a.diameter)
            return fail(r, err::diaafter, "DIAMETER", a.diameter);
    }
    if ((*q == question::blank || *q == question::growth) && !a.diameter)
        return fail(r, err::nodia, "DIAMETER");
    return true;
}

} // namespace planner
