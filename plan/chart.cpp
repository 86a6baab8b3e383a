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
#include "plan/wheel.h"

namespace planner {

namespace {

// The largest denominator a size is shown over as a fraction of an inch.
constexpr std::int64_t finest = 128;

// size, in inches, as a fraction of whole numbers over at most finest, lowest terms.
bool fraction(double size, std::int64_t* num, std::int64_t* den)
{
    for (std::int64_t d = 1; d <= finest; d *= 2) {
        double n = rule(size, static_cast<double>(d), 1, 1), r = std::round(n);
        if (volatile double near = calc::window * r; r >= 1 && std::fabs(n - r) <= near) {
            *num = static_cast<std::int64_t>(r), *den = d;
            return true;
        }
    }
    return false;
}

// The heading: the wheel as given (one way of five), its pattern, and the
// band every row is judged by; for finished sizes, the growth and the
// finished tolerance under it. Every figure was read without fault by
// pitchof() before, so no refusal arises here.
void heading(const args& a, unit bare, const pitch& pt, double tl, bool grown, double g, const finish& fin, answer* out)
{
    refusal r;
    const unit ru = out->ru;
    line& l = add(out, key::chart_head);
    din dn{};
    double v = 0;
    std::int64_t k = 0;
    if (a.tpi.text && num(&r, a.tpi, &v))
        l.set<fid::pertpi>(v);
    else if (a.dp.text && num(&r, a.dp, &v))
        l.set<fid::perdp>(v);
    else if (a.pitch.text && len(&r, a.pitch, bare, unit::mm, &v))
        l.set<fid::permm>(v);
    else if (a.wheel.text && len(&r, a.wheel, bare, ru, &v) && count(&r, a.teeth, 32767, &k))
        l.set<fid::across>(v).set<fid::teeth>(k);
    else if (a.din.text && dinof(&r, a.din, &dn) && dn.wheel)
        l.set<fid::wheel_name>(dn.row);
    else if (a.din.text)
        l.set<fid::form>(dn.form).set<fid::nominal>(dn.t, dn.dec);
    else if (a.testknurl.text && countedof(&r, a.testknurl, bare, ru, &k, &v))
        l.set<fid::crests>(k).set<fid::on>(v);
    jis j{};
    if ((a.jis.text || a.module.text) && moduleof(&r, a, &j)) {
        if (j.name)
            l.set<fid::jisname>(j.name);
        l.set<fid::module>(j.m, j.dec);
    }
    // A DIN or JIS knurl's pattern is its form's; any other wheel's is its angles'.
    if (a.din.text)
        l.set<fid::pattern>(dn.pattern);
    else if (j.pattern)
        l.set<fid::pattern>(j.pattern);
    else if (a.swivel.text)
        l.set<fid::pattern>("swivelled").set<fid::angle>(a.swivel.l[0].v); // a straight wheel, set aslant
    else if (pt.diagonal)
        l.set<fid::pattern>("diagonal").set<fid::angle>(a.helix.l[0].v);
    else
        l.set<fid::pattern>("straight");
    l.set<fid::tolerance>(tl);
    if (!grown)
        return;
    line& gl = add(out, key::chart_growth).set<fid::growth>(g);
    if (fin.from)
        gl.set<fid::plus>(fin.plus).set<fid::minus>(fin.minus);
    else
        gl.null(fid::plus).null(fid::minus);
}

} // namespace

// Chart = 96 DP straight, blank +/-0.0010 in
//   growth 0.0040 in, finished +0.0040/-0.0100 in     (with --growth: each size a finished size)
// Tooth spacing = 0.0327 in
// Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP
// Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP   (with --growth)
// 1/4 = 0.2500 in: as it is +/-0.0010 in, 24 crests, nothing off
// 0.5010 in: as it is, centre 0.5000 in +/-0.0010 in, 48 crests, nothing off   (inside a band, off its centre)
// 17/64 = 0.2656 in: turn to 0.2604 in +/-0.0010 in, 25 crests, 0.0052 in off
//   finishes at 0.2634 in, within tolerance   (with --growth: each size a finished size)
// 1/4 = 0.2500 in: turn to 0.2546 in +/-0.0016 in, 16 crests
//   finishes at 0.2576 in, within tolerance; from 17/64 stock, 0.0110 in off   (a blank above its size)
// ...                           (every multiple of --step from MIN to MAX)
void chart(const args& a, unit bare, answer* out)
{
    // 1. The wheel, both ends in one unit and in order, the step, the
    //    tolerance; with growth, the growth and the finished tolerance.
    pitch pt;
    double dlo, dhi, step, g = 0;
    wheel w;
    tolerance t;
    finish fin{0, 0, nullptr, false};
    refusal* r = &out->no;
    const unit ru = out->ru;
    // A DIN 82 knurl brings its standard's growth when --growth is not given.
    const bool grown = a.growth.text || dingrowth(a, ru, nullptr);
    if (!pitchof(r, a, bare, ru, &pt, &w) || !endsof(r, a.chart, bare, ru, &dlo, &dhi))
        return;
    // 1/64 in, or 0.5 mm on a metric line.
    if (a.step.text ? !len(r, a.step, bare, ru, &step) : (step = ru == unit::mm ? 0.5 : 1.0 / 64, false))
        return;
    if (!tolof(r, a.tol, bare, ru, deftol(w.w, w.x, ru), &t) || !halfcap(r, a.tol.text, t, pt.p, ru))
        return;
    if (grown && (!growthof(r, a, bare, ru, &g) ||
                  !finof(r, a.finish, bare, ru, w.w, w.x, &fin)))
        return;

    // 2. The multiples of the step between them, a whole one when it lies
    //    within the window of the whole-number rule.
    std::int64_t from = 0, to = 0;
    if (!wholes(r, a.chart, rule(dlo, 1, step, 1), rule(dhi, 1, step, 1), err::chartlong, &from, &to))
        return;
    fit f;
    if (!fitof(r, a.chart.name, a.chart.text, dhi, pt.p, &f))
        return;

    // 3. The heading, then a row a size: the band every row is judged by,
    //    and what comes off the size to reach the blank.
    const double tl = tollen(t, pt.p);
    heading(a, bare, pt, tl, grown, g, fin, out);
    dinlines(a, out, true, !grown);
    countline(a, bare, out);
    spacingline(out, pt);
    tolline(out, t, pt.p);
    if (grown && fin.from)
        add(out, key::finished_tolerance).set<fid::plus>(fin.plus).set<fid::minus>(fin.minus).set<fid::source>(fin.from);
    if (from > to)
        add(out, key::no_size).set<fid::step>(step).set<fid::from>(dlo).set<fid::to>(dhi);
    for (std::int64_t k = from; k <= to; ++k) {
        double size = rule(static_cast<double>(k), step, 1, 1);
        line& l = add(out, key::chart_row);
        ratio q;
        if (ru == unit::inch && fraction(size, &q.num, &q.den))
            l.set<fid::fraction>(q);
        else
            l.null(fid::fraction);
        l.set<fid::size>(size);
        if (grown) {
            // A finished size, answered as growth answers it; a size the
            // growth reaches has no blank.
            cand cs[3];
            int n = 0, best = -1;
            fit gf;
            l.set<fid::verdict>(verdict::turn_to);
            if (g < size)
                grow(r, a.chart, size, g, pt.p, t, fin, &gf, cs, &n, &best); // under the crests of MAX, counted above
            if (best < 0) {
                l.null(fid::diameter).null(fid::crests);
                continue;
            }
            const cand& c = cs[best];
            l.set<fid::diameter>(c.b).set<fid::tolerance>(tl).set<fid::crests>(c.k);
            // A blank of the size itself, but for binary rounding, takes nothing
            // off; one above it is turned from the stock growth's answer names.
            const bool same = atmost(size, c.b, size) && atmost(c.b, size, size);
            const bool above = !same && size < c.b;
            if (same)
                l.null(fid::take_off);
            else if (!above)
                l.set<fid::take_off>(calc::sum(size, -c.b));
            line& fl = add(out, key::chart_finish);
            fl.set<fid::finished>(c.f);
            if (fin.from)
                fl.set<fid::verdict>(c.ok ? verdict::inside : verdict::outside);
            if (above) {
                // Stock in inches is a 64th, which its fraction names exactly.
                const stock st = stockof(c.b, ru);
                if (ru == unit::mm)
                    fl.set<fid::size>(st.size);
                else
                    fl.set<fid::fraction>(st.q);
                if (st.same)
                    fl.null(fid::take_off);
                else
                    fl.set<fid::take_off>(st.off);
            }
            continue;
        }
        fitof(r, a.chart.name, a.chart.text, size, pt.p, &f); // at most the crests of MAX, counted above
        // The diameter is the centre of the band either way: a size inside a
        // band but off its centre names the centre too.
        bool tracks = f.whole || within(t, f);
        std::int64_t n = tracks ? f.near : f.k;
        l.set<fid::verdict>(tracks ? verdict::as_it_is : verdict::turn_to);
        if (n < 1) {
            l.null(fid::diameter).null(fid::crests);
            continue;
        }
        l.set<fid::diameter>(f.whole ? size : diamof(n, pt.p)).set<fid::crests>(n).set<fid::tolerance>(tl);
        if (tracks && !f.whole)
            l.set<fid::centre>(diamof(n, pt.p));
        // A size used as it is has nothing to take off.
        if (tracks)
            l.null(fid::take_off);
        else
            l.set<fid::take_off>(calc::sum(size, -diamof(n, pt.p)));
    }
    pastnote(out, t.ansi || fin.ansi, dhi);
    notes(a, bare, pt, out);
}

} // namespace planner
