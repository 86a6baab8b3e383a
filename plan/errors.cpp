#include <cstdio>
#include <cstring>

#include "calc/calc.h"
#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/shelf.h"
#include "plan/show.h"
#include "plan/table.h"
#include "tio/tio.h"

namespace planner {

namespace {

// Every fault's stable name, the words that name it when no option does, and
// why it was refused. In the words "#" stands for the refusal's count, "~"
// for its tooth spacings, "@" for the question it names and "&" for its
// length; a name between braces, "{most}", for the limit or list of that
// name, written from the constant or the table that holds it (stated below).
// The brief words say the same in fewer, for a line whose value they would
// otherwise crowd out of 80 columns; empty where the words are short already.
// The code and the words are arrays, not pointers, so that the loader has
// less to relocate at every start; each size holds the longest with room to grow.
struct fault {
    err e; // the row's own code, checked below
    char code[28];
    const char* lead;
    char why[72];
    char brief[40] = "";
};
constexpr fault faults[] = {
    {err::none, "none", nullptr, ""},
    {err::notnum, "not_a_number", nullptr, "is not a number"},
    {err::range, "out_of_range", nullptr, "is out of range"},
    {err::divzero, "divides_by_zero", nullptr, "divides by zero"},
    {err::notpos, "not_positive", nullptr, "must be more than zero"},
    {err::comma, "decimal_comma", nullptr, "has a comma: write the decimal point as '.'", "has a comma for a point"},
    {err::badunit, "unknown_unit", nullptr, "has a unit knurl does not know (in or mm)", "has a unit knurl does not know"},
    {err::trailing, "text_after", nullptr, "has text after the number"},
    {err::ispct, "percentage_not_length", nullptr, "is a percentage, not a length"},
    {err::needsunit, "needs_unit", nullptr, "needs its unit, in or mm: the other lengths are in both", "needs its unit, in or mm"},
    {err::fracmm, "fraction_not_inch", nullptr, "is a fraction; fractions are inch lengths", "is a fraction, an inch length"},
    {err::toobig, "too_large", nullptr, "is more than {most}"},
    {err::nofrac, "no_fraction", nullptr, "takes no fraction: give a decimal number", "takes no fraction"},
    {err::plain, "plain_number", nullptr, "is a plain number, with no unit"},
    {err::notwhole, "not_whole", nullptr, "must be a whole number from 1 to #", "must be whole, 1 to #"},
    {err::degrees, "degrees_plain", nullptr, "takes degrees as a plain number"},
    {err::angle, "angle_range", nullptr, "must be from 0 to below 90 degrees", "must be 0 to below 90 deg"},
    {err::badpct, "percentage_range", nullptr, "must be a percentage above 0 and below {halfpct}", "must be over 0% and under {halfpct}%"},
    {err::twopitch, "two_pitches", "two pitches", "give one: --help lists the {ways} ways", "give one"},
    {err::nopitch, "no_pitch", "no pitch", "give one: --help lists the {ways} ways", "give one"},
    {err::other, "needs_other", nullptr, "needs the other of --wheel and --teeth", "needs both --wheel and --teeth"},
    {err::coarse, "spacing_too_coarse", "the tooth spacing", "comes out at more than {most} in", "is over {most} in"},
    {err::fine, "spacing_too_fine", "the tooth spacing", "comes out finer than {most} per inch (TPI or DP)", "is under 1/{most} in"},
    {err::manycrests, "too_many_crests", nullptr, "holds about ~ crests, more than {mostcrests}", "holds over {mostcrests} crests"},
    {err::growth, "growth_too_large", nullptr, "is not less than DIAMETER"},
    {err::notrange, "not_min_max", nullptr, "is not MIN:MAX"},
    {err::mixed, "mixed_units", nullptr, "MIN and MAX are in different units"},
    {err::minmax, "min_over_max", nullptr, "MIN is more than MAX"},
    {err::toolong, "range_too_long", nullptr, "would list # diameters, more than {longest}", "would list over {longest}"},
    {err::nouse, "no_use", nullptr, "has no use with @", "has no use here"},
    {err::nouseown, "no_use_range", nullptr, "has no use with @, which lists its own", "has no use with @"},
    {err::needsid, "needs_question", nullptr, "needs @", "needs another option"},
    {err::allow, "allow_wheel_only", nullptr, "applies to --wheel or a DIN 403 wheel only", "is for --wheel or DIN 403 only"},
    {err::helixswivel, "helix_and_swivel", "--helix and --swivel", "knurl plans swivels for straight wheels only", "swivels are for straight wheels"},
    {err::over, "over_needs_spacing", nullptr, "needs --spacing"},
    {err::oneway, "identify_one_way", "--identify", "give exactly one of --wheel and --teeth, --crests, --spacing", "give one way of measuring"},
    {err::crestsdia, "crests_need_diameter", nullptr, "needs the DIAMETER it was counted on", "needs its DIAMETER"},
    {err::diaafter, "diameter_after_crests", nullptr, "has a use with --identify only after --crests", "needs --crests first"},
    {err::nodia, "missing_diameter", "missing DIAMETER", ""},
    {err::twice, "given_twice", nullptr, "is given twice"},
    {err::oneunit, "one_unit", "--in and --mm", "choose one unit"},
    {err::needsval, "needs_value", "option", "needs a value"},
    {err::takesnone, "takes_no_value", nullptr, "takes no value"},
    {err::unknown, "unknown_option", "unknown option", ""},
    {err::ambiguous, "ambiguous_option", "option", "is ambiguous: it could be @", "is ambiguous"},
    {err::wheeltwice, "wheel_twice", "WHEEL TEETH DIAMETER", "the wheel is also given by --wheel or --teeth", "the wheel is given twice"},
    {err::operands, "wrong_operands", "wrong number of arguments", "give DIAMETER, or WHEEL TEETH DIAMETER", "give DIAMETER"},
    {err::halftol, "half_a_spacing", nullptr, "is half a tooth spacing or more (& here)", "is half a spacing or more"},
    {err::tinypct, "percentage_too_small", nullptr, "is too small to show: give at least {leastpct}%", "is under {leastpct}%"},
    {err::badfinish, "not_a_finish", nullptr, "is not a length, or +A/-B with lengths", "is not a length or +A/-B"},
    {err::emptyband, "empty_finish", nullptr, "is a band of nothing: give one side more than zero", "is a band of nothing"},
    {err::diamond, "not_a_diamond", nullptr, "must be male or female"},
    {err::diamondhelix, "diamond_needs_helix", nullptr, "needs --helix, or --swivel for straight wheels", "needs --helix or --swivel"},
    {err::chartlong, "chart_too_long", nullptr, "would chart # sizes, more than {longest}", "would chart over {longest} sizes"},
    {err::uncounted, "too_many_to_count", nullptr, "has more steps than knurl can count", "has too many steps to count"},
    {err::badpitchpct, "pitch_percentage_range", nullptr, "must be above 0 and below {halfpitch}%pitch", "must be under {halfpitch}%pitch"},
    {err::dinstd, "wrong_din", nullptr, "names the wrong DIN: 82 knurls, 403 wheels", "names the wrong DIN"},
    {err::notdin, "not_din", nullptr, "is no DIN 82 knurl or DIN 403 wheel", "is no DIN knurl or wheel"},
    {err::dinform, "no_din_form", nullptr, "names no DIN 82 form: {dinforms}", "names no DIN 82 form"},
    {err::wheelform, "no_wheel_form", nullptr, "names no DIN 403 form: {wheelforms}", "names no DIN 403 form"},
    {err::dintable, "not_in_din_table", nullptr, "is not in DIN 403's table of {dinsizes} mm wheels", "is not in DIN 403's table"},
    {err::dinsets, "set_by_din", nullptr, "is set by the form --din gives"},
    {err::notcounted, "not_counted", nullptr, "must give the crests and the diameter as @", "must be @"},
    {err::notjis, "not_jis", nullptr, "is no JIS B 0951 knurl, as 'hirame m 0.5'", "is no JIS B 0951 knurl"},
    {err::jissets, "set_by_jis", nullptr, "is set by the knurl --jis names"},
    {err::modulemm, "module_in_mm", nullptr, "is a module, which is in mm"},
    {err::nohome, "no_home", "no home folder", "set HOME or XDG_CONFIG_HOME to a full path, or give --wheels", "set HOME, or give --wheels"},
    {err::fileread, "file_unreadable", nullptr, "cannot be read: @"},
    {err::filejson, "file_not_json", nullptr, "is not JSON: @"},
    {err::fileformat, "file_not_wheels", nullptr, "@"},
    {err::filelater, "file_later", nullptr, "is version #; this knurl reads 1", "is a later version"},
    {err::filebig, "file_too_large", nullptr, "is more than {mostbytes}"},
    {err::filemany, "file_too_many", nullptr, "holds more than {mostsaved} wheels"},
    {err::noname, "wheel_no_name", nullptr, "a wheel without a name"},
    {err::nowords, "wheel_no_words", nullptr, "has no words"},
    {err::manywords, "wheel_too_many_words", nullptr, "has more than {mostwords} words"},
    {err::badwords, "wheel_refused", nullptr, "@"},
    {err::notwheel, "wheel_not_a_wheel", nullptr, "is no option of a wheel's"},
    {err::filelink, "file_link", nullptr, "is a link to no regular file of yours: nothing changed", "is a link to no file of yours"},
    {err::notfile, "file_not_regular", nullptr, "is not a regular file: nothing changed"},
    {err::filewrite, "file_unwritable", nullptr, "cannot be written (@): nothing changed", "cannot be written: nothing changed"},
    {err::filefull, "file_full", nullptr, "would pass {mostbytes} or {mostsaved} wheels: nothing changed", "would grow too large"},
    {err::notsaved, "not_saved", nullptr, "is not saved; nearest: @", "is not saved"},
    {err::nosaved, "none_saved", nullptr, "finds no saved wheels: save one with --save", "finds no saved wheels"},
    {err::inuse, "name_in_use", nullptr, "is saved already: give --replace to replace it", "is saved already"},
    {err::badname, "bad_name", nullptr, "must be 1 to {mostname} bytes of text, no control characters", "must be 1 to {mostname} bytes of text"},
    {err::twochanges, "save_and_forget", "--save and --forget", "save or forget, one at a time"},
    {err::nofile, "no_file_here", nullptr, "has no file of wheels in this build"},
    {err::manylines, "answer_full", "internal error", "the answer needs more than its # lines"},
    {err::manyfields, "line_full", "internal error", "a line needs more than its # fields"},
};
static_assert(sizeof faults / sizeof faults[0] == static_cast<std::size_t>(err::manyfields) + 1, "a row for every code");
static_assert(inplace(faults, &fault::e), "each code's row in its place");

// The limits and lists the words state, each by its name between braces in
// them, so that none is typed twice: the constants and tables named so.
enum class stated : std::uint8_t {
    most, mostcrests, longest, ways, dinforms, wheelforms, mostbytes, mostsaved, mostwords, mostname,
    halfpct, halfpitch, leastpct, dinsizes,
};
struct statedef {
    stated s; // the row's own, checked below
    char name[12];
};
constexpr statedef statements[] = {
    {stated::most, "most"},
    {stated::mostcrests, "mostcrests"},
    {stated::longest, "longest"},
    {stated::ways, "ways"},           // how many ways a pitch is given, in words
    {stated::dinforms, "dinforms"},   // DIN 82's forms
    {stated::wheelforms, "wheelforms"}, // DIN 403's
    {stated::mostbytes, "mostbytes"}, // in MiB
    {stated::mostsaved, "mostsaved"},
    {stated::mostwords, "mostwords"},
    {stated::mostname, "mostname"},
    {stated::halfpct, "halfpct"},
    {stated::halfpitch, "halfpitch"}, // halfpct of a spacing, as a percentage of the pitch
    {stated::leastpct, "leastpct"},
    {stated::dinsizes, "dinsizes"},   // the DIN 403 wheels' diameters in the catalogue
};
constexpr std::size_t nstatements = sizeof statements / sizeof statements[0];
static_assert(nstatements == static_cast<std::size_t>(stated::dinsizes) + 1, "a name for every limit or list stated");
static_assert(inplace(statements, &statedef::s), "each limit's or list's name in its place");
static_assert(mostbytes % (std::size_t{1} << 20) == 0, "the file's limit is whole MiB");

// How many ways a pitch is given, as the words say it.
constexpr char numbers[][7] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};
static_assert(npitchways < sizeof numbers / sizeof numbers[0], "a word for every count of ways");

// The statement the name at w is, up to its "}"; nstatements for none.
constexpr std::size_t statementof(const char* w)
{
    for (std::size_t i = 0; i < nstatements; ++i) {
        std::size_t k = 0;
        while (statements[i].name[k] && w[k] == statements[i].name[k])
            ++k;
        if (!statements[i].name[k] && w[k] == '}')
            return i;
    }
    return nstatements;
}

// Every name between braces in the words of every fault is one of them.
constexpr bool named = [] {
    auto known = [](const char* w) {
        for (; *w; ++w)
            if (*w == '{' && statementof(w + 1) == nstatements)
                return false;
        return true;
    };
    for (const fault& f : faults)
        if (!known(f.why) || !known(f.brief))
            return false;
    return true;
}();
static_assert(named, "every limit or list the words name is one written in");

// Appends text to s (cap bytes) at *n, as far as it fits.
void put(char* s, std::size_t cap, std::size_t* n, const char* text)
{
    for (; *text && *n + 1 < cap; ++text)
        s[(*n)++] = *text;
    s[*n] = '\0';
}

// The limit or list of statement i at *n in s (cap bytes).
void state(stated i, char* s, std::size_t cap, std::size_t* n)
{
    char fig[48]; // 48: as fixed() holds, and either list of DIN forms
    const auto whole = [&](std::size_t v, bool group) { fixed(fig, sizeof fig, static_cast<double>(v), 0, false, group); };
    switch (i) {
    case stated::most: fixed(fig, sizeof fig, most, 0, false, true); break;
    case stated::mostcrests: whole(static_cast<std::size_t>(mostcrests), true); break;
    case stated::longest: whole(static_cast<std::size_t>(longest), false); break;
    case stated::ways: copy(fig, numbers[npitchways], sizeof numbers[0]); break;
    case stated::dinforms: dinforms(false, fig, sizeof fig); break;
    case stated::wheelforms: dinforms(true, fig, sizeof fig); break;
    case stated::mostbytes:
        whole(mostbytes >> 20, false);
        put(s, cap, n, fig);
        copy(fig, " MiB", 5);
        break;
    case stated::mostsaved: whole(mostsaved, true); break;
    case stated::mostwords: whole(mostwords, false); break;
    case stated::mostname: whole(mostname, false); break;
    case stated::halfpct: fixed(fig, sizeof fig, halfpct, 0, false, false); break;
    case stated::halfpitch: fixed(fig, sizeof fig, rule(halfpct, 1, calc::PI, 1), 4, false, false); break;
    case stated::leastpct: {
        const double least = leastpct;
        fixed(fig, sizeof fig, least, tio::ndec(&least, "lf"), false, false);
        break;
    }
    case stated::dinsizes: dinsizes(fig, sizeof fig); break;
    }
    put(s, cap, n, fig);
}

// words with the limits and lists they name written in, their figures'
// marks kept, into s (cap bytes); its length.
std::size_t statedin(const char* words, char* s, std::size_t cap)
{
    std::size_t n = 0;
    s[0] = '\0';
    for (const char* w = words; *w; ++w) {
        if (*w != '{') {
            const char c[2] = {*w, '\0'};
            put(s, cap, &n, c);
            continue;
        }
        state(statements[statementof(w + 1)].s, s, cap, &n);
        while (*w != '}')
            ++w;
    }
    return n;
}

} // namespace

