#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/shelf.h"
#include "plan/wheel.h"

namespace planner {

shelf& theshelf()
{
    // 2 MiB and the wheels, in the program's zeroed data: a run that never
    // uses the file never touches a page of it.
    static shelf sh; // cppcheck-suppress unassignedVariable
    return sh;
}

bool filefault(refusal* r, const shelf& sh, err code, std::size_t at, const char* wheel, const char* with)
{
    fail(r, code, nullptr);
    r->file = sh.path, r->wheel = wheel, r->with = with;
    if (at != ~std::size_t{0}) {
        // Lines from 1, columns from 1 in characters: a byte that continues a UTF-8 letter counts none.
        r->line = 1, r->col = 1;
        for (std::size_t i = 0; i < at && i < sh.size; ++i)
            if (sh.text[i] == '\n')
                ++r->line, r->col = 1;
            else if ((static_cast<unsigned char>(sh.text[i]) & 0xC0) != 0x80)
                ++r->col;
    }
    return false;
}

namespace {

// Why the system would not open or read a file, in knurl's own words, the same under any locale.
const char* reason(int e)
{
    switch (e) {
    case EACCES: return "permission denied";
    case EISDIR: return "it is a folder";
    case ELOOP: return "too many links";
    case ENOTDIR: return "a part of its path is no folder";
    case ENAMETOOLONG: return "its path is too long";
    case ENOSPC: return "the disk is full";
    case EROFS: return "the disk is read-only";
    default: return "the system refused";
    }
}

// A JSON text being read: where it stands, what went wrong and where, and
// the pool the strings it keeps are decoded into.
struct reader {
    shelf* sh;
    std::size_t i;
    const char* fault; // null while all is well
    std::size_t at;
    std::size_t used; // of the pool
    int depth;
};

// Nesting beyond this is no file of wheels: each level costs the reader a frame.
constexpr int deepest = 64;

bool bad(reader* p, const char* why, std::size_t at)
{
    if (!p->fault)
        p->fault = why, p->at = at;
    return false;
}

char peek(const reader& p) { return p.i < p.sh->size ? p.sh->text[p.i] : '\0'; }

void blanks(reader* p)
{
    for (char c; p->i < p->sh->size && ((c = p->sh->text[p->i]) == ' ' || c == '\t' || c == '\n' || c == '\r');)
        ++p->i;
}

bool expect(reader* p, char c, const char* why)
{
    blanks(p);
    if (peek(*p) != c || p->i >= p->sh->size)
        return bad(p, why, p->i);
    ++p->i;
    return true;
}

int hexof(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Four hex digits at text[i], or -1.
long hex4(const reader& p, std::size_t i)
{
    if (i + 4 > p.sh->size)
        return -1;
    long v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        int h = hexof(p.sh->text[i + k]);
        if (h < 0)
            return -1;
        v = v * 16 + h;
    }
    return v;
}

// A string at the reader, decoded into the pool when keep (its start in
// *out, zero-terminated); a lone surrogate as U+FFFD, as JavaScript would write it.
bool string(reader* p, bool keep, const char** out)
{
    blanks(p);
    if (peek(*p) != '"' || p->i >= p->sh->size)
        return bad(p, "expected a string", p->i);
    ++p->i;
    char* pool = p->sh->pool;
    const std::size_t start = p->used;
    auto put = [&](unsigned long cp) {
        // Decoded text is never longer than its JSON, so the pool, as large as the file, holds it.
        if (!keep)
            return;
        unsigned char b[4];
        int n;
        if (cp < 0x80)
            b[0] = static_cast<unsigned char>(cp), n = 1;
        else if (cp < 0x800)
            b[0] = static_cast<unsigned char>(0xC0 | cp >> 6), b[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F)), n = 2;
        else if (cp < 0x10000)
            b[0] = static_cast<unsigned char>(0xE0 | cp >> 12), b[1] = static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F)),
            b[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F)), n = 3;
        else
            b[0] = static_cast<unsigned char>(0xF0 | cp >> 18), b[1] = static_cast<unsigned char>(0x80 | (cp >> 12 & 0x3F)),
            b[2] = static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F)), b[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F)), n = 4;
        for (int k = 0; k < n && p->used < mostbytes; ++k)
            pool[p->used++] = static_cast<char>(b[k]);
    };
    for (;;) {
        if (p->i >= p->sh->size)
            return bad(p, "the file ends in a string", p->i);
        const auto c = static_cast<unsigned char>(p->sh->text[p->i]);
        if (c == '"') {
            ++p->i;
            break;
        }
        if (c < 0x20)
            return bad(p, "a control character", p->i);
        if (c != '\\') {
            if (keep && p->used < mostbytes)
                pool[p->used++] = static_cast<char>(c);
            ++p->i;
            continue;
        }
        const std::size_t at = p->i;
        const char e = p->i + 1 < p->sh->size ? p->sh->text[p->i + 1] : '\0';
        p->i += 2;
        switch (e) {
        case '"': put('"'); break;
        case '\\': put('\\'); break;
        case '/': put('/'); break;
        case 'b': put('\b'); break;
        case 'f': put('\f'); break;
        case 'n': put('\n'); break;
        case 'r': put('\r'); break;
        case 't': put('\t'); break;
        case 'u': {
            long u = hex4(*p, p->i);
            if (u < 0)
                return bad(p, "a \\u escape without four hex digits", at);
            p->i += 4;
            if (u >= 0xD800 && u < 0xDC00 && p->i + 1 < p->sh->size && p->sh->text[p->i] == '\\' &&
                p->sh->text[p->i + 1] == 'u') {
                long lo = hex4(*p, p->i + 2);
                if (lo >= 0xDC00 && lo < 0xE000) {
                    p->i += 6;
                    put(0x10000 + ((static_cast<unsigned long>(u) - 0xD800) << 10) + (static_cast<unsigned long>(lo) - 0xDC00));
                    break;
                }
            }
            put(u >= 0xD800 && u < 0xE000 ? 0xFFFD : static_cast<unsigned long>(u));
            break;
        }
        default: return bad(p, "an escape JSON does not have", at);
        }
    }
    if (keep) {
        if (p->used >= mostbytes)
            return bad(p, "more text than the file", p->i);
        pool[p->used++] = '\0';
        *out = pool + start;
    }
    return true;
}

