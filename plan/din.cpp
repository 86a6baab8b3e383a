#include <cstring>

#include "plan/planx.h"

namespace planner {

namespace {

// DIN 82's knurls: each form, what it rolls, its helix and diamond, and the
// blank the standard gives for the 90 degree profile, d1 - factor*t.
struct knurlform {
    double helix;
    double factor;
    char form[4];
    char pattern[28];
    char formula[12];
    char diamond;
};
constexpr knurlform knurls[] = {
    {0, 0.5, "RAA", "grooves parallel to axis", "d1 - 0.5*t", 0},
    {30, 0.5, "RBL", "left-hand, 30 deg", "d1 - 0.5*t", 0},
    {30, 0.5, "RBR", "right-hand, 30 deg", "d1 - 0.5*t", 0},
    {30, 0.67, "RGE", "diamond, points raised", "d1 - 0.67*t", 'm'},
    {30, 0.33, "RGV", "diamond, points indented", "d1 - 0.33*t", 'f'},
    {0, 0.67, "RKE", "cross, points raised", "d1 - 0.67*t", 'm'},
    {0, 0.33, "RKV", "cross, points indented", "d1 - 0.33*t", 'f'},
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

// A piece of the text: a run of letters, of digits with at most one ',' or
// '.', or a '-'; its place and length.
struct piece {
    const char* s;
    std::size_t n;
    char k; // 'a' letters, '0' digits, '-'
};

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The pieces of text into ps (at most 8), blanks between them skipped; how
// many, or -1 for a character that is none of them, or too many pieces.
int split(const char* text, piece* ps)
{
    int n = 0;
    for (const char* c = text; *c;) {
        if (*c == ' ') {
            ++c;
            continue;
        }
        if (n == 8)
            return -1;
        piece& p = ps[n++];
        p.s = c;
        if (letter(*c)) {
            p.k = 'a';
            while (letter(*c))
                ++c;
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
        if (w.w == bydin && w.d == d && w.x == t && (w.helix != 0) == helical)
            return &w;
    }
    return nullptr;
}

} // namespace

bool dinwheel(const word& w)
{
    const char* c = w.text;
    for (; c && *c == ' '; ++c) {
    }
    return c && *c && upper(*c) != 'R';
}

bool dinof(refusal* r, const word& w, din* d)
{
    // 1. The pieces; a drawing's "DIN 82" or "DIN 403" after them is the standard's own name.
    piece ps[8];
    int n = split(w.text, ps);
    if (n >= 2 && is(ps[n - 2], "DIN") && ps[n - 1].k == '0')
        n -= 2;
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
    *d = {k->form, k->pattern, k->helix, k->diamond, k->formula, k->factor, 0, 1, false, 90, nullptr, wheel};

    // 3. A knurl's pitch, and a profile of 105 (or 90) degrees after a '-'.
    int i = 1, dec;
    double v;
    if (knurl) {
        if (ps[1].k != '0' || !value(ps[1], true, &d->t, &dec))
            return fail(r, err::notdin, w.name, w.text);
        if (n == 4 && ps[2].k == '-' && ps[3].k == '0' && value(ps[3], false, &v, &dec) && (v == 90 || v == 105))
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

// DIN 82 = RGE 0.8 mm: diamond, points raised                 (a knurl; ", 105 deg profile" before the ":")
// DIN 403 = BL wheel, 20 mm, 68 teeth: rolls RBR 0.8 mm, right-hand, 30 deg   (a wheel)
// Growth = 0.536 mm, DIN 82 for RGE 0.8: d1 - 0.67*t          (growth, when DIN 82 gives it)
// Growth = none built in for RGE 0.8-105: give --growth        (when it gives none)
// Note = 0.7 mm is not one of DIN 82's six pitches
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
    if (!d.series)
        add(out, key::off_series).set<fid::nominal>(d.t, d.dec);
}

} // namespace planner
