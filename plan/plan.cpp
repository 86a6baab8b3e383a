#include <cstring>

#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/shelf.h"
#include "plan/show.h"

namespace planner {

line& add(answer* a, key k)
{
    // Every answer's routine stays within mostlines: a range lists at most
    // longest diameters after its spacing line. One that did not would be
    // refused; the line it adds then goes to a spare, over no line of a.
    static line spare;
    if (a->nlines == mostlines)
        a->full = true;
    line& l = a->full ? spare : a->lines[a->nlines++];
    l = {};
    l.k = k;
    return l;
}

bool kept(answer* a)
{
    bool over = false;
    for (std::size_t i = 0; i < a->nlines; ++i)
        over |= a->lines[i].over;
    if (!a->full && !over)
        return true;
    fail(&a->no, a->full ? err::manylines : err::manyfields, nullptr);
    a->no.n = a->full ? static_cast<std::int64_t>(mostlines) : static_cast<std::int64_t>(mostfields);
    return false;
}

namespace {

// The unit a length read as l was taken in, for the canonical vector.
const char* unitof(const length& l, unit bare)
{
    unit u = taken(l, bare);
    return u == unit::mm ? "mm" : u == unit::pct ? "%" : u == unit::pitchpct ? "%pitch" : "in";
}

} // namespace

void canonical(const args& a, unit bare, answer* out)
{
    out->nargs = 0;
    auto put = [&](std::size_t opt) -> canon& {
        canon& c = out->argv[out->nargs++];
        c = {opt, {nullptr, nullptr}, {0, 0}, {"", ""}, "", ":"};
        return c;
    };
    auto lengths = [&](canon& c, const word& w, bool finish) {
        // Each part's number as typed, and the unit it was taken in; the
        // first of "+A/-B" stands after its "+".
        if (w.parts == 2 && finish)
            c.pre = "+", c.sep = "/-", c.s[0] = w.text + 1;
        if (w.parts == 2)
            c.s[1] = w.part[1];
        for (int i = 0; i < w.parts; ++i)
            c.n[i] = w.l[i].n, c.u[i] = unitof(w.l[i], bare);
    };
    for (std::size_t i = 0; i < noptions; ++i) {
        const optdef& o = options[i];
        if (o.slot && (a.*o.slot).text) {
            const word& w = a.*o.slot;
            canon& c = put(i);
            c.s[0] = w.text, c.n[0] = std::strlen(w.text);
            if (o.k == kind::length || o.k == kind::tol || o.k == kind::finish || o.k == kind::range || o.k == kind::countat)
                lengths(c, w, o.k == kind::finish);
            if (o.k == kind::countat)
                c.sep = "@", c.u[0] = ""; // the count is a plain number
            if (i == optof("--module"))
                c.u[0] = "mm"; // a module is millimetres, whatever the bare numbers are
        } else if (!o.slot && ((i == optof("--identify") && a.identify) || (i == optof("--in") && a.out == unit::inch) ||
                               (i == optof("--mm") && a.out == unit::mm)))
            put(i);
    }
    if (a.diameter.text) {
        canon& c = put(noptions);
        c.s[0] = a.diameter.text;
        lengths(c, a.diameter, false);
    }
}

} // namespace planner

using namespace planner;

int plan(int argc, char** argv)
{
    // The answer of the run: every line of the longest range, kept out of the
    // stack, which a page's runtime keeps small.
    static answer out;
    out.nlines = 0, out.nargs = 0, out.no = {}, out.full = false;
    out.ask = question::blank, out.ru = unit::inch;
    modulepitch(0, 0, 1, 1); // no module from the run before

    // 1. The arguments, and the question they ask; the scan knows --json
    //    even when it refuses the line, so that a refusal answers as JSON too.
    args a; // readargs sets what is read of it
    std::size_t done;
    shelf* sh = nullptr; // the file of saved wheels, when the line uses it
    auto refused = [&] {
        if constexpr (shelved)
            if (sh)
                unlockshelf(sh);
        showrefusal(out.no);
        if (a.json)
            showjson(out);
        return 2;
    };
    if (!readargs(argc, argv, &a, &done, &out.no))
        return refused();
    if (done != noptions) {
        if (done == optof("--help"))
            showhelp();
        else if (done == optof("--version"))
            showversion();
        else
            showoptions();
        return 0;
    }

    // 2. The file of saved wheels, opened only for a line that names it or
    //    a wheel in it; a change locks it before it is read. A saved wheel's
    //    words stand before the line's own, as if typed.
    const bool change = a.save.text || a.forget.text;
    if (!shelved && (a.use.text || a.mine || change || a.wheels.text)) {
        fail(&out.no, err::nofile, a.use.text ? "--use" : a.mine ? "--mine" : a.save.text ? "--save" : a.forget.text ? "--forget" : "--wheels");
        return refused();
    }
    if constexpr (shelved)
        if (a.use.text || a.mine || change || a.wheels.text) {
            sh = &theshelf();
            if (!shelfpath(&out.no, a, sh) || (change && !lockshelf(&out.no, sh)) || !readshelf(&out.no, sh))
                return refused();
            if (a.use.text) {
                static saved used; // for its line, whatever a change does to the list
                const saved* s = findsaved(&out.no, *sh, a.use);
                if (!s)
                    return refused();
                used = *s;
                if (!usewheel(&out.no, argc, argv, used, &a))
                    return refused();
                add(&out, key::using_wheel).set<fid::name>(used.name).set<fid::words>(&used);
            }
        }
    if (!modeof(a, &out.ask, &out.no))
        return refused();

    // 3. A range's or a chart's two ends, each under 256 characters, far
    //    beyond any number a person types.
    const word* ends = out.ask == question::range ? &a.range : out.ask == question::chart ? &a.chart : nullptr;
    if (ends && ends->parts != 2) {
        fail(&out.no, err::notrange, ends->name, ends->text);
        return refused();
    }

    // 4. The units: bare numbers take the line's, and the results that of
    //    the blank (or MIN) as written, else the line's.
    unit bare;
    units(&a, out.ask, &bare, &out.ru);

    // 5. The answer; then the change to the file, and the list; then it shown.
    switch (out.ask) {
    case question::identify: identify(a, bare, &out); break;
    case question::which:
        if constexpr (shelved)
            if (a.mine) {
                whichmine(a, bare, &out);
                break;
            }
        which(a, bare, &out);
        break;
    case question::mine:
        if constexpr (shelved)
            mine(a, bare, &out);
        break;
    case question::range: range(a, bare, &out); break;
    case question::chart: chart(a, bare, &out); break;
    case question::growth: growth(a, bare, &out); break;
    default: blank(a, bare, &out); break;
    }
    if (!kept(&out) || out.no.code != err::none)
        return refused();
    canonical(a, bare, &out);
    if constexpr (shelved) {
        if (change && !keepwheel(&out.no, a, &out))
            return refused();
        if (out.ask == question::mine && (a.mine || (!change && !a.use.text)))
            minelist(a, &out);
        if (!kept(&out) || out.no.code != err::none)
            return refused();
        if (sh)
            unlockshelf(sh);
    }
    a.json ? showjson(out) : showtext(out);
    return 0;
}
