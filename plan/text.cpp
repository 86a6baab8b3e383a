#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

namespace {

// A line being written: s holds n characters and the zero, within cap.
struct out {
    char* s;
    std::size_t cap, n;
};

void put(out* o, const char* text)
{
    for (; *text && o->n + 1 < o->cap; ++text)
        o->s[o->n++] = *text;
    o->s[o->n] = '\0';
}

// "Label = ": the line's own words, and the sign that its figures follow.
void lead(out* o, key k)
{
    put(o, labels[static_cast<int>(k)]);
    put(o, " = ");
}

// A number's text with commas between the groups of three integer digits,
// after its sign: "-45070.3414" as "-45,070.3414".
void grouped(out* o, const char* num)
{
    std::size_t i = *num == '-' || *num == '+';
    std::size_t k = std::strspn(num + i, "0123456789");
    char s[48]; // 48: a number of at most 30 characters and its commas
    std::size_t n = 0;
    for (std::size_t j = 0; j < i; ++j)
        s[n++] = num[j];
    for (std::size_t j = 0; j < k && n + 2 < sizeof s; ++j) {
        s[n++] = num[i + j];
        if (k - 1 - j > 0 && (k - 1 - j) % 3 == 0)
            s[n++] = ',';
    }
    s[n] = '\0';
    put(o, s);
    put(o, num + i + k);
}

// v to prec decimals into s, as "%.*f" gives it (a sign for a difference),
// without the formatter: where long double is the x87's 64-bit format, v
// times 10^prec for prec up to 4 is exact in it (53 bits and at most 10 for
// 5^4), so the rounding, half to even as the formatter does, is decided
// exactly, in hardware. False elsewhere (a long double in software would
// cost more than it saves), for the formatter to do.
bool quick(char* s, double v, int prec, bool sign)
{
#if LDBL_MANT_DIG == 64
    static constexpr std::uint64_t tens[] = {1, 10, 100, 1000, 10000};
    if (prec < 0 || prec > 4 || !(std::fabs(v) < 1e12))
        return false;
    long double x = std::fabs(static_cast<long double>(v)) * tens[prec];
    auto n = static_cast<std::uint64_t>(x);
    long double f = x - static_cast<long double>(n);
    if (f > 0.5L || (f == 0.5L && (n & 1)))
        ++n;
    char d[24]; // 24: the digits of any 64-bit count, backwards
    int k = 0;
    std::uint64_t ip = n / tens[prec], fp = n % tens[prec];
    for (int i = 0; i < prec; ++i, fp /= 10)
        d[k++] = static_cast<char>('0' + fp % 10);
    if (prec)
        d[k++] = '.';
    do
        d[k++] = static_cast<char>('0' + ip % 10);
    while (ip /= 10);
    if (std::signbit(v))
        *s++ = '-';
    else if (sign)
        *s++ = '+';
    while (k)
        *s++ = d[--k];
    *s = '\0';
    return true;
#else
    (void)s, (void)v, (void)prec, (void)sign;
    return false;
#endif
}

// v to prec decimals, grouped; a sign for a difference.
void fixed(out* o, double v, int prec, bool sign)
{
    char s[40]; // 40: every figure shown is at most 1e12 in size, 10 decimals
    if (quick(s, v, prec, sign))
        ;
    else if (sign)
        std::snprintf(s, sizeof s, "%+.*f", prec, v);
    else
        std::snprintf(s, sizeof s, "%.*f", prec, v);
    grouped(o, s);
}

// A length in the results' unit: 4 decimals in inches, 3 in mm; a sign for a difference.
void lengthof(out* o, double v, unit ru, bool sign)
{
    // A difference that shows as zero is zero, never "-0.0000".
    if (sign && std::fabs(v) < (ru == unit::mm ? 0.0005 : 0.00005))
        v = 0;
    fixed(o, v, ru == unit::mm ? 3 : 4, sign);
    put(o, ru == unit::mm ? " mm" : " in");
}

// "138 crests", "1 crest"
void crests(out* o, std::int64_t k)
{
    char s[24]; // 24: any 64-bit count
    std::snprintf(s, sizeof s, "%" PRId64, k);
    grouped(o, s);
    put(o, k == 1 ? " crest" : " crests");
}

// "label = 0.9959 in, 138 crests, -0.0041 in"; "label = none (fewer than 1 crest)" below 1.
void track(out* o, const line& l, unit ru)
{
    put(o, labels[static_cast<int>(l.k)]);
    if (l.n < 1) {
        put(o, " = none (fewer than 1 crest)");
        return;
    }
    put(o, " = ");
    lengthof(o, l.d, ru, false);
    put(o, ", ");
    crests(o, l.n);
    put(o, ", ");
    lengthof(o, l.diff, ru, true);
}

// "96 DP straight", "25 TPI diagonal 30 deg"
void wheelname(out* o, const wheel& w)
{
    put(o, w.name);
    if (w.helix == 0) {
        put(o, " straight");
        return;
    }
    char s[24]; // 24: " diagonal ", an angle below 90 and " deg"
    std::snprintf(s, sizeof s, " diagonal %.0f deg", w.helix);
    put(o, s);
}

const char* const withins[] = {"", "", "", "both blanks", "blank below", "blank above", "neither blank", "the blank"};

// The decimals that show a the same as b would not: at least prec, at most
// 10. A "no" whose distance shows as its tolerance shows it is over.
int apart(double a, double b, int prec)
{
    char x[48], y[48]; // 48: any figure up to 1e12 with 10 decimals
    for (; prec < 10; ++prec) {
        std::snprintf(x, sizeof x, "%.*f", prec, a);
        std::snprintf(y, sizeof y, "%.*f", prec, b);
        if (std::strcmp(x, y) != 0)
            break;
    }
    return prec;
}

// "1-1/4", "17/64", "1": a size's whole number and fraction.
void fracof(out* o, std::int64_t num, std::int64_t den)
{
    char s[72]; // 72: three 64-bit counts, a dash and a slash
    if (num % den == 0)
        std::snprintf(s, sizeof s, "%" PRId64, num / den);
    else if (num > den)
        std::snprintf(s, sizeof s, "%" PRId64 "-%" PRId64 "/%" PRId64, num / den, num % den, den);
    else
        std::snprintf(s, sizeof s, "%" PRId64 "/%" PRId64, num, den);
    put(o, s);
}

// The note's words for its code: what looks wrong, and the figure it is about.
void noteof(out* o, const line& l, unit ru)
{
    static const struct {
        const char* code;
        const char* before; // the words before the figure
        const char* after;  // and after it
        bool length;        // the figure is a length (else crests)
    } words[] = {
        {"coarse_pitch", "a ", " pitch is coarser than any wheel's", true},
        {"fine_pitch", "a ", " pitch is finer than any wheel's", true},
        {"small_wheel", "a ", " wheel is smaller than any knurl", true},
        {"large_wheel", "a ", " wheel is larger than any knurl", true},
        {"few_crests", "", " crests are fewer than a knurl rolls cleanly", false},
        {"past_standard", "ANSI B94.6 covers work up to 1 in; this is ", "", true},
    };
    lead(o, key::note);
    if (std::strcmp(l.from, "close_wheels") == 0) {
        put(o, l.w->name);
        put(o, " and ");
        put(o, l.w2->name);
        put(o, " are ");
        fixed(o, l.value, 2, false);
        put(o, "% apart: count the teeth to tell them");
        return;
    }
    for (const auto& n : words)
        if (std::strcmp(l.from, n.code) == 0) {
            put(o, n.before);
            if (n.length)
                lengthof(o, l.d, ru, false);
            else
                fixed(o, l.q, 2, false);
            put(o, n.after);
        }
    // What was likely meant, where the line still fits a terminal.
    if (l.text && o->n + 16 + l.tn + 2 <= 80) {
        put(o, ": did you mean ");
        char s[24]; // 24: a number of at most 20 characters and its unit
        std::snprintf(s, sizeof s, "%.*s%s?", static_cast<int>(l.tn), l.text, l.tu);
        put(o, s);
    }
}

} // namespace

