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
#include "plan/show.h"

namespace planner {

// The version of the objects below. Version 2 gave each line its role and
// each figure its printed text; a later one only adds keys.
constexpr int schema = 3;

namespace {

// s[0..n) as a JSON string: quotes, backslashes and controls escaped, UTF-8
// as it is, and a byte that is not UTF-8 as U+FFFD, so the object is UTF-8 whatever was typed.
void esc(const char* s, std::size_t n)
{
    for (std::size_t i = 0; i < n;) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            std::putchar('\\');
            std::putchar(static_cast<char>(c));
            ++i;
            continue;
        }
        if (c < 0x20) {
            std::printf("\\u%04x", c);
            ++i;
            continue;
        }
        const std::size_t seq = seqof(s + i, n - i);
        if (!seq) {
            std::fputs("\\ufffd", stdout);
            ++i;
            continue;
        }
        std::fwrite(s + i, 1, seq, stdout);
        i += seq;
    }
}

void str(const char* s) { jstr(s, std::strlen(s)); }

// ,"name":
void name(const char* n)
{
    std::printf(",\"%s\":", n);
}

const char* unitname(unit u) { return u == unit::mm ? "mm" : "in"; }

// The option or operand a refusal is about, as the page names its field.
void about(const refusal& r)
{
    if (!r.what)
        return;
    bool option = r.what[0] == '-';
    name(option ? "option" : "operand");
    str(r.what);
}

// The figures a refusal's words give, each with its text as the message
// shows it: a count limit, or how many a range or chart would list; the
// crests a blank holds; a length; the question an option has no use with.
void figures(const refusal& r)
{
    for (const char* w = why(r.code); *w; ++w) {
        const char* member = markname(r.code, *w);
        if (!member)
            continue;
        char fig[48]; // 48: as markof() holds
        std::size_t n = markof(r, *w, fig, sizeof fig);
        name(member);
        if (*w == '#')
            std::printf("{\"value\":%lld,\"text\":", static_cast<long long>(r.n));
        else if (*w == '~' && !std::isfinite(r.q))
            std::fputs("{\"value\":null,\"text\":", stdout); // more than a double holds: JSON has no inf
        else if (*w == '~') {
            std::fputs("{\"value\":", stdout);
            jnum(r.q);
            std::fputs(",\"text\":", stdout);
        } else if (*w == '&') {
            std::fputs("{\"value\":", stdout);
            jnum(r.len);
            std::printf(",\"unit\":\"%s\",\"text\":", unitname(r.u));
        }
        jstr(fig, n);
        if (*w != '@')
            std::putchar('}');
    }
}

} // namespace

void jstr(const char* s, std::size_t n)
{
    std::putchar('"');
    esc(s, n);
    std::putchar('"');
}

// {"schema":3,"question":"blank","argv":["--dp","96","0.5in"],"unit":"in","lines":[
// {"key":"turn_to","role":"answer","label":"Turn to","diameter":{"value":0.5,"unit":"in","text":"0.5000 in"},...,"text":"Turn to = ..."},
// ...                                                       (each line as showline() writes it)
// ]}
// or, for a refusal, with the figures its words give:
// {"schema":3,"error":{"code":"not_whole","option":"--teeth","given":"0","limit":{"value":32767,"text":"32767"},"message":"knurl: ..."}}
void showjson(const answer& a)
{
    std::printf("{\"schema\":%d", schema);
    if (a.no.code != err::none) {
        char m[256]; // 256: any refusal's line
        message(a.no, m, sizeof m);
        std::fputs(",\"error\":{\"code\":", stdout);
        str(codename(a.no.code));
        about(a.no);
        if (a.no.given) {
            name("given");
            str(a.no.given);
        }
        figures(a.no);
        // Why, in the words of the message after what it is about, for a
        // reader that names the field itself; the words that name it where
        // the message gives no why.
        char w[160]; // 160: as message() holds why
        std::size_t wn = because(a.no, w, sizeof w);
        const char* lead = leadof(a.no.code);
        name("why");
        if (wn)
            jstr(w, wn);
        else
            str(lead ? lead : "");
        if (a.no.file) {
            // The file of wheels at fault, and the place in it.
            name("file");
            str(a.no.file);
            if (a.no.line > 0)
                std::printf(",\"line\":%lld,\"column\":%lld", static_cast<long long>(a.no.line), static_cast<long long>(a.no.col));
            if (a.no.wheel) {
                name("wheel");
                str(a.no.wheel);
            }
        }
        name("message");
        str(m);
        std::fputs("}}\n", stdout);
        return;
    }
    name("question");
    str(questions[static_cast<int>(a.ask)].name);
    std::fputs(",\"argv\":[", stdout);
    for (std::size_t i = 0; i < a.nargs; ++i) {
        const canon& c = a.argv[i];
        if (i)
            std::putchar(',');
        if (c.opt < noptions) {
            str(options[c.opt].name);
            if (!c.s[0])
                continue;
            std::putchar(',');
        }
        // The value as one word: the number as typed, its unit, and a range's second end.
        std::putchar('"');
        std::fputs(c.pre, stdout);
        esc(c.s[0], c.n[0]);
        std::fputs(c.u[0], stdout);
        if (c.s[1]) {
            std::fputs(c.sep, stdout);
            esc(c.s[1], c.n[1]);
            std::fputs(c.u[1], stdout);
        }
        std::putchar('"');
    }
    std::putchar(']');
    name("unit");
    str(unitname(a.ru));
    // A range's count of diameters, for a reader that shows it without counting lines.
    if (a.ask == question::range) {
        std::int64_t listed = 0;
        for (std::size_t i = 0; i < a.nlines; ++i)
            listed += a.lines[i].k == key::diameter;
        field n{};
        n.f = fid::of;
        n.dec = -1;
        n.n = listed;
        char c[64]; // 64: any figure, as figure() holds
        std::size_t cn = figure(n, a.ru, c, sizeof c);
        std::printf(",\"count\":{\"value\":%" PRId64 ",\"text\":", listed);
        jstr(c, cn);
        std::putchar('}');
    }
    std::fputs(",\"lines\":[", stdout);
    char t[160]; // 160: as the text renderer's line
    for (std::size_t i = 0; i < a.nlines; ++i) {
        if (i)
            std::putchar(',');
        std::putchar('\n');
        showline(a, a.lines[i], t, sizeof t, true);
    }
    std::fputs("\n]}\n", stdout);
}

