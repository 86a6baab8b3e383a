#include <algorithm>
#include <initializer_list>

#include "calc/calc.h"
#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/show.h"
#include "plan/wheel.h"

namespace planner {

double halfof(double p) { return rule(p, 1, 2 * calc::PI, 1); }

bool halfcap(refusal* r, const char* text, const tolerance& t, double p, unit ru)
{
    // Half a spacing off is the worst a blank can be: a tolerance of that passes every blank.
    double half = halfof(p);
    if (t.frac || t.v < half)
        return true;
    fail(r, err::halftol, "--tol", text);
    r->len = half, r->u = ru;
    return false;
}

void trackline(answer* out, key k, std::int64_t n, double p, double d)
{
    line& l = add(out, k);
    if (n < 1) {
        l.null(fid::diameter).null(fid::crests);
        return;
    }
    double at = diamof(n, p);
    l.set<fid::diameter>(at).set<fid::crests>(n).set<fid::difference>(calc::sum(at, -d));
}

void tolline(answer* out, const tolerance& t, double p)
{
    line& tl = add(out, key::tolerance);
    tl.set<fid::tolerance>(tollen(t, p));
    // A percentage shows both measures, as given first: makers state a share of
    // the pitch on the diameter, the planner a share of a spacing round the
    // work. The one derived has the decimals that tell it from nothing and
    // from half a spacing.
    if (t.pitch > 0) {
        const double sp = rule(t.v, 100, 1, 1);
        tl.set<fid::ofpitch>(t.pitch).set<fid::percent>(sp, std::max(decimals(sp, 0, 2), decimals(sp, 50, 2)));
    } else if (t.frac) {
        const double sp = rule(t.v, 100, 1, 1), op = rule(t.v, 100, calc::PI, 1), half = rule(50, 1, calc::PI, 1);
        tl.set<fid::percent>(sp).set<fid::ofpitch>(op, std::max(decimals(op, 0, 2), decimals(op, half, 2)));
    }
    tl.set<fid::source>(t.from);
}

void spacingline(answer* out, const pitch& p)
{
    line& l = add(out, key::spacing);
    l.set<fid::spacing>(p.p);
    if (p.aslant)
        l.set<fid::round_the_work>(true);
}

void pastnote(answer* out, bool ansi, double d)
{
    // The standard's tolerances are for work up to 1 in.
    if (!ansi || !(convert(d, out->ru, unit::inch) > 1))
        return;
    add(out, key::past_standard).set<fid::diameter>(d).null(fid::suggest);
}

void countline(const args& a, unit bare, answer* out)
{
    std::int64_t n;
    double d;
    refusal r;
    if (a.testknurl.text && countedof(&r, a.testknurl, bare, out->ru, &n, &d))
        add(out, key::test_knurl).set<fid::crests>(n).set<fid::on>(d);
}

void depth(const pitch& p, answer* out)
{
    // JIS B 0951's own depth for its modules.
    double h, radius;
    if (p.jish && jisdepth(p.module, &h, &radius)) {
        add(out, key::jis_depth).set<fid::depth_mm>(h, 3).set<fid::module>(p.module, 1).set<fid::radius>(radius, 2);
        return;
    }
    // The knurl makers' rule of thumb: 35% of the pitch normal to the teeth;
    // 40% for a male diamond, 25% for a female one. A cross knurl's points
    // are a diamond's at 90 degrees: raised as a male one's, indented as a female's.
    line& l = add(out, key::depth);
    bool male = p.diamond == 'm', female = p.diamond == 'f';
    double share = male ? 40 : female ? 25 : 35;
    l.set<fid::depth>(rule(p.pn, share, 100, 1)) // rounded once, as on every platform
        .set<fid::share>(share);
    // A cross knurl's is of its pitch, straight and circular: its line says no more, to fit.
    if (!p.cross)
        l.set<fid::along>(p.diagonal ? verdict::normal : verdict::circular);
    if (p.cross)
        l.set<fid::cross>(male ? verdict::raised : verdict::indented);
    else if (male || female)
        l.set<fid::diamond>(male ? verdict::male : verdict::female);
}

// Turn to = 0.8594 in +/-0.0016 in, 55 crests, -0.0106 in   (or, when the blank lies in the band,
//                                       ": 0.5010 in as it is is inside" for the difference)
// From stock = 55/64 = 0.8594 in, nothing off       (the next 64th in, or half mm, at or above Turn to)
// Warning = ..., Advice = ...                        (with --width, when it is more than the blank)
// Tooth spacing = 0.0491 in
// Crests on the blank = 55.68
// Next smaller = 0.8594 in, 55 crests, -0.0106 in
// Next larger = 0.8750 in, 56 crests, +0.0050 in
// Or swivel for 55 crests = 12.34 deg, on the blank as it is   (with --swivel, for either count)
// Tracks = no: 0.0050 in from 56 crests, 0.32 of a tooth spacing
// Tooth depth = about 0.0172 in, 35% of the circular pitch
// Blank tolerance = +/-0.0016 in, 10% of a tooth spacing, by default
// Note = ...                                                   (for a size no knurl works with)
void blank(const args& a, unit bare, answer* out)
{
    // 1. The wheel, the blank, the tolerance.
    pitch pt;
    double d, wide;
    tolerance t;
    fit f;
    wheel w;
    refusal* r = &out->no;
    if (!pitchof(r, a, bare, out->ru, &pt, &w) || !len(r, a.diameter, bare, out->ru, &d) || !widthof(r, a, bare, out->ru, &wide) ||
        !tolof(r, a.tol, bare, out->ru, deftol(w.w, w.x, out->ru), &t) || !halfcap(r, a.tol.text, t, pt.p, out->ru) ||
        !fitof(r, a.diameter.name, a.diameter.text, d, pt.p, &f))
        return;
    const double p = pt.p;
    bool tracks = f.whole || within(t, f);

    // 2. The one diameter to turn to, always the centre of a band: the band
    //    the blank lies in, and says so, else the next smaller, which a cut
    //    always reaches. A blank of a whole count is that centre itself.
    //    Under it, the stock to turn it from, and whether the knurling is wider than the blank.
    const double tl = tollen(t, p);
    double at = d; // the blank turned to; the blank itself when there is none
    if (tracks) {
        at = f.whole ? d : diamof(f.near, p);
        // The blank itself instead of a difference: inside the band, nothing need come off.
        add(out, key::turn_to).set<fid::diameter>(at).set<fid::tolerance>(tl).set<fid::crests>(f.near).set<fid::blank>(d);
    } else if (f.k >= 1) {
        at = diamof(f.k, p);
        add(out, key::turn_to).set<fid::diameter>(at).set<fid::tolerance>(tl).set<fid::crests>(f.k).set<fid::difference>(calc::sum(at, -d));
    } else
        add(out, key::turn_to).null(fid::diameter).null(fid::tolerance).null(fid::crests);
    if (tracks || f.k >= 1)
        stockline(out, at);
    widthline(out, wide, at);
    dinlines(a, out, false, true);
    countline(a, bare, out);

    // 3. What the blank holds, and its neighbours; with a swivel, the angles
    //    that make the blank as it is hold either count instead.
    std::int64_t smaller = f.whole ? f.k - 1 : f.k;
    spacingline(out, pt);
    add(out, key::crests).set<fid::quotient>(f.q);
    trackline(out, key::next_smaller, smaller, p, d);
    trackline(out, key::next_larger, f.k + 1, p, d);
    if (a.swivel.text)
        for (std::int64_t k : {smaller, f.k + 1})
            if (double deg; swivelof(k, d, pt.p0, &deg))
                add(out, key::swivel).set<fid::crests>(k).set<fid::degrees>(deg);

    // 4. Whether it tracks, and to what tolerance; how deep the teeth go.
    //    A "no" shows its distance with the decimals that tell it from the tolerance.
    line& l = add(out, key::tracks);
    if (f.whole)
        l.set<fid::verdict>(verdict::exactly).set<fid::crests>(f.k);
    else {
        bool no = !tracks;
        l.set<fid::verdict>(no ? verdict::no : verdict::yes);
        l.set<fid::off>(f.off, no && !t.frac ? decimals(f.off, t.v, out->ru == unit::mm ? 3 : 4) : -1);
        l.set<fid::crests>(f.near);
        l.set<fid::spacings>(f.spacings, no && t.frac ? decimals(f.spacings, t.v, 2) : -1);
    }
    depth(pt, out);
    tolline(out, t, p);

    // 5. Where the standard stops, and what looks like a slip of the unit.
    pastnote(out, t.ansi, d);
    notes(a, bare, pt, out);
    fewnote(a.diameter, bare, f.q, out);
}

} // namespace planner