const char* why(err e) { return faults[static_cast<std::size_t>(e)].why; }

const char* codename(err e) { return faults[static_cast<std::size_t>(e)].code; }

const char* leadof(err e) { return faults[static_cast<std::size_t>(e)].lead; }

const char* markname(err e, char mark)
{
    switch (mark) {
    case '#': // a limit, or how many a range or chart would list
        return e == err::notwhole || e == err::manylines || e == err::manyfields ? "limit" : "count";
    case '~': return "crests";
    case '&': return "length";
    case '@': return "with";
    default: return nullptr;
    }
}

bool fail(refusal* r, err code, const char* what, const char* given)
{
    *r = {code, what, given, 0, 0, nullptr, 0, unit::inch, nullptr, 0, 0, nullptr};
    return false;
}

namespace {

// c shows as itself on a terminal.
bool shows(char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F; }

// The words of a fault of the file of wheels after "knurl: " and its path:
// the place, then why, into s (cap bytes).
void placeof(const refusal& r, const char* words, char* s, std::size_t cap)
{
    std::size_t n = 0;
    s[0] = '\0';
    if (r.line > 0) {
        char fig[48]; // 48: as markof() holds
        put(s, cap, &n, ", line ");
        fixed(fig, sizeof fig, static_cast<double>(r.line), 0, false, false);
        put(s, cap, &n, fig);
        put(s, cap, &n, ", column ");
        fixed(fig, sizeof fig, static_cast<double>(r.col), 0, false, false);
        put(s, cap, &n, fig);
    } else if (r.wheel) {
        // The name as far as 24 characters, each byte that would not print as itself as "?".
        put(s, cap, &n, ", wheel '");
        std::size_t k = 0;
        for (; k < 24 && r.wheel[k]; ++k) {
            const char c[2] = {shows(r.wheel[k]) ? r.wheel[k] : '?', '\0'};
            put(s, cap, &n, c);
        }
        put(s, cap, &n, r.wheel[k] ? "...'" : "'");
    }
    put(s, cap, &n, ": ");
    put(s, cap, &n, words);
}

} // namespace