// {"schema":3,"comma":"read as %","options":[
// {"name":"--wheel","value":"D","kind":"length","questions":["blank","growth","range","identify"],"hint":[],"short":"","help":"the wheel's own ...",
//  "form":{"field":"wheel","label":"Wheel diameter","unit":"len","keys":"decimal","how":"","when":"form=wheel how=wheel","told":"a % wheel","wheel":true}},
// ...
// ]}
void showoptions()
{
    struct kinddef {
        kind k; // the row's own kind, checked below
        char name[10];
    };
    static constexpr kinddef kinds[] = {
        {kind::length, "length"}, {kind::number, "number"}, {kind::count, "count"}, {kind::angle, "angle"},
        {kind::tol, "tolerance"}, {kind::range, "range"}, {kind::flag, "flag"}, {kind::finish, "finish"},
        {kind::word, "word"}, {kind::countat, "counted"},
    };
    static_assert(sizeof kinds / sizeof kinds[0] == static_cast<std::size_t>(kind::countat) + 1, "a name for every kind");
    static_assert(inplace(kinds, &kinddef::k), "each kind's name in its place");
    // How a form that reads a decimal comma as the point says so, its reading at %.
    std::printf("{\"schema\":%d,\"comma\":\"read as %%\",\"options\":[", schema);
    for (std::size_t i = 0; i < noptions; ++i) {
        const optdef& o = options[i];
        std::fputs(i ? ",\n{\"name\":" : "\n{\"name\":", stdout);
        str(o.name);
        name("value");
        str(o.meta);
        name("kind");
        str(kinds[static_cast<int>(o.k)].name);
        std::fputs(",\"questions\":[", stdout);
        for (unsigned q = 0, first = 1; q < sizeof questions / sizeof questions[0]; ++q)
            if (o.in >> q & 1U) {
                if (!first)
                    std::putchar(',');
                str(questions[q].name);
                first = 0;
            }
        std::fputs("],\"hint\":[", stdout);
        for (const char *h = o.hint, *end; *h; h = *end ? end + 1 : end) {
            end = std::strchr(h, ' ');
            if (!end)
                end = h + std::strlen(h);
            if (h != o.hint)
                std::putchar(',');
            jstr(h, static_cast<std::size_t>(end - h));
        }
        // The words of its line in the help: one that shares the next one's line has those.
        std::size_t j = i;
        while (!options[j].help[0] && j + 1 < noptions)
            ++j;
        const char letter[] = {'-', o.letter, '\0'};
        std::fputs("],\"short\":", stdout);
        str(o.letter ? letter : "");
        std::fputs(",\"help\":", stdout);
        str(options[j].help);
        // Its field in the page's form: one named for the option when it has a label of its own.
        std::fputs(",\"form\":{\"field\":", stdout);
        str(o.field[0] || !o.label[0] ? o.field : o.name + 2);
        name("label");
        str(o.label);
        name("unit");
        str(o.unit);
        name("keys");
        str(o.keys);
        name("how");
        str(o.how);
        name("when");
        str(o.when);
        name("told");
        str(o.told);
        std::fputs(o.wheel ? ",\"wheel\":true}}" : ",\"wheel\":false}}", stdout);
    }
    std::fputs("\n]}\n", stdout);
}

} // namespace planner