// A number's text at the reader, in JSON's grammar; *one when it is 1, *later when above it.
bool number(reader* p, bool* one, bool* later)
{
    const char* t = p->sh->text;
    const std::size_t n = p->sh->size, at = p->i;
    std::size_t i = p->i;
    auto digits = [&] {
        std::size_t s = i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - s;
    };
    bool neg = i < n && t[i] == '-';
    i += neg;
    const std::size_t ip = i, nd = digits();
    if (nd == 0 || (nd > 1 && t[ip] == '0'))
        return bad(p, "expected a value", at);
    bool frac0 = true;
    if (i < n && t[i] == '.') {
        ++i;
        const std::size_t fp = i;
        if (!digits())
            return bad(p, "a number without digits after its point", at);
        for (std::size_t k = fp; k < i; ++k)
            frac0 &= t[k] == '0';
    }
    bool exp = false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return bad(p, "a number without digits in its exponent", at);
        exp = true;
    }
    p->i = i;
    // The version is a whole number; one written with an exponent is no version knurl writes.
    const bool whole1 = !neg && !exp && frac0 && nd == 1 && t[ip] == '1';
    *one = whole1;
    *later = !neg && !exp && !whole1 && (nd > 1 || t[ip] > '1' || (t[ip] == '1' && !frac0));
    return true;
}

bool value(reader* p);

// An array or an object at the reader, skipped.
bool nested(reader* p, char open)
{
    if (++p->depth > deepest)
        return bad(p, "nested too deep", p->i);
    ++p->i;
    const char close = open == '[' ? ']' : '}';
    blanks(p);
    if (peek(*p) == close && p->i < p->sh->size) {
        ++p->i, --p->depth;
        return true;
    }
    for (;;) {
        if (open == '{') {
            const char* k;
            if (!string(p, false, &k) || !expect(p, ':', "expected ':'"))
                return false;
        }
        if (!value(p))
            return false;
        blanks(p);
        if (peek(*p) == ',' && p->i < p->sh->size) {
            ++p->i;
            continue;
        }
        if (!expect(p, close, open == '[' ? "expected ',' or ']'" : "expected ',' or '}'"))
            return false;
        --p->depth;
        return true;
    }
}

