#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"

namespace planner {

bool widthof(refusal* r, const args& a, unit bare, unit ru, double* w)
{
    *w = 0;
    return !a.width.text || len(r, a.width, bare, ru, w);
}

// Warning = knurling 0.7500 in wide, more than the 0.5000 in blank
// Advice = the width of the knurling should not exceed the diameter of the blank
void widthline(answer* out, double w, double d)
{
    // The handbook's advice, on the blank turned to; a width equal to it but
    // for binary rounding is not more.
    if (!(w > 0) || atmost(w, d, d))
        return;
    add(out, key::too_wide).set<fid::width>(w).set<fid::diameter>(d);
    add(out, key::advice).set<fid::advice>(true);
}

} // namespace planner
