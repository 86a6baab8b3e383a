#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/wheel.h"

namespace planner {

namespace {

// What knurl wheels are made with: a pitch normal to the teeth from 0.2 to
// 2.5 mm, a wheel from 0.1 to 4 in across; a blank of 10 crests or more.
constexpr double finest = 0.2, coarsest = 2.5, smallest = 0.1, largest = 4, fewest = 10;

// a is below b, and not by binary rounding alone: a limit decided on the exact value.
bool under(double a, double b) { return !atmost(b, a, b); }

// A note of kind k about a length v in the results' unit, with what text
// would have meant in the other unit when v, scaled as the number read there,
// is plausible: ok says whether it is.
void note(answer* out, key k, double v, const word& text, unit bare, bool (*ok)(double v, unit u))
{
    line& l = add(out, k);
    l.set<fid::length>(v);
    // Written with its unit or not: the same number in the other unit is the
    // likely slip either way, and the canonical vector writes every unit.
    const length& n = text.l[0];
    unit read = unit::none, other = unit::none;
    if (text.text && text.e[0] == err::none && !n.frac && !(n.u == unit::none && bare == unit::none))
        read = n.u != unit::none ? n.u : bare, other = read == unit::inch ? unit::mm : unit::inch;
    if (other != unit::none && ok(v * convert(1, other, read), out->ru))
        l.set<fid::suggest>({text.text, n.n, other == unit::mm ? "mm" : "in"});
    else
        l.null(fid::suggest);
}

bool pitchok(double v, unit u)
{
    double mm = convert(v, u, unit::mm);
    return !under(mm, finest) && !under(coarsest, mm);
}

bool wheelok(double v, unit u)
{
    double in = convert(v, u, unit::inch);
    return !under(in, smallest) && !under(largest, in);
}

} // namespace

void notes(const args& a, unit bare, const pitch& p, answer* out)
{
    // 1. The wheel's size when it is given: off, it explains its pitch too.
    if (a.wheel.text) {
        const length& l = a.wheel.l[0]; // checked by pitchof already
        unit u = l.u != unit::none ? l.u : bare == unit::none ? unit::inch : bare;
        double in = convert(l.v, u, unit::inch);
        if (under(in, smallest) || under(largest, in)) {
            note(out, under(in, smallest) ? key::small_wheel : key::large_wheel, convert(l.v, u, out->ru), a.wheel, bare,
                 wheelok);
            return;
        }
    }
    // 2. The pitch normal to the teeth, and the length it was typed as; a
    //    pitch in TPI or DP has no unit to slip, nor has a wheel of a size
    //    knurls are (its count is the likelier slip).
    static const word untyped{};
    const word& typed = a.pitch.text ? a.pitch : a.spacing.text ? a.spacing : a.crests.text ? a.diameter : untyped;
    double mm = convert(p.pn, out->ru, unit::mm);
    if (under(mm, finest) || under(coarsest, mm))
        note(out, under(mm, finest) ? key::fine_pitch : key::coarse_pitch, p.pn, typed, bare, pitchok);
}

void fewnote(const word& blank, unit bare, double q, answer* out)
{
    if (!under(q, fewest))
        return;
    // In the other unit the blank is 25.4 times larger or smaller, and so are its crests.
    line& l = add(out, key::few_crests);
    l.set<fid::quotient>(q);
    const length& n = blank.l[0];
    if (!blank.text || blank.e[0] != err::none || n.frac || (n.u == unit::none && bare == unit::none)) {
        l.null(fid::suggest);
        return;
    }
    unit read = n.u != unit::none ? n.u : bare;
    double other = read == unit::mm ? rule(q, mmperin, 1, 1) : rule(q, 1, mmperin, 1);
    if (!under(other, fewest))
        l.set<fid::suggest>({blank.text, n.n, read == unit::mm ? "in" : "mm"});
    else
        l.null(fid::suggest);
}

} // namespace planner