bool pathbelow(const refusal& r)
{
    if (!r.file)
        return false;
    char s[256]; // 256: as message() holds
    message(r, s, sizeof s);
    // Said below when the words stand in its place.
    const char* below = "the file below";
    const char* t = s + 7;
    while (*below && *t == *below)
        ++t, ++below;
    return !*below;
}

namespace {

// The most of a value a refusal shows, and the least it keeps before its
// words give way to their brief form.
constexpr std::size_t mostquoted = 40, leastquoted = 12;

// words with their marks filled in for r, into s (cap bytes); returns the length.
std::size_t fill(const refusal& r, const char* words, char* s, std::size_t cap)
{
    char plain[160]; // 160: as message() holds the words
    statedin(words, plain, sizeof plain);
    std::size_t n = 0;
    s[0] = '\0';
    for (const char* w = plain; *w; ++w) {
        char fig[48]; // 48: as markof() holds
        if (!markof(r, *w, fig, sizeof fig) && *w != '@')
            fig[0] = *w, fig[1] = '\0';
        put(s, cap, &n, fig);
    }
    return n;
}

} // namespace

std::size_t because(const refusal& r, char* s, std::size_t cap) { return fill(r, why(r.code), s, cap); }

std::size_t worded(err e, char* s, std::size_t cap) { return statedin(why(e), s, cap); }

