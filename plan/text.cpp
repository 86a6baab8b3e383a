#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "plan/answer.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/refusal.h"
#include "plan/shelf.h"
#include "plan/show.h"
#include "plan/wheel.h"
#include "tio/tio.h"

namespace planner {

namespace {

// Appends text (n characters) to s (cap bytes) at *at, as far as it fits.
void add(char* s, std::size_t cap, std::size_t* at, const char* text, std::size_t n)
{
    if (n > cap - 1 - *at)
        n = cap - 1 - *at;
    std::memcpy(s + *at, text, n);
    *at += n;
    s[*at] = '\0';
}
void add(char* s, std::size_t cap, std::size_t* at, const char* text) { add(s, cap, at, text, std::strlen(text)); }

// text into s at *at, as far as most bytes, cut before a byte that
// continues a UTF-8 letter, then "..."; a control byte, or one that is not
// UTF-8, as "?", so that no saved name can drive the terminal and the text
// is the JSON's.
void clipped(char* s, std::size_t cap, std::size_t* at, const char* text, std::size_t most)
{
    std::size_t k = std::strlen(text), upto = k;
    if (k > most)
        for (upto = most; upto > 0 && (static_cast<unsigned char>(text[upto]) & 0xC0) == 0x80; --upto) {
        }
    for (std::size_t i = 0; i < upto;) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t seq = c < 0x20 || c == 0x7F ? 0 : seqof(text + i, upto - i);
        if (!seq)
            add(s, cap, at, "?"), ++i;
        else
            add(s, cap, at, text + i, seq), i += seq;
    }
    if (upto < k)
        add(s, cap, at, "...");
}

// A number's text with commas between the groups of three integer digits,
// after its sign, into s at *at: "-45070.3414" as "-45,070.3414".
void grouped(char* s, std::size_t cap, std::size_t* at, const char* num)
{
    std::size_t i = *num == '-' || *num == '+';
    std::size_t k = std::strspn(num + i, "0123456789");
    add(s, cap, at, num, i);
    for (std::size_t j = 0; j < k && *at + 2 < cap; ++j) {
        s[(*at)++] = num[i + j];
        if (k - 1 - j > 0 && (k - 1 - j) % 3 == 0)
            s[(*at)++] = ',';
    }
    add(s, cap, at, num + i + k);
}

// A tenth to the power of each number of decimals a figure is shown with.
constexpr double tenths[] = {1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10};

// The decimals, from dec up to 10, that show v as other than zero: a
// tolerance, a distance or a difference that is not zero never shows as
// zero. Under 1e-10, which 10 decimals cannot show, it is dec.
int shows(double v, int dec)
{
    double a = std::fabs(v);
    return a >= 1e-10 && a < tenths[dec] ? decimals(a, 0, dec) : dec;
}

// v as zero where dec decimals show it as zero, so that it is never "-0.0000".
double zeroed(double v, int dec) { return std::fabs(v) < tenths[dec] / 2 ? 0 : v; }

// A length in unit ru with dec decimals (-1: 4 in inches, 3 in mm, or the
// more that show it is not zero), and its unit when named.
std::size_t lengthof(char* s, std::size_t cap, double v, unit ru, int dec, bool sign, bool named)
{
    if (dec < 0)
        dec = shows(v, ru == unit::mm ? 3 : 4);
    std::size_t n = fixed(s, cap, sign ? zeroed(v, dec) : v, dec, sign, true);
    if (named)
        add(s, cap, &n, ru == unit::mm ? " mm" : " in");
    return n;
}

// A count, grouped: "10,000".
std::size_t countof(char* s, std::size_t cap, std::int64_t k, bool group)
{
    char d[24]; // 24: any 64-bit count
    std::snprintf(d, sizeof d, "%" PRId64, k);
    std::size_t n = 0;
    if (group)
        grouped(s, cap, &n, d);
    else
        add(s, cap, &n, d);
    return n;
}

} // namespace

