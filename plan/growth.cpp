#include <cmath>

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

namespace {

// The blank of c, and under it the size the growth raises it to, against the
// blank aimed at (b) and the finished diameter (d).
void show(answer* out, key blank, key finished, const cand& c, double b, double d)
{
    line& l = add(out, blank);
    if (c.k < 1) {
        l.null(fid::diameter).null(fid::crests);
        return;
    }
    l.set<fid::diameter>(c.b).set<fid::crests>(c.k).set<fid::difference>(calc::sum(c.b, -b));
    add(out, finished).set<fid::finished>(c.f).set<fid::difference>(calc::sum(c.f, -d));
}

} // namespace

bool growthof(refusal* r, const args& a, unit bare, unit ru, double* g)
{
    return a.growth.text ? len(r, a.growth, bare, ru, g) : dingrowth(a, ru, g);
}

bool grow(refusal* r, const word& w, double d, double g, double p, const tolerance& t, const finish& fin, fit* fp,
          cand cs[3], int* np, int* bestp)
{
    // 1. The blank aimed at, F - G, and the candidates: exact diameters of
    //    whole counts, never the edge of a tolerance band. Judged against a
    //    finished tolerance, the count nearest the blank aimed at and one
    //    either side, for the nearest may finish over a limit its neighbour
    //    keeps within; else the count it holds within the blank tolerance, or
    //    the counts just below and just above it.
    fit f;
    if (!fitof(r, w.name, w.text, calc::sum(d, -g), p, &f))
        return false;
    const bool one = f.whole || within(t, f);
    int n;
    if (fin.from) {
        n = 3;
        for (int i = 0; i < n; ++i)
            cs[i] = {f.near - 1 + i, 0, 0, false, 0, 0};
    } else if (one) {
        n = 1;
        cs[0] = {f.near, 0, 0, false, 0, 0};
    } else {
        n = 2;
        cs[0] = {f.k, 0, 0, false, 0, 0}, cs[1] = {f.k + 1, 0, 0, false, 0, 0};
    }
    const double tl = tollen(t, p);
    for (int i = 0; i < n; ++i) {
        cand& c = cs[i];
        const std::int64_t k = c.k;
        c.b = k >= 1 ? diamof(k, p) : 0;
        // Each sum rounded once, the same bits on every platform.
        c.f = calc::sum(c.b, g);
        if (k < 1 || !fin.from)
            continue;
        // The band's edges from the finished size, against each limit.
        const double hi = calc::sum(calc::sum(c.f, tl), -d), lo = calc::sum(calc::sum(c.f, -tl), -d);
        const double over = calc::sum(hi, -fin.plus), under = calc::sum(-fin.minus, -lo);
        c.ok = atmost(-fin.minus, lo, d) && atmost(hi, fin.plus, d);
        bool up = over >= under;
        c.past = up ? over : under;
        c.limit = up ? fin.plus : -fin.minus;
    }

    // 2. Turn to the candidate whose whole finished band lies within the
    //    finished tolerance, nearest to F; when none does, the one that lies
    //    least outside; with no finished tolerance, the nearest. The nearest
    //    is the blank aimed at's nearer count, the larger at a tie within the
    //    whole-number window, so binary leftovers decide no tie; the counts
    //    that finish within are neighbours, so the nearer of two is that one.
    int best = -1;
    for (int i = 0; i < n; ++i) {
        const cand& c = cs[i];
        if (c.k < 1)
            continue;
        bool take;
        if (best < 0)
            take = true;
        else if (const cand& held = cs[best]; fin.from && c.ok != held.ok)
            take = c.ok;
        else if (fin.from && !c.ok && !atmost(c.past, held.past, d) != !atmost(held.past, c.past, d))
            take = atmost(c.past, held.past, d);
        else
            take = c.k == f.near;
        if (take)
            best = i;
    }
    *fp = f, *np = n, *bestp = best;
    return true;
}

