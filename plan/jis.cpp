#include <cstdint>
#include <cstring>

#include "calc/calc.h"
#include "plan/answer.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"

namespace planner {

namespace {

// JIS B 0951's two kinds, by each spelling a drawing uses (the kana and
// kanji in UTF-8), with the pattern and the helix each rolls.
struct spelling {
    char text[12];
    const char* name;
    const char* pattern;
    double helix;
};
constexpr spelling kinds[] = {
    {"\xE5\xB9\xB3\xE7\x9B\xAE", "hirame", "straight", 0},                          // 平目
    {"hirame", "hirame", "straight", 0},
    {"\xE3\x82\xA2\xE3\x83\xA4\xE7\x9B\xAE", "ayame", "diamond, 30 deg", 30},       // アヤ目
    {"\xE3\x81\x82\xE3\x82\x84\xE7\x9B\xAE", "ayame", "diamond, 30 deg", 30},       // あや目
    {"\xE7\xB6\xBE\xE7\x9B\xAE", "ayame", "diamond, 30 deg", 30},                   // 綾目
    {"ayame", "ayame", "diamond, 30 deg", 30},
};

// JIS B 0951's table: each module, and its groove's depth h and root radius
// in its normal section, in mm.
constexpr struct {
    double m, h, radius;
} table[] = {{0.2, 0.132, 0.06}, {0.3, 0.198, 0.09}, {0.5, 0.326, 0.16}};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// s begins with U+3000, the ideographic space, in UTF-8. Byte by byte, not
// strncmp: no symbol more for the loader to bind on every run.
bool ideographic(const char* s)
{
    return static_cast<unsigned char>(s[0]) == 0xE3 && static_cast<unsigned char>(s[1]) == 0x80 &&
           static_cast<unsigned char>(s[2]) == 0x80;
}

// The blanks at *s skipped: spaces, and the ideographic space of Japanese text.
void blanks(const char** s)
{
    for (;;)
        if (**s == ' ')
            ++*s;
        else if (ideographic(*s))
            *s += 3;
        else
            return;
}

// The text at *s begins with word, ASCII letters in any case: *s moved past it.
bool take(const char** s, const char* word)
{
    std::size_t i = 0;
    for (; word[i] && lower((*s)[i]) == word[i]; ++i) {
    }
    if (word[i])
        return false;
    *s += i;
    return true;
}

// The standard's name at *s, "JIS B 0951" with or without its blanks, and
// its year after a '-' or ':'.
bool standard(const char** s)
{
    const char* c = *s;
    if (!take(&c, "jis"))
        return false;
    blanks(&c);
    if (!take(&c, "b"))
        return false;
    blanks(&c);
    if (!take(&c, "0951"))
        return false;
    if (const char* year = c + 1; (*c == '-' || *c == ':') && take(&year, "1962"))
        c = year;
    *s = c;
    return true;
}

} // namespace

bool jisof(refusal* r, const word& w, jis* j)
{
    // 1. The standard's name, before or after; the kind, then "m" and the module.
    const char* s = w.text;
    blanks(&s);
    bool titled = standard(&s);
    blanks(&s);
    const spelling* k = nullptr;
    for (const spelling& x : kinds)
        if (!k && take(&s, x.text))
            k = &x;
    if (!k)
        return fail(r, err::notjis, w.name, w.text);
    blanks(&s);
    if (take(&s, "m"))
        blanks(&s);

    // 2. The module: digits with at most one point, 6 digits at most, so that
    //    neither count overflows; rounded once.
    std::int64_t n = 0, scale = 1;
    int digits = 0, dec = 0;
    bool point = false;
    for (; digit(*s) || (!point && *s == '.' && digits && digit(s[1])); ++s) {
        if (*s == '.') {
            point = true;
            continue;
        }
        if (++digits > 6)
            return fail(r, err::notjis, w.name, w.text);
        n = n * 10 + (*s - '0');
        if (point)
            scale *= 10, ++dec;
    }
    blanks(&s);
    if (!titled && standard(&s))
        blanks(&s);
    if (!digits || *s || n == 0)
        return fail(r, err::notjis, w.name, w.text);
    const auto whole = static_cast<double>(n), den = static_cast<double>(scale);
    *j = {k->name, k->pattern, k->helix, rule(whole, 1, den, 1), whole, den, dec < 1 ? 1 : dec};
    return true;
}

bool moduleof(refusal* r, const args& a, jis* j)
{
    if (a.jis.text)
        return jisof(r, a.jis, j);
    // A module is millimetres by its definition: a bare number is, and an inch is refused.
    unit u;
    double m;
    if (!len(r, a.module, unit::mm, unit::mm, &m, &u))
        return false;
    if (u != unit::mm)
        return fail(r, err::modulemm, a.module.name, a.module.text);
    // As written, when it is digits and a point (up to 15 digits, exact in
    // a double); else as read, over 1. Its decimals as written.
    *j = {nullptr, nullptr, 0, m, m, 1, 1};
    const char* t = a.module.text;
    double written = 0, den = 1;
    int digits = 0, dec = -1;
    for (std::size_t i = 0; i < a.module.l[0].n; ++i)
        if (digit(t[i]) && digits < 15)
            written = written * 10 + (t[i] - '0'), ++digits, den *= dec >= 0 ? 10 : 1, dec += dec >= 0;
        else if (t[i] == '.' && dec < 0)
            dec = 0;
        else
            return true;
    if (written > 0)
        j->num = written, j->den = den, j->dec = dec < 1 ? 1 : dec;
    return true;
}

bool jisdepth(double m, double* h, double* radius)
{
    for (const auto& row : table)
        if (row.m == m) {
            *h = row.h, *radius = row.radius;
            return true;
        }
    return false;
}

// JIS B 0951 = ayame m 0.3 (diamond, 30 deg): D = n*m / cos 30 deg = n * 0.3464 mm
// JIS B 0951 = m 0.4: D = n*m = n * 0.4000 mm            (--module, its helix or swivel its own)
// Note = m 0.4 is none of JIS B 0951's three modules
void jislines(const args& a, answer* out)
{
    double c = 1;
    refusal r;
    jis j{};
    if ((!a.jis.text && !a.module.text) || !moduleof(&r, a, &j))
        return;
    const double m = j.m, helix = j.helix;
    // The cosine the pitch round the work was divided by: --jis's helix, or --module's helix or swivel.
    const char* formula = "n*m";
    if (helix != 0)
        c = calc::cosdeg(helix), formula = "n*m / cos 30 deg";
    else if (const word& angled = a.helix.text ? a.helix : a.swivel; angled.text) {
        if (!angle(&r, angled, &c))
            return;
        formula = c == 1 ? "n*m" : c == calc::cosdeg(30) ? "n*m / cos 30 deg" : a.helix.text ? "n*m / cos helix" : "n*m / cos swivel";
    }
    line& l = add(out, key::jis);
    if (a.jis.text)
        l.set<fid::form>(j.name);
    const int dec = j.dec;
    l.set<fid::module>(m, dec);
    if (a.jis.text)
        l.set<fid::pattern>(j.pattern);
    l.set<fid::formula>(formula).set<fid::per_crest>(rule(j.num, 1, j.den, c));
    double h, radius;
    if (!jisdepth(m, &h, &radius))
        add(out, key::off_module).set<fid::module>(m, dec);
}

namespace {

// The module behind the pitch in use, for diamof().
struct {
    double p, num, den, c;
} by{};

} // namespace

void modulepitch(double p, double num, double den, double c) { by = {p, num, den, c}; }

double moddiam(std::int64_t k, double p, bool* done)
{
    *done = by.num > 0 && p == by.p;
    return *done ? rule(static_cast<double>(k), by.num, by.den, by.c) : 0;
}

} // namespace planner
