#include <cstring>

#include "plan/planx.h"

namespace planner {

line& add(answer* a, key k)
{
    // Every answer's routine stays within mostlines: a range lists at most
    // longest diameters after its spacing line.
    line& l = a->lines[a->nlines < mostlines ? a->nlines++ : mostlines - 1];
    l = {};
    l.k = k;
    return l;
}

bool head(const char* text, const char* at, char* buf, std::size_t cap)
{
    auto n = static_cast<std::size_t>(at - text);
    if (n >= cap)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        buf[i] = text[i];
    buf[n] = '\0';
    return true;
}

namespace {

// The unit a length's text was read in, for the canonical vector.
const char* unitof(const char* text, unit bare, std::size_t* n)
{
    length l{};
    rdlen(text, &l);
    *n = l.n;
    unit u = l.u != unit::none ? l.u : l.frac && bare == unit::none ? unit::inch : bare;
    return u == unit::mm ? "mm" : u == unit::pct ? "%" : "in";
}

} // namespace

void canonical(const args& a, unit bare, const char* lo, answer* out)
{
    out->nargs = 0;
    auto put = [&](std::size_t opt) -> canon& {
        canon& c = out->argv[out->nargs++];
        c = {opt, {nullptr, nullptr}, {0, 0}, {"", ""}, "", ":"};
        return c;
    };
    for (std::size_t i = 0; i < noptions; ++i) {
        const optdef& o = options[i];
        if (o.slot && a.*o.slot) {
            const char* text = a.*o.slot;
            canon& c = put(i);
            c.s[0] = text, c.n[0] = std::strlen(text);
            const char* slash = o.k == kind::finish && text[0] == '+' ? minus(text) : nullptr;
            if (o.k == kind::length || o.k == kind::tol || (o.k == kind::finish && !slash))
                c.u[0] = unitof(text, bare, &c.n[0]);
            else if (slash) {
                // "+A/-B": each side as read, with its unit; finof has held A to 256 bytes.
                char plus[256];
                head(text + 1, slash, plus, sizeof plus);
                c.pre = "+", c.sep = "/-";
                c.s[0] = text + 1, c.s[1] = slash + 2;
                c.u[0] = unitof(plus, bare, &c.n[0]);
                c.u[1] = unitof(slash + 2, bare, &c.n[1]);
            } else if (o.k == kind::range) {
                // The two ends as read: each number, and the unit it took.
                const char* colon = std::strchr(text, ':');
                c.s[1] = colon + 1;
                c.u[0] = unitof(lo, bare, &c.n[0]);
                c.u[1] = unitof(colon + 1, bare, &c.n[1]);
            }
        } else if (!o.slot && ((i == optof("--identify") && a.identify) || (i == optof("--in") && a.out == unit::inch) ||
                               (i == optof("--mm") && a.out == unit::mm)))
            put(i);
    }
    if (a.diameter) {
        canon& c = put(noptions);
        c.s[0] = a.diameter;
        c.u[0] = unitof(a.diameter, bare, &c.n[0]);
    }
}

} // namespace planner

using namespace planner;

int plan(int argc, char** argv)
{
    // The answer of the run: every line of the longest range, kept out of the
    // stack, which a page's runtime keeps small.
    static answer out;
    out.nlines = 0, out.nargs = 0, out.no = {};
    out.ask = question::blank, out.ru = unit::inch;

    // 1. The arguments, and the question they ask; the scan knows --json
    //    even when it refuses the line, so that a refusal answers as JSON too.
    args a{};
    std::size_t done;
    auto refused = [&] {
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
    if (!modeof(a, &out.ask, &out.no))
        return refused();

    // 2. A range's or a chart's two ends: MIN as a text of its own, MAX
    //    where it stands; each under 256 characters, far beyond any number a
    //    person types.
    char lo[256];
    const char* hi = nullptr;
    bool ranged = out.ask == question::range || out.ask == question::chart;
    if (ranged) {
        const char* both = out.ask == question::range ? a.range : a.chart;
        const char* colon = std::strchr(both, ':');
        if (!colon || std::strchr(colon + 1, ':') || !head(both, colon, lo, sizeof lo) || std::strlen(colon + 1) >= sizeof lo) {
            fail(&out.no, err::notrange, out.ask == question::range ? "--range" : "--chart", both);
            return refused();
        }
        hi = colon + 1;
    }

    // 3. The units: bare numbers take the line's, and the results that of
    //    the blank (or MIN) as written, else the line's.
    unit bare;
    units(a, ranged ? lo : nullptr, hi,
          ranged ? lo : out.ask == question::which ? a.which : a.diameter, &bare, &out.ru);

    // 4. The answer, then it shown.
    switch (out.ask) {
    case question::identify: identify(a, bare, &out); break;
    case question::which: which(a, bare, &out); break;
    case question::range: range(a, bare, lo, hi, &out); break;
    case question::chart: chart(a, bare, lo, hi, &out); break;
    case question::growth: growth(a, bare, &out); break;
    default: blank(a, bare, &out); break;
    }
    if (out.no.code != err::none)
        return refused();
    canonical(a, bare, lo, &out);
    a.json ? showjson(out) : showtext(out);
    return 0;
}