void textof(const answer& a, const line& l, char* s, std::size_t cap)
{
    out o{s, cap, 0};
    s[0] = '\0';
    const unit ru = a.ru;
    switch (l.k) {
    case key::turn_to:
        if (a.ask != question::growth || l.n < 1) {
            track(&o, l, ru);
            break;
        }
        lead(&o, l.k);
        lengthof(&o, l.d, ru, false);
        put(&o, ", ");
        crests(&o, l.n);
        put(&o, ", finished ");
        lengthof(&o, l.finished, ru, false);
        if (l.past)
            put(&o, ": misses its tolerance");
        break;
    case key::spacing:
        lead(&o, l.k);
        lengthof(&o, l.d, ru, false);
        if (l.round)
            put(&o, ", round the work");
        break;
    case key::crests:
        lead(&o, l.k);
        fixed(&o, l.q, 2, false);
        break;
    case key::next_smaller:
    case key::next_larger:
    case key::blank_below:
    case key::blank_above:
    case key::blank_only: track(&o, l, ru); break;
    case key::finished_below:
    case key::finished_above:
        put(&o, l.k == key::finished_below ? "Finished below = " : "Finished above = ");
        lengthof(&o, l.finished, ru, false);
        put(&o, ", ");
        lengthof(&o, l.diff, ru, true);
        break;
    case key::swivel:
        // Instead of turning: the angle that makes the blank as it is hold the count.
        put(&o, labels[static_cast<int>(l.k)]);
        put(&o, " ");
        crests(&o, l.n);
        put(&o, " = ");
        fixed(&o, l.value, 2, false);
        put(&o, " deg, on the blank as it is");
        break;
    case key::tracks:
        if (l.v == verdict::exactly) {
            lead(&o, l.k);
            put(&o, "yes, exactly: ");
            crests(&o, l.n);
            break;
        }
        lead(&o, l.k);
        put(&o, l.v == verdict::yes ? "yes: " : "no: ");
        if (l.v == verdict::no && !l.frac) {
            fixed(&o, l.off, apart(l.off, l.value, ru == unit::mm ? 3 : 4), false);
            put(&o, ru == unit::mm ? " mm" : " in");
        } else
            lengthof(&o, l.off, ru, false);
        put(&o, " from ");
        crests(&o, l.n);
        put(&o, ", ");
        fixed(&o, l.q, l.v == verdict::no && l.frac ? apart(l.q, l.value, 2) : 2, false);
        put(&o, " of a tooth spacing");
        break;
    case key::tolerance:
        lead(&o, l.k);
        put(&o, "+/-");
        lengthof(&o, l.d, ru, false);
        if (l.frac) {
            // The fewest decimals that read back within 1e-9.
            put(&o, ", ");
            fixed(&o, l.value, tio::ndec(&l.value, "lf"), false);
            put(&o, "% of a tooth spacing");
        }
        put(&o, ", ");
        put(&o, l.from);
        break;
    case key::before_growth:
        lead(&o, l.k);
        lengthof(&o, l.d, ru, false);
        put(&o, ", ");
        fixed(&o, l.q, 2, false);
        put(&o, " crests");
        break;
    case key::within:
        lead(&o, l.k);
        put(&o, l.round && l.v == verdict::neither ? "not the blank" : withins[static_cast<int>(l.v)]);
        break;
    case key::no_diameter:
        put(&o, labels[static_cast<int>(l.k)]);
        put(&o, " from ");
        lengthof(&o, l.d, ru, false);
        put(&o, " to ");
        lengthof(&o, l.finished, ru, false);
        break;
    case key::diameter:
        lengthof(&o, l.d, ru, false);
        put(&o, ", ");
        crests(&o, l.n);
        break;
    case key::wheels: {
        put(&o, labels[static_cast<int>(l.k)]);
        put(&o, " ");
        lengthof(&o, l.d, ru, false);
        char s2[48]; // 48: " = none of ", two counts and " of "
        if (l.n)
            std::snprintf(s2, sizeof s2, " = %" PRId64 " of %" PRId64, l.n, l.of);
        else
            std::snprintf(s2, sizeof s2, " = none of %" PRId64, l.of);
        put(&o, s2);
        break;
    }
    case key::wheel:
    case key::nearest_wheel:
        if (l.k == key::nearest_wheel)
            lead(&o, l.k);
        wheelname(&o, *l.w);
        put(&o, l.k == key::wheel ? " = " : ": ");
        crests(&o, l.n);
        put(&o, ", ");
        fixed(&o, l.q, 2, false);
        put(&o, " of a tooth spacing off");
        break;
    case key::tpi:
    case key::dp:
    case key::metric: {
        // The pitch in each system, and what it is measured along.
        bool metric = l.k == key::metric;
        lead(&o, l.k);
        fixed(&o, l.value, metric ? 4 : 3, false);
        put(&o, metric ? " mm, normal to the teeth" : l.k == key::dp ? ", round the work" : ", normal to the teeth");
        break;
    }
    case key::nearest:
    case key::next:
    case key::then:
        lead(&o, l.k);
        put(&o, l.w->name);
        put(&o, ", ");
        // A difference that shows as zero is zero, never "-0.00%".
        fixed(&o, std::fabs(l.value) < 0.005 ? 0 : l.value, 2, true);
        put(&o, "%");
        break;
    case key::depth:
        lead(&o, l.k);
        put(&o, "about ");
        lengthof(&o, l.d, ru, false);
        put(&o, ", ");
        fixed(&o, l.value, 0, false);
        put(&o, l.round ? "% of the normal circular pitch" : "% of the circular pitch");
        if (l.v == verdict::male || l.v == verdict::female)
            put(&o, l.v == verdict::male ? " (male diamond)" : " (female diamond)");
        break;
    case key::finished_tolerance:
        if (!l.from) {
            lead(&o, l.k);
            put(&o, "none set: give one with --finish");
            break;
        }
        lead(&o, l.k);
        put(&o, "+");
        fixed(&o, l.d, ru == unit::mm ? 3 : 4, false);
        put(&o, "/-");
        lengthof(&o, l.diff, ru, false);
        put(&o, ", ");
        put(&o, l.from);
        break;
    case key::note: noteof(&o, l, ru); break;
    case key::chart_row:
        if (l.den) {
            fracof(&o, l.num, l.den);
            put(&o, " = ");
        }
        lengthof(&o, l.value, ru, false);
        if (l.v == verdict::as_it_is) {
            put(&o, ": as it is, ");
            crests(&o, l.n);
        } else if (l.n < 1)
            put(&o, ": turn to none (fewer than 1 crest)");
        else {
            put(&o, ": turn to ");
            lengthof(&o, l.d, ru, false);
            put(&o, ", ");
            crests(&o, l.n);
        }
        break;
    case key::finished_only:
        lead(&o, l.k);
        lengthof(&o, l.finished, ru, false);
        put(&o, ", ");
        lengthof(&o, l.diff, ru, true);
        break;
    case key::left_out:
        lead(&o, l.k);
        wheelname(&o, *l.w);
        put(&o, ": --tol is half its tooth spacing or more");
        break;
    }
}

void showtext(const answer& a)
{
    char s[160]; // 160: the longest line is 80 columns; twice that for any figure
    for (std::size_t i = 0; i < a.nlines; ++i) {
        textof(a, a.lines[i], s, sizeof s);
        std::fputs(s, stdout);
        std::putchar('\n');
    }
}

} // namespace planner
