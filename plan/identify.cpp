#include <cmath>

#include "calc/calc.h"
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

// Further than this from every wheel, in percent, a measurement is likely a
// slip: no two neighbours in the catalogue are half as far apart.
constexpr double far = 25;

} // namespace

// Tooth spacing = 0.0491 in, round the work
// Teeth per inch = 20.372, normal to the teeth
// Diametral pitch = 64.000, round the work
// Metric pitch = 1.2468 mm, normal to the teeth
// Nearest = 64 DP, +0.00%
// Next = 20 TPI, -1.83%
// Then = 21 TPI, +3.08%
void identify(const args& a, unit bare, answer* out)
{
    // 1. The measured spacing round the work, in the results' unit.
    double p, c = 1;
    refusal* r = &out->no;
    const unit ru = out->ru;
    if (a.helix.text && !angle(r, a.helix, &c))
        return;
    if (a.wheel.text || a.teeth.text) {
        wheel w;
        pitch pt;
        if (!pitchof(r, a, bare, ru, &pt, &w))
            return;
        p = pt.p;
    } else if (a.crests.text) {
        // Crests rolled on a blank are counted round the work.
        double d;
        std::int64_t n;
        if (!count(r, a.crests, mostcrests, &n) || !len(r, a.diameter, bare, ru, &d))
            return;
        p = rule(d, calc::PI, static_cast<double>(n), 1);
    } else {
        // Inked lines are measured square to them: normal to the teeth.
        double l;
        std::int64_t k = 1;
        if (!len(r, a.spacing, bare, ru, &l) || (a.over.text && !count(r, a.over, 1000000, &k)))
            return;
        p = rule(l, 1, static_cast<double>(k), c);
    }

    // 2. The pitch in each system: DP round the work, TPI and mm normal to the teeth.
    double pin = convert(p, ru, unit::inch), nin = rule(pin, c, 1, 1);
    double tpi = rule(1, 1, nin, 1), dp = rule(1, calc::PI, pin, 1), pmm = rule(nin, mmperin, 1, 1);
    // The same limit as on every number given, so that each figure fits its line.
    if (!(pin <= most && tpi <= most && dp <= most)) {
        fail(r, pin > most ? err::coarse : err::fine, nullptr);
        return;
    }
    add(out, key::spacing).set<fid::spacing>(p).set<fid::round_the_work>(true);
    add(out, key::tpi).set<fid::tpi>(tpi);
    add(out, key::dp).set<fid::dp>(dp);
    add(out, key::metric).set<fid::metric>(pmm);

    // 3. The nearest saved wheel, when asked; then the three nearest wheels
    //    of the catalogue, each by the pitch it is marked with.
    if constexpr (shelved)
        if (a.mine && !nearestsaved(a, pin, out))
            return;
    constexpr int shown = 3;
    std::size_t best[shown];
    double pct[mostwheels];
    int n = 0;
    for (std::size_t i = 0; i < ncatalogue; ++i) {
        const wheel& w = catalogue[i];
        if (w.helix != 0 && w.w != way::bydin) // the same marking as its straight row
            continue;
        // A DP and a DIN 403 wheel are known round the work, the rest normal to the teeth.
        const bool round = w.w == way::bydp || w.w == way::bydin;
        pct[i] = rule(rule(round ? pin : nin, 1, pitchof(w, unit::inch), 1) - 1, 100, 1, 1);
        int j = n < shown ? n++ : shown;
        // Nearer first; a tie, decided beyond what binary rounding leaves, keeps the catalogue's order.
        for (; j > 0 && !atmost(std::fabs(pct[best[j - 1]]), std::fabs(pct[i]), 100 + std::fabs(pct[i])); --j)
            if (j < shown)
                best[j] = best[j - 1];
        if (j < shown)
            best[j] = i;
    }
    static constexpr key ranks[shown] = {key::nearest, key::next, key::then};
    for (int j = 0; j < n; ++j) {
        add(out, ranks[j]).set<fid::wheel_name>(&catalogue[best[j]]).set<fid::offby>(pct[best[j]]);
    }

    // 4. The notes a blank's answer gives on the pitch or the wheel; then a
    //    measurement far from every wheel is likely a slip, and two wheels
    //    this close are told apart by counting the teeth, not by measuring.
    notes(a, bare, {p, p, rule(p, c, 1, 1), c, c != 1, c != 1}, out);
    if (n >= 1 && std::fabs(pct[best[0]]) > far)
        add(out, key::far_wheels).set<fid::apart>(std::fabs(pct[best[0]]));
    if (n >= 2) {
        // Each wheel as the spacing round the work that matches it exactly:
        // a DP's own, a TPI's or a metric pitch's normal one over the cosine.
        double own[2];
        for (int j = 0; j < 2; ++j) {
            const wheel& w = catalogue[best[j]];
            own[j] = w.w == way::bydp || w.w == way::bydin ? pitchof(w, unit::inch) : rule(pitchof(w, unit::inch), 1, c, 1);
        }
        bool wider = own[0] > own[1]; // a comparison, not fmax: no symbol more for the loader to bind
        double gap = rule(rule(own[wider ? 0 : 1], 1, own[wider ? 1 : 0], 1) - 1, 100, 1, 1);
        if (gap < 3) {
            add(out, key::close_wheels)
                .set<fid::wheels>({&catalogue[best[0]], &catalogue[best[1]]})
                .set<fid::apart>(gap)
                .set<fid::tell>(true); // left out of a line two long names make too wide
        }
    }
}

} // namespace planner