// Any value at the reader, skipped.
bool value(reader* p)
{
    blanks(p);
    const char c = peek(*p);
    const char* t = p->sh->text + p->i;
    const std::size_t left = p->sh->size - p->i;
    if (p->i >= p->sh->size)
        return bad(p, "the file ends where a value should be", p->i);
    if (c == '"') {
        const char* s;
        return string(p, false, &s);
    }
    if (c == '[' || c == '{')
        return nested(p, c);
    for (const char* word : {"true", "false", "null"}) {
        std::size_t k = std::strlen(word);
        std::size_t same = 0;
        while (same < k && same < left && t[same] == word[same])
            ++same;
        if (same == k) {
            p->i += k;
            return true;
        }
    }
    bool one, later;
    return number(p, &one, &later);
}

// A decoded key is the one given; its text is taken back from the pool.
bool keyis(reader* p, const char* k, std::size_t mark, const char* want)
{
    bool same = std::strcmp(k, want) == 0;
    p->used = mark;
    return same;
}

// One wheel's object at the reader into w; its faults named by the place it starts.
bool wheelobj(reader* p, saved* w)
{
    blanks(p);
    *w = {};
    w->at = p->i;
    if (peek(*p) != '{' || p->i >= p->sh->size)
        return bad(p, "a wheel not an object", p->i);
    ++p->i, ++p->depth;
    blanks(p);
    bool empty = peek(*p) == '}';
    if (empty)
        ++p->i;
    while (!empty) {
        const char* k;
        const std::size_t mark = p->used;
        if (!string(p, true, &k) || !expect(p, ':', "expected ':'"))
            return false;
        const bool isname = keyis(p, k, mark, "name"), iswords = !isname && keyis(p, k, mark, "words");
        blanks(p);
        if (isname && peek(*p) == '"') {
            w->nat = p->i;
            if (!string(p, true, &w->name))
                return false;
            w->nend = p->i;
        } else if (iswords && peek(*p) == '[') {
            // Each word a string; the words of more than the most are still read, to be refused as such.
            w->wat = p->i++;
            w->nwords = 0;
            blanks(p);
            if (peek(*p) == ']')
                ++p->i;
            else
                for (;;) {
                    blanks(p);
                    if (peek(*p) != '"')
                        return bad(p, "a word that is not a string", p->i);
                    const char* s;
                    if (!string(p, w->nwords < mostwords, &s))
                        return false;
                    if (w->nwords < mostwords)
                        w->words[w->nwords] = s;
                    ++w->nwords;
                    blanks(p);
                    if (peek(*p) == ',') {
                        ++p->i;
                        continue;
                    }
                    if (!expect(p, ']', "expected ',' or ']'"))
                        return false;
                    break;
                }
            w->wend = p->i;
        } else if (isname || iswords) {
            return bad(p, isname ? "a name that is not a string" : "words that are not a list", p->i);
        } else if (!value(p))
            return false;
        blanks(p);
        if (peek(*p) == ',' && p->i < p->sh->size) {
            ++p->i;
            continue;
        }
        if (!expect(p, '}', "expected ',' or '}'"))
            return false;
        break;
    }
    --p->depth;
    w->end = p->i;
    return true;
}

// A wheel's words as read, for the check: large, and the page's stack is
// small; at namespace scope, so that it is set up as the program loads.
constinit args checked{};

// s holds something besides blanks, as the page asks of a name.
bool filled(const char* s)
{
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r')
            return true;
    return false;
}

} // namespace