void message(const refusal& r, char* s, std::size_t cap)
{
    // 1. Why, its marks filled in.
    const auto& f = faults[static_cast<std::size_t>(r.code)];
    char words[160]; // 160: the longest words, and figures of up to 32 characters
    std::size_t wn = fill(r, f.why, words, sizeof words);

    // A fault of the file of wheels: its path whole where the line then fits
    // 80 columns and every byte of it prints as itself, else the words say
    // it stands below, on a line of its own.
    if (r.file) {
        char place[224]; // 224: the place, and the words of 160
        placeof(r, words, place, sizeof place);
        std::size_t n = 0, k = std::strlen(r.file);
        bool plain = k > 0;
        for (std::size_t i = 0; i < k; ++i)
            plain = plain && shows(r.file[i]);
        s[0] = '\0';
        put(s, cap, &n, "knurl: ");
        put(s, cap, &n, plain && 7 + k + std::strlen(place) <= 80 ? r.file : "the file below");
        put(s, cap, &n, place);
        if (n > 80) // words of the planner's own, quoted from a wheel, give way at the line's end
            copy(s + 77, "...", 4);
        return;
    }

    // 2. What it is about, and the text given, cut so that the line fits 80
    //    columns (40 characters at most). Where the words would leave fewer
    //    than 12 of its characters, the brief words stand in for them: the
    //    value is what the user has to find again. A byte that would not
    //    print as itself (a control, an escape, a byte of UTF-8) shows as "?",
    //    so that no argument can drive the terminal.
    std::size_t n = 0;
    const char* what = f.lead ? f.lead : r.what ? r.what : "";
    s[0] = '\0';
    put(s, cap, &n, "knurl: ");
    // What it is about is the planner's own name, or a wheel's word from the
    // file of wheels, which may hold any byte.
    for (const char* c = what; *c; ++c) {
        const char one[2] = {shows(*c) ? *c : '?', '\0'};
        put(s, cap, &n, one);
    }
    if (r.given) {
        std::size_t vlen = 0;
        while (vlen <= mostquoted && r.given[vlen])
            ++vlen;
        // Room for the value: 80 less "knurl: ", what, " ''" and ": " with the words.
        auto room = [&](std::size_t said) {
            std::size_t used = 7 + std::strlen(what) + 3 + (said ? 2 + said : 0);
            return used < 80 ? 80 - used : 0;
        };
        const std::size_t need = vlen < leastquoted ? vlen : leastquoted + 3;
        if (room(wn) < need && *f.brief)
            wn = fill(r, f.brief, words, sizeof words);
        const std::size_t avail = room(wn);
        bool cut = vlen > mostquoted || vlen > avail;
        // The brief words leave room for 12 characters; where even they leave
        // less (a figure of many characters in them), the value gives way
        // too, so that the line still fits.
        std::size_t keep = !cut ? vlen : avail < mostquoted + 3 ? (avail > 4 ? avail - 3 : 1) : mostquoted;
        if (keep > vlen)
            keep = vlen;
        char q[48]; // 48: " '", 40 characters, "..." and "'"
        std::size_t k = 0;
        q[k++] = ' ', q[k++] = '\'';
        for (std::size_t i = 0; i < keep; ++i) {
            auto ch = static_cast<unsigned char>(r.given[i]);
            q[k++] = ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : '?';
        }
        if (keep < vlen)
            std::memcpy(q + k, "...", 3), k += 3;
        q[k++] = '\'';
        q[k] = '\0';
        put(s, cap, &n, q);
    }
    if (wn) {
        put(s, cap, &n, ": ");
        put(s, cap, &n, words);
    }
}

void showrefusal(const refusal& r)
{
    char s[256]; // 256: the longest words, an option's name and 48 characters quoted
    message(r, s, sizeof s);
    std::fputs(s, stderr);
    if (pathbelow(r)) {
        // The path whole on its own line, each byte that would not print as itself as "?".
        std::putc('\n', stderr);
        for (const char* c = r.file; *c; ++c)
            std::putc(shows(*c) ? *c : '?', stderr);
    }
    std::fputs("\nTry 'knurl --help' for more information.\n", stderr);
}

} // namespace planner
