#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/wheel.h"

namespace planner {

namespace {

// a lies farther from a whole count than b, beyond what binary rounding leaves.
bool farther(const fit& a, const fit& b)
{
    double x = a.whole ? 0 : a.spacings, y = b.whole ? 0 : b.spacings;
    return !atmost(x, y, a.q > b.q ? a.q : b.q);
}

} // namespace

// Wheels that track on 0.5000 in = 8 of 52
// 96 DP straight = 48 crests, 0.00 of a tooth spacing off
// 96 DP diagonal 30 deg = 48 crests, 0.00 of a tooth spacing off
// ...                                     (nearest first; when none tracks:)
// Nearest = 0.8 mm straight: 51 crests, 0.37 of a tooth spacing off
void which(const args& a, unit bare, answer* out)
{
    // 1. Where the blank lies for every wheel, and whether it tracks there.
    double d;
    refusal* r = &out->no;
    if (!len(r, a.which, bare, out->ru, &d))
        return;
    // A length tolerance of half a wheel's spacing or more passes every
    // blank: such a wheel is left out, and said to be.
    fit fits[mostwheels];
    bool tracks[mostwheels], out_[mostwheels];
    std::size_t order[mostwheels], n = 0, tried = 0;
    bool ansi = false; // a wheel was tried to the standard's tolerance
    for (std::size_t i = 0; i < ncatalogue; ++i) {
        const wheel& w = catalogue[i];
        const double p = pitchof(w, out->ru);
        tolerance t;
        refusal half;
        if (!fitof(r, a.which.name, a.which.text, d, p, &fits[i]) || !tolof(r, a.tol, bare, out->ru, deftol(w.w, w.x, out->ru), &t))
            return;
        out_[i] = !halfcap(&half, a.tol.text, t, p, out->ru);
        if (out_[i])
            continue;
        ansi |= t.ansi;
        tracks[i] = fits[i].whole || within(t, fits[i]);
        n += tracks[i];
        // Nearest first; the catalogue's order among equals, a whole count
        // being none off, and a tie decided on the exact value.
        std::size_t j = tried++;
        for (; j > 0 && farther(fits[order[j - 1]], fits[i]); --j)
            order[j] = order[j - 1];
        order[j] = i;
    }

    if (!tried) {
        // Every wheel left out: the tolerance is half the coarsest one's spacing or more.
        double p = 0;
        for (std::size_t i = 0; i < ncatalogue; ++i)
            p = pitchof(catalogue[i], out->ru) > p ? pitchof(catalogue[i], out->ru) : p;
        fail(r, err::halftol, a.tol.name, a.tol.text);
        r->len = halfof(p), r->u = out->ru;
        return;
    }

    // 2. The wheels that track, or the one that comes nearest; then those left out.
    add(out, key::wheels)
        .set<fid::diameter>(d)
        .set<fid::tracking>(static_cast<std::int64_t>(n))
        .set<fid::of>(static_cast<std::int64_t>(tried));
    for (std::size_t j = 0; j < tried; ++j) {
        std::size_t i = order[j];
        if (n && !tracks[i])
            continue;
        add(out, n ? key::wheel : key::nearest_wheel)
            .set<fid::wheel>(&catalogue[i])
            .set<fid::crests>(fits[i].near)
            .set<fid::spacings>(fits[i].whole ? 0 : fits[i].spacings); // a whole count is none off
        if (!n)
            break;
    }
    for (std::size_t i = 0; i < ncatalogue; ++i)
        if (out_[i])
            add(out, key::left_out).set<fid::wheel>(&catalogue[i]);
    pastnote(out, ansi, d);
}

} // namespace planner