bool shelfpath(refusal* r, const args& a, shelf* sh)
{
    sh->dir = -1, sh->n = 0, sh->size = 0, sh->exists = false, sh->listed = false;
    if (a.wheels.text) {
        sh->path = a.wheels.text;
        if (!*a.wheels.text || std::strlen(a.wheels.text) > mostpath)
            return filefault(r, *sh, err::fileread, ~std::size_t{0}, nullptr, *a.wheels.text ? "its path is too long" : "no path");
        return true;
    }
    // The XDG rule: $XDG_CONFIG_HOME when it is a full path, else ~/.config.
    const char* home = std::getenv("XDG_CONFIG_HOME");
    const char* rest = "/knurl/wheels.json";
    if (!home || home[0] != '/')
        home = std::getenv("HOME"), rest = "/.config/knurl/wheels.json";
    if (!home || home[0] != '/' || std::strlen(home) > mostpath)
        return fail(r, err::nohome, nullptr);
    std::size_t k = std::strlen(home);
    copy(sh->made, home, k);
    copy(sh->made + k, rest, std::strlen(rest) + 1);
    sh->path = sh->made;
    return true;
}

bool readshelf(refusal* r, shelf* sh)
{
    // 1. The whole file, or none there: no wheels.
    sh->n = 0, sh->size = 0, sh->exists = false, sh->listed = false;
    int fd = sys::open(sh->path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        return filefault(r, *sh, err::fileread, ~std::size_t{0}, nullptr, reason(errno));
    }
    sys::info st;
    if (!sys::stat(fd, &st) || !st.regular) {
        sys::close(fd);
        return filefault(r, *sh, err::notfile);
    }
    std::size_t n = 0;
    for (long k; n < sizeof sh->text && (k = sys::read(fd, sh->text + n, sizeof sh->text - n)) != 0;) {
        if (k < 0) {
            if (errno == EINTR)
                continue;
            int e = errno;
            sys::close(fd);
            return filefault(r, *sh, err::fileread, ~std::size_t{0}, nullptr, reason(e));
        }
        n += static_cast<std::size_t>(k);
    }
    sys::close(fd);
    sh->exists = true;
    if (n > mostbytes)
        return filefault(r, *sh, err::filebig);
    sh->size = n;

    // 2. The object: its version and its wheels; any other member kept as it is.
    reader p{sh, 0, nullptr, 0, 0, 0};
    auto json = [&] { return filefault(r, *sh, err::filejson, p.at, nullptr, p.fault); };
    auto format = [&](const char* why, std::size_t at) { return filefault(r, *sh, err::fileformat, at, nullptr, why); };
    blanks(&p);
    if (peek(p) != '{' || p.i >= n)
        return p.i >= n ? filefault(r, *sh, err::filejson, p.i, nullptr, "the file holds no value")
                        : (value(&p), p.fault) ? json() : format("is not an object", 0);
    ++p.i;
    bool versioned = false, one = false, later = false;
    std::size_t vat = 0;
    blanks(&p);
    bool empty = peek(p) == '}';
    if (empty)
        ++p.i;
    while (!empty) {
        const char* k;
        const std::size_t kat = (blanks(&p), p.i), mark = p.used;
        if (!string(&p, true, &k) || !expect(&p, ':', "expected ':'"))
            return json();
        const bool isversion = keyis(&p, k, mark, "knurl-wheels"), iswheels = !isversion && keyis(&p, k, mark, "wheels");
        if ((isversion && versioned) || (iswheels && sh->listed))
            return format(isversion ? "has two versions" : "has two lists of wheels", kat);
        blanks(&p);
        if (isversion) {
            versioned = true, vat = p.i;
            const char c = peek(p);
            if (!(c == '-' || (c >= '0' && c <= '9')))
                return value(&p) ? format("has a version that is no number", vat) : json();
            if (!number(&p, &one, &later))
                return json();
        } else if (iswheels) {
            sh->listed = true;
            if (peek(p) != '[')
                return value(&p) ? format("has wheels that are no list", p.i) : json();
            sh->open = p.i++;
            blanks(&p);
            if (peek(p) == ']')
                sh->close = p.i++;
            else
                for (;;) {
                    if (sh->n >= mostsaved)
                        return filefault(r, *sh, err::filemany);
                    blanks(&p);
                    if (peek(p) != '{') {
                        const std::size_t at = p.i;
                        return value(&p) ? format("has a wheel that is no object", at) : json();
                    }
                    if (!wheelobj(&p, &sh->w[sh->n]))
                        return json();
                    ++sh->n;
                    blanks(&p);
                    if (peek(p) == ',' && p.i < n) {
                        ++p.i;
                        continue;
                    }
                    sh->close = p.i;
                    if (!expect(&p, ']', "expected ',' or ']'"))
                        return json();
                    break;
                }
        } else if (!value(&p))
            return json();
        blanks(&p);
        if (peek(p) == ',' && p.i < n) {
            ++p.i;
            continue;
        }
        if (!expect(&p, '}', "expected ',' or '}'"))
            return json();
        break;
    }
    blanks(&p);
    if (p.i < n)
        return filefault(r, *sh, err::filejson, p.i, nullptr, "text after the object");
    if (!versioned)
        return format("has no version", 0);
    if (later) {
        filefault(r, *sh, err::filelater, vat);
        // The version as written, up to nine digits, for the words.
        std::int64_t v = 0;
        for (std::size_t i = vat; i < n && i < vat + 9 && sh->text[i] >= '0' && sh->text[i] <= '9'; ++i)
            v = v * 10 + (sh->text[i] - '0');
        r->n = v;
        return false;
    }
    if (!one)
        return format("has a version that is not 1", vat);
    if (!sh->listed)
        return format("has no list of wheels", 0);

    // 3. Each wheel: a name, and words the planner reads as a wheel's.
    for (std::size_t i = 0; i < sh->n; ++i) {
        const saved& w = sh->w[i];
        if (!w.name || !filled(w.name))
            return filefault(r, *sh, err::noname, w.at);
        if (w.nwords == 0)
            return filefault(r, *sh, err::nowords, ~std::size_t{0}, w.name);
        if (w.nwords > mostwords)
            return filefault(r, *sh, err::manywords, ~std::size_t{0}, w.name);
        refusal fault{};
        unit b, u;
        if (!wheelargs(&fault, w, &checked, &b, &u)) {
            // The planner's own words for the fault, after its "knurl: ".
            static char said[256]; // 256: as message() holds
            message(fault, said, sizeof said);
            return filefault(r, *sh, err::badwords, ~std::size_t{0}, w.name, said + 7);
        }
    }
    return true;
}

