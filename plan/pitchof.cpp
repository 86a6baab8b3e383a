#include <cstdint>

#include "calc/calc.h"
#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/wheel.h"

namespace planner {

double rule(double x, double y, double n, double c)
{
    // Its operands are finite, above zero and held to the limits of the
    // numbers read, so no condition can arise: none is kept.
    unsigned fe;
    return calc::tpitch(x, y, n, c, &fe);
}

bool countedof(refusal* r, const word& w, unit bare, unit ru, std::int64_t* n, double* d)
{
    // "N@D": a count, then a length.
    if (w.parts != 2) {
        fail(r, err::notcounted, w.name, w.text);
        r->with = "N@D";
        return false;
    }
    word k = w;
    k.text = w.part[0];
    if (!count(r, k, mostcrests, n) || !len(r, w, bare, ru, d, nullptr, 1)) {
        r->given = w.text;
        return false;
    }
    return true;
}

bool pitchof(refusal* r, const args& a, unit bare, unit ru, pitch* p, wheel* w)
{
    // 1. Exactly one way.
    int ways = 0;
    for (const auto& by : pitchways)
        ways += (a.*by[0]).text || (by[1] && (a.*by[1]).text);
    if (ways != 1)
        return fail(r, ways ? err::twopitch : err::nopitch, nullptr);

    // 2. The angles: a helix divides a pitch measured normal to the teeth; a
    //    swivel divides any pitch, for the wheel's teeth cross the work aslant.
    //    A DIN form sets its own helix and diamond (modeof refuses either given).
    din dn{};
    if (a.din.text && !dinof(r, a.din, &dn))
        return false;
    double helix = 1, swivel = 1;
    if (a.helix.text && !angle(r, a.helix, &helix))
        return false;
    if (a.swivel.text && !angle(r, a.swivel, &swivel))
        return false;
    if (dn.helix != 0)
        helix = calc::cosdeg(dn.helix);
    // A module's, in mm, and the helix a JIS knurl sets (modeof refuses another given).
    jis mod{};
    if ((a.module.text || a.jis.text) && !moduleof(r, a, &mod))
        return false;
    if (mod.helix != 0)
        helix = calc::cosdeg(mod.helix);
    // In the results' unit as num / den: 25.4 mm an inch, exactly 254 / 10 past a decimal point.
    const double module = mod.m, den = ru == unit::mm ? mod.den : mod.den >= 10 ? rule(mod.den, 254, 10, 1) : rule(mod.den, mmperin, 1, 1);
    const double in1 = ru == unit::mm ? mmperin : 1; // an inch in the results' unit
    *w = {way::bywheel, 0, 0, nullptr};

    // 3. The straight wheel's pitch as x * y / n / c, in the results' unit;
    //    normal to the teeth a DP or a wheel's own pitch is that times the
    //    helix's cosine, and a TPI or a metric pitch is the figure given.
    double x, y = 1, n = 1, c = 1;
    bool round = true, worked = false;
    if (a.wheel.text || a.teeth.text) {
        // Round the work already, whatever its helix: pi*D/N.
        if (const word& one = a.wheel.text ? a.wheel : a.teeth; !a.wheel.text || !a.teeth.text)
            return fail(r, err::other, one.name, one.text);
        std::int64_t teeth;
        double allow = 0;
        if (!len(r, a.wheel, bare, ru, &x) || !count(r, a.teeth, 32767, &teeth) ||
            (a.allow.text && !len(r, a.allow, bare, ru, &allow)))
            return false;
        x += allow, y = calc::PI, n = static_cast<double>(teeth);
    } else if (a.tpi.text) {
        if (!num(r, a.tpi, &n))
            return false;
        x = in1, c = helix, round = false;
    } else if (a.dp.text) {
        // Round the work, whatever its helix: pi/P in.
        if (!num(r, a.dp, &n))
            return false;
        // A swivelled wheel rolls another pitch than its marking: the standard's
        // tolerance is not its own; at 0 degrees it is not swivelled.
        if (swivel == 1)
            *w = {way::bydp, n, 0, nullptr};
        x = in1, y = calc::PI;
    } else if (a.din.text && dn.wheel) {
        // DIN 403's wheel: pi*d/z round the work, from its table's teeth,
        // its diameter bumped in by an allowance as a measured wheel's is.
        double allow = 0;
        if (a.allow.text && !len(r, a.allow, bare, ru, &allow))
            return false;
        x = convert(dn.row->d, unit::mm, ru) + allow, y = calc::PI, n = dn.row->z;
    } else if (a.din.text) {
        // DIN 82's pitch, normal to the teeth.
        x = convert(dn.t, unit::mm, ru), c = helix, round = false;
    } else if (module > 0) {
        // A module is pi*m normal to the teeth.
        x = mod.num, y = calc::PI, n = den, c = helix, round = false;
    } else if (a.testknurl.text) {
        // Counted round the work on the work itself: the swivel and the
        // wheel's penetration are in it already.
        std::int64_t k;
        if (!countedof(r, a.testknurl, bare, ru, &k, &x))
            return false;
        y = calc::PI, n = static_cast<double>(k), worked = true;
    } else {
        if (!len(r, a.pitch, bare, ru, &x))
            return false;
        c = helix, round = false;
    }

    // 4. Round the work: over the swivel's cosine too, in the same one rounding.
    p->p = rule(x, y, n, worked ? 1 : rule(c, swivel, 1, 1));
    p->p0 = !a.swivel.text ? p->p : worked ? rule(p->p, swivel, 1, 1) : rule(x, y, n, c);
    p->pn = round ? rule(rule(x, y, n, 1), helix, 1, 1) : rule(x, y, n, 1);
    p->cos = helix;
    p->diagonal = helix < 1;
    // A DIN 403 wheel of helical teeth is marked with its pitch normal to them.
    p->aslant = c * swivel < 1 || (dn.wheel && helix < 1);
    p->diamond = dn.diamond ? dn.diamond : a.diamond.text ? a.diamond.text[0] : '\0';
    p->cross = dn.cross;
    // JIS's depth for its three modules, unless a diamond's is asked for.
    double h, radius;
    p->module = module;
    p->jish = module > 0 && !a.diamond.text && jisdepth(module, &h, &radius);
    modulepitch(p->p, module > 0 ? mod.num : 0, den, rule(c, swivel, 1, 1));
    // The same limit in either unit: a spacing of at most 1,000,000 in.
    if (!(p->p <= rule(most, in1, 1, 1)))
        return fail(r, err::coarse, nullptr);
    return true;
}

double pitchof(const wheel& w, unit ru)
{
    const double in1 = ru == unit::mm ? mmperin : 1;
    const double c = calc::cosdeg(w.helix);
    switch (w.w) {
    case way::bytpi: return rule(in1, 1, w.x, c);
    case way::bydp: return rule(in1, calc::PI, w.x, 1);
    case way::bydin: return rule(w.d, calc::PI, w.z, ru == unit::mm ? 1 : mmperin);
    case way::bymodule: return rule(w.x, calc::PI, ru == unit::mm ? 1 : mmperin, c);
    default: return rule(w.x, 1, ru == unit::mm ? 1 : mmperin, c);
    }
}

} // namespace planner
