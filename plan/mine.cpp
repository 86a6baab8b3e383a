#include <cmath>

#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/shelf.h"
#include "plan/wheel.h"

namespace planner {

namespace {

// A wheel's words as read: large, and the page's stack is small.
constinit args wa{};

// A saved wheel's words read again (the file was checked as it was read),
// with its pitches in unit ru (its own when none) and its marking. False after filling *r.
bool pitchofsaved(refusal* r, const saved& s, unit ru, pitch* p, wheel* w, unit* own = nullptr)
{
    unit bare, u;
    if (!wheelargs(r, s, &wa, &bare, &u))
        return false;
    if (own)
        *own = u;
    return pitchof(r, wa, bare, ru == unit::none ? u : ru, p, w);
}

// a lies farther from a whole count than b, beyond what binary rounding leaves.
bool farther(const fit& a, const fit& b)
{
    double x = a.whole ? 0 : a.spacings, y = b.whole ? 0 : b.spacings;
    return !atmost(x, y, a.q > b.q ? a.q : b.q);
}

} // namespace

// (no lines of its own: --save checks the wheel the line gives)
void mine(const args& a, unit bare, answer* out)
{
    if (!a.save.text)
        return;
    pitch p;
    wheel w;
    pitchof(&out->no, a, bare, out->ru, &p, &w);
}

// Saved wheels = 2, in ~/.config/knurl/wheels.json
// Shop 96 = --dp 96: 0.0327 in round the work
// Fine 30 TPI = --tpi 30 --helix 30: 0.0385 in round the work
void minelist(const args& a, answer* out)
{
    // The results' unit: --in or --mm, else millimetres when every wheel is in them, else inches.
    const shelf& sh = theshelf();
    unit ru = a.out;
    if (ru == unit::none) {
        ru = sh.n ? unit::mm : unit::inch;
        for (std::size_t i = 0; i < sh.n && ru == unit::mm; ++i) {
            pitch p;
            wheel w;
            unit own = unit::inch;
            refusal r{};
            if (pitchofsaved(&r, sh.w[i], unit::none, &p, &w, &own) && own != unit::mm)
                ru = unit::inch;
        }
    }
    out->ru = ru;
    add(out, key::saved_wheels).set<fid::tracking>(static_cast<std::int64_t>(sh.n)).set<fid::file>(sh.path);
    for (std::size_t i = 0; i < sh.n; ++i) {
        pitch p;
        wheel w;
        if (!pitchofsaved(&out->no, sh.w[i], ru, &p, &w))
            return;
        add(out, key::saved_wheel).set<fid::name>(sh.w[i].name).set<fid::words>(&sh.w[i]).set<fid::spacing>(p.p);
    }
}

// Wheels that track on 0.5000 in = 1 of 2
// Shop 96 = 48 crests, 0.00 of a tooth spacing off
// ...                                     (nearest first; when none tracks:)
// Nearest = Fine 30 TPI: 13 crests, 0.11 of a tooth spacing off
void whichmine(const args& a, unit bare, answer* out)
{
    // 1. Where the blank lies for every saved wheel, as which() has it for the catalogue.
    double d;
    refusal* r = &out->no;
    const shelf& sh = theshelf();
    if (!len(r, a.which, bare, out->ru, &d))
        return;
    if (!sh.n) {
        fail(r, err::nosaved, "--mine");
        return;
    }
    static fit fits[mostsaved]; // out of the stack, as the answer is
    static bool tracks[mostsaved], out_[mostsaved];
    static std::size_t order[mostsaved];
    std::size_t n = 0, tried = 0;
    bool ansi = false;
    double coarsest = 0;
    for (std::size_t i = 0; i < sh.n; ++i) {
        pitch p;
        wheel w;
        tolerance t;
        refusal half;
        if (!pitchofsaved(r, sh.w[i], out->ru, &p, &w) || !fitof(r, a.which.name, a.which.text, d, p.p, &fits[i]) ||
            !tolof(r, a.tol, bare, out->ru, deftol(w.w, w.x, out->ru), &t))
            return;
        coarsest = p.p > coarsest ? p.p : coarsest;
        out_[i] = !halfcap(&half, a.tol.text, t, p.p, out->ru);
        if (out_[i])
            continue;
        ansi |= t.ansi;
        tracks[i] = fits[i].whole || within(t, fits[i]);
        n += tracks[i];
        // Nearest first; the file's order among equals.
        std::size_t j = tried++;
        for (; j > 0 && farther(fits[order[j - 1]], fits[i]); --j)
            order[j] = order[j - 1];
        order[j] = i;
    }
    if (!tried) {
        fail(r, err::halftol, a.tol.name, a.tol.text);
        r->len = halfof(coarsest), r->u = out->ru;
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
        add(out, n ? key::mine_wheel : key::mine_nearest)
            .set<fid::name>(sh.w[i].name)
            .set<fid::crests>(fits[i].near)
            .set<fid::spacings>(fits[i].whole ? 0 : fits[i].spacings);
        if (!n)
            break;
    }
    for (std::size_t i = 0; i < sh.n; ++i)
        if (out_[i])
            add(out, key::mine_left_out).set<fid::name>(sh.w[i].name);
    pastnote(out, ansi, d);
}

// Nearest saved = Shop 96, +0.00%
bool nearestsaved(const args& a, double pin, answer* out)
{
    // The saved wheel whose pitch round the work is nearest pin (in inches), the file's order among equals.
    (void)a;
    const shelf& sh = theshelf();
    if (!sh.n)
        return fail(&out->no, err::nosaved, "--mine");
    std::size_t best = 0;
    double pct = 0;
    for (std::size_t i = 0; i < sh.n; ++i) {
        pitch p;
        wheel w;
        if (!pitchofsaved(&out->no, sh.w[i], unit::inch, &p, &w))
            return false;
        double x = rule(rule(pin, 1, p.p, 1) - 1, 100, 1, 1);
        if (i == 0 || !atmost(std::fabs(pct), std::fabs(x), 100 + std::fabs(x)))
            best = i, pct = x;
    }
    add(out, key::nearest_saved).set<fid::name>(sh.w[best].name).set<fid::offby>(pct);
    return true;
}

} // namespace planner
