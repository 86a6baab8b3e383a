// The planner's own: the kinds of line, the verdicts, and the fields, each with how it is shown.
#ifndef PLAN_KINDS_H
#define PLAN_KINDS_H

#include <cstddef>
#include <cstdint>

#include "plan/table.h"

namespace planner {

// Each line of an answer is a kind of line (its key) and the typed fields it
// was given, each named; plan/lines.cpp describes every kind once (its words, its role, its
// fields in the order shown), and that one description writes both the text
// and the JSON, so nothing else decides what a line says.

// The kinds of line. A note is a kind of line per code: JSON names them all
// "note", with the code beside.
enum class key : std::uint8_t {
    turn_to, spacing, crests, next_smaller, next_larger, swivel, tracks, tolerance, before_growth, blank_below,
    finished_below, blank_above, finished_above, within, outside, no_diameter, diameter, wheels, wheel, nearest_wheel, tpi,
    dp, metric, nearest, next, then, depth, finished_tolerance, chart_row, no_size, blank_only, finished_only, left_out,
    chart_finish, from_stock, too_wide, advice,
    din82, din403, din_growth, no_growth, test_knurl,
    din_wheel, din_pair, rim_off, rim_blank, nominal_off, nominal_blank, settle,
    jis, jis_depth, chart_head, chart_growth,
    using_wheel, saved_wheels, saved_wheel, saved, replaced, forgot, mine_wheel, mine_nearest, mine_left_out, nearest_saved,
    // The notes.
    coarse_pitch, fine_pitch, small_wheel, large_wheel, few_crests, past_standard, close_wheels, far_wheels, off_series,
    off_module,
};
inline constexpr std::size_t nkeys = static_cast<std::size_t>(key::off_module) + 1;

// What a line is to its reader: the line the question is about, one that
// says the answer may mislead, the standard's reach or wheels close
// together, or the rest.
enum class role : std::uint8_t { answer, warning, note, detail };
struct roledef {
    role r; // the row's own role, checked below
    char name[8];
};
inline constexpr roledef roles[] = {{role::answer, "answer"}, {role::warning, "warning"}, {role::note, "note"}, {role::detail, "detail"}};
static_assert(sizeof roles / sizeof roles[0] == static_cast<std::size_t>(role::detail) + 1, "a name for every role");
static_assert(inplace(roles, &roledef::r), "each role's name in its place");

// A verdict, and the other words a line chooses among: whether a blank
// tracks, which candidates finish within tolerance, a chart row's advice,
// the pitch a depth is of, the diamond. Their names and words are in
// plan/lines.cpp.
enum class verdict : std::uint8_t {
    exactly, yes, no, all, below, above, none, one, below_one, one_above, as_it_is, turn_to, circular, normal, male, female,
    raised, indented,
    inside, outside,
};
inline constexpr std::size_t nverdicts = static_cast<std::size_t>(verdict::outside) + 1;

// How a field is shown: the one routine figure() turns each into its text.
enum class form : std::uint8_t {
    length,        // "0.2812 in": the results' unit, 4 decimals in inches, 3 in mm, or up
                   // to 10 where fewer would show a length that is not zero as zero
    signed_length, // "+0.0050 in": a difference, as a length is; zero as "+0.0000", never "-0.0000"
    bare_length,   // "0.0040": a length whose unit follows later in the line
    metric,        // "1.2468 mm": a pitch in millimetres, 4 decimals
    crests,        // "48 crests", "1 crest", grouped
    count,         // "52"
    tally,         // "19", or "none" for 0
    number2,       // "55.68": crests, a fraction of a spacing; more decimals as a length has
    number3,       // "20.372": a pitch in its own system
    percent,       // "10%", "49.9%": the fewest decimals that read back within 1e-9
    percent0,      // "35%"
    percent2,      // "1.83%"; more decimals as a length has
    signed_percent, // "+0.00%", never "-0.00%"; more decimals as a length has
    degrees,       // "30.40 deg"
    verdict,       // its words
    wheel,         // "96 DP straight", "25 TPI diagonal 30 deg"
    wheel_name,    // "96 DP"
    wheel_pair,    // "64 DP and 20 TPI"
    fraction,      // "1-1/8", "17/64", "1": a size in inches
    words,         // as it is: "given", "ANSI B94.6 Class I for 96 DP"
    suggestion,    // "0.8mm": a number as typed, and a unit
    flag,          // true or false; the line's words when true
    plain,         // "20", "0.5": a number in the fewest decimals that read back within 1e-9
    name,          // a saved wheel's name: as far as 32 bytes, then "..."; whole in the JSON
    argv,          // its words as typed, "--din 'RGE 0,8'", as far as 39 bytes, then "..."; a list in the JSON
    path,          // a file's path: as far as 52 bytes, then "..."; whole in the JSON
};

// The fields a line may have. Each has one meaning, one name in the JSON and
// one way of being shown; two fields share a name only in different kinds of line.
enum class fid : std::uint8_t {
    none, diameter, crests, difference, finished, spacing, round_the_work, quotient, degrees, verdict, off,
    spacings, tolerance, percent, source, from, to, tracking, of, wheel, tpi, dp, metric, wheel_name, offby, depth,
    share, along, diamond, plus, minus, suggest, length, wheels, apart, size, fraction, blank, centre, past, limit,
    ofpitch, step,
    wheel_mm2, teeth2, cross,
    take_off, width, advice, form, nominal, pattern, profile, wheel_form, wheel_mm, teeth, formula, growth, on, tell,
    module, per_crest, depth_mm, radius,
    pertpi, perdp, permm, across, angle, jisname,
    name, words, file,
};
struct fielddef {
    fid f;         // the row's own field, checked below
    char name[16]; // in the JSON
    form how;
};
inline constexpr fielddef fields[] = {
    {fid::none, "", form::words},
    {fid::diameter, "diameter", form::length},     // a tracking diameter, the blank, a range's row
    {fid::crests, "crests", form::crests},         // whole crests
    {fid::difference, "difference", form::signed_length}, // from the blank, or from the finished size
    {fid::finished, "finished", form::length},     // a finished (knurled) size
    {fid::spacing, "spacing", form::length},       // the tooth spacing
    {fid::round_the_work, "round_the_work", form::flag}, // the spacing is measured round the work
    {fid::quotient, "crests", form::number2},      // the crest quotient
    {fid::degrees, "degrees", form::degrees},      // a swivel's angle
    {fid::verdict, "verdict", form::verdict},
    {fid::off, "off", form::length},               // from the nearest tracking diameter
    {fid::spacings, "spacings", form::number2},    // a fraction of a tooth spacing off
    {fid::tolerance, "tolerance", form::length},   // +/- on the diameter
    {fid::percent, "percent", form::percent},      // a tolerance given as a percentage of a spacing
    {fid::source, "from", form::words},            // where a tolerance came from
    {fid::from, "from", form::length},             // a range's first end
    {fid::to, "to", form::length},                 // and its last
    {fid::tracking, "tracking", form::tally},      // wheels that track
    {fid::of, "of", form::count},                  // wheels tried
    {fid::wheel, "wheel", form::wheel},
    {fid::tpi, "tpi", form::number3},
    {fid::dp, "dp", form::number3},
    {fid::metric, "pitch", form::metric},
    {fid::wheel_name, "wheel", form::wheel_name},  // a wheel named by its marking alone
    {fid::offby, "percent", form::signed_percent}, // how far a wheel's pitch is from the one measured
    {fid::depth, "depth", form::length},           // of the teeth
    {fid::share, "percent", form::percent0},       // the depth's share of the pitch
    {fid::along, "pitch", form::verdict},          // the pitch the depth is a share of
    {fid::diamond, "diamond", form::verdict},
    {fid::plus, "plus", form::bare_length},        // a finished tolerance's sides
    {fid::minus, "minus", form::length},
    {fid::suggest, "suggest", form::suggestion},   // what was likely meant
    {fid::length, "length", form::length},         // the size a note is about
    {fid::wheels, "wheels", form::wheel_pair},     // two wheels close together
    {fid::apart, "percent", form::percent2},       // how close
    {fid::size, "size", form::length},             // a chart's size, or a stock size
    {fid::fraction, "fraction", form::fraction},   // it as a fraction of an inch
    {fid::blank, "blank", form::length},           // the blank as given, when it lies in the band turned to
    {fid::centre, "centre", form::length},         // the centre of the band a chart's size lies in, off it
    {fid::past, "past", form::length},             // how far a finished band's far edge lies past its limit
    {fid::limit, "limit", form::signed_length},    // the limit it passes, from the finished size
    {fid::ofpitch, "of_pitch", form::percent},     // a tolerance given as a percentage of the pitch, on the diameter
    {fid::step, "step", form::length},             // a chart's step
    {fid::wheel_mm2, "wheel_mm_2", form::number2}, // a second DIN 403 wheel's diameter in mm
    {fid::teeth2, "teeth_2", form::count},         // and its teeth, from DIN 403's table
    {fid::cross, "cross", form::verdict},          // a cross knurl's points, raised or indented
    {fid::take_off, "take_off", form::length},     // what comes off a size to reach the blank
    {fid::width, "width", form::length},           // the width to be knurled
    {fid::advice, "advice", form::flag},           // the handbook's advice is given
    {fid::form, "form", form::words},              // a DIN 82 knurl's form: "RGE"
    {fid::nominal, "pitch", form::number2},        // its pitch in mm, as DIN writes it
    {fid::pattern, "pattern", form::words},        // what the form rolls: "diamond, points raised"
    {fid::profile, "profile", form::count},        // the teeth's profile angle, when not 90 degrees
    {fid::wheel_form, "wheel_form", form::words},  // a DIN 403 wheel's form: "BL"
    {fid::wheel_mm, "wheel_mm", form::number2},    // its diameter in mm
    {fid::teeth, "teeth", form::count},            // its teeth, from DIN 403's table
    {fid::formula, "formula", form::words},        // DIN 82's blank for the form: "d1 - 0.67*t"
    {fid::growth, "growth", form::length},         // the growth that formula gives
    {fid::on, "on", form::length},                 // the test blank a count was made on
    {fid::tell, "to_tell", form::flag},            // the close wheels' note says what counting tells
    {fid::module, "module", form::number2},        // a module in mm, as written
    {fid::per_crest, "per_crest", form::metric},   // the diameter a crest adds, m or m / cos of the helix
    {fid::depth_mm, "depth", form::metric},        // JIS B 0951's depth h
    {fid::radius, "radius", form::metric},         // and its groove's root radius
    {fid::pertpi, "tpi", form::plain},             // a wheel's teeth per inch, as a chart's heading names it
    {fid::perdp, "dp", form::plain},               // its diametral pitch
    {fid::permm, "pitch_mm", form::plain},         // its circular pitch in mm
    {fid::across, "wheel_diameter", form::length}, // its own diameter, with its teeth
    {fid::angle, "angle", form::plain},            // its helix or swivel in degrees
    {fid::jisname, "jis", form::words},            // a JIS B 0951 knurl's kind, in letters: "ayame"
    {fid::name, "name", form::name},               // a saved wheel's name
    {fid::words, "words", form::argv},             // its words
    {fid::file, "file", form::path},               // the file of saved wheels
};
inline constexpr std::size_t nfields = sizeof fields / sizeof fields[0];
static_assert(nfields == static_cast<std::size_t>(fid::file) + 1, "a row for every field");
static_assert(inplace(fields, &fielddef::f), "each field's row in its place");

constexpr form howof(fid f) { return fields[static_cast<std::size_t>(f)].how; }

} // namespace planner

#endif