bool quick(char* s, double v, int dec, bool sign)
{
    // Where long double is the x87's 64-bit format, v times 10^dec for dec
    // up to 4 is exact in it (53 bits and at most 10 for 5^4), so the
    // rounding, half to even as the formatter does, is decided exactly, in
    // hardware. Elsewhere a long double in software would cost more than it
    // saves, and the formatter does it.
#if LDBL_MANT_DIG == 64
    static constexpr std::uint64_t tens[] = {1, 10, 100, 1000, 10000};
    if (dec < 0 || dec > 4 || !(std::fabs(v) < 1e12))
        return false;
    long double x = std::fabs(static_cast<long double>(v)) * tens[dec];
    auto n = static_cast<std::uint64_t>(x);
    long double f = x - static_cast<long double>(n);
    if (f > 0.5L || (f == 0.5L && (n & 1)))
        ++n;
    char d[24]; // 24: the digits of any 64-bit count, backwards
    int k = 0;
    std::uint64_t ip = n / tens[dec], fp = n % tens[dec];
    for (int i = 0; i < dec; ++i, fp /= 10)
        d[k++] = static_cast<char>('0' + fp % 10);
    if (dec)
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
    (void)s, (void)v, (void)dec, (void)sign;
    return false;
#endif
}

std::size_t fixed(char* s, std::size_t cap, double v, int dec, bool sign, bool group)
{
    char d[48] = {}; // 48: every figure shown is at most 1e12 in size, 10 decimals
    if (quick(d, v, dec, sign))
        ;
    else if (sign)
        std::snprintf(d, sizeof d, "%+.*f", dec, v);
    else
        std::snprintf(d, sizeof d, "%.*f", dec, v);
    std::size_t n = 0;
    s[0] = '\0';
    if (group)
        grouped(s, cap, &n, d);
    else
        add(s, cap, &n, d);
    return n;
}

int decimals(double a, double b, int prec)
{
    char x[48], y[48]; // 48: any figure up to 1e12 with 10 decimals
    for (; prec < 10; ++prec) {
        fixed(x, sizeof x, a, prec, false, false);
        fixed(y, sizeof y, b, prec, false, false);
        if (std::strcmp(x, y) != 0)
            break;
    }
    return prec;
}

std::size_t wordsof(const saved& s, char* out, std::size_t cap)
{
    // A word of letters, digits and the marks a shell leaves alone as it is;
    // any other in single quotes, a quote in it as '\''.
    std::size_t n = 0;
    auto put = [&](char c) {
        if (n + 1 < cap)
            out[n++] = c;
    };
    for (std::size_t i = 0; i < s.nwords && i < mostwords; ++i) {
        const char* w = s.words[i];
        if (i)
            put(' ');
        bool plain = *w != '\0';
        for (const char* c = w; *c; ++c)
            plain = plain && ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                              std::strchr("-_./:@%+=,", *c));
        if (plain) {
            for (const char* c = w; *c; ++c)
                put(*c);
            continue;
        }
        put('\'');
        for (const char* c = w; *c; ++c)
            if (*c == '\'')
                put('\''), put('\\'), put('\''), put('\'');
            else
                put(*c);
        put('\'');
    }
    out[n < cap ? n : cap - 1] = '\0';
    return n;
}

