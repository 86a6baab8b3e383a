#include <cstring>
#include <initializer_list>

#include "calc/calc.h"
#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/show.h"
#include "plan/wheel.h"

namespace planner {

namespace {

// DIN 82's knurls: each form, what it rolls, its helix and diamond, and the
// blank the standard gives for the 90 degree profile, d1 - factor*t; the
// DIN 403 wheel that rolls it, the pair that rolls it together instead (RGE's
// left- and right-hand wheels), and the forms a warning names, which share
// their teeth.
struct knurlform {
    double helix;
    double factor;
    char form[4];
    char pattern[32];
    char formula[12];
    char diamond;
    char wheel[3];
    char pair[10];
    char named[9];
};
constexpr knurlform knurls[] = {
    {0, 0.5, "RAA", "grooves parallel to axis", "d1 - 0.5*t", 0, "AA", "", "AA"},
    {30, 0.5, "RBL", "left-hand, 30 deg", "d1 - 0.5*t", 0, "BR", "", "BR"},
    {30, 0.5, "RBR", "right-hand, 30 deg", "d1 - 0.5*t", 0, "BL", "", "BL"},
    {30, 0.67, "RGE", "diamond, points raised", "d1 - 0.67*t", 'm', "GV", "BL and BR", "GV/BL/BR"},
    {30, 0.33, "RGV", "diamond, points indented", "d1 - 0.33*t", 'f', "GE", "", "GE"},
    {0, 0.67, "RKE", "cross knurl, points raised", "d1 - 0.67*t", 'm', "KV", "", "KV"},
    {0, 0.33, "RKV", "cross knurl, points indented", "d1 - 0.33*t", 'f', "KE", "", "KE"},
};

// DIN 403's wheels, each with the knurl it rolls (a left-hand wheel rolls a
// right-hand knurl, a diamond wheel of raised points one of indented points),
// and whether its teeth are the catalogue's helical rows.
constexpr struct {
    char form[3];
    char knurl[4];
} wheels[] = {{"AA", "RAA"}, {"BL", "RBR"}, {"BR", "RBL"}, {"GE", "RGV"}, {"GV", "RGE"}, {"KE", "RKV"}, {"KV", "RKE"}};

// DIN 82's series of pitches, in mm.
constexpr double series[] = {0.5, 0.6, 0.8, 1.0, 1.2, 1.6};

// Appends text to s (cap bytes) at *n, as far as it fits, after sep when not the first.
void append(char* s, std::size_t cap, std::size_t* n, const char* text, const char* sep = " ")
{
    for (const char* t = *n ? sep : ""; *t && *n + 1 < cap; ++t)
        s[(*n)++] = *t;
    for (; *text && *n + 1 < cap; ++text)
        s[(*n)++] = *text;
    s[*n] = '\0';
}

// A piece of the text: a run of letters, of digits with at most one ',' or
// '.', or a '-'; its place and length.
struct piece {
    const char* s;
    std::size_t n;
    char k; // 'a' letters, '0' digits, '-'
};

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The length of the character of UTF-8 past ASCII at c, which joins a word
// as a letter does ("Rändel" is one word); 0 for none, or for bytes that are no UTF-8.
int utf8(const char* c)
{
    const auto b = [&](int i) { return static_cast<unsigned char>(c[i]); };
    const int n = b(0) >= 0xC2 && b(0) <= 0xDF ? 2 : b(0) >= 0xE0 && b(0) <= 0xEF ? 3 : b(0) >= 0xF0 && b(0) <= 0xF4 ? 4 : 0;
    for (int i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) // a zero ends the text before a continuation would
            return 0;
    // No overlong form, no surrogate, nothing past U+10FFFF.
    if ((n == 3 && ((b(0) == 0xE0 && b(1) < 0xA0) || (b(0) == 0xED && b(1) >= 0xA0))) ||
        (n == 4 && ((b(0) == 0xF0 && b(1) < 0x90) || (b(0) == 0xF4 && b(1) >= 0x90))))
        return 0;
    return n;
}
bool digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The most pieces a callout has: "Rändelrad DIN 403 - BL 20 06 F 08" is 9;
// 12 leaves room, and a text of more is no callout.
constexpr int mostpieces = 12;

// The pieces of text into ps (at most mostpieces), blanks between them
// skipped; how many, or -1 for a character that is none of them, or too many pieces.
int split(const char* text, piece* ps)
{
    int n = 0;
    for (const char* c = text; *c;) {
        if (*c == ' ') {
            ++c;
            continue;
        }
        if (n == mostpieces)
            return -1;
        piece& p = ps[n++];
        p.s = c;
        if (letter(*c) || utf8(c)) {
            p.k = 'a';
            while (letter(*c) || utf8(c))
                c += letter(*c) ? 1 : utf8(c);
        } else if (digit(*c)) {
            p.k = '0';
            bool point = false;
            while (digit(*c) || (!point && (*c == ',' || *c == '.') && digit(c[1])))
                point |= !digit(*c), ++c;
        } else if (*c == '-')
            p.k = '-', ++c;
        else
            return -1;
        p.n = static_cast<std::size_t>(c - p.s);
    }
    return n;
}

// p is the letters of name, in any case.
bool is(const piece& p, const char* name)
{
    std::size_t i = 0;
    for (; i < p.n && name[i] && upper(p.s[i]) == name[i]; ++i) {
    }
    return p.k == 'a' && i == p.n && !name[i];
}

// p is the word a drawing writes before a callout: "Rändel" or "Rändelrad",
// in any case, its "ä" as UTF-8 or written "ae" or "a".
bool raendel(const piece& p)
{
    const char *c = p.s, *end = p.s + p.n;
    // Eats w, in any case, from c when it is there.
    auto eat = [&](const char* w) {
        const char* at = c;
        for (; *w; ++w, ++at)
            if (at == end || upper(*at) != *w)
                return false;
        c = at;
        return true;
    };
    // U+00E4 or U+00C4, as UTF-8.
    auto umlaut = [&] {
        if (end - c < 2 || static_cast<unsigned char>(c[0]) != 0xC3 ||
            (static_cast<unsigned char>(c[1]) != 0xA4 && static_cast<unsigned char>(c[1]) != 0x84))
            return false;
        c += 2;
        return true;
    };
    if (p.k != 'a' || !eat("R") || !(umlaut() || eat("AE") || eat("A")) || !eat("NDEL"))
        return false;
    eat("RAD");
    return c == end;
}

// The number p holds into *v, rounded once, and its decimals into *dec: with
// a ',' or '.' as written; without, as DIN writes a pitch when pitch is set
// ("08" is 0.8, "12" is 1.2, "1" is 1); false for more than 6 digits.
bool value(const piece& p, bool pitch, double* v, int* dec)
{
    std::int64_t n = 0, scale = 1;
    int digits = 0;
    bool point = false;
    *dec = 0;
    for (std::size_t i = 0; i < p.n; ++i) {
        if (!digit(p.s[i])) {
            point = true;
            continue;
        }
        // Past 6 digits it is refused, before n or scale can overflow.
        if (++digits > 6)
            return false;
        n = n * 10 + (p.s[i] - '0');
        if (point)
            scale *= 10, ++*dec;
    }
    if (pitch && !point)
        for (int i = 1; i < digits; ++i)
            scale *= 10, ++*dec;
    *v = rule(static_cast<double>(n), 1, static_cast<double>(scale), 1);
    return true;
}

// The catalogue's row of the DIN 403 wheel of diameter d and pitch t whose teeth are helical or not.
const wheel* rowof(double d, double t, bool helical)
{
    for (std::size_t i = 0; i < ncatalogue; ++i) {
        const wheel& w = catalogue[i];
        if (w.w == way::bydin && w.d == d && w.x == t && (w.helix != 0) == helical)
            return &w;
    }
    return nullptr;
}

// The blank the answer turns to and its tolerance on the diameter, from its
// Turn to line; false when it has none, or one of no diameter.
bool planned(const answer& out, double* b, double* tl)
{
    for (std::size_t i = 0; i < out.nlines; ++i)
        if (const line& l = out.lines[i]; l.k == key::turn_to) {
            const field *x = l.get(fid::diameter), *t = l.get(fid::tolerance);
            if (!x || x->null || !t || t->null)
                return false;
            *b = x->x, *tl = t->x;
            return true;
        }
    return false;
}

// The blank's tolerance as the answer planned with it: a share of a spacing
// as --tol gives it, or the default, else the length on the Turn to line.
tolerance tolnow(const args& a, unit ru, double tl)
{
    tolerance t = deftol(way::bywheel, 0, ru);
    refusal r;
    if (a.tol.text) {
        const unit u = a.tol.l[0].u;
        if (a.tol.e[0] == err::none && (u == unit::pct || u == unit::pitchpct))
            tolof(&r, a.tol, unit::inch, ru, t, &t); // a share has no unit for bare numbers to take
        else
            t = {false, tl, "given", false};
    }
    return t;
}

// The blank b does not track on pitch p within t: the nearest count of p in *f.
bool misses(double b, double p, const tolerance& t, fit* f)
{
    refusal r;
    return fitof(&r, "", "", b, p, f) && !(f->whole || within(t, *f));
}


} // namespace

std::size_t dinforms(bool ofwheels, char* s, std::size_t cap)
{
    std::size_t n = 0;
    s[0] = '\0';
    if (ofwheels)
        for (const auto& f : wheels)
            append(s, cap, &n, f.form);
    else
        for (const auto& f : knurls)
            append(s, cap, &n, f.form);
    return n;
}

std::size_t dinsizes(char* s, std::size_t cap)
{
    // Each diameter once, smallest first, the last after "and".
    double d[mostwheels];
    std::size_t k = 0, n = 0;
    for (std::size_t i = 0; i < ncatalogue; ++i) {
        const wheel& w = catalogue[i];
        std::size_t j = 0;
        while (w.w == way::bydin && j < k && d[j] != w.d)
            ++j;
        if (w.w == way::bydin && j == k) {
            for (; j > 0 && d[j - 1] > w.d; --j)
                d[j] = d[j - 1];
            d[j] = w.d, ++k;
        }
    }
    s[0] = '\0';
    for (std::size_t i = 0; i < k; ++i) {
        char fig[48]; // 48: as fixed() holds
        fixed(fig, sizeof fig, d[i], 0, false, false);
        append(s, cap, &n, fig, i + 1 < k ? ", " : " and ");
    }
    return n;
}

bool dinwheel(const word& w)
{
    // A text read names what it is; one that is not is taken by its first letter, and refused later.
    din d{};
    refusal r;
    if (w.text && dinof(&r, w, &d))
        return d.wheel != nullptr;
    const char* c = w.text;
    for (; c && *c == ' '; ++c) {
    }
    return c && *c && upper(*c) != 'R';
}

bool dinof(refusal* r, const word& w, din* d)
{
    // 1. The pieces, and the words a drawing puts around them: "Rändel" or
    //    "Rändelrad" first, then the standard's own name, "DIN 82" or "DIN
    //    403", before the designation or after it, a '-' or blanks between.
    piece ps[mostpieces];
    int n = split(w.text, ps), b = 0;
    if (n >= 1 && raendel(ps[0]))
        b = 1;
    double standard = -1; // none named
    int dec;
    if (n - b >= 2 && is(ps[b], "DIN") && ps[b + 1].k == '0') {
        if (!value(ps[b + 1], false, &standard, &dec))
            return fail(r, err::notdin, w.name, w.text);
        b += 2;
        b += b < n && ps[b].k == '-';
    } else if (n - b >= 2 && is(ps[n - 2], "DIN") && ps[n - 1].k == '0') {
        if (!value(ps[n - 1], false, &standard, &dec))
            return fail(r, err::notdin, w.name, w.text);
        n -= 2;
        n -= n > b && ps[n - 1].k == '-';
    }
    for (int j = b; j < n; ++j)
        ps[j - b] = ps[j];
    n = n < 0 ? n : n - b;
    if (n < 2 || ps[0].k != 'a')
        return fail(r, err::notdin, w.name, w.text);

    // 2. The form: a knurl's begins with R, a wheel's is its own two letters.
    const bool knurl = upper(ps[0].s[0]) == 'R';
    const knurlform* k = nullptr;
    const char* wheel = nullptr;
    for (const auto& f : knurls)
        k = knurl && is(ps[0], f.form) ? &f : k;
    for (const auto& f : wheels)
        if (!knurl && is(ps[0], f.form))
            wheel = f.form, k = &knurls[0];
    for (const auto& f : wheels)
        for (const auto& g : knurls)
            if (wheel == f.form && std::strcmp(g.form, f.knurl) == 0)
                k = &g;
    if (!k)
        return fail(r, knurl ? err::dinform : err::wheelform, w.name, w.text);
    // A knurl is DIN 82's, a wheel DIN 403's: the other number is a slip worth naming.
    if (standard >= 0 && standard != (knurl ? 82 : 403))
        return fail(r, err::dinstd, w.name, w.text);
    *d = {k->form, k->pattern, k->helix, k->diamond, k->formula, k->factor, 0, 1, false, 90, nullptr, wheel, k->form[1] == 'K'};

    // 3. A knurl's pitch, and a profile of 105 (or 90) degrees after a '-'.
    int i = 1, pdec;
    double v;
    if (knurl) {
        if (ps[1].k != '0' || !value(ps[1], true, &d->t, &dec))
            return fail(r, err::notdin, w.name, w.text);
        if (n == 4 && ps[2].k == '-' && ps[3].k == '0' && value(ps[3], false, &v, &pdec) && (v == 90 || v == 105))
            d->profile = v == 90 ? 90 : 105, i = 4;
        else
            i = 2;
    } else {
        // 4. A wheel's diameter and width, as "20 06" or "2006", a chamfer's F
        //    before the last, and its pitch last.
        int nums[3], nn = 0;
        bool chamfer = false;
        for (int j = 1; j < n; ++j)
            if (ps[j].k == '0' && nn < 3)
                nums[nn++] = j;
            else if (j == n - 2 && !chamfer && is(ps[j], "F"))
                chamfer = true;
            else
                return fail(r, err::notdin, w.name, w.text);
        double dia = 0, width = 0;
        if (nn == 2 && ps[nums[0]].n == 4)
            value({ps[nums[0]].s, 2, '0'}, false, &dia, &dec), value({ps[nums[0]].s + 2, 2, '0'}, false, &width, &dec);
        else if (nn == 3 && value(ps[nums[0]], false, &dia, &dec) && value(ps[nums[1]], false, &width, &dec)) {
        } else
            return fail(r, err::notdin, w.name, w.text);
        if (nums[nn - 1] != n - 1 || !value(ps[n - 1], true, &d->t, &dec) || !(width > 0))
            return fail(r, err::notdin, w.name, w.text);
        d->row = rowof(dia, d->t, k->helix != 0);
        if (!d->row)
            return fail(r, err::dintable, w.name, w.text);
        i = n;
    }
    if (i != n || !(d->t > 0) || d->t > most)
        return fail(r, err::notdin, w.name, w.text);
    d->dec = dec < 1 ? 1 : dec;
    for (double t : series)
        d->series |= d->t == t;
    return true;
}

bool dingrowth(const args& a, unit ru, double* g)
{
    din d{};
    refusal r;
    if (!a.din.text || a.growth.text || !dinof(&r, a.din, &d) || d.wheel || d.profile != 90)
        return false;
    if (g)
        *g = convert(rule(d.factor, d.t, 1, 1), unit::mm, ru);
    return true;
}

namespace {

// A DIN 403 wheel is planned by its rim, pi*d/z: where the blank planned
// misses its nominal pitch, t round the work, the blank for that pitch, and a
// test knurl's advice.
void rimlines(const args& a, const din& d, answer* out)
{
    double b, tl;
    fit f;
    if (!planned(*out, &b, &tl))
        return;
    const double p = rule(convert(d.t, unit::mm, out->ru), 1, 1, calc::cosdeg(d.helix));
    if (!misses(b, p, tolnow(a, out->ru, tl), &f))
        return;
    add(out, key::nominal_off).set<fid::nominal>(d.t, d.dec).set<fid::form>(d.form);
    trackline(out, key::nominal_blank, f.near, p, b);
    add(out, key::settle).set<fid::advice>(true);
}

} // namespace

// DIN 82 = RGE 0.8 mm: diamond, points raised                 (a knurl; ", 105 deg profile" before the ":")
// DIN 403 = BL 20 mm, 68 teeth: rolls RBR 0.8 mm, right-hand, 30 deg   (a wheel)
// Growth = 0.536 mm, DIN 82 for RGE 0.8: d1 - 0.67*t          (growth, when DIN 82 gives it)
// Growth = none built in for RGE 0.8-105: give --growth        (when it gives none)
// Wheel = GV 0.8 mm, DIN 403: 15 mm, 51 teeth; 20 mm, 68 teeth            (a knurl's wheels,
// Or wheels = BL and BR 0.8 mm together: 15 mm, 51 teeth; 20 mm, 68 teeth   and RGE's pair)
// Note = 0.7 mm is not one of DIN 82's six pitches
// Warning = on AA 15/48 (rim 0.9817 mm) the blank does not track      (after a Turn to line,
// For that wheel = 29.688 mm, 95 crests, +0.085 mm                      for each wheel it misses)
// Warning = at 1.0 mm, RAA's nominal pitch, the blank does not track  (a DIN 403 wheel, instead)
// At the nominal pitch = 29.921 mm, 94 crests, -0.079 mm
// Note = a test knurl on the material settles it: give its count with --counted
void dinlines(const args& a, answer* out, bool growth, bool nogrowth)
{
    jislines(a, out); // a module's lines stand where a DIN text's would
    din d{};
    refusal r;
    if (!a.din.text || !dinof(&r, a.din, &d))
        return;
    if (d.wheel)
        add(out, key::din403)
            .set<fid::wheel_form>(d.wheel)
            .set<fid::wheel_mm>(d.row->d, 0)
            .set<fid::teeth>(static_cast<std::int64_t>(d.row->z))
            .set<fid::form>(d.form)
            .set<fid::nominal>(d.t, d.dec)
            .set<fid::pattern>(d.pattern);
    else {
        line& l = add(out, key::din82).set<fid::form>(d.form).set<fid::nominal>(d.t, d.dec);
        if (d.profile != 90)
            l.set<fid::profile>(d.profile);
        l.set<fid::pattern>(d.pattern);
    }
    double g;
    if (growth && dingrowth(a, out->ru, &g))
        add(out, key::din_growth)
            .set<fid::growth>(g)
            .set<fid::form>(d.form)
            .set<fid::nominal>(d.t, d.dec)
            .set<fid::formula>(d.formula);
    if (nogrowth && !d.wheel && d.profile != 90)
        add(out, key::no_growth).set<fid::form>(d.form).set<fid::nominal>(d.t, d.dec).set<fid::profile>(d.profile);
    if (d.wheel) {
        rimlines(a, d, out);
        if (!d.series)
            add(out, key::off_series).set<fid::nominal>(d.t, d.dec);
        return;
    }

    // The DIN 403 wheels that roll the knurl, by their table's teeth at 15 and 20 mm.
    const knurlform* k = nullptr;
    for (const auto& f : knurls)
        k = f.form == d.form ? &f : k;
    const wheel* rows[] = {rowof(15, d.t, d.helix != 0), rowof(20, d.t, d.helix != 0)};
    for (key kk : {key::din_wheel, key::din_pair}) {
        const char* forms = kk == key::din_wheel ? k->wheel : k->pair;
        if (!*forms)
            continue;
        line& l = add(out, kk).set<fid::wheel_form>(forms).set<fid::nominal>(d.t, d.dec);
        if (rows[0] && rows[1])
            l.set<fid::wheel_mm>(rows[0]->d, 0)
                .set<fid::teeth>(static_cast<std::int64_t>(rows[0]->z))
                .set<fid::wheel_mm2>(rows[1]->d, 0)
                .set<fid::teeth2>(static_cast<std::int64_t>(rows[1]->z));
        else
            l.null(fid::wheel_mm).null(fid::teeth).null(fid::wheel_mm2).null(fid::teeth2);
    }
    if (!d.series)
        add(out, key::off_series).set<fid::nominal>(d.t, d.dec);

    // Each wheel rolls pi*d/z round its rim, not quite the nominal pitch: where
    // the blank planned misses it, the blank for that wheel, and a test knurl's advice.
    double b, tl;
    if (!planned(*out, &b, &tl))
        return;
    const tolerance t = tolnow(a, out->ru, tl);
    bool warned = false;
    for (const wheel* w : rows) {
        fit f;
        const double p = w ? pitchof(*w, out->ru) : 0;
        if (!w || !misses(b, p, t, &f))
            continue;
        add(out, key::rim_off)
            .set<fid::wheel_form>(k->named)
            .set<fid::wheel_mm>(w->d, 0)
            .set<fid::teeth>(static_cast<std::int64_t>(w->z))
            .set<fid::metric>(pitchof(*w, unit::mm));
        trackline(out, key::rim_blank, f.near, p, b);
        warned = true;
    }
    if (warned)
        add(out, key::settle).set<fid::advice>(true);
}

} // namespace planner
