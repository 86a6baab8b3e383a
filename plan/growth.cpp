#include "plan/planx.h"

namespace planner {

namespace {

// "Blank below = 0.6172 in, 79 crests, -0.0048 in" and, under it,
// "Finished below = 0.6202 in, -0.0048 in": the blank of k crests, and the
// size the growth g raises it to against the finished diameter d.
void candidate(answer* out, key blank, key finished, std::int64_t k, double p, double b, double g, double d)
{
    line& l = add(out, blank);
    l.n = k;
    if (k < 1)
        return;
    l.d = diamof(k, p), l.diff = l.d - b;
    line& f = add(out, finished);
    f.finished = l.d + g, f.diff = f.finished - d;
}

} // namespace

// Turn to = 0.6172 in, 79 crests, finished 0.6202 in
// Tooth spacing = 0.0245 in
// Before growth = 0.6220 in, 79.62 crests
// Blank below = 0.6172 in, 79 crests, -0.0048 in
// Finished below = 0.6202 in, -0.0048 in
// Blank above = 0.6250 in, 80 crests, +0.0030 in
// Finished above = 0.6280 in, +0.0030 in
// Within tolerance = neither blank
// Tolerance = +/-0.0007 in, ANSI B94.6 Class I for 128 DP
void growth(const args& a, unit bare, answer* out)
{
    // 1. The wheel, the finished size, the growth, the tolerance on the finished size.
    double p, p0, d, g;
    tolerance t;
    wheel w;
    refusal* r = &out->no;
    const unit ru = out->ru;
    if (!pitchof(r, a, bare, ru, &p, &p0, &w) || !len(r, "DIAMETER", a.diameter, bare, ru, &d) ||
        !len(r, "--growth", a.growth, bare, ru, &g) || !tolof(r, a.tol, bare, ru, deftol(w.w, w.x, ru), &t))
        return;
    if (!(g < d)) {
        fail(r, err::growth, "--growth", a.growth);
        return;
    }

    // 2. The blank before growth, and the tracking blanks either side of it. A
    //    finished size is off by what its blank is off, so one tolerance serves both.
    double b = d - g;
    fit f;
    if (!fitof(r, "--growth", a.growth, b, p, &f))
        return;
    std::int64_t below = f.whole ? f.k - 1 : f.k, above = f.k + 1;
    bool inb = below >= 1 && within(t, toward(f, below, b, p)), ina = within(t, toward(f, above, b, p));

    // 3. The one to turn: the blank itself when it tracks, else the one below.
    bool tracks = f.whole || within(t, f);
    std::int64_t k = tracks ? f.near : below;
    line& turn = add(out, key::turn_to);
    turn.n = k;
    if (k >= 1) {
        turn.d = tracks && !f.whole ? b : diamof(k, p);
        turn.finished = turn.d + g;
    }

    // 4. Both blanks, what they finish at, and which finish within the tolerance.
    add(out, key::spacing).d = p;
    line& before = add(out, key::before_growth);
    before.d = b, before.q = f.q;
    candidate(out, key::blank_below, key::finished_below, below, p, b, g, d);
    candidate(out, key::blank_above, key::finished_above, above, p, b, g, d);
    add(out, key::within).v = inb && ina ? verdict::both : inb ? verdict::below : ina ? verdict::above : verdict::neither;
    line& tl = add(out, key::tolerance);
    tl.d = tollen(t, p), tl.frac = t.frac, tl.value = t.v * 100, tl.from = t.from;
}

} // namespace planner
