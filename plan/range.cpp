#include <cstring>

#include "calc/calc.h"

#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/wheel.h"

namespace planner {

// Tooth spacing = 1.386 mm
// 24.258 mm, 55 crests
// 24.700 mm, 56 crests           (every tracking diameter from MIN to MAX)
void range(const args& a, unit bare, answer* out)
{
    // 1. The wheel and both ends, in one unit, in order.
    pitch pt;
    double dlo, dhi;
    wheel w;
    refusal* r = &out->no;
    if (!pitchof(r, a, bare, out->ru, &pt, &w) || !endsof(r, a.range, bare, out->ru, &dlo, &dhi))
        return;

    const double p = pt.p;

    // 2. The counts between them, no more than a terminal can take.
    fit flo, fhi;
    if (!fitof(r, a.range.name, a.range.text, dlo, p, &flo) || !fitof(r, a.range.name, a.range.text, dhi, p, &fhi))
        return;
    std::int64_t from = 0, to = 0;
    if (!wholes(r, a.range, flo.q, fhi.q, err::toolong, &from, &to))
        return;

    // 3. The list.
    dinlines(a, out, false, false);
    countline(a, bare, out);
    spacingline(out, pt);
    if (from > to)
        add(out, key::no_diameter).set<fid::from>(dlo).set<fid::to>(dhi);
    for (std::int64_t k = from; k <= to; ++k)
        add(out, key::diameter).set<fid::diameter>(diamof(k, p)).set<fid::crests>(k);
    notes(a, bare, pt, out);
}

bool wholes(refusal* r, const word& w, double lo, double hi, err toolong, std::int64_t* from, std::int64_t* to)
{
    // hi first: below 2^63 it leaves lo room to be negated.
    std::int64_t up, down;
    if (!calc::crests(hi, &up) || !calc::crests(-lo, &down))
        return fail(r, err::uncounted, w.name, w.text);
    *from = -down < 1 ? 1 : -down, *to = up;
    if (*to - *from + 1 > longest) {
        fail(r, toolong, w.name, w.text);
        r->n = *to - *from + 1;
        return false;
    }
    return true;
}

bool endsof(refusal* r, const word& w, unit bare, unit ru, double* dlo, double* dhi)
{
    unit ulo, uhi;
    if (!len(r, w, bare, ru, dlo, &ulo, 0) || !len(r, w, bare, ru, dhi, &uhi, 1))
        return false;
    if (ulo != uhi)
        return fail(r, err::mixed, w.name, w.text);
    if (*dlo > *dhi)
        return fail(r, err::minmax, w.name, w.text);
    return true;
}

} // namespace planner
