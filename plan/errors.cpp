#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "plan/planx.h"

namespace planner {

namespace {

// Every fault's stable name, the words that name it when no option does, and
// why it was refused. In the words "#" stands for the refusal's count, "~"
// for its tooth spacings and "@" for the question it names.
const struct {
    const char* code;
    const char* lead;
    const char* why;
} faults[] = {
    {"none", nullptr, ""},
    {"not_a_number", nullptr, "is not a number"},
    {"out_of_range", nullptr, "is out of range"},
    {"divides_by_zero", nullptr, "divides by zero"},
    {"not_positive", nullptr, "must be more than zero"},
    {"decimal_comma", nullptr, "has a comma: write the decimal point as '.'"},
    {"unknown_unit", nullptr, "has a unit knurl does not know (in or mm)"},
    {"text_after", nullptr, "has text after the number"},
    {"percentage_not_length", nullptr, "is a percentage, not a length"},
    {"needs_unit", nullptr, "needs its unit, in or mm: the other lengths are in both"},
    {"fraction_not_inch", nullptr, "is a fraction; fractions are inch lengths"},
    {"too_large", nullptr, "is more than 1,000,000"},
    {"no_fraction", nullptr, "takes no fraction: give a decimal number"},
    {"plain_number", nullptr, "is a plain number, with no unit"},
    {"not_whole", nullptr, "must be a whole number from 1 to #"},
    {"degrees_plain", nullptr, "takes degrees as a plain number"},
    {"angle_range", nullptr, "must be from 0 to below 90 degrees"},
    {"percentage_range", nullptr, "must be a percentage above 0 and at most 50"},
    {"two_pitches", "two pitches", "give exactly one of --wheel and --teeth, --tpi, --dp, --pitch"},
    {"no_pitch", "no pitch", "give --wheel and --teeth, --tpi, --dp or --pitch"},
    {"needs_other", nullptr, "needs the other of --wheel and --teeth"},
    {"spacing_too_coarse", "the tooth spacing", "comes out at more than 1,000,000 in"},
    {"spacing_too_fine", "the tooth spacing", "comes out at more than 1,000,000 to the inch"},
    {"too_many_crests", nullptr, "holds about ~ tooth spacings, more than knurl counts (10,000,000)"},
    {"growth_too_large", nullptr, "is not less than DIAMETER"},
    {"not_min_max", nullptr, "is not MIN:MAX"},
    {"mixed_units", nullptr, "MIN and MAX are in different units"},
    {"min_over_max", nullptr, "MIN is more than MAX"},
    {"range_too_long", nullptr, "would list # diameters, more than 10000"},
    {"no_use", nullptr, "has no use with @"},
    {"no_use_range", nullptr, "has no use with --range, which lists its own diameters"},
    {"needs_identify", nullptr, "needs --identify"},
    {"allow_wheel_only", nullptr, "applies to --wheel only"},
    {"helix_and_swivel", "--helix and --swivel", "a wheel set at an angle is a straight wheel: choose one"},
    {"over_needs_spacing", nullptr, "needs --spacing"},
    {"identify_one_way", "--identify", "give exactly one of --wheel and --teeth, --crests, --spacing"},
    {"crests_need_diameter", nullptr, "needs the DIAMETER it was counted on"},
    {"diameter_after_crests", nullptr, "has a use with --identify only after --crests"},
    {"missing_diameter", "missing DIAMETER", ""},
    {"given_twice", nullptr, "is given twice"},
    {"one_unit", "--in and --mm", "choose one unit"},
    {"needs_value", "option", "needs a value"},
    {"takes_no_value", nullptr, "takes no value"},
    {"unknown_option", "unknown option", ""},
    {"wheel_twice", "WHEEL TEETH DIAMETER", "the wheel is given twice, there and by --wheel or --teeth"},
    {"wrong_operands", "wrong number of arguments", "give DIAMETER, or WHEEL TEETH DIAMETER"},
};
static_assert(sizeof faults / sizeof faults[0] == static_cast<std::size_t>(err::operands) + 1, "a row for every code");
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

bool fail(refusal* r, err code, const char* what, const char* given)
{
    *r = {code, what, given, 0, 0, nullptr};
    return false;
}

void message(const refusal& r, char* s, std::size_t cap)
{
    // 1. What it is about, and the text given: at most 40 characters, a byte
    //    that would not print as itself (a control, an escape, a byte of
    //    UTF-8) as "?", so that no argument can drive the terminal.
    std::size_t n = 0;
    const auto& f = faults[static_cast<std::size_t>(r.code)];
    s[0] = '\0';
    put(s, cap, &n, "knurl: ");
    put(s, cap, &n, f.lead ? f.lead : r.what ? r.what : "");
    if (r.given) {
        char q[48]; // 48: " '", 40 characters, "..." and "'"
        std::size_t k = 0;
        q[k++] = ' ', q[k++] = '\'';
        std::size_t i = 0;
        for (; i < 40 && r.given[i]; ++i) {
            auto ch = static_cast<unsigned char>(r.given[i]);
            q[k++] = ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : '?';
        }
        if (r.given[i])
            std::memcpy(q + k, "...", 3), k += 3;
        q[k++] = '\'';
        q[k] = '\0';
        put(s, cap, &n, q);
    }

    // 2. Why, its marks filled in.
    if (!*f.why)
        return;
    put(s, cap, &n, ": ");
    for (const char* w = f.why; *w; ++w) {
        char fig[32]; // 32: a 64-bit count, or a quotient to 3 figures
        if (*w == '#')
            std::snprintf(fig, sizeof fig, "%" PRId64, r.n);
        else if (*w == '~' && r.q < 1e12)
            std::snprintf(fig, sizeof fig, "%.0f", r.q); // whole figures while short: 10000004, not 1e+07
        else if (*w == '~')
            std::snprintf(fig, sizeof fig, "%.3g", r.q);
        else if (*w == '@') {
            put(s, cap, &n, r.with ? r.with : "");
            continue;
        } else
            fig[0] = *w, fig[1] = '\0';
        put(s, cap, &n, fig);
    }
}

void showrefusal(const refusal& r)
{
    char s[256]; // 256: the longest words, an option's name and 48 characters quoted
    message(r, s, sizeof s);
    std::fputs(s, stderr);
    std::fputs("\nTry 'knurl --help' for more information.\n", stderr);
}

} // namespace planner