namespace {

// The text option i was given in a, when it takes one.
const char* a_text(const args& a, std::size_t i) { return options[i].slot ? (a.*options[i].slot).text : nullptr; }

} // namespace

bool wheelargs(refusal* r, const saved& s, args* wa, unit* bare, unit* ru)
{
    // Its words, then a DIAMETER of 1, so that the planner reads them as a blank's question.
    char* v[mostwords + 3]; // the name, the words, the diameter, the null
    int n = 0;
    v[n++] = const_cast<char*>("knurl");
    for (std::size_t i = 0; i < s.nwords && i < mostwords; ++i)
        v[n++] = const_cast<char*>(s.words[i]);
    v[n++] = const_cast<char*>("1");
    v[n] = nullptr;
    std::size_t done;
    if (!readargs(n, v, wa, &done, r))
        return false;
    // Only a wheel's options, and no flag: --help, --json, --mm and the like are the line's.
    const bool flag = done != noptions || wa->identify || wa->json || wa->mine || wa->replace || wa->out != unit::none;
    for (std::size_t i = 0; i < noptions; ++i)
        if (flag ? !options[i].slot : a_text(*wa, i) && !wheelword(i)) {
            if (flag) {
                // The flag as the words give it.
                for (std::size_t k = 0; k < s.nwords && k < mostwords; ++k)
                    if (std::strcmp(s.words[k], options[i].name) == 0)
                        return fail(r, err::notwheel, options[i].name);
                continue;
            }
            return fail(r, err::notwheel, options[i].name, (wa->*options[i].slot).text);
        }
    if (flag)
        return fail(r, err::notwheel, s.words[0]);
    question q;
    if (!modeof(*wa, &q, r))
        return false;
    units(wa, q, bare, ru);
    pitch p;
    wheel w;
    return pitchof(r, *wa, *bare, *ru, &p, &w);
}

