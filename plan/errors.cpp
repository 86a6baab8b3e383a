#include <cstdio>
#include <cstring>

#include "plan/planx.h"

namespace planner {

namespace {

// Every fault's stable name, the words that name it when no option does, and
// why it was refused. In the words "#" stands for the refusal's count, "~"
// for its tooth spacings, "@" for the question it names and "&" for its length.
// The code and the words are arrays, not pointers, so that the loader has
// less to relocate at every start; each size holds the longest with room to grow.
struct fault {
    err e; // the row's own code, checked below
    char code[28];
    const char* lead;
    char why[72];
};
constexpr fault faults[] = {
    {err::none, "none", nullptr, ""},
    {err::notnum, "not_a_number", nullptr, "is not a number"},
    {err::range, "out_of_range", nullptr, "is out of range"},
    {err::divzero, "divides_by_zero", nullptr, "divides by zero"},
    {err::notpos, "not_positive", nullptr, "must be more than zero"},
    {err::comma, "decimal_comma", nullptr, "has a comma: write the decimal point as '.'"},
    {err::badunit, "unknown_unit", nullptr, "has a unit knurl does not know (in or mm)"},
    {err::trailing, "text_after", nullptr, "has text after the number"},
    {err::ispct, "percentage_not_length", nullptr, "is a percentage, not a length"},
    {err::needsunit, "needs_unit", nullptr, "needs its unit, in or mm: the other lengths are in both"},
    {err::fracmm, "fraction_not_inch", nullptr, "is a fraction; fractions are inch lengths"},
    {err::toobig, "too_large", nullptr, "is more than 1,000,000"},
    {err::nofrac, "no_fraction", nullptr, "takes no fraction: give a decimal number"},
    {err::plain, "plain_number", nullptr, "is a plain number, with no unit"},
    {err::notwhole, "not_whole", nullptr, "must be a whole number from 1 to #"},
    {err::degrees, "degrees_plain", nullptr, "takes degrees as a plain number"},
    {err::angle, "angle_range", nullptr, "must be from 0 to below 90 degrees"},
    {err::badpct, "percentage_range", nullptr, "must be a percentage above 0 and below 50"},
    {err::twopitch, "two_pitches", "two pitches", "give one: --wheel/--teeth --tpi --dp --pitch --din --counted"},
    {err::nopitch, "no_pitch", "no pitch", "give one: --wheel/--teeth --tpi --dp --pitch --din --counted"},
    {err::other, "needs_other", nullptr, "needs the other of --wheel and --teeth"},
    {err::coarse, "spacing_too_coarse", "the tooth spacing", "comes out at more than 1,000,000 in"},
    {err::fine, "spacing_too_fine", "the tooth spacing", "comes out finer than 1,000,000 per inch (TPI or DP)"},
    {err::counted, "too_many_crests", nullptr, "holds about ~ crests, more than 10,000,000"},
    {err::growth, "growth_too_large", nullptr, "is not less than DIAMETER"},
    {err::notrange, "not_min_max", nullptr, "is not MIN:MAX"},
    {err::mixed, "mixed_units", nullptr, "MIN and MAX are in different units"},
    {err::minmax, "min_over_max", nullptr, "MIN is more than MAX"},
    {err::toolong, "range_too_long", nullptr, "would list # diameters, more than 10000"},
    {err::nouse, "no_use", nullptr, "has no use with @"},
    {err::nouseown, "no_use_range", nullptr, "has no use with @, which lists its own"},
    {err::needsid, "needs_question", nullptr, "needs @"},
    {err::allow, "allow_wheel_only", nullptr, "applies to --wheel or a DIN 403 wheel only"},
    {err::helixswivel, "helix_and_swivel", "--helix and --swivel", "knurl plans swivels for straight wheels only"},
    {err::over, "over_needs_spacing", nullptr, "needs --spacing"},
    {err::oneway, "identify_one_way", "--identify", "give exactly one of --wheel and --teeth, --crests, --spacing"},
    {err::crestsdia, "crests_need_diameter", nullptr, "needs the DIAMETER it was counted on"},
    {err::diaafter, "diameter_after_crests", nullptr, "has a use with --identify only after --crests"},
    {err::nodia, "missing_diameter", "missing DIAMETER", ""},
    {err::twice, "given_twice", nullptr, "is given twice"},
    {err::oneunit, "one_unit", "--in and --mm", "choose one unit"},
    {err::needsval, "needs_value", "option", "needs a value"},
    {err::takesnone, "takes_no_value", nullptr, "takes no value"},
    {err::unknown, "unknown_option", "unknown option", ""},
    {err::ambiguous, "ambiguous_option", "option", "is ambiguous: it could be @"},
    {err::wheeltwice, "wheel_twice", "WHEEL TEETH DIAMETER", "the wheel is also given by --wheel or --teeth"},
    {err::operands, "wrong_operands", "wrong number of arguments", "give DIAMETER, or WHEEL TEETH DIAMETER"},
    {err::halftol, "half_a_spacing", nullptr, "is half a tooth spacing or more (& here)"},
    {err::tinypct, "percentage_too_small", nullptr, "is too small to show: give at least 0.000001%"},
    {err::badfinish, "not_a_finish", nullptr, "is not a length, or +A/-B with lengths"},
    {err::emptyband, "empty_finish", nullptr, "is a band of nothing: give one side more than zero"},
    {err::diamond, "not_a_diamond", nullptr, "must be male or female"},
    {err::diamondhelix, "diamond_needs_helix", nullptr, "needs --helix, or --swivel for straight wheels"},
    {err::chartlong, "chart_too_long", nullptr, "would chart # sizes, more than 10000"},
    {err::uncounted, "too_many_to_count", nullptr, "has more steps than knurl can count"},
    {err::badpitchpct, "pitch_percentage_range", nullptr, "must be above 0 and below 15.9155%pitch"},
    {err::notdin, "not_din", nullptr, "is no DIN 82 knurl or DIN 403 wheel"},
    {err::dinform, "no_din_form", nullptr, "names no DIN 82 form: RAA RBL RBR RGE RGV RKE RKV"},
    {err::wheelform, "no_wheel_form", nullptr, "names no DIN 403 form: AA BL BR GE GV KE KV"},
    {err::dintable, "not_in_din_table", nullptr, "is not in DIN 403's table of 15 and 20 mm wheels"},
    {err::dinsets, "set_by_din", nullptr, "is set by the form --din gives"},
    {err::notcounted, "not_counted", nullptr, "must give the crests and the diameter as @"},
    {err::nohome, "no_home", "no home folder", "set HOME or XDG_CONFIG_HOME to a full path, or give --wheels"},
    {err::fileread, "file_unreadable", nullptr, "cannot be read: @"},
    {err::filejson, "file_not_json", nullptr, "is not JSON: @"},
    {err::fileformat, "file_not_wheels", nullptr, "@"},
    {err::filelater, "file_later", nullptr, "is version #; this knurl reads 1"},
    {err::filebig, "file_too_large", nullptr, "is more than 1 MiB"},
    {err::filemany, "file_too_many", nullptr, "holds more than 1,000 wheels"},
    {err::noname, "wheel_no_name", nullptr, "a wheel without a name"},
    {err::nowords, "wheel_no_words", nullptr, "has no words"},
    {err::manywords, "wheel_too_many_words", nullptr, "has more than 32 words"},
    {err::badwords, "wheel_refused", nullptr, "@"},
    {err::notwheel, "wheel_not_a_wheel", nullptr, "is no option of a wheel's"},
    {err::filelink, "file_link", nullptr, "is a link to no regular file of yours: nothing changed"},
    {err::notfile, "file_not_regular", nullptr, "is not a regular file: nothing changed"},
    {err::filewrite, "file_unwritable", nullptr, "cannot be written (@): nothing changed"},
    {err::filefull, "file_full", nullptr, "would pass 1 MiB or 1,000 wheels: nothing changed"},
    {err::notsaved, "not_saved", nullptr, "is not saved; nearest: @"},
    {err::nosaved, "none_saved", nullptr, "finds no saved wheels: save one with --save"},
    {err::inuse, "name_in_use", nullptr, "is saved already: give --replace to replace it"},
    {err::badname, "bad_name", nullptr, "must be 1 to 32 bytes of text, no control characters"},
    {err::twochanges, "save_and_forget", "--save and --forget", "save or forget, one at a time"},
    {err::nofile, "no_file_here", nullptr, "has no file of wheels in this build"},
};
static_assert(sizeof faults / sizeof faults[0] == static_cast<std::size_t>(err::nofile) + 1, "a row for every code");
static_assert(inplace(faults, &fault::e), "each code's row in its place");
static_assert(longest == 10000, "the words of range_too_long give the longest range");

// Appends text to s (cap bytes) at *n, as far as it fits.
void put(char* s, std::size_t cap, std::size_t* n, const char* text)
{
    for (; *text && *n + 1 < cap; ++text)
        s[(*n)++] = *text;
    s[*n] = '\0';
}

} // namespace

const char* why(err e) { return faults[static_cast<std::size_t>(e)].why; }

const char* codename(err e) { return faults[static_cast<std::size_t>(e)].code; }

const char* leadof(err e) { return faults[static_cast<std::size_t>(e)].lead; }

const char* markname(err e, char mark)
{
    switch (mark) {
    case '#': return e == err::notwhole ? "limit" : "count"; // a limit, or how many a range or chart would list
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
void placeof(const refusal& r, const char* because, char* s, std::size_t cap)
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
    put(s, cap, &n, because);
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

void message(const refusal& r, char* s, std::size_t cap)
{
    // 1. Why, its marks filled in.
    const auto& f = faults[static_cast<std::size_t>(r.code)];
    char because[160]; // 160: the longest words, and figures of up to 32 characters
    std::size_t wn = 0;
    because[0] = '\0';
    for (const char* w = f.why; *w; ++w) {
        char fig[48]; // 48: as markof() holds
        if (!markof(r, *w, fig, sizeof fig) && *w != '@')
            fig[0] = *w, fig[1] = '\0';
        put(because, sizeof because, &wn, fig);
    }

    // A fault of the file of wheels: its path whole where the line then fits
    // 80 columns and every byte of it prints as itself, else the words say
    // it stands below, on a line of its own.
    if (r.file) {
        char place[224]; // 224: the place, and the words of 160
        placeof(r, because, place, sizeof place);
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
    //    columns (40 characters at most); a byte that would not print as
    //    itself (a control, an escape, a byte of UTF-8) as "?", so that no
    //    argument can drive the terminal.
    std::size_t n = 0;
    const char* what = f.lead ? f.lead : r.what ? r.what : "";
    s[0] = '\0';
    put(s, cap, &n, "knurl: ");
    put(s, cap, &n, what);
    if (r.given) {
        std::size_t used = 7 + std::strlen(what) + 3 + (wn ? 2 + wn : 0);
        std::size_t avail = used < 80 ? 80 - used : 0, len = 0;
        while (len < 41 && r.given[len])
            ++len;
        bool cut = len > 40 || len > avail;
        std::size_t keep = !cut ? len : avail < 43 ? (avail > 4 ? avail - 3 : 1) : 40;
        if (keep > len)
            keep = len;
        char q[48]; // 48: " '", 40 characters, "..." and "'"
        std::size_t k = 0;
        q[k++] = ' ', q[k++] = '\'';
        for (std::size_t i = 0; i < keep; ++i) {
            auto ch = static_cast<unsigned char>(r.given[i]);
            q[k++] = ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : '?';
        }
        if (keep < len)
            std::memcpy(q + k, "...", 3), k += 3;
        q[k++] = '\'';
        q[k] = '\0';
        put(s, cap, &n, q);
    }
    if (wn) {
        put(s, cap, &n, ": ");
        put(s, cap, &n, because);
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