// Turn to = 0.5000 in +/-0.0010 in, 48 crests, finished 0.5040 in
// Warning = parts may finish up to 0.0007 in outside, past the +0.0030 in limit   (when none lies within)
// From stock = 1/2 = 0.5000 in, nothing off
// Warning = knurling 0.7500 in wide, more than the 0.5000 in blank   (with --width, when it is;
// Advice = the width of the knurling should not exceed the diameter of the blank      and the advice)
// Tooth spacing = 0.0327 in
// Before growth = 0.5000 in, 48.00 crests
// Blank below = 0.4896 in, 47 crests, -0.0104 in        (with a finished tolerance: the count
// Finished below = 0.4936 in, -0.0104 in                 nearest the blank aimed at between its
// Blank = 0.5000 in, 48 crests, +0.0000 in               neighbours; without one, Blank alone, or
// Finished = 0.5040 in, +0.0000 in                       Blank below and Blank above about the
// Blank above = 0.5104 in, 49 crests, +0.0104 in         blank aimed at; each with its Finished
// Finished above = 0.5144 in, +0.0104 in                 line)
// Within finished tolerance = the blank
// Tooth depth = about 0.0115 in, 35% of the circular pitch
// Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP
// Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP
void growth(const args& a, unit bare, answer* out)
{
    // 1. The wheel, the finished size F, the growth G, and both tolerances.
    pitch pt;
    double d, g, wide;
    tolerance t;
    finish fin;
    wheel w;
    refusal* r = &out->no;
    const unit ru = out->ru;
    // Without --growth, a DIN 82 knurl's growth is the standard's own.
    const word& gw = a.growth.text ? a.growth : a.din;
    if (!pitchof(r, a, bare, ru, &pt, &w) || !len(r, a.diameter, bare, ru, &d) ||
        !growthof(r, a, bare, ru, &g) ||
        !tolof(r, a.tol, bare, ru, deftol(w.w, w.x, ru), &t) ||
        !halfcap(r, a.tol.text, t, pt.p, ru) || !finof(r, a.finish, bare, ru, w.w, w.x, &fin) ||
        !widthof(r, a, bare, ru, &wide))
        return;
    if (!(g < d)) {
        fail(r, err::growth, gw.name, gw.text);
        return;
    }
    const double p = pt.p;

    // 2. The blank aimed at, F - G, its candidates, and the one to turn to.
    const double b = calc::sum(d, -g);
    fit f;
    cand cs[3];
    int n, best;
    if (!grow(r, gw, d, g, p, t, fin, &f, cs, &n, &best))
        return;
    const bool one = f.whole || within(t, f);
    const double tl = tollen(t, p);
    line& turn = add(out, key::turn_to);
    if (best >= 0)
        turn.set<fid::diameter>(cs[best].b).set<fid::tolerance>(tl).set<fid::crests>(cs[best].k).set<fid::finished>(cs[best].f);
    else
        turn.null(fid::diameter).null(fid::tolerance).null(fid::crests);
    // Right after it: how far its parts may finish past the tolerance.
    if (best >= 0 && fin.from && !cs[best].ok) {
        const cand& c = cs[best];
        add(out, key::outside).set<fid::past>(c.past, decimals(c.past, 0, ru == unit::mm ? 3 : 4)).set<fid::limit>(c.limit);
    }
    // 3. The stock to turn the blank from, and whether the knurling is wider than it.
    if (best >= 0)
        stockline(out, cs[best].b);
    widthline(out, wide, best >= 0 ? cs[best].b : b);

    // 4. What --din or --counted gave; the candidates, what they finish at,
    //    and which finish within tolerance.
    dinlines(a, out, true, false);
    countline(a, bare, out);
    spacingline(out, pt);
    add(out, key::before_growth).set<fid::diameter>(b).set<fid::quotient>(f.q);
    if (n == 3) {
        show(out, key::blank_below, key::finished_below, cs[0], b, d);
        show(out, key::blank_only, key::finished_only, cs[1], b, d);
        show(out, key::blank_above, key::finished_above, cs[2], b, d);
    } else if (one)
        show(out, key::blank_only, key::finished_only, cs[0], b, d);
    else {
        show(out, key::blank_below, key::finished_below, cs[0], b, d);
        show(out, key::blank_above, key::finished_above, cs[1], b, d);
    }
    if (fin.from) {
        // The candidates that finish within are neighbours: the first and
        // the last of them name them all.
        int lo = -1, hi = -1;
        for (int i = 0; i < n; ++i)
            if (cs[i].k >= 1 && cs[i].ok)
                hi = i, lo = lo < 0 ? i : lo;
        static constexpr verdict span[3][3] = {{verdict::below, verdict::below_one, verdict::all},
                                               {verdict::none, verdict::one, verdict::one_above},
                                               {verdict::none, verdict::none, verdict::above}};
        add(out, key::within).set<fid::verdict>(lo < 0 ? verdict::none : span[lo][hi]);
    }
    depth(pt, out);
    tolline(out, t, p);
    line& fl = add(out, key::finished_tolerance);
    if (fin.from)
        fl.set<fid::plus>(fin.plus).set<fid::minus>(fin.minus).set<fid::source>(fin.from);
    else
        fl.null(fid::plus).null(fid::minus).null(fid::source);

    // 4. Where the standard stops, and what looks like a slip of the unit.
    pastnote(out, t.ansi || fin.ansi, d);
    notes(a, bare, pt, out);
    fewnote(a.diameter, bare, f.q, out);
}

} // namespace planner