std::size_t figure(const field& x, unit ru, char* s, std::size_t cap)
{
    std::size_t n = 0;
    s[0] = '\0';
    switch (howof(x.f)) {
    case form::length: return lengthof(s, cap, x.x, ru, x.dec, false, true);
    case form::signed_length: return lengthof(s, cap, x.x, ru, x.dec, true, true);
    case form::bare_length: return lengthof(s, cap, x.x, ru, x.dec, false, false);
    case form::metric: return lengthof(s, cap, x.x, unit::mm, x.dec >= 0 ? x.dec : 4, false, true);
    case form::crests:
        n = countof(s, cap, x.n, true);
        add(s, cap, &n, x.n == 1 ? " crest" : " crests");
        return n;
    case form::count: return countof(s, cap, x.n, false);
    case form::tally:
        if (x.n == 0) {
            add(s, cap, &n, "none");
            return n;
        }
        return countof(s, cap, x.n, false);
    case form::number2: return fixed(s, cap, x.x, x.dec >= 0 ? x.dec : shows(x.x, 2), false, true);
    case form::number3: return fixed(s, cap, x.x, x.dec >= 0 ? x.dec : 3, false, true);
    case form::percent:
        // The fewest decimals that read back within 1e-9.
        n = fixed(s, cap, x.x, x.dec >= 0 ? x.dec : tio::ndec(&x.x, "lf"), false, true);
        break;
    case form::percent0: n = fixed(s, cap, x.x, 0, false, true); break;
    case form::percent2: n = fixed(s, cap, x.x, shows(x.x, 2), false, true); break;
    case form::signed_percent: {
        int dec = shows(x.x, 2);
        n = fixed(s, cap, zeroed(x.x, dec), dec, true, true);
        break;
    }
    case form::degrees:
        n = fixed(s, cap, x.x, 2, false, true);
        add(s, cap, &n, " deg");
        return n;
    case form::verdict: add(s, cap, &n, nameof(x.v).words); return n;
    case form::wheel:
        add(s, cap, &n, x.w->name);
        if (x.w->w == way::bydin) // its name says its forms
            return n;
        if (x.w->helix == 0) {
            add(s, cap, &n, " straight");
            return n;
        }
        add(s, cap, &n, " diagonal ");
        n += fixed(s + n, cap - n, x.w->helix, 0, false, false);
        add(s, cap, &n, " deg");
        return n;
    case form::wheel_name: add(s, cap, &n, x.w->name); return n;
    case form::wheel_pair:
        add(s, cap, &n, x.two.a->name);
        add(s, cap, &n, " and ");
        add(s, cap, &n, x.two.b->name);
        return n;
    case form::fraction: {
        // "1-1/4", "17/64", "1": a size's whole number and fraction.
        const std::int64_t top = x.q.num, bottom = x.q.den;
        n = countof(s, cap, top % bottom == 0 ? top / bottom : top > bottom ? top / bottom : top, false);
        if (top % bottom == 0)
            return n;
        if (top > bottom) {
            add(s, cap, &n, "-");
            n += countof(s + n, cap - n, top % bottom, false);
        }
        add(s, cap, &n, "/");
        n += countof(s + n, cap - n, bottom, false);
        return n;
    }
    case form::words: add(s, cap, &n, x.s); return n;
    case form::suggestion:
        add(s, cap, &n, x.t.s, x.t.n);
        add(s, cap, &n, x.t.u);
        return n;
    case form::flag: return 0;
    case form::plain: return fixed(s, cap, x.x, x.dec >= 0 ? x.dec : tio::ndec(&x.x, "lf"), false, true);
    case form::name: clipped(s, cap, &n, x.s, mostname); return n;
    case form::argv: {
        char w[256] = {}; // 256: past mostshown, so that a cut shows as one
        wordsof(*x.sv, w, sizeof w);
        clipped(s, cap, &n, w, mostshown);
        return n;
    }
    case form::path: clipped(s, cap, &n, x.s, 52); return n;
    }
    add(s, cap, &n, "%");
    return n;
}

std::size_t markof(const refusal& r, char mark, char* s, std::size_t cap)
{
    std::size_t n = 0;
    s[0] = '\0';
    switch (mark) {
    case '#': return countof(s, cap, r.n, false);
    case '~':
        // Whole figures while short: 10000004, not 1e+07.
        if (r.q < 1e12)
            return fixed(s, cap, r.q, 0, false, false);
        std::snprintf(s, cap, "%.3g", r.q);
        return std::strlen(s);
    case '&':
        n = fixed(s, cap, r.len, r.u == unit::mm ? 3 : 4, false, false);
        add(s, cap, &n, r.u == unit::mm ? " mm" : " in");
        return n;
    case '@': add(s, cap, &n, r.with ? r.with : ""); return n;
    default: return 0;
    }
}

void showtext(const answer& a)
{
    char s[160]; // 160: the longest line is 80 columns; twice that for any figure
    for (std::size_t i = 0; i < a.nlines; ++i) {
        showline(a, a.lines[i], s, sizeof s, false);
        std::fputs(s, stdout);
        std::putchar('\n');
    }
}

} // namespace planner