bool usewheel(refusal* r, int argc, char** argv, const saved& s, args* a)
{
    // The saved words first, then the line's own, read as one line: a second
    // pitch or pattern on the line is refused as it would be if typed.
    static char* v[mostwords + 2 * noptions + 8]; // every option once with its value, three operands, "--"
    if (static_cast<std::size_t>(argc) + s.nwords + 1 > sizeof v / sizeof v[0])
        return fail(r, err::operands, nullptr);
    int n = 0;
    v[n++] = argv[0];
    for (std::size_t i = 0; i < s.nwords; ++i)
        v[n++] = const_cast<char*>(s.words[i]);
    for (int i = 1; i < argc; ++i)
        v[n++] = argv[i];
    v[n] = nullptr;
    std::size_t done;
    return readargs(n, v, a, &done, r);
}

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool caseblind(const char* a, const char* b)
{
    for (; *a && lower(*a) == lower(*b); ++a, ++b) {
    }
    return !*a && !*b;
}

// The edit distance, case-blind, between the first 64 bytes of a and of b.
std::size_t distance(const char* a, const char* b)
{
    constexpr std::size_t span = 64; // names are short; beyond this they differ anyway
    std::size_t na = std::strlen(a), nb = std::strlen(b);
    na = na < span ? na : span, nb = nb < span ? nb : span;
    std::size_t row[span + 1];
    for (std::size_t j = 0; j <= nb; ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= na; ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= nb; ++j) {
            std::size_t up = row[j];
            std::size_t best = diag + (lower(a[i - 1]) != lower(b[j - 1]));
            best = up + 1 < best ? up + 1 : best;
            best = row[j - 1] + 1 < best ? row[j - 1] + 1 : best;
            row[j] = best;
            diag = up;
        }
    }
    return row[nb];
}

} // namespace

const saved* named(const shelf& sh, const char* name)
{
    for (std::size_t i = 0; i < sh.n; ++i)
        if (std::strcmp(sh.w[i].name, name) == 0)
            return &sh.w[i];
    for (std::size_t i = 0; i < sh.n; ++i)
        if (caseblind(sh.w[i].name, name))
            return &sh.w[i];
    return nullptr;
}

const saved* findsaved(refusal* r, const shelf& sh, const word& w)
{
    if (const saved* s = named(sh, w.text))
        return s;
    if (!sh.n) {
        fail(r, err::nosaved, w.name, w.text);
        return nullptr;
    }
    // The three nearest names, nearest first and the file's order among
    // equals, as far as 24 bytes (the refusal then fits 80 columns), each
    // byte that would not print as itself as "?".
    constexpr int shown = 3;
    std::size_t best[shown], d[shown];
    int k = 0;
    for (std::size_t i = 0; i < sh.n; ++i) {
        std::size_t di = distance(w.text, sh.w[i].name);
        int j = k < shown ? k++ : shown;
        for (; j > 0 && d[j - 1] > di; --j)
            if (j < shown)
                best[j] = best[j - 1], d[j] = d[j - 1];
        if (j < shown)
            best[j] = i, d[j] = di;
    }
    static char names[32]; // 32: 24 bytes and the zero
    std::size_t n = 0;
    for (int j = 0; j < k; ++j) {
        const char* name = sh.w[best[j]].name;
        std::size_t size = std::strlen(name);
        if (n + (j ? 2 : 0) + size > 24) {
            if (j == 0) {
                for (std::size_t i = 0; i < 21; ++i)
                    names[n++] = static_cast<unsigned char>(name[i]) >= 0x20 && static_cast<unsigned char>(name[i]) < 0x7F ? name[i] : '?';
                copy(names + n, "...", 3), n += 3;
            }
            break;
        }
        if (j)
            names[n++] = ',', names[n++] = ' ';
        for (std::size_t i = 0; i < size; ++i)
            names[n++] = static_cast<unsigned char>(name[i]) >= 0x20 && static_cast<unsigned char>(name[i]) < 0x7F ? name[i] : '?';
    }
    names[n] = '\0';
    fail(r, err::notsaved, w.name, w.text);
    r->with = names;
    return nullptr;
}

} // namespace planner
