#include <cmath>

#include "plan/planx.h"

namespace planner {

namespace {

// A candidate blank: its whole count, its diameter, what it finishes at, and
// how far its finished band (its blank's tolerance band plus the growth)
// lies past the finished tolerance at its worse edge, from the finished size.
struct cand {
    std::int64_t k;
    double b, f;
    bool ok;     // its whole finished band lies within the finished tolerance
    double past; // how far its far edge lies past the limit, when not ok
    double limit; // that limit: +plus or -minus
};

// The blank of c, and under it the size the growth raises it to, against the
// blank aimed at (b) and the finished diameter (d).
void show(answer* out, key blank, key finished, const cand& c, double b, double d)
{
    line& l = add(out, blank);
    if (c.k < 1) {
        l.null(fid::diameter).null(fid::crests);
        return;
    }
    l.set<fid::diameter>(c.b).set<fid::crests>(c.k).set<fid::difference>(c.b - b);
    add(out, finished).set<fid::finished>(c.f).set<fid::difference>(c.f - d);
}

} // namespace

// Turn to = 0.5000 in +/-0.0010 in, 48 crests, finished 0.5040 in
// Warning = parts may finish up to 0.0007 in outside, past the +0.0030 in limit   (when none lies within)
// Tooth spacing = 0.0327 in
// Before growth = 0.5000 in, 48.00 crests
// Blank = 0.5000 in, 48 crests, +0.0000 in             (or Blank below and Blank above,
// Finished = 0.5040 in, +0.0000 in                      each with its Finished line)
// Within finished tolerance = the blank
// Tooth depth = about 0.0115 in, 35% of the circular pitch
// Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP
// Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP
void growth(const args& a, unit bare, answer* out)
{
    // 1. The wheel, the finished size F, the growth G, and both tolerances.
    pitch pt;
    double d, g;
    tolerance t;
    finish fin;
    wheel w;
    refusal* r = &out->no;
    const unit ru = out->ru;
    // Without --growth, a DIN 82 knurl's growth is the standard's own.
    const word& gw = a.growth.text ? a.growth : a.din;
    if (!pitchof(r, a, bare, ru, &pt, &w) || !len(r, a.diameter, bare, ru, &d) ||
        !(a.growth.text ? len(r, a.growth, bare, ru, &g) : dingrowth(a, ru, &g)) ||
        !tolof(r, a.tol, bare, ru, deftol(w.w, w.x, ru), &t) ||
        !halfcap(r, a.tol.text, t, pt.p, ru) || !finof(r, a.finish, bare, ru, w.w, w.x, &fin))
        return;
    if (!(g < d)) {
        fail(r, err::growth, gw.name, gw.text);
        return;
    }
    const double p = pt.p;

    // 2. The blank aimed at, F - G, and the candidates: the exact diameter of
    //    the count it holds within the blank tolerance, else of the counts
    //    just below and just above it; never the edge of a tolerance band.
    double b = d - g;
    fit f;
    if (!fitof(r, gw.name, gw.text, b, p, &f))
        return;
    bool one = f.whole || within(t, f);
    cand cs[2] = {{one ? f.near : f.k, 0, 0, false, 0, 0}, {f.k + 1, 0, 0, false, 0, 0}};
    const int n = one ? 1 : 2;
    const double tl = tollen(t, p);
    for (int i = 0; i < n; ++i) {
        cand& c = cs[i];
        const std::int64_t k = c.k;
        c.b = k >= 1 ? diamof(k, p) : 0;
        volatile double f = c.b + g; // each sum rounded to double, as on every platform
        c.f = f;
        if (k < 1 || !fin.from)
            continue;
        // The band's edges from the finished size, against each limit.
        volatile double top = c.f + tl, bottom = c.f - tl;
        volatile double hi = top - d, lo = bottom - d;
        c.ok = atmost(-fin.minus, lo, d) && atmost(hi, fin.plus, d);
        bool up = hi - fin.plus >= -fin.minus - lo;
        volatile double past = up ? hi - fin.plus : -fin.minus - lo;
        c.past = past;
        c.limit = up ? fin.plus : -fin.minus;
    }

    // 3. Turn to the candidate whose whole finished band lies within the
    //    finished tolerance, nearest to F; when none does, the one that lies
    //    most inside; with no finished tolerance, the nearest. The nearer is
    //    the blank aimed at's nearer count, the larger at a tie within the
    //    whole-number window, so binary leftovers decide no tie.
    int best = -1;
    for (int i = 0; i < n; ++i) {
        const cand& c = cs[i];
        if (c.k < 1)
            continue;
        bool nearer = c.k == f.near;
        if (best < 0)
            best = i;
        else if (const cand& b = cs[best]; fin.from && c.ok != b.ok)
            best = c.ok ? i : best;
        else if (fin.from && !c.ok && !atmost(c.past, b.past, d) != !atmost(b.past, c.past, d))
            best = atmost(c.past, b.past, d) ? i : best;
        else if (nearer)
            best = i;
    }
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

    // 4. What --din or --counted gave; the candidates, what they finish at,
    //    and which finish within tolerance.
    dinlines(a, out, true, false);
    countline(a, bare, out);
    spacingline(out, pt);
    add(out, key::before_growth).set<fid::diameter>(b).set<fid::quotient>(f.q);
    if (one)
        show(out, key::blank_only, key::finished_only, cs[0], b, d);
    else {
        show(out, key::blank_below, key::finished_below, cs[0], b, d);
        show(out, key::blank_above, key::finished_above, cs[1], b, d);
    }
    if (fin.from) {
        bool lo = cs[0].ok, hi = n > 1 && cs[1].ok;
        add(out, key::within)
            .set<fid::verdict>(one ? (lo ? verdict::one : verdict::not_one)
                                   : lo && hi ? verdict::both : lo ? verdict::below : hi ? verdict::above : verdict::neither);
    }
    depth(pt, out);
    tolline(out, t, p);
    line& fl = add(out, key::finished_tolerance);
    if (fin.from)
        fl.set<fid::plus>(fin.plus).set<fid::minus>(fin.minus).set<fid::source>(fin.from);
    else
        fl.null(fid::plus).null(fid::minus).null(fid::source);

    // 5. Where the standard stops, and what looks like a slip of the unit.
    pastnote(out, t.ansi || fin.ansi, d);
    notes(a, bare, pt, out);
    fewnote(a.diameter, bare, f.q, out);
}

} // namespace planner
