// The planner: its lengths, and whole runs with arguments, byte for byte.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <cstring>
#include <cfloat>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "capture.h"
#include "rng.h"
#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/shelf.h"
#include "plan/show.h"

using namespace planner;
using enum planner::unit;

namespace {

// rdlen: the forms a length takes, and the texts it refuses.
TEST(rdlen, table)
{
    static const struct {
        const char* text;
        const char* why; // null when read
        double v;
        unit u;
        bool frac;
    } rows[] = {
        // Decimal numbers, bare or with a unit, a blank between allowed.
        {"0.625", nullptr, 0.625, none, false}, {"0.8mm", nullptr, 0.8, mm, false}, {"0.625in", nullptr, 0.625, inch, false},
        {"16 mm", nullptr, 16, mm, false}, {".5", nullptr, 0.5, none, false}, {"2.", nullptr, 2, none, false},
        {"1.5e1mm", nullptr, 15, mm, false}, {"5%", nullptr, 5, pct, false}, {"5 %PITCH", nullptr, 5, pitchpct, false}, {"0", nullptr, 0, none, false},
        // Units in any case, spelt out, or the inch mark.
        {"0.75IN", nullptr, 0.75, inch, false}, {"19MM", nullptr, 19, mm, false}, {"19 Mm", nullptr, 19, mm, false},
        {"0.75 inch", nullptr, 0.75, inch, false}, {"0.75 inches", nullptr, 0.75, inch, false}, {"3/4\"", nullptr, 0.75, inch, true},
        // Inch fractions, plain and mixed.
        {"5/8", nullptr, 0.625, none, true}, {"1-1/4", nullptr, 1.25, none, true}, {"1-1/4in", nullptr, 1.25, inch, true},
        {"3/16 in", nullptr, 0.1875, inch, true}, {"10-1/2", nullptr, 10.5, none, true},
        // Not numbers.
        {"", "is not a number", 0, none, false}, {"in", "is not a number", 0, none, false}, {"inf", "is not a number", 0, none, false},
        {"nan", "is not a number", 0, none, false}, {"+5", "is not a number", 0, none, false}, {" 5", "is not a number", 0, none, false},
        {"1/", "is not a number", 0, none, false}, {"1-/4", "is not a number", 0, none, false}, {"1-1", "has text after the number", 0, none, false},
        {"5/0", "divides by zero", 0, none, false}, {"-5", "must be more than zero", 0, none, false},
        {"1e999", "is out of range", 0, none, false}, {"99999999999999999999999/1", "is out of range", 0, none, false},
        // The edges of the decimal reader: what reads as zero is out of range, a denormal is read,
        // an exponent needs digits, and no hex form is read past its "0".
        {"1e-400", "is out of range", 0, none, false}, {"0e-400", nullptr, 0, none, false},
        {"1e-310", nullptr, 1e-310, none, false}, {"1.5E+3", nullptr, 1500, none, false},
        {"1e", "has a unit knurl does not know (in or mm)", 0, none, false}, {"1e+", "has text after the number", 0, none, false},
        {"0x1p3", "has text after the number", 0, none, false}, {"0X.8", "has text after the number", 0, none, false},
        {".", "is not a number", 0, none, false}, {".e1", "is not a number", 0, none, false},
        // Anything after the number and its unit.
        {"4o", "has a unit knurl does not know (in or mm)", 0, none, false}, {"1cm", "has a unit knurl does not know (in or mm)", 0, none, false},
        {"0,625", "has a comma: write the decimal point as '.'", 0, none, false}, {"1,000", "has a comma: write the decimal point as '.'", 0, none, false},
        {"0.6.25", "has text after the number", 0, none, false}, {"0.75 inchs", "has a unit knurl does not know (in or mm)", 0, none, false},
        {"1mm2", "has text after the number", 0, none, false}, {"0x10", "has text after the number", 0, none, false},
        {"1in ", "has text after the number", 0, none, false}, {"1/2/3", "has text after the number", 0, none, false},
        {"2.,5", "has a comma: write the decimal point as '.'", 0, none, false}, {".x", "is not a number", 0, none, false},
    };
    for (const auto& r : rows) {
        length l{-1, pct, false, 0};
        err e = rdlen(r.text, &l);
        EXPECT_STREQ(e == err::none ? nullptr : why(e), r.why) << "\"" << r.text << "\"";
        if (!r.why) {
            EXPECT_EQ(l.v, r.v) << "\"" << r.text << "\"";
            EXPECT_EQ(l.u, r.u) << "\"" << r.text << "\"";
            EXPECT_EQ(l.frac, r.frac) << "\"" << r.text << "\"";
        }
    }
}

// fixed()'s short path gives the formatter's bytes wherever it runs: on
// every kind of tie (a value whose figure lies exactly half-way, at 0 to 4
// decimals, and one unit in the last place either side), on negatives, near
// 1e12 and on any bits, for more than ten million values; where it does not
// run (long double is not the x87's) it declines every one.
TEST(figures, quick)
{
    rng r{28};
    char got[48], want[48];
    long compared = 0;
    auto same = [&](double v, int dec, bool sign) {
        bool taken = quick(got, v, dec, sign);
        std::snprintf(want, sizeof want, sign ? "%+.*f" : "%.*f", dec, v);
        bool runs = LDBL_MANT_DIG == 64 && dec >= 0 && dec <= 4 && std::fabs(v) < 1e12;
        EXPECT_EQ(taken, runs) << v << " to " << dec;
        if (taken && std::strcmp(got, want) != 0) {
            ADD_FAILURE() << std::hexfloat << v << " to " << dec << ": " << got << ", not " << want;
            return false;
        }
        ++compared;
        return true;
    };
    for (long i = 0; i < 600000; ++i) {
        const int dec = static_cast<int>(i % 5);
        // A tie at dec decimals that binary holds exactly is an odd multiple of 2^-(dec + 1).
        double scale = std::ldexp(1.0, -(dec + 1)), ties[] = {
            static_cast<double>(2 * r.in(0, 2000) + 1) * scale,                                    // small
            static_cast<double>(2 * r.in(0, 1LL << 40) + 1) * scale,                                  // large
            static_cast<double>(2 * r.in(0, 1000) + 1) / 2 / std::pow(10.0, dec) + r.in(0, 100000), // the nearest double to a decimal half
        };
        for (double t : ties)
            for (double v : {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300)})
                if (!same(v, dec, i & 1) || !same(-v, dec, i & 2))
                    return;
    }
    for (long i = 0; i < 1000000; ++i) {
        // Near 1e12, either side of the edge, and any bits at all (NaNs and infinities left to the formatter).
        double near = 1e12 - static_cast<double>(r.in(0, 1L << 20)) / 1024, bits;
        std::uint64_t u = r.next();
        std::memcpy(&bits, &u, sizeof bits);
        const int dec = static_cast<int>(r.in(-1, 6));
        if (!same(near, dec, false) || !same(std::nextafter(1e12, 0.0), dec, true) || !same(1e12, dec, false) ||
            (std::isfinite(bits) && !same(bits, static_cast<int>(r.in(0, 4)), r.in(0, 1) == 1)))
            return;
    }
    EXPECT_GE(compared, 10000000);
}

run knurl(const std::vector<std::string>& args, const std::string& in = "") { return exec(KNURL, in, args); }

// Every line of an answer fits an 80-column terminal.
bool narrow(const std::string& out)
{
    std::size_t at = 0;
    for (std::size_t end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
        if (end - at > 80)
            return false;
    return out.size() - at <= 80;
}

struct asked {
    const char* name;
    std::vector<std::string> args;
    const char* out;
};

using nlohmann::json;

// The kind of line a JSON line is, by its key and a note's code.
key kindof(const json& l)
{
    std::string code = l.value("code", "");
    for (std::size_t k = 0; k < nkeys; ++k)
        if (nameof(static_cast<key>(k)).key == l["key"].get<std::string>() && nameof(static_cast<key>(k)).code == code)
            return static_cast<key>(k);
    ADD_FAILURE() << "no kind of line for " << l.dump();
    return key::turn_to;
}

// The number a figure's text begins with, its commas left out, the decimals
// it shows in *dec and what follows it in *rest; false when it begins with none.
bool number(const std::string& text, double* v, int* dec, std::string* rest)
{
    std::string digits;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        digits += text[i++];
    *dec = -1;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',' || text[i] == '.'); ++i)
        if (text[i] == '.')
            *dec = 0, digits += '.';
        else if (text[i] != ',')
            digits += text[i], *dec += *dec >= 0;
    *dec = *dec < 0 ? 0 : *dec;
    *rest = text.substr(i);
    return digits.find_first_of("0123456789") != std::string::npos && (*v = std::stod(digits), true);
}

// Every typed field of a JSON line holds what its printed text says: a
// figure rounded from its value, with its unit; a fraction its num/den; a
// wheel its name; each field one its kind of line documents, and together
// with the words every figure of the line's text.
void typed(const json& l, const char* name)
{
    const key k = kindof(l);
    const linename doc = nameof(k);
    std::string where = std::string(name) + ": " + l.dump();
    std::string rest = l["text"].get<std::string>();
    std::vector<std::string> shown; // the texts of the figures and words the fields give
    const json* verdict = nullptr;
    for (const auto& [member, v] : l.items()) {
        if (member == "key" || member == "role" || member == "label" || member == "code" || member == "text")
            continue;
        if (member.size() > 5 && member.ends_with("_text")) {
            // A verdict's words beside its name, as the text shows them.
            const std::string of = member.substr(0, member.size() - 5);
            ASSERT_TRUE(l.contains(of) && l[of].is_string()) << member << " beside no verdict, in " << where;
            bool named = false;
            for (std::size_t vi = 0; vi < nverdicts; ++vi)
                named = named || (nameof(static_cast<planner::verdict>(vi)).name == l[of].get<std::string>() &&
                                  nameof(static_cast<planner::verdict>(vi)).words == v.get<std::string>());
            EXPECT_TRUE(named) << member << " is not its verdict's words, in " << where;
            continue;
        }
        bool documented = false, gives = false;
        for (std::size_t i = 0; i < moststeps; ++i)
            if (doc.f[i] != fid::none && fields[static_cast<std::size_t>(doc.f[i])].name == member)
                documented = true, gives = gives || doc.gives[i];
        EXPECT_TRUE(documented) << member << " is no field of " << doc.key << " " << doc.code << ", in " << where;
        if (member == "verdict")
            verdict = &v;
        if (v.is_string())
            shown.push_back(v.get<std::string>());
        if (v.is_array())
            for (const auto& w : v)
                shown.push_back(w.get<std::string>());
        if (!v.is_object())
            continue;
        ASSERT_TRUE(v.contains("text") && v["text"].is_string()) << member << " has no text, in " << where;
        const std::string text = v["text"].get<std::string>();
        shown.push_back(text);
        // A field that gives way on a wide line may be left out of its text.
        if (!gives) {
            EXPECT_NE(l["text"].get<std::string>().find(text), std::string::npos) << member << " is not shown, in " << where;
        }
        if (v.contains("num")) {
            // "1-1/8": a whole number and a fraction over a power of two, in lowest terms, of the row's size.
            std::int64_t num = v["num"], den = v["den"];
            ASSERT_GT(den, 0) << where;
            std::string want = num % den == 0 ? std::to_string(num / den)
                               : num > den    ? std::to_string(num / den) + "-" + std::to_string(num % den) + "/" + std::to_string(den)
                                              : std::to_string(num) + "/" + std::to_string(den);
            EXPECT_EQ(text, want) << where;
            EXPECT_TRUE((den & (den - 1)) == 0 && (den == 1 || num % 2 == 1)) << where;
            // A chart's stock in inches is its fraction alone: a 64th says it exactly.
            if (l.contains("size")) {
                EXPECT_NEAR(static_cast<double>(num) / static_cast<double>(den), l["size"]["value"].get<double>(), 1e-9) << where;
            }
            continue;
        }
        if (v.contains("name")) {
            // "96 DP straight", "25 TPI diagonal 30 deg", or its name alone.
            std::string n = v["name"], angle = v["helix"] == 0 ? " straight" : " diagonal " + std::to_string(v["helix"].get<int>()) + " deg";
            EXPECT_TRUE(text == n || text == n + angle) << where;
            continue;
        }
        double figure;
        int dec;
        std::string after;
        if (text == "none") {
            EXPECT_EQ(v["value"], 0) << where; // no wheel tracks
            continue;
        }
        ASSERT_TRUE(number(text, &figure, &dec, &after)) << member << ": " << text << ", in " << where;
        const double value = v["value"];
        // Rounded from the value, half to even, so never further than half its last decimal.
        EXPECT_LE(std::fabs(value - figure), 0.5 * std::pow(10.0, -dec) * (1 + 1e-9) + 1e-12 * std::fabs(value))
            << member << ": " << text << " for " << value << ", in " << where;
        if (text[0] == '+' || text[0] == '-') {
            EXPECT_TRUE(figure == 0 || (text[0] == '-') == (value < 0)) << where;
        }
        if (v.contains("unit")) {
            EXPECT_TRUE(after == " " + v["unit"].get<std::string>() || (member == "plus" && after.empty())) << where;
        } else {
            EXPECT_TRUE(after.empty() || after == "%" || after == " deg" || after == (value == 1 ? " crest" : " crests"))
                << member << ": " << text << ", in " << where;
        }
    }
    // The role, from the one list: a verdict that warns makes its line a warning.
    bool warns = false;
    for (std::size_t i = 0; verdict && i < nverdicts; ++i)
        warns = warns || (nameof(static_cast<planner::verdict>(i)).name == *verdict && nameof(static_cast<planner::verdict>(i)).warns);
    EXPECT_EQ(l["role"], roles[static_cast<std::size_t>(warns ? role::warning : doc.r)].name) << where;
    // No figure of the text but those its fields give, and the standard's own name.
    rest = rest.substr(std::string(doc.label).size());
    std::sort(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    shown.push_back("ANSI B94.6");
    shown.push_back("DIN 82");
    shown.push_back("DIN 403");
    shown.push_back("JIS B 0951");
    shown.push_back("up to 1 in");
    shown.push_back("fewer than 1 crest");
    for (const auto& t : shown)
        for (std::size_t at; !t.empty() && (at = rest.find(t)) != std::string::npos;)
            rest.erase(at, t.size());
    EXPECT_EQ(rest.find_first_of("0123456789"), std::string::npos) << "a figure no field gives: " << rest << ", in " << where;
}

// The same question as JSON: one object that a parser reads, whose lines'
// texts are the text answer, and whose canonical vector asks the same again.
void checkjson(const std::vector<std::string>& args, const std::string& text, const char* name)
{
    std::vector<std::string> with = args;
    with.insert(with.begin(), "--json");
    run got = knurl(with);
    ASSERT_EQ(got.status, 0) << name << got.err;
    ASSERT_TRUE(json::accept(got.out)) << name << got.out;
    EXPECT_EQ(got.out.back(), '\n') << name;
    json j = json::parse(got.out);
    EXPECT_EQ(j["schema"], 3) << name;
    std::string joined;
    for (const auto& l : j["lines"]) {
        EXPECT_TRUE(l["key"].is_string()) << name;
        // A label is the words its line's text begins with.
        if (l.contains("label")) {
            EXPECT_EQ(l["text"].get<std::string>().rfind(l["label"].get<std::string>(), 0), 0u) << name << ": " << l.dump();
        }
        joined += l["text"].get<std::string>() + "\n";
        typed(l, name);
    }
    EXPECT_EQ(joined, text) << name;
    std::vector<std::string> again = j["argv"].get<std::vector<std::string>>();
    EXPECT_EQ(knurl(again).out, text) << name << ": " << j["argv"].dump();
}

// Each row's answer byte for byte, with nothing on standard error and status 0.
void check(const asked* rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const asked& r = rows[i];
        run got = knurl(r.args, "0.75\n36\n1.3\n");
        EXPECT_EQ(got.out, r.out) << r.name;
        EXPECT_EQ(got.err, "") << r.name;
        EXPECT_EQ(got.status, 0) << r.name;
        EXPECT_TRUE(narrow(got.out)) << r.name;
        checkjson(r.args, r.out, r.name);
    }
}

// The worked cases from the shop literature and the standards, and the dialogue's own defaults.
TEST(plan, worked)
{
    static const asked rows[] = {
        // DIN 82: RGE 0.8 on a 12 mm nominal. Its blank is d1 - 0.67*t = 11.464 mm, 38.99 crests of
        // 0.8/cos 30 = 0.9238 mm round the work, so 39 crests: 39 * 0.9238 / pi = 11.468 mm, +/-10% of a
        // spacing (0.029 mm); the growth raises it to 12.004 mm. Points raised: 40% of 0.8 mm deep.
        {"DIN 82: RGE 0,8 on a 12 mm nominal, the standard's own growth", {"--din", "RGE 0,8", "12"},
         "Turn to = 11.468 mm +/-0.029 mm, 39 crests, finished 12.004 mm\n"
         "From stock = 11.500 mm, 0.032 mm off\n"
         "DIN 82 = RGE 0.8 mm: diamond, points raised\n"
         "Growth = 0.536 mm, DIN 82 for RGE 0.8: d1 - 0.67*t\n"
         "Wheel = GV 0.8 mm, DIN 403: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Or wheels = BL and BR 0.8 mm together: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Tooth spacing = 0.924 mm, round the work\n"
         "Before growth = 11.464 mm, 38.99 crests\n"
         "Blank = 11.468 mm, 39 crests, +0.004 mm\n"
         "Finished = 12.004 mm, +0.004 mm\n"
         "Tooth depth = about 0.320 mm, 40% of the normal circular pitch (male diamond)\n"
         "Blank tolerance = +/-0.029 mm, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Finished tolerance = none set: give one with --finish\n"},
        // DIN 403: BL 20 06 F 08 has 68 teeth (its table), so pi * 20 / 68 = 0.9240 mm round the work;
        // 11.5 mm holds 11.5 * 68 / 20 = 39.10 crests, 0.10 of a spacing off 39 (11.471 mm): inside.
        // A left-hand wheel rolls a right-hand knurl, 0.924 * cos 30 = 0.800 mm normal, 35% deep.
        {"DIN 403: BL 20 06 F 08 on an 11.5 mm blank, its teeth from the table", {"--din", "BL 20 06 F 08", "11.5"},
         "Turn to = 11.471 mm +/-0.029 mm, 39 crests: 11.500 mm as it is is inside\n"
         "From stock = 11.500 mm, 0.029 mm off\n"
         "DIN 403 = BL 20 mm, 68 teeth: rolls RBR 0.8 mm, right-hand, 30 deg\n"
         "Tooth spacing = 0.924 mm, round the work\n"
         "Crests on the blank = 39.10\n"
         "Next smaller = 11.471 mm, 39 crests, -0.029 mm\n"
         "Next larger = 11.765 mm, 40 crests, +0.265 mm\n"
         "Tracks = yes: 0.029 mm from 39 crests, 0.10 of a tooth spacing\n"
         "Tooth depth = about 0.280 mm, 35% of the normal circular pitch\n"
         "Blank tolerance = +/-0.029 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        // DIN 82: RAA 1.0 on 30 mm: d1 - 0.5 = 29.5 mm aimed at, 92.68 crests of 1.0 mm, so 93 (29.603 mm).
        // The AA wheels roll their rims: 15 mm of 48 teeth, pi*15/48 = 0.9817 mm, puts 29.603 * 48 / 15 =
        // 94.73 crests on that blank, 0.27 of a spacing off 95 (95 * 15 / 48 = 29.688 mm); 20 mm of 63,
        // 0.9973 mm, puts 93.25 on it, 0.25 off 93 (29.524 mm): neither tracks within 10%, and each says so.
        {"DIN 82: RAA 1.0 on 30 mm, where neither AA wheel's rim tracks on the blank planned", {"--din", "RAA 1,0", "30mm"},
         "Turn to = 29.603 mm +/-0.032 mm, 93 crests, finished 30.103 mm\n"
         "From stock = 30.000 mm, 0.397 mm off\n"
         "DIN 82 = RAA 1.0 mm: grooves parallel to axis\n"
         "Growth = 0.500 mm, DIN 82 for RAA 1.0: d1 - 0.5*t\n"
         "Wheel = AA 1.0 mm, DIN 403: 15 mm, 48 teeth; 20 mm, 63 teeth\n"
         "Warning = on AA 15/48 (rim 0.9817 mm) the blank does not track\n"
         "For that wheel = 29.688 mm, 95 crests, +0.085 mm\n"
         "Warning = on AA 20/63 (rim 0.9973 mm) the blank does not track\n"
         "For that wheel = 29.524 mm, 93 crests, -0.079 mm\n"
         "Note = a test knurl on the material settles it: give its count with --counted\n"
         "Tooth spacing = 1.000 mm\n"
         "Before growth = 29.500 mm, 92.68 crests\n"
         "Blank below = 29.285 mm, 92 crests, -0.215 mm\n"
         "Finished below = 29.785 mm, -0.215 mm\n"
         "Blank above = 29.603 mm, 93 crests, +0.103 mm\n"
         "Finished above = 30.103 mm, +0.103 mm\n"
         "Tooth depth = about 0.350 mm, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.032 mm, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Finished tolerance = none set: give one with --finish\n"},
        // DIN 403: AA 15 06 10 rolls pi*15/48 = 0.9817 mm, so 30 mm holds 30 * 48 / 15 = 96 crests exactly; at the
        // nominal 1.0 mm it would hold pi*30 = 94.25, 0.25 of a spacing off 94 (94 / pi = 29.921 mm).
        {"DIN 403: AA 15 06 10 on 30 mm, planned by its rim, where the nominal pitch does not track", {"--din", "AA 15 06 10", "30"},
         "Turn to = 30.000 mm +/-0.031 mm, 96 crests: 30.000 mm as it is is inside\n"
         "From stock = 30.000 mm, nothing off\n"
         "DIN 403 = AA 15 mm, 48 teeth: rolls RAA 1.0 mm, grooves parallel to axis\n"
         "Warning = at 1.0 mm, RAA's nominal pitch, the blank does not track\n"
         "At the nominal pitch = 29.921 mm, 94 crests, -0.079 mm\n"
         "Note = a test knurl on the material settles it: give its count with --counted\n"
         "Tooth spacing = 0.982 mm\n"
         "Crests on the blank = 96.00\n"
         "Next smaller = 29.688 mm, 95 crests, -0.312 mm\n"
         "Next larger = 30.312 mm, 97 crests, +0.312 mm\n"
         "Tracks = yes, exactly: 96 crests\n"
         "Tooth depth = about 0.344 mm, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.031 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        // A range lists blanks, not finished sizes: no growth line, the wheels all the same.
        {"DIN 82: a knurl's range, its wheels named and no growth", {"--din", "RGE 0,8", "--range", "11:12"},
         "DIN 82 = RGE 0.8 mm: diamond, points raised\n"
         "Wheel = GV 0.8 mm, DIN 403: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Or wheels = BL and BR 0.8 mm together: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Tooth spacing = 0.924 mm, round the work\n"
         "11.174 mm, 38 crests\n"
         "11.468 mm, 39 crests\n"
         "11.762 mm, 40 crests\n"},
        // JIS B 0951 ayame m 0.3 on 30 mm: a diamond at 30 degrees, pi*0.3/cos 30 = 1.0883 mm round the
        // work, so D = n*0.3/cos 30 = n*0.34641 mm and 30 mm holds 86.60 crests: 86 is 29.791 mm, 87 is
        // 30.138 mm, 0.138 mm off (0.40 of a spacing, past 10%: 0.035 mm). The depth is JIS's h for m 0.3.
        {"JIS B 0951: ayame m 0.3, in kana, on 30 mm", {"--jis", "\xE3\x82\xA2""\xE3\x83\xA4""\xE7\x9B\xAE"" m 0.3", "30"},
         "Turn to = 29.791 mm +/-0.035 mm, 86 crests, -0.209 mm\n"
         "From stock = 30.000 mm, 0.209 mm off\n"
         "JIS B 0951 = ayame m 0.3 (diamond, 30 deg): D = n*m / cos 30 deg = n * 0.3464 mm\n"
         "Tooth spacing = 1.088 mm, round the work\n"
         "Crests on the blank = 86.60\n"
         "Next smaller = 29.791 mm, 86 crests, -0.209 mm\n"
         "Next larger = 30.138 mm, 87 crests, +0.138 mm\n"
         "Tracks = no: 0.138 mm from 87 crests, 0.40 of a tooth spacing\n"
         "Tooth depth = 0.198 mm, JIS B 0951's h for m 0.3, groove root radius 0.09 mm\n"
         "Blank tolerance = +/-0.035 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        // JIS B 0951 hirame m 0.5: D = n*m, so 100 crests are 50 mm exactly, not 100 * (pi*0.5) / pi.
        {"JIS B 0951: hirame m0.5, in kanji, on 50 mm, 100 crests exactly", {"--jis", "\xE5\xB9\xB3""\xE7\x9B\xAE"" m0.5", "50"},
         "Turn to = 50.000 mm +/-0.050 mm, 100 crests: 50.000 mm as it is is inside\n"
         "From stock = 50.000 mm, nothing off\n"
         "JIS B 0951 = hirame m 0.5 (straight): D = n*m = n * 0.5000 mm\n"
         "Tooth spacing = 1.571 mm\n"
         "Crests on the blank = 100.00\n"
         "Next smaller = 49.500 mm, 99 crests, -0.500 mm\n"
         "Next larger = 50.500 mm, 101 crests, +0.500 mm\n"
         "Tracks = yes, exactly: 100 crests\n"
         "Tooth depth = 0.326 mm, JIS B 0951's h for m 0.5, groove root radius 0.16 mm\n"
         "Blank tolerance = +/-0.050 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        // A module off JIS's three: m 0.4 at 30 degrees, D = n*0.4/cos 30 = n*0.46188 mm; 20 mm holds
        // 43.30 crests, 43 is 19.861 mm; a male diamond is 40% of pi*0.4 = 0.503 mm deep, by the makers' rule.
        {"a module of 0.4 mm on a male diamond wheel at 30 degrees, with its note", {"--module", "0.4", "--helix", "30", "--diamond", "male", "20"},
         "Turn to = 19.861 mm +/-0.046 mm, 43 crests, -0.139 mm\n"
         "From stock = 20.000 mm, 0.139 mm off\n"
         "JIS B 0951 = m 0.4: D = n*m / cos 30 deg = n * 0.4619 mm\n"
         "Note = m 0.4 is none of JIS B 0951's three modules\n"
         "Tooth spacing = 1.451 mm, round the work\n"
         "Crests on the blank = 43.30\n"
         "Next smaller = 19.861 mm, 43 crests, -0.139 mm\n"
         "Next larger = 20.323 mm, 44 crests, +0.323 mm\n"
         "Tracks = no: 0.139 mm from 43 crests, 0.30 of a tooth spacing\n"
         "Tooth depth = about 0.503 mm, 40% of the normal circular pitch (male diamond)\n"
         "Blank tolerance = +/-0.046 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"Machinery's Handbook: 160 DP straight wheel swivelled 30 degrees, 1.000 in blank", {"--dp", "160", "--swivel", "30", "1.000"},
         "Turn to = 0.9959 in +/-0.0007 in, 138 crests, -0.0041 in\n"
         "From stock = 1 = 1.0000 in, 0.0041 in off\n"
         "Tooth spacing = 0.0227 in, round the work\n"
         "Crests on the blank = 138.56\n"
         "Next smaller = 0.9959 in, 138 crests, -0.0041 in\n"
         "Next larger = 1.0031 in, 139 crests, +0.0031 in\n"
         "Or swivel for 138 crests = 30.40 deg, on the blank as it is\n"
         "Or swivel for 139 crests = 29.69 deg, on the blank as it is\n"
         "Tracks = no: 0.0031 in from 139 crests, 0.44 of a tooth spacing\n"
         "Tooth depth = about 0.0069 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0007 in, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"an ANSI 160 DP diagonal wheel rolls its straight pitch round the work", {"--dp", "160", "--helix", "30", "1"},
         "Turn to = 1.0000 in +/-0.0005 in, 160 crests: 1.0000 in as it is is inside\n"
         "From stock = 1 = 1.0000 in, nothing off\n"
         "Tooth spacing = 0.0196 in\n"
         "Crests on the blank = 160.00\n"
         "Next smaller = 0.9938 in, 159 crests, -0.0062 in\n"
         "Next larger = 1.0063 in, 161 crests, +0.0063 in\n"
         "Tracks = yes, exactly: 160 crests\n"
         "Tooth depth = about 0.0060 in, 35% of the normal circular pitch\n"
         "Blank tolerance = +/-0.0005 in, ANSI B94.6 Class I for 160 DP\n"},
        {"96 DP on a 1/2 in blank tracks exactly", {"--dp", "96", "1/2"},
         "Turn to = 0.5000 in +/-0.0010 in, 48 crests: 0.5000 in as it is is inside\n"
         "From stock = 1/2 = 0.5000 in, nothing off\n"
         "Tooth spacing = 0.0327 in\n"
         "Crests on the blank = 48.00\n"
         "Next smaller = 0.4896 in, 47 crests, -0.0104 in\n"
         "Next larger = 0.5104 in, 49 crests, +0.0104 in\n"
         "Tracks = yes, exactly: 48 crests\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"},
        {"0.8 mm pitch on 10 mm", {"--pitch", "0.8mm", "10mm"},
         "Turn to = 9.931 mm +/-0.025 mm, 39 crests, -0.069 mm\n"
         "From stock = 10.000 mm, 0.069 mm off\n"
         "Tooth spacing = 0.800 mm\n"
         "Crests on the blank = 39.27\n"
         "Next smaller = 9.931 mm, 39 crests, -0.069 mm\n"
         "Next larger = 10.186 mm, 40 crests, +0.186 mm\n"
         "Tracks = no: 0.069 mm from 39 crests, 0.27 of a tooth spacing\n"
         "Tooth depth = about 0.280 mm, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.025 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"the dialogue's defaults", {"--wheel", "0.625", "--teeth", "40", "0.87"},
         "Turn to = 0.8594 in +/-0.0016 in, 55 crests, -0.0106 in\n"
         "From stock = 55/64 = 0.8594 in, nothing off\n"
         "Tooth spacing = 0.0491 in\n"
         "Crests on the blank = 55.68\n"
         "Next smaller = 0.8594 in, 55 crests, -0.0106 in\n"
         "Next larger = 0.8750 in, 56 crests, +0.0050 in\n"
         "Tracks = no: 0.0050 in from 56 crests, 0.32 of a tooth spacing\n"
         "Tooth depth = about 0.0172 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0016 in, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"25 TPI diamond wheel within a given tolerance: the blank as it is", {"--tpi", "25", "--helix", "30", "--tol", "0.002in", "0.75"},
         "Turn to = 0.7498 in +/-0.0020 in, 51 crests: 0.7500 in as it is is inside\n"
         "From stock = 3/4 = 0.7500 in, 0.0002 in off\n"
         "Tooth spacing = 0.0462 in, round the work\n"
         "Crests on the blank = 51.01\n"
         "Next smaller = 0.7498 in, 51 crests, -0.0002 in\n"
         "Next larger = 0.7645 in, 52 crests, +0.0145 in\n"
         "Tracks = yes: 0.0002 in from 51 crests, 0.01 of a tooth spacing\n"
         "Tooth depth = about 0.0140 in, 35% of the normal circular pitch\n"
         "Blank tolerance = +/-0.0020 in, given\n"},
        {"a form knurl's growth, both blanks", {"--dp", "128", "--growth", "0.003", "5/8"},
         "Turn to = 0.6172 in +/-0.0007 in, 79 crests, finished 0.6202 in\n"
         "From stock = 5/8 = 0.6250 in, 0.0078 in off\n"
         "Tooth spacing = 0.0245 in\n"
         "Before growth = 0.6220 in, 79.62 crests\n"
         "Blank below = 0.6172 in, 79 crests, -0.0048 in\n"
         "Finished below = 0.6202 in, -0.0048 in\n"
         "Blank = 0.6250 in, 80 crests, +0.0030 in\n"
         "Finished = 0.6280 in, +0.0030 in\n"
         "Blank above = 0.6328 in, 81 crests, +0.0108 in\n"
         "Finished above = 0.6358 in, +0.0108 in\n"
         "Within finished tolerance = blank below\n"
         "Tooth depth = about 0.0086 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0007 in, ANSI B94.6 Class I for 128 DP\n"
         "Finished tolerance = +0.0030/-0.0080 in, ANSI B94.6 Class I for 128 DP\n"},
        // 96 DP is 3 crests a 32nd: each 32nd finishes 0.003 in over on its own count, within +0.004 with
        // its +/-0.001 band; each odd 64th lies 1.5 crests up and turns to the count 0.0052 in below.
        {"a finished-size chart of 96 DP, growth 0.003 in", {"--dp", "96", "--growth", "0.003", "--chart", "1/4:1/2"},
         "Chart = 96 DP straight, blank +/-0.0010 in\n"
         "  growth 0.0030 in, finished +0.0040/-0.0100 in\n"
         "Tooth spacing = 0.0327 in\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"
         "Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP\n"
         "1/4 = 0.2500 in: turn to 0.2500 in +/-0.0010 in, 24 crests, nothing off\n"
         "  finishes at 0.2530 in, within tolerance\n"
         "17/64 = 0.2656 in: turn to 0.2604 in +/-0.0010 in, 25 crests, 0.0052 in off\n"
         "  finishes at 0.2634 in, within tolerance\n"
         "9/32 = 0.2812 in: turn to 0.2812 in +/-0.0010 in, 27 crests, nothing off\n"
         "  finishes at 0.2843 in, within tolerance\n"
         "19/64 = 0.2969 in: turn to 0.2917 in +/-0.0010 in, 28 crests, 0.0052 in off\n"
         "  finishes at 0.2947 in, within tolerance\n"
         "5/16 = 0.3125 in: turn to 0.3125 in +/-0.0010 in, 30 crests, nothing off\n"
         "  finishes at 0.3155 in, within tolerance\n"
         "21/64 = 0.3281 in: turn to 0.3229 in +/-0.0010 in, 31 crests, 0.0052 in off\n"
         "  finishes at 0.3259 in, within tolerance\n"
         "11/32 = 0.3438 in: turn to 0.3438 in +/-0.0010 in, 33 crests, nothing off\n"
         "  finishes at 0.3468 in, within tolerance\n"
         "23/64 = 0.3594 in: turn to 0.3542 in +/-0.0010 in, 34 crests, 0.0052 in off\n"
         "  finishes at 0.3572 in, within tolerance\n"
         "3/8 = 0.3750 in: turn to 0.3750 in +/-0.0010 in, 36 crests, nothing off\n"
         "  finishes at 0.3780 in, within tolerance\n"
         "25/64 = 0.3906 in: turn to 0.3854 in +/-0.0010 in, 37 crests, 0.0052 in off\n"
         "  finishes at 0.3884 in, within tolerance\n"
         "13/32 = 0.4062 in: turn to 0.4062 in +/-0.0010 in, 39 crests, nothing off\n"
         "  finishes at 0.4093 in, within tolerance\n"
         "27/64 = 0.4219 in: turn to 0.4167 in +/-0.0010 in, 40 crests, 0.0052 in off\n"
         "  finishes at 0.4197 in, within tolerance\n"
         "7/16 = 0.4375 in: turn to 0.4375 in +/-0.0010 in, 42 crests, nothing off\n"
         "  finishes at 0.4405 in, within tolerance\n"
         "29/64 = 0.4531 in: turn to 0.4479 in +/-0.0010 in, 43 crests, 0.0052 in off\n"
         "  finishes at 0.4509 in, within tolerance\n"
         "15/32 = 0.4688 in: turn to 0.4688 in +/-0.0010 in, 45 crests, nothing off\n"
         "  finishes at 0.4718 in, within tolerance\n"
         "31/64 = 0.4844 in: turn to 0.4792 in +/-0.0010 in, 46 crests, 0.0052 in off\n"
         "  finishes at 0.4822 in, within tolerance\n"
         "1/2 = 0.5000 in: turn to 0.5000 in +/-0.0010 in, 48 crests, nothing off\n"
         "  finishes at 0.5030 in, within tolerance\n"},
        // A 1/4 in blank of 96 DP takes 0.3 in of knurling wider than itself.
        {"knurling wider than the blank", {"--dp", "96", "--width", "0.3", "1/4"},
         "Turn to = 0.2500 in +/-0.0010 in, 24 crests: 0.2500 in as it is is inside\n"
         "From stock = 1/4 = 0.2500 in, nothing off\n"
         "Warning = knurling 0.3000 in wide, more than the 0.2500 in blank\n"
         "Advice = the width of the knurling should not exceed the diameter of the blank\n"
         "Tooth spacing = 0.0327 in\n"
         "Crests on the blank = 24.00\n"
         "Next smaller = 0.2396 in, 23 crests, -0.0104 in\n"
         "Next larger = 0.2604 in, 25 crests, +0.0104 in\n"
         "Tracks = yes, exactly: 24 crests\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"},
        {"which wheels track on a 1/2 in blank", {"--which", "1/2"},
         "Wheels that track on 0.5000 in = 27 of 82\n"
         "64 DP straight = 32 crests, 0.00 of a tooth spacing off\n"
         "64 DP diagonal 30 deg = 32 crests, 0.00 of a tooth spacing off\n"
         "96 DP straight = 48 crests, 0.00 of a tooth spacing off\n"
         "96 DP diagonal 30 deg = 48 crests, 0.00 of a tooth spacing off\n"
         "128 DP straight = 64 crests, 0.00 of a tooth spacing off\n"
         "128 DP diagonal 30 deg = 64 crests, 0.00 of a tooth spacing off\n"
         "160 DP straight = 80 crests, 0.00 of a tooth spacing off\n"
         "160 DP diagonal 30 deg = 80 crests, 0.00 of a tooth spacing off\n"
         "JIS m 0.5 diagonal 30 deg = 22 crests, 0.003 of a tooth spacing off\n"
         "AA/KE/KV 20/63 = 40 crests, 0.005 of a tooth spacing off\n"
         "0.3 mm straight = 133 crests, 0.01 of a tooth spacing off\n"
         "JIS m 0.2 diagonal 30 deg = 55 crests, 0.01 of a tooth spacing off\n"
         "25 TPI diagonal 30 deg = 34 crests, 0.01 of a tooth spacing off\n"
         "14 TPI straight = 22 crests, 0.01 of a tooth spacing off\n"
         "AA/KE/KV 20/126 = 80 crests, 0.01 of a tooth spacing off\n"
         "21 TPI straight = 33 crests, 0.01 of a tooth spacing off\n"
         "50 TPI diagonal 30 deg = 68 crests, 0.02 of a tooth spacing off\n"
         "AA/KE/KV 15/39 = 33 crests, 0.02 of a tooth spacing off\n"
         "AA/KE/KV 20/52 = 33 crests, 0.02 of a tooth spacing off\n"
         "35 TPI straight = 55 crests, 0.02 of a tooth spacing off\n"
         "1.5 mm diagonal 30 deg = 23 crests, 0.04 of a tooth spacing off\n"
         "AA/KE/KV 15/78 = 66 crests, 0.04 of a tooth spacing off\n"
         "14 TPI diagonal 30 deg = 19 crests, 0.04 of a tooth spacing off\n"
         "AA/KE/KV 15/59 = 50 crests, 0.05 of a tooth spacing off\n"
         "2.0 mm straight = 20 crests, 0.05 of a tooth spacing off\n"
         "47 TPI diagonal 30 deg = 64 crests, 0.06 of a tooth spacing off\n"
         "1.6 mm straight = 25 crests, 0.06 of a tooth spacing off\n"},
        {"a 0.625 in wheel of 40 teeth is 64 DP", {"--identify", "--wheel", "0.625", "--teeth", "40"},
         "Tooth spacing = 0.0491 in, round the work\n"
         "Teeth per inch = 20.372, normal to the teeth\n"
         "Diametral pitch = 64.000, round the work\n"
         "Metric pitch = 1.2468 mm, normal to the teeth\n"
         "Nearest = 64 DP, +0.00%\n"
         "Next = 20 TPI, -1.83%\n"
         "Then = 21 TPI, +3.08%\n"
         "Note = 64 DP and 20 TPI are 1.86% apart: count the teeth to tell them\n"},
    };
    check(rows, std::size(rows));
}

// One row per rule: the units, the tolerance, the wheel's angles, ranges, growth, which and identify.
// Three bare numbers are the dialogue's order, and standard input is never read.
TEST(plan, answers)
{
    static const asked rows[] = {
        {"WHEEL TEETH DIAMETER, standard input never read", {"0.25", "11", "0.25"},
         "Turn to = 0.2500 in +/-0.0023 in, 11 crests: 0.2500 in as it is is inside\n"
         "From stock = 1/4 = 0.2500 in, nothing off\n"
         "Tooth spacing = 0.0714 in\n"
         "Crests on the blank = 11.00\n"
         "Next smaller = 0.2273 in, 10 crests, -0.0227 in\n"
         "Next larger = 0.2727 in, 12 crests, +0.0227 in\n"
         "Tracks = yes, exactly: 11 crests\n"
         "Tooth depth = about 0.0250 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0023 in, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"--mm chooses the results' unit", {"--mm", "--tpi", "25", "--tol", "0.05mm", "1in"},
         "Turn to = 25.225 mm +/-0.050 mm, 78 crests, -0.175 mm\n"
         "From stock = 25.500 mm, 0.275 mm off\n"
         "Tooth spacing = 1.016 mm\n"
         "Crests on the blank = 78.54\n"
         "Next smaller = 25.225 mm, 78 crests, -0.175 mm\n"
         "Next larger = 25.549 mm, 79 crests, +0.149 mm\n"
         "Tracks = no: 0.149 mm from 79 crests, 0.46 of a tooth spacing\n"
         "Tooth depth = about 0.356 mm, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.050 mm, given\n"},
        {"a metric pitch on an inch fraction, a percentage tolerance", {"--pitch", "1.2mm", "--tol", "6%", "1-1/4"},
         "Turn to = 1.2482 in +/-0.0009 in, 83 crests, -0.0018 in\n"
         "From stock = 1-1/4 = 1.2500 in, 0.0018 in off\n"
         "Tooth spacing = 0.0472 in\n"
         "Crests on the blank = 83.12\n"
         "Next smaller = 1.2482 in, 83 crests, -0.0018 in\n"
         "Next larger = 1.2632 in, 84 crests, +0.0132 in\n"
         "Tracks = no: 0.0018 in from 83 crests, 0.12 of a tooth spacing\n"
         "Tooth depth = about 0.0165 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0009 in, 1.91% of the pitch, 6% of a spacing, given\n"},
        {"the widest tolerance shows its figure", {"--tpi", "20", "--tol", "49.9%", "1.02"},
         "Turn to = 1.0186 in +/-0.0079 in, 64 crests: 1.0200 in as it is is inside\n"
         "From stock = 1-1/32 = 1.0312 in, 0.0127 in off\n"
         "Tooth spacing = 0.0500 in\n"
         "Crests on the blank = 64.09\n"
         "Next smaller = 1.0186 in, 64 crests, -0.0014 in\n"
         "Next larger = 1.0345 in, 65 crests, +0.0145 in\n"
         "Tracks = yes: 0.0014 in from 64 crests, 0.09 of a tooth spacing\n"
         "Tooth depth = about 0.0175 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0079 in, 15.88% of the pitch, 49.9% of a spacing, given\n"},
        {"a blank below one crest has no smaller neighbour and nothing to turn to", {"--tpi", "20", "0.01"},
         "Turn to = none (fewer than 1 crest)\n"
         "Tooth spacing = 0.0500 in\n"
         "Crests on the blank = 0.63\n"
         "Next smaller = none (fewer than 1 crest)\n"
         "Next larger = 0.0159 in, 1 crest, +0.0059 in\n"
         "Tracks = no: 0.0059 in from 1 crest, 0.37 of a tooth spacing\n"
         "Tooth depth = about 0.0175 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0016 in, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Note = 0.63 crests are fewer than a knurl rolls cleanly\n"},
        {"half-way between two diameters, the nearest is the larger", {"--pitch", "1.2566370614359201in", "1"},
         "Turn to = 0.8000 in +/-0.0400 in, 2 crests, -0.2000 in\n"
         "From stock = 13/16 = 0.8125 in, 0.0125 in off\n"
         "Tooth spacing = 1.2566 in\n"
         "Crests on the blank = 2.50\n"
         "Next smaller = 0.8000 in, 2 crests, -0.2000 in\n"
         "Next larger = 1.2000 in, 3 crests, +0.2000 in\n"
         "Tracks = no: 0.2000 in from 3 crests, 0.50 of a tooth spacing\n"
         "Tooth depth = about 0.4398 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0400 in, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Note = a 1.2566 in pitch is coarser than any wheel's\n"
         "Note = 2.50 crests are fewer than a knurl rolls cleanly\n"},
        {"a wheel's helix changes nothing", {"--wheel", "0.625", "--teeth", "40", "--helix", "30", "0.87"},
         "Turn to = 0.8594 in +/-0.0016 in, 55 crests, -0.0106 in\n"
         "From stock = 55/64 = 0.8594 in, nothing off\n"
         "Tooth spacing = 0.0491 in\n"
         "Crests on the blank = 55.68\n"
         "Next smaller = 0.8594 in, 55 crests, -0.0106 in\n"
         "Next larger = 0.8750 in, 56 crests, +0.0050 in\n"
         "Tracks = no: 0.0050 in from 56 crests, 0.32 of a tooth spacing\n"
         "Tooth depth = about 0.0149 in, 35% of the normal circular pitch\n"
         "Blank tolerance = +/-0.0016 in, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"--allow adds to the wheel", {"--wheel", "0.625", "--teeth", "40", "--allow", "0.007", "0.87"},
         "Turn to = 0.8690 in +/-0.0016 in, 55 crests: 0.8700 in as it is is inside\n"
         "From stock = 7/8 = 0.8750 in, 0.0060 in off\n"
         "Tooth spacing = 0.0496 in\n"
         "Crests on the blank = 55.06\n"
         "Next smaller = 0.8690 in, 55 crests, -0.0010 in\n"
         "Next larger = 0.8848 in, 56 crests, +0.0148 in\n"
         "Tracks = yes: 0.0010 in from 55 crests, 0.06 of a tooth spacing\n"
         "Tooth depth = about 0.0174 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0016 in, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"a swivelled metric wheel and its angles", {"--wheel", "16mm", "--teeth", "40", "--swivel", "15", "20mm"},
         "Turn to = 19.877 mm +/-0.041 mm, 48 crests, -0.123 mm\n"
         "From stock = 20.000 mm, 0.123 mm off\n"
         "Tooth spacing = 1.301 mm, round the work\n"
         "Crests on the blank = 48.30\n"
         "Next smaller = 19.877 mm, 48 crests, -0.123 mm\n"
         "Next larger = 20.291 mm, 49 crests, +0.291 mm\n"
         "Or swivel for 48 crests = 16.26 deg, on the blank as it is\n"
         "Or swivel for 49 crests = 11.48 deg, on the blank as it is\n"
         "Tracks = no: 0.123 mm from 48 crests, 0.30 of a tooth spacing\n"
         "Tooth depth = about 0.440 mm, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.041 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"a swivel angle for a count no angle reaches is left out", {"--tpi", "20", "--swivel", "80", "0.05"},
         "Turn to = none (fewer than 1 crest)\n"
         "Tooth spacing = 0.2879 in, round the work\n"
         "Crests on the blank = 0.55\n"
         "Next smaller = none (fewer than 1 crest)\n"
         "Next larger = 0.0917 in, 1 crest, +0.0417 in\n"
         "Or swivel for 1 crest = 71.44 deg, on the blank as it is\n"
         "Tracks = no: 0.0417 in from 1 crest, 0.45 of a tooth spacing\n"
         "Tooth depth = about 0.0175 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0092 in, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Note = 0.55 crests are fewer than a knurl rolls cleanly\n"},
        {"a bare blank takes the pitch's unit", {"--pitch", "1mm", "19"},
         "Turn to = 18.780 mm +/-0.032 mm, 59 crests, -0.220 mm\n"
         "From stock = 19.000 mm, 0.220 mm off\n"
         "Tooth spacing = 1.000 mm\n"
         "Crests on the blank = 59.69\n"
         "Next smaller = 18.780 mm, 59 crests, -0.220 mm\n"
         "Next larger = 19.099 mm, 60 crests, +0.099 mm\n"
         "Tracks = no: 0.099 mm from 60 crests, 0.31 of a tooth spacing\n"
         "Tooth depth = about 0.350 mm, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.032 mm, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"a bare tolerance takes the line's unit", {"--pitch", "1mm", "--tol", "0.02", "20.15mm"},
         "Turn to = 20.054 mm +/-0.020 mm, 63 crests, -0.096 mm\n"
         "From stock = 20.500 mm, 0.446 mm off\n"
         "Tooth spacing = 1.000 mm\n"
         "Crests on the blank = 63.30\n"
         "Next smaller = 20.054 mm, 63 crests, -0.096 mm\n"
         "Next larger = 20.372 mm, 64 crests, +0.222 mm\n"
         "Tracks = no: 0.096 mm from 63 crests, 0.30 of a tooth spacing\n"
         "Tooth depth = about 0.350 mm, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.020 mm, given\n"},
        {"--in converts a metric blank", {"--in", "--dp", "96", "19MM"},
         "Turn to = 0.7396 in +/-0.0010 in, 71 crests, -0.0084 in\n"
         "From stock = 3/4 = 0.7500 in, 0.0104 in off\n"
         "Tooth spacing = 0.0327 in\n"
         "Crests on the blank = 71.81\n"
         "Next smaller = 0.7396 in, 71 crests, -0.0084 in\n"
         "Next larger = 0.7500 in, 72 crests, +0.0020 in\n"
         "Tracks = no: 0.0020 in from 72 crests, 0.19 of a tooth spacing\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"},
        {"inches spelt out", {"--tpi", "20", "0.75 inches"},
         "Turn to = 0.7480 in +/-0.0016 in, 47 crests, -0.0020 in\n"
         "From stock = 3/4 = 0.7500 in, 0.0020 in off\n"
         "Tooth spacing = 0.0500 in\n"
         "Crests on the blank = 47.12\n"
         "Next smaller = 0.7480 in, 47 crests, -0.0020 in\n"
         "Next larger = 0.7639 in, 48 crests, +0.0139 in\n"
         "Tracks = no: 0.0020 in from 47 crests, 0.12 of a tooth spacing\n"
         "Tooth depth = about 0.0175 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0016 in, 3.18% of the pitch, 10% of a spacing, by default\n"},
        {"one tooth", {"--teeth", "1", "--wheel", "1", "1"},
         "Turn to = 1.0000 in +/-0.1000 in, 1 crest: 1.0000 in as it is is inside\n"
         "From stock = 1 = 1.0000 in, nothing off\n"
         "Tooth spacing = 3.1416 in\n"
         "Crests on the blank = 1.00\n"
         "Next smaller = none (fewer than 1 crest)\n"
         "Next larger = 2.0000 in, 2 crests, +1.0000 in\n"
         "Tracks = yes, exactly: 1 crest\n"
         "Tooth depth = about 1.0996 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.1000 in, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Note = a 3.1416 in pitch is coarser than any wheel's\n"
         "Note = 1.00 crests are fewer than a knurl rolls cleanly\n"},
        {"a length of exactly 1,000,000", {"--pitch", "1000000in", "1000000"},
         "Turn to = 954,929.6586 in +/-31,830.9886 in, 3 crests, -45,070.3414 in\n"
         "From stock = 954929-43/64 = 954,929.6719 in, 0.0133 in off\n"
         "Tooth spacing = 1,000,000.0000 in\n"
         "Crests on the blank = 3.14\n"
         "Next smaller = 954,929.6586 in, 3 crests, -45,070.3414 in\n"
         "Next larger = 1,273,239.5447 in, 4 crests, +273,239.5447 in\n"
         "Tracks = no: 45,070.3414 in from 3 crests, 0.14 of a tooth spacing\n"
         "Tooth depth = about 350,000.0000 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-31,830.9886 in, 10% of a spacing, by default\n"
         "Note = a 1,000,000.0000 in pitch is coarser than any wheel's\n"
         "Note = 3.14 crests are fewer than a knurl rolls cleanly\n"},
        {"a range", {"--tpi", "30", "--range", "0.5:0.55"},
         "Tooth spacing = 0.0333 in\n"
         "0.5093 in, 48 crests\n"
         "0.5199 in, 49 crests\n"
         "0.5305 in, 50 crests\n"
         "0.5411 in, 51 crests\n"},
        {"a range whose ends track", {"--dp", "96", "--range", "1/2:0.52"},
         "Tooth spacing = 0.0327 in\n"
         "0.5000 in, 48 crests\n"
         "0.5104 in, 49 crests\n"},
        {"a range that stops short of its next diameter", {"--dp", "96", "--range", "1/2:0.5104"},
         "Tooth spacing = 0.0327 in\n"
         "0.5000 in, 48 crests\n"},
        {"an empty range", {"--tpi", "20", "--range", "1.0:1.001"},
         "Tooth spacing = 0.0500 in\n"
         "No tracking diameter from 1.0000 in to 1.0010 in\n"},
        {"growth", {"--dp", "96", "--growth", "0.004", "0.5"},
         "Turn to = 0.4896 in +/-0.0010 in, 47 crests, finished 0.4936 in\n"
         "From stock = 1/2 = 0.5000 in, 0.0104 in off\n"
         "Tooth spacing = 0.0327 in\n"
         "Before growth = 0.4960 in, 47.62 crests\n"
         "Blank below = 0.4896 in, 47 crests, -0.0064 in\n"
         "Finished below = 0.4936 in, -0.0064 in\n"
         "Blank = 0.5000 in, 48 crests, +0.0040 in\n"
         "Finished = 0.5040 in, +0.0040 in\n"
         "Blank above = 0.5104 in, 49 crests, +0.0144 in\n"
         "Finished above = 0.5144 in, +0.0144 in\n"
         "Within finished tolerance = blank below\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"
         "Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP\n"},
        {"growth in mm on a diagonal wheel", {"--pitch", "1mm", "--helix", "30", "--growth", "0.1mm", "20mm"},
         "Turn to = 19.848 mm +/-0.037 mm, 54 crests, finished 19.948 mm\n"
         "From stock = 20.000 mm, 0.152 mm off\n"
         "Tooth spacing = 1.155 mm, round the work\n"
         "Before growth = 19.900 mm, 54.14 crests\n"
         "Blank below = 19.848 mm, 54 crests, -0.052 mm\n"
         "Finished below = 19.948 mm, -0.052 mm\n"
         "Blank above = 20.215 mm, 55 crests, +0.315 mm\n"
         "Finished above = 20.315 mm, +0.315 mm\n"
         "Tooth depth = about 0.350 mm, 35% of the normal circular pitch\n"
         "Blank tolerance = +/-0.037 mm, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Finished tolerance = none set: give one with --finish\n"},
        {"growth within a given tolerance of neither", {"--dp", "96", "--growth", "0.004", "--tol", "0.003", "0.5"},
         "Turn to = 0.4896 in +/-0.0030 in, 47 crests, finished 0.4936 in\n"
         "From stock = 1/2 = 0.5000 in, 0.0104 in off\n"
         "Tooth spacing = 0.0327 in\n"
         "Before growth = 0.4960 in, 47.62 crests\n"
         "Blank below = 0.4896 in, 47 crests, -0.0064 in\n"
         "Finished below = 0.4936 in, -0.0064 in\n"
         "Blank = 0.5000 in, 48 crests, +0.0040 in\n"
         "Finished = 0.5040 in, +0.0040 in\n"
         "Blank above = 0.5104 in, 49 crests, +0.0144 in\n"
         "Finished above = 0.5144 in, +0.0144 in\n"
         "Within finished tolerance = blank below\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0030 in, given\n"
         "Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP\n"},
        {"growth: the blank below finishes within tolerance", {"--dp", "96", "--growth", "0.01", "0.5"},
         "Turn to = 0.4896 in +/-0.0010 in, 47 crests, finished 0.4996 in\n"
         "From stock = 1/2 = 0.5000 in, 0.0104 in off\n"
         "Tooth spacing = 0.0327 in\n"
         "Before growth = 0.4900 in, 47.04 crests\n"
         "Blank below = 0.4792 in, 46 crests, -0.0108 in\n"
         "Finished below = 0.4892 in, -0.0108 in\n"
         "Blank = 0.4896 in, 47 crests, -0.0004 in\n"
         "Finished = 0.4996 in, -0.0004 in\n"
         "Blank above = 0.5000 in, 48 crests, +0.0100 in\n"
         "Finished above = 0.5100 in, +0.0100 in\n"
         "Within finished tolerance = the blank\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"
         "Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP\n"},
        {"no wheel tracks: the nearest", {"--which", "0.17", "--tol", "1%"},
         "Wheels that track on 0.1700 in = none of 82\n"
         "Nearest = AA/KE/KV 15/59: 17 crests, 0.02 of a tooth spacing off\n"},
        {"which wheels, in mm, to a tight tolerance", {"--mm", "--which", "25", "--tol", "0.01"},
         "Wheels that track on 25.000 mm = 18 of 82\n"
         "AA/KE/KV 15/78 = 130 crests, 0.00 of a tooth spacing off\n"
         "AA/KE/KV 15/48 = 80 crests, 0.00 of a tooth spacing off\n"
         "AA/KE/KV 15/39 = 65 crests, 0.00 of a tooth spacing off\n"
         "BL/BR/GE/GV 15/51 = 85 crests, 0.00 of a tooth spacing off\n"
         "AA/KE/KV 20/52 = 65 crests, 0.00 of a tooth spacing off\n"
         "BL/BR/GE/GV 20/68 = 85 crests, 0.00 of a tooth spacing off\n"
         "JIS m 0.2 straight = 125 crests, 0.00 of a tooth spacing off\n"
         "JIS m 0.5 straight = 50 crests, 0.00 of a tooth spacing off\n"
         "64 DP straight = 63 crests, 0.01 of a tooth spacing off\n"
         "64 DP diagonal 30 deg = 63 crests, 0.01 of a tooth spacing off\n"
         "2.0 mm diagonal 30 deg = 34 crests, 0.01 of a tooth spacing off\n"
         "128 DP straight = 126 crests, 0.02 of a tooth spacing off\n"
         "128 DP diagonal 30 deg = 126 crests, 0.02 of a tooth spacing off\n"
         "1.0 mm diagonal 30 deg = 68 crests, 0.02 of a tooth spacing off\n"
         "0.8 mm diagonal 30 deg = 85 crests, 0.02 of a tooth spacing off\n"
         "0.5 mm diagonal 30 deg = 136 crests, 0.03 of a tooth spacing off\n"
         "33 TPI straight = 102 crests, 0.04 of a tooth spacing off\n"
         "0.4 mm diagonal 30 deg = 170 crests, 0.04 of a tooth spacing off\n"},
        {"identified from crests counted on a blank", {"--identify", "--crests", "138", "1"},
         "Tooth spacing = 0.0228 in, round the work\n"
         "Teeth per inch = 43.927, normal to the teeth\n"
         "Diametral pitch = 138.000, round the work\n"
         "Metric pitch = 0.5782 mm, normal to the teeth\n"
         "Nearest = BL/BR/GE/GV 20/109, +0.31%\n"
         "Next = BL/BR/GE/GV 15/82, +0.62%\n"
         "Then = AA/KE/KV 20/105, -3.37%\n"
         "Note = BL/BR/GE/GV 20/109 and BL/BR/GE/GV 15/82 are 0.31% apart: count the teeth\n"},
        {"identified from inked lines of a diagonal wheel", {"--identify", "--helix", "30", "--spacing", "0.4in", "--over", "10"},
         "Tooth spacing = 0.0462 in, round the work\n"
         "Teeth per inch = 25.000, normal to the teeth\n"
         "Diametral pitch = 68.017, round the work\n"
         "Metric pitch = 1.0160 mm, normal to the teeth\n"
         "Nearest = 25 TPI, +0.00%\n"
         "Next = BL/BR/GE/GV 20/54, +0.83%\n"
         "Then = 1.0 mm, +1.60%\n"
         "Note = 25 TPI and BL/BR/GE/GV 20/54 are 0.83% apart: count the teeth\n"},
        {"identified from inked lines in mm", {"--identify", "--spacing", "12.7mm", "--over", "10"},
         "Tooth spacing = 1.270 mm, round the work\n"
         "Teeth per inch = 20.000, normal to the teeth\n"
         "Diametral pitch = 62.832, round the work\n"
         "Metric pitch = 1.2700 mm, normal to the teeth\n"
         "Nearest = 20 TPI, +0.00%\n"
         "Next = 64 DP, +1.86%\n"
         "Then = 21 TPI, +5.00%\n"
         "Note = 20 TPI and 64 DP are 1.86% apart: count the teeth to tell them\n"},
    };
    check(rows, std::size(rows));
}

// Bad input: one line naming the option and the text, the hint, status 2, nothing on standard output.
TEST(plan, refuses)
{
    static const struct {
        std::vector<std::string> args;
        std::string err;
    } rows[] = {
        // Values that are not numbers, or not above zero, or have something after them.
        {{"--tpi", "20", "4o"}, "DIAMETER '4o': has a unit knurl does not know (in or mm)"},
        {{"--tpi", "20", "0,625"}, "DIAMETER '0,625': has a comma: write the decimal point as '.'"},
        {{"--tpi", "20", "0.6.25"}, "DIAMETER '0.6.25': has text after the number"},
        {{"--tpi", "20", "0"}, "DIAMETER '0': must be more than zero"},
        {{"--tpi", "20", "--", "-1"}, "DIAMETER '-1': must be more than zero"},
        {{"--tpi", "20", "-0.5"}, "DIAMETER '-0.5': must be more than zero"},
        {{"--tpi", "20", "-9"}, "DIAMETER '-9': must be more than zero"},
        {{"1", "-40", "1"}, "TEETH '-40': must be more than zero"},
        {{"1", "2", "3", "4", "-5"}, "DIAMETER '-5': must be more than zero"},
        {{"1-1/4", "-40", "1"}, "TEETH '-40': must be more than zero"},
        {{"1", "-40", "1", "-x"}, "TEETH '-40': must be more than zero"},
        {{"--dp", "-96", "1"}, "--dp '-96': must be more than zero"},
        {{"--d", "-96", "1"}, "DIAMETER '-96': must be more than zero"}, // --d is short for --dp and --diamond
        {{"--tpi", "20", "1e999"}, "DIAMETER '1e999': is out of range"},
        {{"--tpi", "20", "inf"}, "DIAMETER 'inf': is not a number"},
        {{"--tpi", "20", "nan"}, "DIAMETER 'nan': is not a number"},
        {{"--tpi", "x", "1"}, "--tpi 'x': is not a number"},
        {{"--tpi", "20in", "1"}, "--tpi '20in': is a plain number, with no unit"},
        {{"--tpi", "1/2", "1"}, "--tpi '1/2': takes no fraction: give a decimal number"},
        {{"--dp", "0", "1"}, "--dp '0': must be more than zero"},
        {{"--tpi", "1000001", "1"}, "--tpi '1000001': is more than 1,000,000"},
        {{"--pitch", "0.8cm", "1"}, "--pitch '0.8cm': has a unit knurl does not know (in or mm)"},
        {{"--pitch", "5%", "1"}, "--pitch '5%': is a percentage, not a length"},
        {{"--mm", "--tpi", "20", "5/8"}, "DIAMETER '5/8': is a fraction; fractions are inch lengths"},
        {{"--tpi", "20", "2000000"}, "DIAMETER '2000000': is more than 1,000,000"},
        {{"--tpi", "20", "1000000.1"}, "DIAMETER '1000000.1': is more than 1,000,000"},
        // Units: a bare length needs one when the line has both.
        {{"--wheel", "16mm", "--teeth", "40", "--tol", "0.02", "0.5in"}, "--tol '0.02': needs its unit, in or mm: the other lengths are in both"},
        {{"--tpi", "20", "--range", "1in:30mm"}, "--range '1in:30mm': MIN and MAX are in different units"},
        // Tolerances.
        {{"--tpi", "20", "--tol", "0%", "1"}, "--tol '0%': must be a percentage above 0 and below 50"},
        // DIN texts, and a test knurl's count.
        {{"--din", "RGX 0,8", "12"}, "--din 'RGX 0,8': names no DIN 82 form: RAA RBL RBR RGE RGV RKE RKV"},
        {{"--din", "XY 20 06 08", "12"}, "--din 'XY 20 06 08': names no DIN 403 form: AA BL BR GE GV KE KV"},
        {{"--din", "BL 25 06 F 08", "12"}, "--din 'BL 25 06 F 08': is not in DIN 403's table of 15 and 20 mm wheels"},
        {{"--din", "AA 20 06 0,7", "12"}, "--din 'AA 20 06 0,7': is not in DIN 403's table of 15 and 20 mm wheels"},
        {{"--din", "RGE", "12"}, "--din 'RGE': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "RGE 0,8 x", "12"}, "--din 'RGE 0,8 x': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "RGE 08-100", "12"}, "--din 'RGE 08-100': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "BL 20 F 06 08", "12"}, "--din 'BL 20 F 06 08': is no DIN 82 knurl or DIN 403 wheel"},
        // Numbers of more digits than any DIN marking has, refused before they can overflow (a fuzzer's case).
        {{"--din", "rgv189.999999991008999999999", "1"}, "--din 'rgv189.999999991008999999999': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "AA 9999999 06 08", "1"}, "--din 'AA 9999999 06 08': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "RGE08", "--helix", "30", "12"}, "--helix '30': is set by the form --din gives"},
        {{"--din", "RBL08", "--swivel", "30", "12"}, "--swivel '30': is set by the form --din gives"},
        {{"--din", "RAA08", "--diamond", "male", "12"}, "--diamond 'male': is set by the form --din gives"},
        {{"--din", "RGE08", "--growth", "13", "12"}, "--growth '13': is not less than DIAMETER"},
        {{"--din", "RGE08", "--pitch", "0.8", "12"}, "two pitches: give one: --help lists the eight ways"},
        {{"--din", "RGE08", "--which", "12"}, "--din 'RGE08': has no use with --which"},
        // A callout's words that name nothing, or the other standard.
        {{"--din", "RGE 0,8,8", "12"}, "--din 'RGE 0,8,8': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "RGE 0", "12"}, "--din 'RGE 0': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "RGE 1234567", "12"}, "--din 'RGE 1234567': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "RGE 08 DIN 1234567", "12"}, "--din 'RGE 08 DIN 1234567': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "Raendel", "12"}, "--din 'Raendel': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "DIN 82", "12"}, "--din 'DIN 82': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "DIN 82 RGE 08 DIN 82", "12"}, "--din 'DIN 82 RGE 08 DIN 82': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "Raendelx RGE 08", "12"}, "--din 'Raendelx RGE 08': names no DIN 82 form"},
        {{"--din", "Raendel RGE 08 DIN 403", "12"}, "--din 'Raendel RGE 08 DIN...': names the wrong DIN: 82 knurls, 403 wheels"},
        {{"--din", "BL 20 06 F 08 DIN 82", "12"}, "--din 'BL 20 06 F 08 DIN 82': names the wrong DIN: 82 knurls, 403 wheels"},
        {{"--din", "DIN 83 RGE 08", "12"}, "--din 'DIN 83 RGE 08': names the wrong DIN: 82 knurls, 403 wheels"},
        {{"--din", "DIN 0 RGE 08", "12"}, "--din 'DIN 0 RGE 08': names the wrong DIN: 82 knurls, 403 wheels"},
        // An umlaut in Latin-1, or a broken UTF-8 one, is no letter of a word.
        {{"--din", "R\xe4ndel RGE 08", "12"}, "--din 'R?ndel RGE 08': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "R\xc3\xa4\xa4ndel RGE 08", "12"}, "--din 'R???ndel RGE 08': is no DIN 82 knurl or DIN 403 wheel"},
        {{"--din", "Raendel RGE 08", "--allow", "0.1mm", "12"}, "--allow '0.1mm': applies to --wheel or a DIN 403 wheel only"},
        {{"--counted", "48", "0.5"}, "--counted '48': must give the crests and the diameter as N@D"},
        {{"--counted", "48@1@2", "0.5"}, "--counted '48@1@2': must give the crests and the diameter as N@D"},
        {{"--counted", "0@0.5in", "0.5"}, "--counted '0@0.5in': must be a whole number from 1 to 10000000"},
        {{"--counted", "4.5@0.5in", "0.5"}, "--counted '4.5@0.5in': must be a whole number from 1 to 10000000"},
        {{"--counted", "48@0.5xx", "0.5"}, "--counted '48@0.5xx': has a unit knurl does not know (in or mm)"},
        {{"--counted", "48@1/2mm", "0.5"}, "--counted '48@1/2mm': is a fraction; fractions are inch lengths"},
        {{"--counted", "48@0.5in", "--dp", "96", "0.5"}, "two pitches: give one: --help lists the eight ways"},
        {{"--counted", "48@1in", "--identify", "--crests", "4", "1"}, "--counted '48@1in': has no use with --identify"},
        {{"--tpi", "20", "--tol", "51%", "1"}, "--tol '51%': must be a percentage above 0 and below 50"},
        {{"--tpi", "20", "--tol", "1/2%", "1"}, "--tol '1/2%': must be a percentage above 0 and below 50"},
        {{"--tpi", "20", "--tol", "xyz", "1"}, "--tol 'xyz': is not a number"},
        {{"--tpi", "20", "--growth", "0.01", "--tol", "xyz", "1"}, "--tol 'xyz': is not a number"},
        // Tooth and crest counts.
        {{"--wheel", "1", "--teeth", "4.5", "1"}, "--teeth '4.5': must be a whole number from 1 to 32767"},
        {{"--wheel", "1", "--teeth", "0", "1"}, "--teeth '0': must be a whole number from 1 to 32767"},
        {{"--wheel", "1", "--teeth", "32768", "1"}, "--teeth '32768': must be a whole number from 1 to 32767"},
        {{"--wheel", "1", "--teeth", "-40", "1"}, "--teeth '-40': must be a whole number from 1 to 32767"},
        {{"1", "99999999999999999999", "1"}, "--teeth '99999999999999999999': must be a whole number from 1 to 32767"},
        {{"--tpi", "1000000", "3.1831"}, "DIAMETER '3.1831': holds about 10000004 crests, more than 10,000,000"},
        {{"--pitch", "1e-300in", "1"}, "DIAMETER '1': holds about 3.14e+300 crests, more than 10,000,000"},
        {{"--identify", "--crests", "0", "1"}, "--crests '0': must be a whole number from 1 to 10000000"},
        {{"--identify", "--spacing", "1mm", "--over", "2.5"}, "--over '2.5': must be a whole number from 1 to 1000000"},
        {{"--identify", "--spacing", "1e-7in"}, "the tooth spacing: comes out finer than 1,000,000 per inch (TPI or DP)"},
        // Angles.
        {{"--tpi", "20", "--helix", "90", "1"}, "--helix '90': must be from 0 to below 90 degrees"},
        {{"--tpi", "20", "--helix", "-30", "1"}, "--helix '-30': must be from 0 to below 90 degrees"},
        {{"--tpi", "20", "--helix", "30deg", "1"}, "--helix '30deg': takes degrees as a plain number"},
        {{"--tpi", "20", "--swivel", "1/2", "1"}, "--swivel '1/2': takes no fraction: give a decimal number"},
        {{"--tpi", "20", "--helix", "30", "--swivel", "30", "1"}, "--helix and --swivel: knurl plans swivels for straight wheels only"},
        // JIS B 0951 and modules: what names no knurl, what the knurl sets, a module in inches; a
        // byte that is not UTF-8 shows as "?" (the JSON as U+FFFD). An angle takes no unit.
        {{"--jis", "kagome m 0.3", "10"}, "--jis 'kagome m 0.3': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "hirame", "10"}, "--jis 'hirame': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "hirame m 0", "10"}, "--jis 'hirame m 0': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "hirame m 0.5 x", "10"}, "--jis 'hirame m 0.5 x': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "hirame m 1234567", "10"}, "--jis 'hirame m 1234567': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "hirame m .5", "10"}, "--jis 'hirame m .5': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "JIS B 0951 hirame m 0.5 JIS B 0951", "10"}, "--jis 'JIS B 0951 hirame m...': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "\xE5\xB9 m 0.3", "10"}, "--jis '?? m 0.3': is no JIS B 0951 knurl, as 'hirame m 0.5'"},
        {{"--jis", "ayame m0.3", "--helix", "30", "10"}, "--helix '30': is set by the knurl --jis names"},
        {{"--jis", "hirame m0.3", "--swivel", "30", "10"}, "--swivel '30': is set by the knurl --jis names"},
        {{"--jis", "ayame m0.3", "--diamond", "male", "10"}, "--diamond 'male': is set by the knurl --jis names"},
        {{"--jis", "ayame m0.3", "--module", "0.3", "10"}, "two pitches: give one: --help lists the eight ways"},
        {{"--module", "0.5", "--pitch", "1mm", "10"}, "two pitches: give one: --help lists the eight ways"},
        {{"--module", "0.5in", "10"}, "--module '0.5in': is a module, which is in mm"},
        {{"--module", "1/2", "10"}, "--module '1/2': is a module, which is in mm"},
        {{"--module", "0", "10"}, "--module '0': must be more than zero"},
        {{"--module", "0.5", "--which", "12"}, "--module '0.5': has no use with --which"},
        {{"--module", "0.5", "--allow", "0.1mm", "12"}, "--allow '0.1mm': applies to --wheel or a DIN 403 wheel only"},
        {{"--pitch", "1mm", "--helix", "30mm", "10"}, "--helix '30mm': takes degrees as a plain number"},
        // The pitch, exactly one way.
        {{"--tpi", "20", "--dp", "10", "1"}, "two pitches: give one: --help lists the eight ways"},
        {{"1"}, "no pitch: give one: --help lists the eight ways"},
        {{"--teeth", "40", "1"}, "--teeth '40': needs the other of --wheel and --teeth"},
        {{"--wheel", "1", "1"}, "--wheel '1': needs the other of --wheel and --teeth"},
        {{"--tpi", "20", "--tpi", "25", "1"}, "--tpi '25': is given twice"},
        {{"--tpi", "1e-300", "1"}, "the tooth spacing: comes out at more than 1,000,000 in"},
        {{"--mm", "--tpi", "1e-300", "1"}, "the tooth spacing: comes out at more than 1,000,000 in"},
        {{"--tpi", "20", "--allow", "0.007", "1"}, "--allow '0.007': applies to --wheel or a DIN 403 wheel only"},
        {{"--din", "RGE08", "--allow", "0.1mm", "12"}, "--allow '0.1mm': applies to --wheel or a DIN 403 wheel only"},
        // Ranges.
        {{"--tpi", "20", "--range", "2:1"}, "--range '2:1': MIN is more than MAX"},
        {{"--tpi", "20", "--range", "1"}, "--range '1': is not MIN:MAX"},
        {{"--tpi", "20", "--range", "1:2:3"}, "--range '1:2:3': is not MIN:MAX"},
        {{"--tpi", "20", "--range", "x:1"}, "--range 'x': is not a number"},
        {{"--tpi", "20", "--range", "0.1:1000"}, "--range '0.1:1000': would list 62825 diameters, more than 10000"},
        {{"--pitch", "1e-300in", "--range", "1:2"}, "--range '1:2': holds about 3.14e+300 crests, more than 10,000,000"},
        {{"--tpi", "20", "--range", "1:2", "1"}, "DIAMETER '1': has no use with --range, which lists its own"},
        {{"--tpi", "20", "--range", "1:2", "--growth", "0.01"}, "--growth '0.01': has no use with --range"},
        {{"--tpi", "20", "--range", "1:2", "--tol", "5%"}, "--tol '5%': has no use with --range"},
        // Growth.
        {{"--tpi", "20", "--growth", "1", "1"}, "--growth '1': is not less than DIAMETER"},
        {{"--tpi", "20", "--growth", "x", "1"}, "--growth 'x': is not a number"},
        // The questions: each option has a use in the one asked, and what it needs.
        {{"--which", "1", "--dp", "96"}, "--dp '96': has no use with --which"},
        {{"--which", "1", "2"}, "DIAMETER '2': has no use with --which"},
        {{"--identify", "--dp", "96"}, "--dp '96': has no use with --identify"},
        {{"--identify"}, "--identify: give exactly one of --wheel and --teeth, --crests, --spacing"},
        {{"--identify", "--crests", "40", "--spacing", "1mm", "1"}, "--identify: give exactly one of --wheel and --teeth, --crests, --spacing"},
        {{"--identify", "--crests", "40"}, "--crests '40': needs the DIAMETER it was counted on"},
        {{"--identify", "--spacing", "1mm", "1"}, "DIAMETER '1': has a use with --identify only after --crests"},
        {{"--crests", "40", "--tpi", "20", "1"}, "--crests '40': needs --identify"},
        {{"--over", "4", "--identify", "--wheel", "1", "--teeth", "4"}, "--over '4': needs --spacing"},
        // Operands and options.
        {{"--tpi", "20"}, "missing DIAMETER"},
        {{"--tpi", "20", "1", "2"}, "wrong number of arguments: give DIAMETER, or WHEEL TEETH DIAMETER"},
        {{"--wheel", "1", "1", "40", "1"}, "WHEEL TEETH DIAMETER: the wheel is also given by --wheel or --teeth"},
        {{"--tpi"}, "option '--tpi': needs a value"},
        {{"--foo", "1"}, "unknown option '--foo'"},
        // An abbreviation of more than one option names them all, as far as the line holds.
        {{"--d", "96", "1"}, "option '--d': is ambiguous: it could be --dp, --din or --diamond"},
        {{"--t=20", "1"}, "option '--t=20': is ambiguous: it could be --teeth, --tpi or --tol"},
        {{"--=1", "1"}, "option '--=1': is ambiguous: it could be --wheel, --teeth, --tpi, ..."},
        {{"-x", "1"}, "unknown option '-x'"},
        // A letter past ASCII is named as the word that spells it, wherever it stands in it,
        // never as the program's own name (the fuzzer's case).
        {{"-\xc3\xa9", "1"}, "unknown option '-?" "?'"},
        {{"-\xc3\xa9" "5", "1"}, "unknown option '-?" "?5'"},
        {{"-\xff", "1"}, "unknown option '-?'"},
        {{"--in=1", "--tpi", "20", "1"}, "--in '--in=1': takes no value"},
        {{"--in", "--mm", "--tpi", "20", "1"}, "--in and --mm: choose one unit"},
        {{"--in", "--in", "--tpi", "20", "1"}, "--in: is given twice"},
        {{"--identify", "--identify", "--crests", "4", "1"}, "--identify: is given twice"},
        // Tolerances capped at half a spacing, the finished tolerance, the diamond, the chart.
        {{"--tpi", "20", "--tol", "0.01", "0.9947"}, "--tol '0.01': is half a tooth spacing or more (0.0080 in here)"},
        {{"--tpi", "20", "--tol", "50%", "1"}, "--tol '50%': must be a percentage above 0 and below 50"},
        {{"--tpi", "20", "--tol", "0.0000000001%", "1"}, "--tol '0.0000000001%': is too small to show: give at least 0.000001%"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "+x/-0.01", "0.5"}, "--finish '+x/-0.01': is not a number"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "+0/-0", "0.5"}, "--finish '+0/-0': is a band of nothing: give one side more than zero"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "+0.002", "0.5"}, "--finish '+0.002': is not a length, or +A/-B with lengths"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "-0.002/+0.002", "0.5"}, "--finish '-0.002/+0.002': is not a length, or +A/-B with lengths"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "0.002/-0.002", "0.5"}, "--finish '0.002/-0.002': is not a length, or +A/-B with lengths"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "+0mm/-0mm", "0.5"}, "--finish '+0mm/-0mm': is a band of nothing: give one side more than zero"},
        {{"--mm", "--dp", "96", "--growth", "0.1", "--finish", "+1/64/-0.1", "12.7"}, "--finish '+1/64/-0.1': is a fraction; fractions are inch lengths"},
        {{"--dp", "96", "--finish", "0.01", "0.5"}, "--finish '0.01': needs --growth"},
        {{"--dp", "96", "--finish", "0.01", "--chart", "1:2"}, "--finish '0.01': needs --growth"},
        {{"--dp", "96", "--width", "0.5", "--chart", "1:2"}, "--width '0.5': has no use with --chart"},
        {{"--dp", "96", "--width", "0", "0.5"}, "--width '0': must be more than zero"},
        {{"--dp", "96", "--width", "1/2mm", "0.5"}, "--width '1/2mm': is a fraction; fractions are inch lengths"},
        {{"--tpi", "20", "--helix", "30", "--diamond", "boy", "1"}, "--diamond 'boy': must be male or female"},
        {{"--tpi", "20", "--diamond", "male", "1"}, "--diamond 'male': needs --helix, or --swivel for straight wheels"},
        {{"--tpi", "20", "--step", "1/8", "1"}, "--step '1/8': needs --chart"},
        {{"--tpi", "20", "--chart", "1:1000"}, "--chart '1:1000': would chart 63937 sizes, more than 10000"},
        // A step so fine its multiples are past the 64-bit counts: refused, not a heading and no rows.
        {{"--tpi", "20", "--tol", "15.9155%pitch", "1"}, "--tol '15.9155%pitch': must be above 0 and below 15.9155%pitch"},
        {{"--tpi", "20", "--growth", "5%pitch", "1"}, "--growth '5%pitch': is a percentage, not a length"},
        {{"--tpi", "20", "--chart", "1:2", "--step", "1e-19in"}, "--chart '1:2': has more steps than knurl can count"},
        {{"--tpi", "20", "--chart", "1:2", "1"}, "DIAMETER '1': has no use with --chart, which lists its own"},
        // A wheel measured for --identify is as it is; the operands and their counts.
        {{"--identify", "--wheel", "1", "--teeth", "40", "--allow", "0.007"}, "--allow '0.007': has no use with --identify"},
        {{"--identify", "--wheel", "0.625"}, "--wheel '0.625': needs the other of --wheel and --teeth"},
        {{"1", "2", "3", "4"}, "wrong number of arguments: give DIAMETER, or WHEEL TEETH DIAMETER"},
        {{"1", "2", "3", "4", "5"}, "wrong number of arguments: give DIAMETER, or WHEEL TEETH DIAMETER"},
        // A negative number first, or as a value; a value that is no number, or empty, quoted as it is.
        {{"-5"}, "DIAMETER '-5': must be more than zero"},
        {{"-1", "-2", "1"}, "WHEEL '-1': must be more than zero"},
        {{"--dp=-.5", "1"}, "--dp '-.5': must be more than zero"},
        {{"--tpi", "-x", "1"}, "--tpi '-x': is not a number"},
        {{"--tpi", "", "1"}, "--tpi '': is not a number"},
        {{"--tpi", "20", "--helix", "x", "1"}, "--helix 'x': is not a number"},
        // The length a tolerance must stay under, in the unit of the results.
        {{"--which", "19mm", "--tol", "0.5mm"}, "--tol '0.5mm': is half a tooth spacing or more (0.389 mm here)"},
        {{"--tpi", "20", "--in", "-0.5"}, "DIAMETER '-0.5': must be more than zero"},
        {{"--wheel", "1", "--teeth", "327670", "1"}, "--teeth '327670': must be a whole number from 1 to 32767"},
        {{"--pitch", "1e-6in", "318310"}, "DIAMETER '318310': holds about 1e+12 crests, more than 10,000,000"},
        {{"--tpi", "20", std::string(70, '7') + "#"}, "DIAMETER '77777777777777777777777777777777...': has text after the number"},
        // Outside text is quoted, never obeyed: no escape reaches the terminal, nothing floods it.
        {{"--tpi", "20", "1\x1b[2J"}, "DIAMETER '1?[2J': has text after the number"},
        {{"--tpi", "20", "1\x7f"}, "DIAMETER '1?': has text after the number"},
        {{"--tpi", "20", std::string(100000, '9')}, "DIAMETER '9999999999999999999999999999999999999999...': is out of range"},
        {{"--tpi", "20", "%n%s%s"}, "DIAMETER '%n%s%s': is not a number"},
        // An unknown letter before others is named alone, and fractions with a part no 64-bit integer holds.
        {{"-xq", "1"}, "unknown option '-x'"},
        {{"--pitch", "1-99999999999999999999/2", "1"}, "--pitch '1-99999999999999999999/2': is out of range"},
        {{"--pitch", "99999999999999999999-1/2", "1"}, "--pitch '99999999999999999999-1/2': is out of range"},
        {{"--pitch", "1/99999999999999999999", "1"}, "--pitch '1/99999999999999999999': is out of range"},
    };
    for (const auto& r : rows) {
        run got = knurl(r.args);
        std::string where = ::testing::PrintToString(r.args);
        EXPECT_EQ(got.err, "knurl: " + r.err + "\nTry 'knurl --help' for more information.\n") << where;
        EXPECT_EQ(got.out, "") << where;
        EXPECT_EQ(got.status, 2) << where;
        EXPECT_TRUE(narrow(got.err)) << where << got.err;
        // As JSON: the same line on standard error, and an object that names the fault.
        std::vector<std::string> with = r.args;
        with.insert(with.begin(), "--json");
        run j = knurl(with);
        EXPECT_EQ(j.err, got.err) << where;
        EXPECT_EQ(j.status, 2) << where;
        ASSERT_TRUE(json::accept(j.out)) << where << j.out;
        json e = json::parse(j.out)["error"];
        EXPECT_EQ(e["message"], "knurl: " + r.err) << where;
        // Why: the message's words, or those that name the fault where it has no why; a
        // message whose value would not fit beside them says the same in fewer.
        const std::string m = e["message"], w = e["why"];
        const std::size_t at = m.rfind("': ");
        EXPECT_TRUE(!w.empty() && (m.find(w) != std::string::npos || (at != std::string::npos && m.size() - at - 3 < w.size())))
            << where << " " << w;
        EXPECT_TRUE(e["code"].is_string() && !e["code"].get<std::string>().empty()) << where;
    }
}

// A refusal keeps the value it is about: whatever the fault, beside the
// longest option name and the widest figures its words hold, the line fits 80
// columns and shows at least the value's first 12 characters; where the words
// would crowd them out, their brief form stands in.
TEST(plan, keepsvalue)
{
    std::string longest;
    for (const auto& o : options)
        longest = std::max(longest, std::string(o.name), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    const std::string given(60, '7');
    for (int c = 1; c <= static_cast<int>(err::nofile); ++c) {
        refusal r{static_cast<err>(c), longest.c_str(), given.c_str(), 999999999999, 1e12, longest.c_str(), 1e6, unit::mm, nullptr, 0, 0, nullptr};
        char s[256];
        message(r, s, sizeof s);
        std::string line = s;
        EXPECT_LE(line.size(), 80u) << codename(r.code) << ": " << line;
        EXPECT_NE(line.find("'" + given.substr(0, 12)), std::string::npos) << codename(r.code) << ": " << line;
    }
    // A figure of many characters in the words, the nearest saved names: the value gives way too.
    const std::string names(100, 'n');
    refusal r{err::notsaved, "--forget", given.c_str(), 0, 0, names.c_str(), 0, unit::mm, nullptr, 0, 0, nullptr};
    char s[256];
    message(r, s, sizeof s);
    EXPECT_LE(std::strlen(s), 80u) << s;
    // The line the value was once cut from: the words give way, the value stays whole.
    EXPECT_EQ(knurl({"--growth", "0.0067", "0.585in", "119", "71.30mm"}).err,
              "knurl: --growth '0.0067': needs its unit, in or mm\nTry 'knurl --help' for more information.\n");
}

// U+FFFD in UTF-8.
#define FFFD "\xef\xbf\xbd"

// A refusal as JSON names its fault by a stable code and the field it is
// about; outside text stays as it was given, whatever its bytes.
TEST(plan, json)
{
    static const struct {
        std::vector<std::string> args;
        const char* code;
        const char* about; // "option" or "operand", or null
        const char* name;
        const char* given;
    } rows[] = {
        {{"--tpi", "20", "--tol", "101%", "1"}, "percentage_range", "option", "--tol", "101%"},
        {{"--tpi", "20", "x"}, "not_a_number", "operand", "DIAMETER", "x"},
        {{"1", "-40", "1"}, "not_positive", "operand", "TEETH", "-40"},
        {{"--tpi", "20", "--dp", "96", "1"}, "two_pitches", nullptr, nullptr, nullptr},
        {{"--tpi"}, "needs_value", "option", "--tpi", "--tpi"},
        {{"--foo", "1"}, "unknown_option", nullptr, nullptr, "--foo"},
        {{"--d", "96", "1"}, "ambiguous_option", nullptr, nullptr, "--d"},
        {{"--tpi", "20", "1\x1b[2J"}, "text_after", "operand", "DIAMETER", "1\x1b[2J"},
        {{"--tpi", "20", "1\xff\xc3\xa9"}, "text_after", "operand", "DIAMETER", "1\xef\xbf\xbd\xc3\xa9"},
        // Echoed text is UTF-8 whatever was typed: each byte of a sequence that is not one is U+FFFD.
        {{"--tpi", "20", "1\xc0\xaf"}, "text_after", "operand", "DIAMETER", "1\xef\xbf\xbd\xef\xbf\xbd"}, // overlong, two bytes
        {{"--tpi", "20", "1\xe0\x80\xaf"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD FFFD},           // overlong, three
        {{"--tpi", "20", "1\xf0\x80\x80\xaf"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD FFFD FFFD}, // overlong, four
        {{"--tpi", "20", "1\xed\xa0\x80"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD FFFD},           // a surrogate
        {{"--tpi", "20", "1\xf4\x90\x80\x80"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD FFFD FFFD}, // past U+10FFFF
        {{"--tpi", "20", "1\xf5\x80\x80\x80"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD FFFD FFFD},
        {{"--tpi", "20", "1\xe2\x82"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD},                     // cut at the end
        {{"--tpi", "20", "1\xe2\x82x"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD "x"},                // cut by a letter
        {{"--tpi", "20", "1\xf0\x9f\x94"}, "text_after", "operand", "DIAMETER", "1" FFFD FFFD FFFD},
        // The edges that are UTF-8 stay as they are.
        {{"--tpi", "20", "1\xc2\x80\xdf\xbf"}, "text_after", "operand", "DIAMETER", "1\xc2\x80\xdf\xbf"},
        {{"--tpi", "20", "1\xe0\xa0\x80\xed\x9f\xbf"}, "text_after", "operand", "DIAMETER", "1\xe0\xa0\x80\xed\x9f\xbf"},
        {{"--tpi", "20", "1\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"}, "text_after", "operand", "DIAMETER", "1\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
        {{"--json", "--tpi", "20", "1"}, "given_twice", "option", "--json", nullptr},
        // The first fault from the left: given twice before an unknown option is reached.
        {{"--json", "--bogus"}, "given_twice", "option", "--json", nullptr},
        {{"-x", "1"}, "unknown_option", nullptr, nullptr, "-x"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> with = r.args;
        with.insert(with.begin(), "--json");
        run got = knurl(with);
        std::string where = ::testing::PrintToString(r.args);
        EXPECT_EQ(got.status, 2) << where;
        ASSERT_TRUE(json::accept(got.out)) << where << got.out;
        json j = json::parse(got.out);
        EXPECT_EQ(j["schema"], 3) << where;
        json e = j["error"];
        EXPECT_EQ(e["code"], r.code) << where;
        for (const char* k : {"option", "operand"})
            EXPECT_EQ(e.contains(k), r.about && std::string(r.about) == k) << where << " " << k;
        if (r.about) {
            EXPECT_EQ(e[r.about], r.name) << where;
        }
        EXPECT_EQ(e.contains("given"), r.given != nullptr) << where;
        if (r.given) {
            EXPECT_EQ(e["given"], r.given) << where;
        }
    }

    // The canonical vector: every option by its whole name, in one order, each
    // length with its unit, each part of a range or a finished tolerance its own.
    static const struct {
        std::vector<std::string> args;
        std::vector<std::string> argv;
    } canon[] = {
        {{"--tol=2%", "--tp", "20", "--mm", "--helix", "30", "1-1/4in"}, {"--tpi", "20", "--helix", "30", "--tol", "2%", "--mm", "1-1/4in"}},
        {{"--pitch", "1mm", "--range", "19:20"}, {"--pitch", "1mm", "--range", "19mm:20mm"}},
        {{"--dp", "96", "--chart", "1/4:1/2", "--step", "1/32"}, {"--dp", "96", "--chart", "1/4in:1/2in", "--step", "1/32in"}},
        {{"--dp", "96", "--growth", "0.004", "--finish", "+0/-0.002", "0.5"},
         {"--dp", "96", "--growth", "0.004in", "--finish", "+0in/-0.002in", "0.5in"}},
        {{"--mm", "--dp", "96", "--growth", "0.1mm", "--finish", "+0.1 mm/-0.2", "12.7"},
         {"--dp", "96", "--growth", "0.1mm", "--finish", "+0.1mm/-0.2mm", "--mm", "12.7mm"}},
        {{"--dp", "96", "--growth", "0.004", "--finish", "0.003 IN", "1/2"}, {"--dp", "96", "--growth", "0.004in", "--finish", "0.003in", "1/2in"}},
        {{"1", "40", "0.5 inches"}, {"--wheel", "1in", "--teeth", "40", "0.5in"}},
        {{"--which", "3/4\"", "--tol", "5%"}, {"--tol", "5%", "--which", "3/4in"}},
    };
    for (const auto& c : canon) {
        std::vector<std::string> with = c.args;
        with.insert(with.begin(), "--json");
        run got = knurl(with);
        ASSERT_EQ(got.status, 0) << ::testing::PrintToString(c.args) << got.err;
        EXPECT_EQ(json::parse(got.out)["argv"], json(c.argv)) << ::testing::PrintToString(c.args);
    }
    EXPECT_EQ(json::parse(knurl({"--json", "--pitch", "1mm", "--range", "19:20"}).out)["question"], "range");

    // The figures a refusal's words give, each with the text its message shows, so that the page can word it by its code.
    static const struct {
        std::vector<std::string> args;
        const char* member;
        double value;
        const char* text;
    } figures[] = {
        {{"--tpi", "20", "--range", "0.1:1000"}, "count", 62825, "62825"},
        {{"--tpi", "20", "--chart", "1:1000"}, "count", 63937, "63937"},
        {{"--teeth", "40000", "--wheel", "1", "1"}, "limit", 32767, "32767"},
        {{"--tpi", "20", "--tol", "0.01", "0.9947"}, "length", 0.05 / (2 * 3.1415926535898), "0.0080 in"},
        {{"--mm", "--tpi", "20", "--tol", "0.5", "25"}, "length", 1.27 / (2 * 3.1415926535898), "0.202 mm"},
        {{"--tpi", "1000000", "3.1831"}, "crests", 3.1831 * 3.1415926535898 * 1e6, "10000004"},
        {{"--pitch", "1e-300in", "1"}, "crests", 3.1415926535898e300, "3.14e+300"},
    };
    for (const auto& f : figures) {
        std::vector<std::string> with = f.args;
        with.insert(with.begin(), "--json");
        json e = json::parse(knurl(with).out)["error"];
        std::string where = ::testing::PrintToString(f.args) + " " + e.dump();
        EXPECT_EQ(e[f.member]["text"], f.text) << where;
        EXPECT_NEAR(e[f.member]["value"].get<double>(), f.value, 1e-9 * f.value) << where;
        EXPECT_NE(e["message"].get<std::string>().find(f.text), std::string::npos) << where;
        EXPECT_EQ(e[f.member].contains("unit"), std::string(f.member) == "length") << where;
    }
    // Crests past a double's range: JSON has no inf, so the value is null beside the text the words show.
    run huge = knurl({"--json", "--pitch", "1e-308in", "1"});
    json over = json::parse(huge.out, nullptr, false);
    ASSERT_FALSE(over.is_discarded()) << huge.out;
    EXPECT_TRUE(over["error"]["crests"]["value"].is_null()) << huge.out;
    EXPECT_EQ(over["error"]["crests"]["text"], "inf") << huge.out;
    // A note's suggestion is null where no unit slip explains it: no unit given anywhere.
    for (const auto& [words, want] : std::vector<std::pair<std::vector<std::string>, json>>{
             {{"--json", "65e-315", "1", "2e-314"}, nullptr}, {{"--json", "1", "1", "1mm"}, "1in"}}) {
        int notes = 0;
        const json got = json::parse(knurl(words).out);
        for (const auto& l : got["lines"])
            if (l["key"] == "note") {
                ++notes;
                EXPECT_TRUE(l.contains("suggest")) << l.dump();
                EXPECT_EQ(l["suggest"], want) << l.dump();
            }
        EXPECT_EQ(notes, 2) << ::testing::PrintToString(words);
    }
    json nouse = json::parse(knurl({"--json", "--tpi", "20", "--range", "1:2", "--tol", "5%"}).out)["error"];
    EXPECT_EQ(nouse["with"], "--range") << nouse.dump();

    // The options, for the page and the completion: each by its name, the questions it serves.
    run opts = knurl({"--list-options"});
    ASSERT_TRUE(json::accept(opts.out)) << opts.out;
    json o = json::parse(opts.out)["options"];
    ASSERT_TRUE(o.is_array());
    bool tol = false;
    for (const auto& x : o)
        if (x["name"] == "--tol")
            tol = x["questions"] == json({"blank", "growth", "which", "chart"}) && x["kind"] == "tolerance";
    EXPECT_TRUE(tol) << opts.out;
    // Each option's field in the page's form: named for the option unless its row names others.
    std::map<std::string, std::string> fieldof;
    for (const auto& x : o)
        fieldof[x["name"]] = x["form"]["field"];
    EXPECT_EQ(fieldof["--tpi"], "tpi");
    EXPECT_EQ(fieldof["--range"], "min:max");
    EXPECT_EQ(fieldof["--which"], "blank");
    EXPECT_EQ(fieldof["--json"], "");
    EXPECT_EQ(json::parse(opts.out)["comma"], "read as %");
    // Each option's short form, "" for none; the short form asks the same as the name.
    std::map<std::string, std::string> shortof;
    for (const auto& x : o) {
        shortof[x["name"]] = x["short"];
        if (!x["short"].get<std::string>().empty()) {
            EXPECT_EQ(knurl({x["short"]}).out, knurl({x["name"]}).out) << x.dump();
        }
    }
    std::map<std::string, std::string> shorts;
    for (const auto& [name, sh] : shortof)
        if (!sh.empty())
            shorts[name] = sh;
    EXPECT_EQ(shorts, (std::map<std::string, std::string>{{"--help", "-h"}, {"--version", "-V"}}));
    EXPECT_EQ(shortof.count("--tpi"), 1u);

    // A range's count of diameters, beside its rows: as many as the rows, and none for an empty range.
    for (const auto& [words, n] : std::vector<std::pair<std::vector<std::string>, int>>{
             {{"--json", "--dp", "160", "--range", "1:1.05"}, 9}, {{"--json", "--dp", "160", "--range", "1.001:1.002"}, 0}}) {
        json r = json::parse(knurl(words).out);
        int diameters = 0;
        for (const auto& l : r["lines"])
            diameters += l["key"] == "diameter";
        EXPECT_EQ(diameters, n) << r.dump();
        EXPECT_EQ(r["count"]["value"], n) << r.dump();
        EXPECT_EQ(r["count"]["text"], std::to_string(n)) << r.dump();
    }
}

// Each limit admits itself and refuses what lies past it.
TEST(plan, limits)
{
    static const struct {
        std::vector<std::string> args;
        int status;
    } rows[] = {
        {{"--tpi", "1000000", "1"}, 0},       {{"--dp", "1000000", "1"}, 0},
        {{"--tpi", "1000000", "3.183099"}, 0}, // 10,000,000 crests
        {{"--tpi", "1000000", "3.1831"}, 2},   // 10,000,004
        {{"--wheel", "1", "--teeth", "1", "--range", "1:10000"}, 0},
        {{"--wheel", "1", "--teeth", "1", "--range", "1:10001"}, 2},
        {{"--dp", "96", "--range", "1:2." + std::string(252, '0')}, 0}, // a MAX of 254 characters
        {{"--dp", "96", "--range", "1:2." + std::string(253, '0')}, 0}, // 255, the most a range's end holds
        {{"--dp", "96", "--range", "1:2." + std::string(254, '0')}, 2}, // 256
        {{"--dp", "96", "--range", "1." + std::string(254, '0') + ":2"}, 2}, // a MIN of 256
    };
    for (const auto& r : rows)
        EXPECT_EQ(knurl(r.args).status, r.status) << ::testing::PrintToString(r.args);
    run all = knurl({"--wheel", "1", "--teeth", "1", "--range", "1:10000"});
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 10002); // and the pitch's note
    const std::string last = "10,000.0000 in, 10,000 crests\nNote = a 3.1416 in pitch is coarser than any wheel's\n";
    EXPECT_EQ(all.out.substr(all.out.size() - last.size()), last);
}

// No answer reaches the room its lines and fields have; one that did is
// refused as the planner's own fault, and keeps every line and field it has.
TEST(plan, full)
{
    using namespace planner;
    static answer a; // as plan() keeps its own: too large for the stack
    char m[256];
    struct {
        std::size_t lines, fields; // added, and given the last line
        err code;
        const char* name; // the code's own, for scripts and the page
        std::string words;
    } rows[] = {
        {mostlines, mostfields, err::none, "none", ""},
        {mostlines + 1, 1, err::manylines, "answer_full", "the answer needs more than its " + std::to_string(mostlines) + " lines"},
        {1, mostfields + 1, err::manyfields, "line_full", "a line needs more than its " + std::to_string(mostfields) + " fields"},
    };
    for (const auto& r : rows) {
        a.nlines = 0, a.full = false, a.no = {}; // as plan() begins, with no copy of the whole on the stack
        for (std::size_t i = 0; i < r.lines; ++i)
            add(&a, i + 1 < r.lines ? key::diameter : key::spacing).set<fid::crests>(static_cast<std::int64_t>(i));
        line& l = a.lines[a.nlines - 1];
        for (std::size_t i = 1; i < r.fields; ++i)
            l.set<fid::teeth>(static_cast<std::int64_t>(i));
        EXPECT_EQ(kept(&a), r.code == err::none) << r.words;
        EXPECT_EQ(a.no.code, r.code) << r.words;
        EXPECT_STREQ(codename(a.no.code), r.name);
        // Nothing overwritten: the last line and its last field are those
        // added last before the room ran out.
        EXPECT_EQ(a.nlines, r.lines < mostlines ? r.lines : mostlines);
        EXPECT_EQ(l.k, r.lines <= mostlines ? key::spacing : key::diameter);
        EXPECT_EQ(l.nf, r.fields < mostfields ? r.fields : mostfields);
        EXPECT_EQ(l.fs[l.nf - 1].n, l.nf == 1 ? static_cast<std::int64_t>(a.nlines - 1) : l.nf - 1);
        if (r.code == err::none)
            continue;
        message(a.no, m, sizeof m);
        EXPECT_EQ(std::string(m), "knurl: internal error: " + r.words);
    }
}

// The widest figures still fit 80 columns.
TEST(plan, narrow)
{
    static const std::vector<std::string> rows[] = {
        {"--mm", "--pitch", "1000000in", "--growth", "1", "1000000in"},
        {"--mm", "--pitch", "1000000in", "--growth", "1", "--finish", "0.001", "1000000in"},
        // Growth that misses its finished tolerance on a 1 m blank, and on the largest.
        {"--pitch", "1mm", "--growth", "0.1mm", "--finish", "0.001mm", "1000.3mm"},
        {"--pitch", "1000000in", "--growth", "1", "--finish", "0.001", "999999"},
        {"--pitch", "1e-6in", "--growth", "0.0001", "--finish", "1e-9", "3.183"},
        {"--pitch", "1000000in", "--tol", "100000", "1000000"},
        {"--tpi", "1000000", "--swivel", "1", "3.18"},
        {"--pitch", "1e-6in", "--range", "3.18308:3.183098"},
        {"--mm", "--identify", "--helix", "89", "--spacing", "1e-6in"},
        {"--identify", "--crests", "10000000", "1000000"},
        {"--mm", "--which", "1000", "--tol", "49.99%"},
        // A growth chart's rows, and a blank's stock and width, at the largest sizes.
        {"--pitch", "1000000in", "--growth", "1", "--chart", "999999:1000000", "--step", "1"},
        {"--mm", "--pitch", "1000000in", "--growth", "1", "--finish", "0.001", "--chart", "999999in:1000000in", "--step", "1in"},
        {"--pitch", "1000000in", "--width", "1000000", "999999"},
        // A blank of the largest size inside its band (the fuzzer's case).
        {"2", "15", "1000000"},
        {"4", "22", "1000000"},
        // A chart's row past a million crests, used as it is: its band and its "nothing off" give way.
        {"--dp", "060001", "--chart", "16.9:16.97"},
        // A diamond's depth on the coarsest module: the pattern's words give way.
        {"--module", "0832767", "--helix", "70", "--diamond", "male", "20"},
    };
    for (const auto& args : rows) {
        run got = knurl(args);
        EXPECT_EQ(got.status, 0) << ::testing::PrintToString(args) << got.err;
        EXPECT_TRUE(narrow(got.out)) << got.out;
    }
}

// --help and --version, long and short; an answer that cannot be written is a failure.
TEST(plan, help)
{
    run h = knurl({"--help"});
    EXPECT_EQ(h.out.rfind("Usage: knurl\n       knurl [OPTION]... DIAMETER\n", 0), 0u);
    EXPECT_EQ(h.status, 0);
    EXPECT_TRUE(narrow(h.out));
    // Whole lines of the option table: the words from column 24, or two blanks past a long
    // option; two options on one line; short forms; wrapped at a blank to 78 columns, a
    // line of exactly 78 and one whose next word would make 79.
    static const char* const lines[] = {
        "\nThe wheel's pitch, exactly one way:\n"
        "  --wheel D --teeth N  the wheel's own diameter and tooth count: pi*D/N\n"
        "  --tpi N              teeth per inch, normal to the teeth\n",
        "\n  --width W            the width to be knurled: a warning when it is more than\n"
        "                       the blank's diameter\n"
        "  --chart MIN:MAX      a chart of the sizes from MIN to MAX, --step apart\n"
        "                       (1/64 in, or 0.5 mm): as they are, or what to turn to\n",
        "\n  --diamond male|female  with --helix, or --swivel for two straight wheels at\n"
        "                       +/-DEG: a male or female diamond's depth\n",
        "\nUnits, and the answer:\n  --in, --mm           bare numbers and results in inches or millimetres;\n",
        "\n  -h, --help           show this help and exit\n"
        "  -V, --version        show the version and exit\n"
        "Lengths take a unit in any case:",
    };
    for (const char* l : lines)
        EXPECT_NE(h.out.find(l), std::string::npos) << l;
    EXPECT_EQ(h.out.find('\0'), std::string::npos);
    EXPECT_EQ(h.out.find(" \n"), std::string::npos) << "a blank at a line's end";
    EXPECT_EQ(knurl({"-h"}).out, h.out);
    // --help answers the run whatever operands stand beside it.
    run two = knurl({"--help", "1", "2"});
    EXPECT_EQ(two.out, h.out);
    EXPECT_EQ(two.status, 0);
    run v = knurl({"--version"});
    EXPECT_EQ(v.out, "knurl 1.1.0\n");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(knurl({"-V"}).out, v.out);

    run full = exec(KNURL, "", {"--help"}, {nullptr, "/dev/full", false});
    EXPECT_EQ(full.err, "knurl: write error: No space left on device\n");
    EXPECT_EQ(full.status, 1);
    run closed = exec(KNURL, "", {"--dp", "96", "1/2"}, {nullptr, nullptr, true});
    EXPECT_EQ(closed.err, "knurl: write error: Bad file descriptor\n");
    EXPECT_EQ(closed.status, 1);
    // A directory for standard input does not matter: the planner never reads it.
    EXPECT_EQ(exec(KNURL, "", {"--dp", "96", "1/2"}, {"/", nullptr, false}).status, 0);
}

// Called twice in one process, the planner scans its arguments afresh: the page calls it on every keystroke.
TEST(plan, rescans)
{
    char name[] = "knurl", dp[] = "--dp", p[] = "96", d[] = "1/2", tpi[] = "--tpi", t[] = "20", e[] = "1";
    char* first[] = {name, dp, p, d, nullptr};
    char* second[] = {name, tpi, t, e, nullptr};
    int st1 = -1, st2 = -1;
    std::string a = io("", [&] { st1 = plan(4, first); });
    std::string b = io("", [&] { st2 = plan(4, second); });
    EXPECT_EQ(st1, 0);
    EXPECT_EQ(st2, 0);
    EXPECT_EQ(a, knurl({"--dp", "96", "1/2"}).out);
    EXPECT_EQ(b, knurl({"--tpi", "20", "1"}).out);
    // An option that answers the run by itself leaves nothing for the next.
    char vh[] = "-Vh";
    char* third[] = {name, vh, nullptr};
    std::string c = io("", [&] { st1 = plan(2, third); });
    std::string d2 = io("", [&] { st2 = plan(4, first); });
    EXPECT_EQ(c, "knurl 1.1.0\n");
    EXPECT_EQ(st2, 0);
    EXPECT_EQ(d2, a);
    // A chart after a chart of another step shows only its own sizes' fractions, as text and as JSON.
    char js[] = "--json", chart[] = "--chart", span[] = "1:1.0625", step[] = "--step", s1[] = "1/64", s2[] = "0.01";
    char* fine[] = {name, js, dp, p, chart, span, step, s1, nullptr};
    char* decimal[] = {name, js, dp, p, chart, span, step, s2, nullptr};
    io("", [&] { st1 = plan(8, fine); });
    std::string f = io("", [&] { st2 = plan(8, decimal); });
    EXPECT_EQ(st2, 0);
    EXPECT_EQ(f, knurl({"--json", "--dp", "96", "--chart", "1:1.0625", "--step", "0.01"}).out);
    EXPECT_EQ(f.find("1/64"), std::string::npos) << f;
    json rows = json::parse(f)["lines"];
    EXPECT_EQ(rows[3]["fraction"]["text"], "1");
    EXPECT_TRUE(rows[4]["fraction"].is_null()) << rows[4].dump();
}

// The values sent are the bits every build sends: each sum and difference
// rounded once, where an x87 rounding to its 64 bits and then to 53 would
// send the last bit otherwise. The same-bytes stage asks these vectors of
// the i386 build too.
TEST(plan, bits)
{
    // Each value as the JSON writes it, too: the fewest of 15, 16 or 17
    // digits that read back as the same double.
    static const struct {
        std::vector<std::string> args;
        const char* key; // a line's key, or "error" for a refusal's figures
        const char* field;
        double value;
        const char* text;
    } rows[] = {
        // 44.168 - 0.00122 exactly is 44.16678, between two doubles: the nearer is ...996.
        {{"--mm", "--tpi", "25", "--growth", "0.00122", "44.168"}, "before_growth", "diameter", 44.166779999999996, "44.166779999999996"},
        // 319 crests of 1 mm, 101.541 mm, plus 0.00244 mm: a sum an x87 would round twice.
        {{"--mm", "--pitch", "1mm", "--growth", "0.00244", "101.500"}, "turn_to", "finished", 101.54329369262901, "101.543293692629"},
        {{"--pitch", "0.04in", "1"}, "spacing", "spacing", 0.04, "0.04"},
        {{"--dp", "96", "1/2"}, "next_smaller", "diameter", 47 / 96.0, "0.4895833333333333"},
        {{"--dp", "96", "1/2"}, "turn_to", "tolerance", 0.001, "0.001"},
        {{"--tpi", "20", "--tol", "0.01", "0.9947"}, "error", "length", 0.05 / (2 * 3.1415926535898), "0.00795774715459475"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> with = r.args;
        with.insert(with.begin(), "--json");
        run got = knurl(with);
        json j = json::parse(got.out);
        std::string key = r.key;
        std::vector<json> found;
        if (key == "error")
            found.push_back(j["error"]);
        for (const auto& l : j["lines"])
            if (l["key"] == r.key)
                found.push_back(l);
        ASSERT_EQ(found.size(), 1u) << r.key;
        EXPECT_EQ(found[0][r.field]["value"].get<double>(), r.value) << r.key << " in " << j.dump();
        std::size_t at = got.out.find(key == "error" ? std::string("\"error\":") : "\"key\":\"" + key + "\"");
        ASSERT_NE(at, std::string::npos) << got.out;
        std::string member = "\"" + std::string(r.field) + "\":{\"value\":";
        at = got.out.find(member, at);
        ASSERT_NE(at, std::string::npos) << got.out;
        at += member.size();
        EXPECT_EQ(got.out.substr(at, got.out.find(',', at) - at), r.text) << r.key << " " << r.field;
    }
}

// A growth chart never takes a negative amount off: a row whose blank lies
// above its size names the stock growth's answer for that size names, and
// what comes off it. An mm chart's rows have no fraction.
TEST(plan, charts)
{
    const std::vector<std::string> grown = {"--json", "--tpi", "20", "--growth", "0.003", "--chart", "0.25:2", "--step", "1/64"};
    json j = json::parse(knurl(grown).out);
    const json& ls = j["lines"];
    int above = 0;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const json& l = ls[i];
        if (l.contains("take_off") && !l["take_off"].is_null()) {
            EXPECT_GE(l["take_off"]["value"].get<double>(), 0) << l.dump();
        }
        if (l["key"] != "chart_row" || l["diameter"].is_null() || !(l["diameter"]["value"] > l["size"]["value"]))
            continue;
        ++above;
        // The row says nothing off itself; its next line names the stock, as growth's answer does.
        EXPECT_FALSE(l.contains("take_off")) << l.dump();
        ASSERT_LT(i + 1, ls.size());
        const json& fl = ls[i + 1];
        ASSERT_EQ(fl["key"], "chart_finish");
        std::string stock = fl["fraction"]["text"].get<std::string>(), off = fl["take_off"]["text"].get<std::string>();
        const json& size = l["fraction"].is_null() ? l["size"] : l["fraction"];
        std::string growth = knurl({"--tpi", "20", "--growth", "0.003", size["text"].get<std::string>()}).out;
        EXPECT_NE(growth.find("From stock = " + stock + " = "), std::string::npos) << fl.dump() << growth;
        EXPECT_NE(growth.find(", " + off + " off\n"), std::string::npos) << fl.dump() << growth;
    }
    EXPECT_EQ(above, 36); // of 113 rows
    json mm = json::parse(knurl({"--json", "--mm", "--pitch", "1mm", "--chart", "10:11"}).out);
    int rows = 0;
    for (const auto& l : mm["lines"])
        if (l["key"] == "chart_row") {
            ++rows;
            EXPECT_TRUE(l.contains("fraction") && l["fraction"].is_null()) << l.dump();
        }
    EXPECT_EQ(rows, 3);
    // The longest growth chart, 10,000 rows of two lines, with its heading and its note: every line kept.
    run all = knurl({"--dp", "96", "--growth", "0.003", "--chart", "1:157.234375"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 20006);
    EXPECT_EQ(all.out.rfind("Chart = 96 DP straight, blank +/-0.0010 in\n  growth 0.0030 in, finished +0.0040/-0.0100 in\n", 0), 0u);
    const std::string last = "  finishes at 157.2322 in, within tolerance\nNote = ANSI B94.6 covers work up to 1 in; this is 157.2344 in\n";
    EXPECT_EQ(all.out.substr(all.out.size() - last.size()), last);
    EXPECT_TRUE(narrow(all.out));
}

// The lines of out that begin with label, each whole.
std::string lines(const std::string& out, const std::string& label)
{
    std::string got;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
        if (out.compare(at, label.size(), label) == 0)
            got += out.substr(at, end - at + 1);
    return got;
}

// How the planner decides, a row per rule, with the machinist's cases: the
// lines that begin with the label, each whole.
TEST(plan, decides)
{
    static const struct {
        const char* rule;
        std::vector<std::string> args;
        const char* label;
        const char* want;
    } rows[] = {
        // Turn to is the centre of a band of whole crests: the first line says when the blank as it is lies inside.
        // DIN texts as drawings write them, in any case; the table's teeth, never pi*d/t rounded.
        {"DIN 82: the pitch written without its point", {"--din", "rge08", "12"}, "DIN", "DIN 82 = RGE 0.8 mm: diamond, points raised\n"},
        {"DIN 82: the pitch with a point, and the standard's name after", {"--din", "RKV 1.2 DIN 82", "12"}, "DIN",
         "DIN 82 = RKV 1.2 mm: cross knurl, points indented\n"},
        {"DIN 82: female forms take a third of t", {"--din", "RGV 1", "12"}, "Growth", "Growth = 0.330 mm, DIN 82 for RGV 1.0: d1 - 0.33*t\n"},
        {"DIN 82: the straight and diagonal forms half of t", {"--din", "RBL 16", "12"}, "Growth", "Growth = 0.800 mm, DIN 82 for RBL 1.6: d1 - 0.5*t\n"},
        {"DIN 82: the 105 degree profile has no built-in growth, and DIAMETER is the blank", {"--din", "RGE 08-105", "12"}, "Growth",
         "Growth = none built in for RGE 0.8-105: give --growth\n"},
        {"DIN 82: --growth given wins", {"--din", "RGE08", "--growth", "0.5mm", "12"}, "Before", "Before growth = 11.500 mm, 39.11 crests\n"},
        {"DIN 82: a pitch off the series is planned, with a note", {"--din", "RAA 0,7", "12"}, "Note", "Note = 0.7 mm is not one of DIN 82's six pitches\n"},
        {"DIN 82: in inches, the growth too", {"--din", "RGE08", "0.5in"}, "Growth", "Growth = 0.0211 in, DIN 82 for RGE 0.8: d1 - 0.67*t\n"},
        // The words a drawing writes around a callout, in any case, the umlaut as UTF-8 or spelled out.
        {"DIN 82: the designation as DIN writes it", {"--din", "Rändel RGE 08 DIN 82", "12"}, "DIN", "DIN 82 = RGE 0.8 mm: diamond, points raised\n"},
        {"DIN 82: the standard first, a hyphen between", {"--din", "Rändel DIN 82 - RGE 0,8", "12"}, "DIN", "DIN 82 = RGE 0.8 mm: diamond, points raised\n"},
        {"DIN 82: the standard first, hyphen and designation run together", {"--din", "DIN 82-RGE 0,8", "12"}, "DIN",
         "DIN 82 = RGE 0.8 mm: diamond, points raised\n"},
        {"DIN 82: Raendel in capitals, a decimal point", {"--din", "RAENDEL rge 0.8", "12"}, "DIN", "DIN 82 = RGE 0.8 mm: diamond, points raised\n"},
        {"DIN 82: a capital umlaut", {"--din", "RÄNDEL RKE 1", "12"}, "DIN", "DIN 82 = RKE 1.0 mm: cross knurl, points raised\n"},
        {"DIN 403: the marking as DIN writes it", {"--din", "Rändelrad BL 20 06 F 08 DIN 403", "12"}, "DIN",
         "DIN 403 = BL 20 mm, 68 teeth: rolls RBR 0.8 mm, right-hand, 30 deg\n"},
        {"DIN 403: Randelrad, the standard first", {"--din", "randelrad DIN 403 - GV 15 06 1", "12"}, "DIN",
         "DIN 403 = GV 15 mm, 41 teeth: rolls RGE 1.0 mm, diamond, points raised\n"},
        {"DIN 82: two blanks between", {"--din", "RGE  0,8", "12"}, "DIN", "DIN 82 = RGE 0.8 mm: diamond, points raised\n"},
        {"DIN 82: a blank after", {"--din", "RGE 0,8 ", "12"}, "DIN", "DIN 82 = RGE 0.8 mm: diamond, points raised\n"},
        {"DIN 82: -90 is the profile growth is built in for", {"--din", "RGE 0,8-90", "12"}, "G",
         "Growth = 0.536 mm, DIN 82 for RGE 0.8: d1 - 0.67*t\n"},
        {"DIN 82: the 105 degree profile on the DIN line", {"--din", "RGE 08-105", "12"}, "DIN",
         "DIN 82 = RGE 0.8 mm, 105 deg profile: diamond, points raised\n"},
        {"DIN 82: a pitch's own decimals, before a profile", {"--din", "RGV 0,85-105", "12"}, "DIN",
         "DIN 82 = RGV 0.85 mm, 105 deg profile: diamond, points indented\n"},
        // 0.9 mm is off the series: planned, its note, and no DIN 403 wheel of it.
        {"DIN 82: a pitch off the series names no wheel of DIN 403's table", {"--din", "RGE 0,9", "12"}, "Wheel",
         "Wheel = GV 0.9 mm, none in DIN 403's table\n"},
        {"DIN 82: a pitch off the series, with its note", {"--din", "RGE 0,9", "12"}, "Note", "Note = 0.9 mm is not one of DIN 82's six pitches\n"},
        // Each form's growth, d1 - factor*t for t = 1.2 mm.
        {"DIN 82: RAA grows half of t", {"--din", "RAA 12", "12"}, "Growth", "Growth = 0.600 mm, DIN 82 for RAA 1.2: d1 - 0.5*t\n"},
        {"DIN 82: RBR grows half of t", {"--din", "RBR 12", "12"}, "Growth", "Growth = 0.600 mm, DIN 82 for RBR 1.2: d1 - 0.5*t\n"},
        {"DIN 82: RGE grows 0.67 of t", {"--din", "RGE 12", "12"}, "Growth", "Growth = 0.804 mm, DIN 82 for RGE 1.2: d1 - 0.67*t\n"},
        {"DIN 82: RKE grows 0.67 of t", {"--din", "RKE 12", "12"}, "Growth", "Growth = 0.804 mm, DIN 82 for RKE 1.2: d1 - 0.67*t\n"},
        {"DIN 82: RKV grows 0.33 of t", {"--din", "RKV 12", "12"}, "Growth", "Growth = 0.396 mm, DIN 82 for RKV 1.2: d1 - 0.33*t\n"},
        // The wheels that roll each knurl, with the teeth of DIN 403's table.
        {"DIN 82: RGV is rolled by GE", {"--din", "RGV 06", "12"}, "Wheel", "Wheel = GE 0.6 mm, DIN 403: 15 mm, 68 teeth; 20 mm, 91 teeth\n"},
        {"DIN 82: RBL by BR, and no pair", {"--din", "RBL 05", "12"}, "Or", ""},
        {"DIN 82: RBL is rolled by BR", {"--din", "RBL 05", "12"}, "Wheel", "Wheel = BR 0.5 mm, DIN 403: 15 mm, 82 teeth; 20 mm, 109 teeth\n"},
        {"DIN 82: RBR is rolled by BL", {"--din", "RBR 16", "12"}, "Wheel", "Wheel = BL 1.6 mm, DIN 403: 15 mm, 25 teeth; 20 mm, 34 teeth\n"},
        {"DIN 82: RKE is rolled by KV", {"--din", "RKE 12", "12"}, "Wheel", "Wheel = KV 1.2 mm, DIN 403: 15 mm, 39 teeth; 20 mm, 52 teeth\n"},
        {"DIN 82: RKV is rolled by KE", {"--din", "RKV 05", "12"}, "Wheel", "Wheel = KE 0.5 mm, DIN 403: 15 mm, 94 teeth; 20 mm, 126 teeth\n"},
        {"DIN 82: RGE by GV, or BL and BR together", {"--din", "RGE 1", "12"}, "Or",
         "Or wheels = BL and BR 1.0 mm together: 15 mm, 41 teeth; 20 mm, 54 teeth\n"},
        // Cross knurls by their name, their depth a diamond's: raised 40%, indented 25%, of the pitch.
        {"DIN 82: a cross knurl of points raised, 40% deep", {"--din", "RKE 0,8", "12"}, "Tooth d",
         "Tooth depth = about 0.320 mm, 40% of the pitch (cross knurl, points raised)\n"},
        {"DIN 403: a KE wheel rolls a cross knurl of points indented, 25% deep", {"--din", "KE 20 06 05", "12"}, "Tooth d",
         "Tooth depth = about 0.125 mm, 25% of the pitch (cross knurl, points indented)\n"},
        {"DIN 403: the longest marking's line fits", {"--din", "KE 20 06 05", "12"}, "DIN",
         "DIN 403 = KE 20 mm, 126 teeth: rolls RKV 0.5 mm, cross knurl, points indented\n"},
        // RGE 0.8 on 30 mm: 100 crests of 0.9238 mm (29.404 mm); the 20 mm wheels of 68 teeth roll 0.9240 mm,
        // 100.02 crests there, and the 15 mm ones of 51 the same: both track, and nothing warns.
        {"DIN 82: no warning where the wheels' rims track on the blank planned", {"--din", "RGE 0,8", "30mm"}, "Warning", ""},
        // With a tolerance of a length, the rim is judged by that length: 29.603 mm lies 0.085 mm off
        // AA 15/48's 95 crests and 0.079 mm off AA 20/63's 93, both within 0.1 mm.
        {"DIN 82: a tolerance given as a length judges the rims by it", {"--din", "RAA 1,0", "--tol", "0.1mm", "30mm"}, "Warning", ""},
        {"DIN 82: a tolerance of a share of a spacing judges each rim by its own spacing", {"--din", "RAA 1,0", "--tol", "30%", "30mm"}, "Warning", ""},
        {"DIN 403: a wheel with --growth warns of its nominal pitch as a blank does", {"--din", "AA 15 06 10", "--growth", "0.5mm", "30"}, "Warning",
         "Warning = at 1.0 mm, RAA's nominal pitch, the blank does not track\n"},
        {"DIN 403: a 15 mm wheel of 1.0 mm has 48 teeth, not 47", {"--din", "AA 1506 1", "12"}, "DIN",
         "DIN 403 = AA 15 mm, 48 teeth: rolls RAA 1.0 mm, grooves parallel to axis\n"},
        {"DIN 403: a 20 mm AA wheel of 0.8 mm has 79 teeth, 0.7953 mm round its rim", {"--din", "AA 2006 08", "12"}, "Tooth s",
         "Tooth spacing = 0.795 mm\n"},
        {"DIN 403: a GE wheel rolls a female diamond", {"--din", "GE 15 06 1", "12"}, "Tooth d",
         "Tooth depth = about 0.249 mm, 25% of the normal circular pitch (female diamond)\n"},
        {"DIN 403: a KV wheel rolls RKE", {"--din", "kv 15 04 f 1,2 DIN 403", "12"}, "DIN",
         "DIN 403 = KV 15 mm, 39 teeth: rolls RKE 1.2 mm, cross knurl, points raised\n"},
        {"DIN 403: a marking with --growth plans the finished size", {"--din", "BL 20 06 F 08", "--growth", "0.4mm", "12"}, "Turn",
         "Turn to = 11.471 mm +/-0.029 mm, 39 crests, finished 11.871 mm\n"},
        // Bumped in 0.1 mm larger: pi * 20.1 / 68 = 0.9286 mm, so 11.5 mm holds 38.91 crests, and 39 is 11.528 mm.
        {"DIN 403: --allow adds to the wheel's diameter, as to --wheel's", {"--din", "BL 20 06 F 08", "--allow", "0.1mm", "11.5"}, "Turn",
         "Turn to = 11.528 mm +/-0.030 mm, 39 crests: 11.500 mm as it is is inside\n"},
        {"DIN 403: --allow with the marking's words around it", {"--din", "Rändelrad BL 20 06 F 08 DIN 403", "--allow", "0.1mm", "11.5"}, "Turn",
         "Turn to = 11.528 mm +/-0.030 mm, 39 crests: 11.500 mm as it is is inside\n"},
        // RGE 0.8 grows 0.67 * 0.8 = 0.536 mm: 12 mm finished is 11.464 mm aimed at, 38.99 crests of
        // 0.8 / cos 30 = 0.924 mm, so 39 (11.468 mm) inside its band; 11.5 mm aims at 10.964, 37.28
        // crests: 37 (10.880 mm) finishes at 11.416, its band 0.063 mm under +/-0.05, nearer than 38's.
        {"a DIN 82 knurl charts finished sizes with its standard's growth", {"--din", "RGE 0,8", "--finish", "0.05mm", "--chart", "11.5mm:12mm"}, "",
         "Chart = DIN 82 RGE 0.8, diamond, points raised, blank +/-0.029 mm\n"
         "  growth 0.536 mm, finished +0.050/-0.050 mm\n"
         "DIN 82 = RGE 0.8 mm: diamond, points raised\n"
         "Growth = 0.536 mm, DIN 82 for RGE 0.8: d1 - 0.67*t\n"
         "Wheel = GV 0.8 mm, DIN 403: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Or wheels = BL and BR 0.8 mm together: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Tooth spacing = 0.924 mm, round the work\n"
         "Blank tolerance = +/-0.029 mm, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Finished tolerance = +0.050/-0.050 mm, given\n"
         "11.500 mm: turn to 10.880 mm +/-0.029 mm, 37 crests, 0.620 mm off\n"
         "  finishes at 11.416 mm, outside tolerance\n"
         "12.000 mm: turn to 11.468 mm +/-0.029 mm, 39 crests, 0.532 mm off\n"
         "  finishes at 12.004 mm, within tolerance\n"},
        {"a DIN 82 knurl of 105 degrees charts the sizes as blanks", {"--din", "RGE 08-105", "--chart", "12mm:12mm"}, "Gr",
         "Growth = none built in for RGE 0.8-105: give --growth\n"},
        {"DIN 403's wheels in the catalogue: 20/79 is 0.7953 mm round the work", {"--identify", "--wheel", "20mm", "--teeth", "79"}, "Ne",
         "Nearest = AA/KE/KV 20/79, +0.00%\nNext = AA/KE/KV 15/59, -0.42%\n"},
        {"DIN 403's wheels: a note two long names would push past 80 columns keeps its advice short", {"--identify", "--wheel", "20mm", "--teeth", "79"},
         "Note", "Note = AA/KE/KV 20/79 and AA/KE/KV 15/59 are 0.42% apart: count the teeth\n"},
        // A test knurl's count holds the swivel it was rolled at: the straight wheel's own pitch is the count's times its cosine.
        {"a counted pitch with a swivel", {"--counted", "48@0.5in", "--swivel", "10", "0.5"}, "Or",
         "Or swivel for 47 crests = 15.36 deg, on the blank as it is\n"},
        {"a counted pitch in a range", {"--counted", "48@1/2", "--range", "0.48:0.5"}, "0.", "0.4896 in, 47 crests\n0.5000 in, 48 crests\n"},
        {"a counted pitch in mm", {"--counted", "40@12.7mm", "12.7"}, "Tracks", "Tracks = yes, exactly: 40 crests\n"},
        {"on the limit, below", {"--dp", "96", "0.499"}, "Tr", "Tracks = yes: 0.0010 in from 48 crests, 0.10 of a tooth spacing\n"},
        {"on the limit, below: the centre above it, and the blank inside", {"--dp", "96", "0.499"}, "Turn", "Turn to = 0.5000 in +/-0.0010 in, 48 crests: 0.4990 in as it is is inside\n"},
        {"on the limit, above: the centre below it, never the band's edge", {"--dp", "96", "0.501"}, "Turn", "Turn to = 0.5000 in +/-0.0010 in, 48 crests: 0.5010 in as it is is inside\n"},
        {"just past the band: the next smaller centre, and how far", {"--dp", "96", "0.5011"}, "Turn", "Turn to = 0.5000 in +/-0.0010 in, 48 crests, -0.0011 in\n"},
        {"a chart marks the band's edges as it is, and names its centre", {"--dp", "96", "--chart", "0.499:0.501", "--step", "0.001"}, "0.",
         "0.4990 in: as it is, centre 0.5000 in +/-0.0010 in, 48 crests, nothing off\n"
         "0.5010 in: as it is, centre 0.5000 in +/-0.0010 in, 48 crests, nothing off\n"},
        {"on a metric limit", {"--dp", "64", "--tol", "0.05mm", "273mm"}, "Tracks", "Tracks = yes: 0.050 mm from 688 crests, 0.13 of a tooth spacing\n"},
        {"a no that shows as its tolerance shows it is over", {"--dp", "96", "--tol", "0.001", "0.49899996"}, "Tracks",
         "Tracks = no: 0.00100004 in from 48 crests, 0.10 of a tooth spacing\n"},
        {"which wheels: every one on the limit, the one its tolerance passes whatever left out", {"--which", "273mm", "--tol", "0.05mm"}, "Wheels", "Wheels that track on 273.000 mm = 39 of 81\n"},
        // Growth aims at F - G and judges the finished size by its own tolerance.
        {"growth finds the perfect blank", {"--dp", "96", "--growth", "0.004", "0.504"}, "Turn", "Turn to = 0.5000 in +/-0.0010 in, 48 crests, finished 0.5040 in\n"},
        {"growth finds the perfect blank, 64 DP", {"--dp", "64", "--growth", "0.003", "1.003"}, "Turn", "Turn to = 1.0000 in +/-0.0015 in, 64 crests, finished 1.0030 in\n"},
        {"growth: the finished tolerance, by default ANSI's on the knurled diameter", {"--dp", "96", "--growth", "0.004", "0.504"}, "Fin",
         "Finished below = 0.4936 in, -0.0104 in\n"
         "Finished = 0.5040 in, +0.0000 in\n"
         "Finished above = 0.5144 in, +0.0104 in\n"
         "Finished tolerance = +0.0040/-0.0100 in, ANSI B94.6 Class I for 96 DP\n"},
        // Its finished band, the blank's band plus the growth, lies wholly within the finished tolerance.
        {"growth: 80 crests finish on the +0.003 limit, their band over it; 79 finish wholly inside", {"--dp", "128", "--growth", "0.003", "5/8"}, "Turn",
         "Turn to = 0.6172 in +/-0.0007 in, 79 crests, finished 0.6202 in\n"},
        {"growth: no band wholly inside, the one most inside, and by how much it may finish outside", {"--dp", "96", "--growth", "0.004", "--finish", "0.0001", "0.5"}, "Turn to",
         "Turn to = 0.5000 in +/-0.0010 in, 48 crests, finished 0.5040 in\n"},
        {"growth: the warning right after it", {"--dp", "96", "--growth", "0.004", "--finish", "0.0001", "0.5"}, "Warning",
         "Warning = parts may finish up to 0.0049 in outside, past the +0.0001 in limit\n"},
        {"growth: a lopsided finished tolerance, its lower limit passed", {"--dp", "96", "--growth", "0.004", "--finish", "+0/-0.007", "0.5"}, "Warn",
         "Warning = parts may finish up to 0.0004 in outside, past the -0.0070 in limit\n"},
        {"growth: an exact tie, 49.50 crests before growth, is the larger", {"--wheel", "1", "--teeth", "44", "--growth", "0.005", "1.13"}, "Turn",
         "Turn to = 1.1364 in +/-0.0023 in, 50 crests, finished 1.1414 in\n"},
        {"growth: an exact tie, both inside, is the larger", {"--wheel", "1", "--teeth", "44", "--growth", "0.005", "--finish", "0.05", "1.13"}, "Turn",
         "Turn to = 1.1364 in +/-0.0023 in, 50 crests, finished 1.1414 in\n"},
        {"growth: no finished tolerance but one given", {"--tpi", "20", "--growth", "0.002", "0.75"}, "Finished tolerance",
         "Finished tolerance = none set: give one with --finish\n"},
        // With a finished tolerance, the count nearest the blank aimed at and one either side are judged.
        // 96 DP: 1/96 in a crest. F 0.504, G 0.004: 0.500 in aimed at, 48 crests exactly. 48 finish at
        // 0.504 +/-0.001, up to 0.505, over the +0 limit; 47 (0.4896 in) finish 0.4926 to 0.4946, inside
        // 0.484 to 0.504; 49 at 0.5144, over. Only 47 fits.
        {"growth: not over nominal, the count below the one aimed at", {"--dp", "96", "--growth", "0.004", "--finish", "+0/-0.02", "0.504"}, "W",
         "Within finished tolerance = blank below\n"},
        {"growth: not over nominal, turned to the count below", {"--dp", "96", "--growth", "0.004", "--finish", "+0/-0.02", "0.504"}, "Turn",
         "Turn to = 0.4896 in +/-0.0010 in, 47 crests, finished 0.4936 in\n"},
        // 0.5 mm: 0.5/pi = 0.159155 mm a crest, +/-0.0159 mm. 32.78 mm aimed at holds 205.96; 206 finish at
        // 32.986 +/-0.016, up to 33.002, over 33.000; 205 (32.627) finish 32.811 to 32.843, inside 32.78 to 33.00.
        {"growth: a metric pitch, the count below the nearest", {"--pitch", "0.5mm", "--tol", "10%", "--growth", "0.2mm", "--finish", "+0.02/-0.2mm", "32.98mm"}, "Turn",
         "Turn to = 32.627 mm +/-0.016 mm, 205 crests, finished 32.827 mm\n"},
        // AA/KE/KV 20/126: 20/126 = 0.158730 mm a crest; 5% of pi*20/126 = +/-0.0249 mm. 46.65 mm aimed at
        // holds 293.89; 294 (46.667) finish up to 46.792, over 46.770; 293 (46.508) finish 46.583 to 46.633, inside.
        {"growth: a DIN 403 wheel, the count below the nearest", {"--din", "KE 2006 05", "--tol", "5%pitch", "--growth", "0.1mm", "--finish", "+0.02/-0.2mm", "46.75mm"}, "Turn",
         "Turn to = 46.508 mm +/-0.025 mm, 293 crests, finished 46.608 mm\n"},
        {"growth: the neighbours either side of the nearest", {"--dp", "96", "--growth", "0.004", "--finish", "+0/-0.02", "0.504"}, "Blank",
         "Blank below = 0.4896 in, 47 crests, -0.0104 in\n"
         "Blank = 0.5000 in, 48 crests, +0.0000 in\n"
         "Blank above = 0.5104 in, 49 crests, +0.0104 in\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"},
        {"growth: the nearest and the one below fit, the nearest is turned to", {"--dp", "96", "--growth", "0.004", "--finish", "+0.0015/-0.02", "0.504"}, "W",
         "Within finished tolerance = blank below and the blank\n"},
        {"growth: the nearest and the one above fit", {"--dp", "96", "--growth", "0.004", "--finish", "+0.02/-0.0015", "0.504"}, "W",
         "Within finished tolerance = the blank and blank above\n"},
        {"growth: all three fit", {"--dp", "96", "--growth", "0.004", "--finish", "0.05", "0.504"}, "W", "Within finished tolerance = all three\n"},
        // None fits 0.4983 +/-0.0001: 47 lies 0.0056 in outside, 48 0.0066 in: the one least outside, with its warning.
        {"growth: none fits, the least outside", {"--dp", "96", "--growth", "0.004", "--finish", "0.0001", "0.4983"}, "",
         "Turn to = 0.4896 in +/-0.0010 in, 47 crests, finished 0.4936 in\n"
         "Warning = parts may finish up to 0.0056 in outside, past the -0.0001 in limit\n"
         "From stock = 1/2 = 0.5000 in, 0.0104 in off\n"
         "Tooth spacing = 0.0327 in\n"
         "Before growth = 0.4943 in, 47.45 crests\n"
         "Blank below = 0.4792 in, 46 crests, -0.0151 in\n"
         "Finished below = 0.4832 in, -0.0151 in\n"
         "Blank = 0.4896 in, 47 crests, -0.0047 in\n"
         "Finished = 0.4936 in, -0.0047 in\n"
         "Blank above = 0.5000 in, 48 crests, +0.0057 in\n"
         "Finished above = 0.5040 in, +0.0057 in\n"
         "Within finished tolerance = none of them\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"
         "Finished tolerance = +0.0001/-0.0001 in, given\n"},
        // A blank aimed at under one crest: the count below is none, the one crest the nearest.
        {"growth with a one-crest candidate", {"--dp", "96", "--growth", "0.004", "--finish", "0.01", "0.009"}, "",
         "Turn to = 0.0104 in +/-0.0010 in, 1 crest, finished 0.0144 in\n"
         "From stock = 1/64 = 0.0156 in, 0.0052 in off\n"
         "Tooth spacing = 0.0327 in\n"
         "Before growth = 0.0050 in, 0.48 crests\n"
         "Blank below = none (fewer than 1 crest)\n"
         "Blank = 0.0104 in, 1 crest, +0.0054 in\n"
         "Finished = 0.0144 in, +0.0054 in\n"
         "Blank above = 0.0208 in, 2 crests, +0.0158 in\n"
         "Finished above = 0.0248 in, +0.0158 in\n"
         "Within finished tolerance = the blank\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"
         "Finished tolerance = +0.0100/-0.0100 in, given\n"
         "Note = 0.48 crests are fewer than a knurl rolls cleanly\n"},
        {"growth on a test knurl's count names the count", {"--counted", "48@0.5", "--growth", "0.004", "0.504"}, "T",
         "Turn to = 0.5000 in +/-0.0010 in, 48 crests, finished 0.5040 in\n"
         "Test knurl = 48 crests on 0.5000 in, the wheel's penetration and all\n"
         "Tooth spacing = 0.0327 in\n"
         "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"},
        // The depth of the teeth, by the makers' rule.
        {"depth, 96 DP straight", {"--dp", "96", "0.5"}, "Tooth depth", "Tooth depth = about 0.0115 in, 35% of the circular pitch\n"},
        {"depth, 20 TPI", {"--tpi", "20", "0.5"}, "Tooth depth", "Tooth depth = about 0.0175 in, 35% of the circular pitch\n"},
        {"depth, a diagonal wheel's normal pitch", {"--dp", "96", "--helix", "30", "0.5"}, "Tooth depth",
         "Tooth depth = about 0.0099 in, 35% of the normal circular pitch\n"},
        {"depth, a male diamond", {"--tpi", "20", "--helix", "30", "--diamond", "male", "0.5"}, "Tooth depth",
         "Tooth depth = about 0.0200 in, 40% of the normal circular pitch (male diamond)\n"},
        {"depth, a female diamond", {"--tpi", "20", "--helix", "30", "--diamond", "female", "0.5"}, "Tooth depth",
         "Tooth depth = about 0.0125 in, 25% of the normal circular pitch (female diamond)\n"},
        {"a diamond from two straight wheels swivelled either way: the swivelled pitch, the makers' depth", {"--tpi", "20", "--swivel", "30", "--diamond", "male", "0.5"}, "Tooth",
         "Tooth spacing = 0.0577 in, round the work\nTooth depth = about 0.0200 in, 40% of the circular pitch (male diamond)\n"},
        // Units follow the work; a unit on a tolerance is the tolerance's alone.
        {"a metric tolerance leaves the wheel in inches", {"--wheel", "0.75", "--teeth", "60", "--tol", "0.02mm", "3.1480"}, "T",
         "Turn to = 3.1375 in +/-0.0008 in, 251 crests, -0.0105 in\nTooth spacing = 0.0393 in\nTracks = no: 0.0020 in from 252 crests, 0.16 of a tooth spacing\n"
         "Tooth depth = about 0.0137 in, 35% of the circular pitch\n"},
        {"a blank in inches on a metric pitch answers in inches", {"--pitch", "1mm", "0.75in"}, "Turn", "Turn to = 0.7394 in +/-0.0013 in, 59 crests, -0.0106 in\n"},
        {"a pitch no wheel has", {"--pitch", "0.8", "20"}, "Note", "Note = a 0.8000 in pitch is coarser than any wheel's: did you mean 0.8mm?\n"},
        {"a wheel no knurl is", {"--wheel", "19", "--teeth", "60", "0.75"}, "Note = a", "Note = a 19.0000 in wheel is larger than any knurl: did you mean 19mm?\n"},
        {"a blank of a few crests", {"--pitch", "1mm", "3"}, "Note", "Note = 9.42 crests are fewer than a knurl rolls cleanly: did you mean 3in?\n"},
        // The swivel is for the blank as it is; an exact count needs none.
        {"swivel instead of turning", {"--dp", "160", "--swivel", "30", "1.000"}, "Or swivel for 138",
         "Or swivel for 138 crests = 30.40 deg, on the blank as it is\n"},
        {"swivel of nothing for the straight wheel's own count", {"--wheel", "1", "--teeth", "40", "--swivel", "1", "1"}, "Or swivel for 40",
         "Or swivel for 40 crests = 0.00 deg, on the blank as it is\n"},
        {"and for a DP wheel's, with the count it swivels to", {"--dp", "160", "--swivel", "0.5", "0.0875"}, "Or",
         "Or swivel for 13 crests = 21.79 deg, on the blank as it is\nOr swivel for 14 crests = 0.00 deg, on the blank as it is\n"},
        {"a swivel of 0 is the straight wheel, to the standard's tolerance", {"--dp", "160", "--swivel", "0", "1"}, "",
         "Turn to = 1.0000 in +/-0.0005 in, 160 crests: 1.0000 in as it is is inside\nFrom stock = 1 = 1.0000 in, nothing off\nTooth spacing = 0.0196 in\nCrests on the blank = 160.00\n"
         "Next smaller = 0.9938 in, 159 crests, -0.0062 in\nNext larger = 1.0063 in, 161 crests, +0.0063 in\n"
         "Or swivel for 159 crests = 6.41 deg, on the blank as it is\nTracks = yes, exactly: 160 crests\n"
         "Tooth depth = about 0.0069 in, 35% of the circular pitch\nBlank tolerance = +/-0.0005 in, ANSI B94.6 Class I for 160 DP\n"},
        {"JIS: the letters in any case", {"--jis", "AYAME M0.3", "30"}, "JIS",
         "JIS B 0951 = ayame m 0.3 (diamond, 30 deg): D = n*m / cos 30 deg = n * 0.3464 mm\n"},
        {"JIS: the standard's name before, and the kanji", {"--jis", "JIS B 0951 \xE5\xB9\xB3""\xE7\x9B\xAE"" m 0.5", "12"}, "JIS",
         "JIS B 0951 = hirame m 0.5 (straight): D = n*m = n * 0.5000 mm\n"},
        {"JIS: the standard's name and year after", {"--jis", "hirame m 0.2 JIS B 0951-1962", "12"}, "JIS",
         "JIS B 0951 = hirame m 0.2 (straight): D = n*m = n * 0.2000 mm\n"},
        {"JIS: ayame in kanji, an ideographic space", {"--jis", "\xE7\xB6\xBE""\xE7\x9B\xAE""\xE3\x80\x80""m0.5", "12"}, "JIS",
         "JIS B 0951 = ayame m 0.5 (diamond, 30 deg): D = n*m / cos 30 deg = n * 0.5774 mm\n"},
        {"JIS: ayame in hiragana, m 0.2 / cos 30 = 0.23094 mm a crest", {"--jis", "\xE3\x81\x82""\xE3\x82\x84""\xE7\x9B\xAE""m0.2", "12"}, "JIS",
         "JIS B 0951 = ayame m 0.2 (diamond, 30 deg): D = n*m / cos 30 deg = n * 0.2309 mm\n"},
        {"JIS: m 0.2 has JIS's h and root radius", {"--jis", "\xE3\x81\x82""\xE3\x82\x84""\xE7\x9B\xAE""m0.2", "12"}, "Tooth",
         "Tooth spacing = 0.726 mm, round the work\n"
         "Tooth depth = 0.132 mm, JIS B 0951's h for m 0.2, groove root radius 0.06 mm\n"},
        {"a module's diameters in inches: 50 * 0.5 mm / 25.4", {"--module", "0.5", "--in", "1"}, "Turn",
         "Turn to = 0.9843 in +/-0.0020 in, 50 crests, -0.0157 in\n"},
        {"a bare number on a module's line is millimetres", {"--module", "0.5", "1"}, "Turn",
         "Turn to = 1.000 mm +/-0.050 mm, 2 crests: 1.000 mm as it is is inside\n"},
        {"a module with its unit, beside a blank in inches", {"--module", "0.5mm", "1in"}, "Turn",
         "Turn to = 0.9843 in +/-0.0020 in, 50 crests, -0.0157 in\n"},
        {"a module of JIS's three takes its depth h", {"--module", "0.5", "--helix", "30", "20"}, "Tooth",
         "Tooth spacing = 1.814 mm, round the work\n"
         "Tooth depth = 0.326 mm, JIS B 0951's h for m 0.5, groove root radius 0.16 mm\n"},
        {"but a diamond's depth when --diamond asks for it", {"--module", "0.5", "--helix", "30", "--diamond", "female", "20"}, "Tooth",
         "Tooth spacing = 1.814 mm, round the work\n"
         "Tooth depth = about 0.393 mm, 25% of the normal circular pitch (female diamond)\n"},
        {"a module swivelled: the diameter over cos of the swivel", {"--module", "0.25", "--swivel", "30", "20"}, "JIS",
         "JIS B 0951 = m 0.25: D = n*m / cos 30 deg = n * 0.2887 mm\n"},
        {"a module off JIS's three, as written", {"--module", "0.123456", "20"}, "Note = m",
         "Note = m 0.123456 is none of JIS B 0951's three modules\n"},
        {"JIS with growth: the blank below is a whole count of n*m", {"--jis", "hirame m 0.5", "--growth", "0.3", "20"}, "Turn",
         "Turn to = 19.500 mm +/-0.050 mm, 39 crests, finished 19.800 mm\n"},
        {"JIS in a chart: n*m / cos 30, 100 crests of ayame m 0.5 on 57.735 mm", {"--jis", "ayame m 0.5", "--chart", "57.5mm:58mm"}, "",
         "Chart = JIS B 0951 ayame m 0.5, diamond, 30 deg, blank +/-0.058 mm\n"
         "JIS B 0951 = ayame m 0.5 (diamond, 30 deg): D = n*m / cos 30 deg = n * 0.5774 mm\n"
         "Tooth spacing = 1.814 mm, round the work\n"
         "Blank tolerance = +/-0.058 mm, 3.18% of the pitch, 10% of a spacing, by default\n"
         "57.500 mm: turn to 57.158 mm +/-0.058 mm, 99 crests, 0.342 mm off\n"
         "58.000 mm: turn to 57.735 mm +/-0.058 mm, 100 crests, 0.265 mm off\n"},
        {"JIS in a range", {"--jis", "ayame m 0.5", "--range", "57:58"}, "",
         "JIS B 0951 = ayame m 0.5 (diamond, 30 deg): D = n*m / cos 30 deg = n * 0.5774 mm\n"
         "Tooth spacing = 1.814 mm, round the work\n"
         "57.158 mm, 99 crests\n"
         "57.735 mm, 100 crests\n"},
        {"which: JIS's diamonds track on 100 crests of ayame m 0.5", {"--which", "57.735mm"}, "JIS",
         "JIS m 0.5 diagonal 30 deg = 100 crests, 0.00005 of a tooth spacing off\n"
         "JIS m 0.2 diagonal 30 deg = 250 crests, 0.0001 of a tooth spacing off\n"},
        {"identify: a pitch of pi*0.3 mm is JIS m 0.3", {"--identify", "--spacing", "0.9425mm"}, "N",
         "Nearest = JIS m 0.3, +0.002%\n"
         "Next = BL/BR/GE/GV 15/51, +2.00%\n"
         "Note = JIS m 0.3 and BL/BR/GE/GV 15/51 are 2.00% apart: count the teeth\n"},
        // The rest.
        {"a tie picks the larger count", {"--wheel", "1", "--teeth", "44", "1-1/8\""}, "Tracks", "Tracks = no: 0.0114 in from 50 crests, 0.50 of a tooth spacing\n"},
        {"past 1 in the standard does not reach", {"--dp", "96", "1.5"}, "Note", "Note = ANSI B94.6 covers work up to 1 in; this is 1.5000 in\n"},
        {"a percentage of the pitch on the diameter, as makers give it, with the share of a spacing it is", {"--tpi", "20", "--tol", "5%pitch", "0.5"}, "Blank",
         "Blank tolerance = +/-0.0025 in, 5% of the pitch, 15.71% of a spacing, given\n"},
        {"a percentage of the pitch applies to each wheel's own", {"--mm", "--pitch", "1mm", "--tol", "5%pitch", "12"}, "Blank",
         "Blank tolerance = +/-0.050 mm, 5% of the pitch, 15.71% of a spacing, given\n"},
        {"a bare percentage is still of a spacing round the work", {"--tpi", "20", "--tol", "5%", "0.5"}, "Blank",
         "Blank tolerance = +/-0.0008 in, 1.59% of the pitch, 5% of a spacing, given\n"},
        {"nor for which wheels", {"--which", "3"}, "Note", "Note = ANSI B94.6 covers work up to 1 in; this is 3.0000 in\n"},
        {"which: a whole count by the whole-number rule is none off", {"--which", "0.5000000001"}, "64 DP s",
         "64 DP straight = 32 crests, 0.00 of a tooth spacing off\n"},
        {"which: none of the wheels, and the nearest", {"--which", "0.001"}, "",
         "Wheels that track on 0.0010 in = none of 82\nNearest = 0.3 mm straight: 1 crest, 0.73 of a tooth spacing off\n"},
        {"which: the wheels left out, each named", {"--which", "0.5", "--tol", "0.0026"}, "Left",
         "Left out = 0.3 mm straight: --tol is half its tooth spacing or more\n"
         "Left out = 0.3 mm diagonal 30 deg: --tol is half its tooth spacing or more\n"
         "Left out = 0.4 mm straight: --tol is half its tooth spacing or more\n"},
        {"the unit-slip note for a fine pitch", {"--pitch", "0.05mm", "10"}, "Note = a",
         "Note = a 0.050 mm pitch is finer than any wheel's: did you mean 0.05in?\n"},
        {"the unit-slip note for a small wheel", {"--wheel", "0.1mm", "--teeth", "40", "1"}, "Note = a",
         "Note = a 0.100 mm wheel is smaller than any knurl: did you mean 0.1in?\n"},
        {"nor when no wheel is tried to it", {"--which", "3", "--tol", "0.001"}, "Note", ""},
        {"the least percentage", {"--tpi", "20", "--tol", "0.000001%", "1"}, "Blank", "Blank tolerance = +/-0.0000000002 in, 0.000001% of a spacing, given\n"},
        // A tolerance, a distance or a difference that is not zero shows the decimals that tell it from zero.
        {"a small distance is not zero", {"--dp", "96", "--tol", "0.1%", "0.49996"}, "Tr",
         "Tracks = no: 0.00004 in from 48 crests, 0.004 of a tooth spacing\n"},
        {"nor is a small difference", {"--dp", "96", "--tol", "0.1%", "0.49996"}, "Next larger", "Next larger = 0.5000 in, 48 crests, +0.00004 in\n"},
        {"nor a small tolerance's own line", {"--dp", "96", "--tol", "0.1%", "0.49996"}, "Blank", "Blank tolerance = +/-0.00001 in, 0.03% of the pitch, 0.1% of a spacing, given\n"},
        {"two wheels too close to tell by measuring", {"--identify", "--wheel", "0.625", "--teeth", "40"}, "Note",
         "Note = 64 DP and 20 TPI are 1.86% apart: count the teeth to tell them\n"},
        {"two wheels a third apart are told apart by measuring", {"--identify", "--crests", "138", "1mm"}, "Note",
         "Note = a 0.023 mm pitch is finer than any wheel's: did you mean 1in?\nNote = 92.41% off the nearest wheel: a unit or count slip?\n"},
        {"identify: a spacing whose unit slipped", {"--identify", "--spacing", "1.2"}, "Note",
         "Note = a 1.2000 in pitch is coarser than any wheel's: did you mean 1.2mm?\n"
         "Note = 1,340.00% off the nearest wheel: a unit or count slip?\n"},
        {"identify: a wheel whose unit slipped", {"--identify", "--wheel", "20", "--teeth", "40"}, "Note",
         "Note = a 20.0000 in wheel is larger than any knurl: did you mean 20mm?\n"
         "Note = 1,784.96% off the nearest wheel: a unit or count slip?\n"},
        {"identify: crests on a diameter whose unit slipped", {"--identify", "--crests", "48", "12.7"}, "Note",
         "Note = a 0.8312 in pitch is coarser than any wheel's: did you mean 12.7mm?\n"
         "Note = 897.46% off the nearest wheel: a unit or count slip?\n"},
        {"identify: a catalogue wheel gets no note", {"--identify", "--spacing", "0.3mm"}, "Note", ""},
        {"a note's limit on the exact value: 127 TPI is 0.2 mm", {"--mm", "--tpi", "127", "20"}, "Note", ""},
        {"and just past it", {"--mm", "--tpi", "128", "20"}, "Note", "Note = a 0.198 mm pitch is finer than any wheel's\n"},
        {"the coarse limit on the exact value: 10.16 TPI is 2.5 mm", {"--mm", "--tpi", "10.16", "20"}, "Note", ""},
        {"and just past it", {"--mm", "--tpi", "10.159", "20"}, "Note", "Note = a 2.500 mm pitch is coarser than any wheel's\n"},
        // A bare wheel takes the unit of the work: 1 mm is no knurl's size, and 1 in would be, as
        // 1 in of work would hold 25.4 crests; the wheel's note explains the coarse pitch too, which has none of its own.
        {"a bare wheel's unit slip, and the work's", {"1", "1", "1mm"}, "Note",
         "Note = a 1.000 mm wheel is smaller than any knurl: did you mean 1in?\n"
         "Note = 1.00 crests are fewer than a knurl rolls cleanly: did you mean 1in?\n"},
        {"exactly 10 crests are not few", {"--dp", "10", "1"}, "Note", "Note = a 0.3142 in pitch is coarser than any wheel's\n"},
        {"a wheel's pitch no wheel has", {"--wheel", "1", "--teeth", "2", "1"}, "Note = a",
         "Note = a 1.5708 in pitch is coarser than any wheel's\n"},
        {"identify: wheels that tie exactly keep the catalogue's order, whatever binary rounding leaves", {"--identify", "--spacing", "2/97in"}, "N",
         "Nearest = 47 TPI, -3.09%\nNext = 50 TPI, +3.09%\n"},
        {"a spacing half-way between two wheels ranks them in the catalogue's order", {"--identify", "--spacing", "1/34in"}, "Next",
         "Next = 35 TPI, +2.94%\n"},
        {"a bare MIN takes the unit of MAX", {"--tpi", "20", "--range", "1:30mm"}, "1.213", "1.213 mm, 3 crests\n"},
        {"a bare MIN takes the unit of MAX, whatever the line", {"--in", "--tpi", "20", "--range", "1:2mm"}, "0.0477", "0.0477 in, 3 crests\n"},
        // One rule for units on +A/-B: a unit on one side serves a bare other; two written are each their own.
        {"a finished tolerance in mm on its minus side alone", {"--tpi", "20", "--growth", "0.005", "--finish", "+0.05/-0.05mm", "0.5064"},
         "Finished tol", "Finished tolerance = +0.0020/-0.0020 in, given\n"},
        {"a finished tolerance in mm on its plus side alone", {"--tpi", "20", "--growth", "0.005", "--finish", "+0.05mm/-0.05", "0.5064"},
         "Finished tol", "Finished tolerance = +0.0020/-0.0020 in, given\n"},
        {"a finished tolerance in two units", {"--tpi", "20", "--growth", "0.005", "--finish", "+0.001in/-0.05mm", "0.5064"},
         "Finished tol", "Finished tolerance = +0.0010/-0.0020 in, given\n"},
        {"a fraction is inches by itself beside a metric side", {"--dp", "96", "--growth", "0.004", "--finish", "+1/64/-0.1mm", "0.5"},
         "Finished tol", "Finished tolerance = +0.0156/-0.0039 in, given\n"},
        // A bare fraction is an inch length on every option, whatever the pitch's unit, unless --mm.
        {"a bare fraction of growth on a metric pitch", {"--pitch", "1mm", "--growth", "1/64", "20"}, "Before",
         "Before growth = 19.603 mm, 61.59 crests\n"},
        {"a bare fraction of a step on a metric pitch", {"--pitch", "1mm", "--chart", "10mm:11mm", "--step", "1/64"}, "10.319",
         "10.319 mm: turn to 10.186 mm +/-0.032 mm, 32 crests, 0.133 mm off\n"},
        {"the chart: as it is, or the diameter to turn to", {"--dp", "96", "--chart", "1/4:17/64"}, "1",
         "1/4 = 0.2500 in: as it is +/-0.0010 in, 24 crests, nothing off\n"
         "17/64 = 0.2656 in: turn to 0.2604 in +/-0.0010 in, 25 crests, 0.0052 in off\n"},
        {"a chart with no multiple of its step says so", {"--dp", "96", "--chart", "1.001:1.002"}, "No m",
         "No multiple of 0.0156 in from 1.0010 in to 1.0020 in\n"},
        {"a chart of one crest", {"--dp", "96", "--chart", "1/64:1/64"}, "1/", "1/64 = 0.0156 in: turn to 0.0104 in +/-0.0010 in, 1 crest, 0.0052 in off\n"},
        {"a chart in 128ths", {"--dp", "96", "--chart", "1/128:3/128", "--step", "1/128"}, "",
         "Chart = 96 DP straight, blank +/-0.0010 in\n"
         "Tooth spacing = 0.0327 in\n"
         "Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP\n"
         "1/128 = 0.0078 in: turn to none (fewer than 1 crest)\n"
         "1/64 = 0.0156 in: turn to 0.0104 in +/-0.0010 in, 1 crest, 0.0052 in off\n"
         "3/128 = 0.0234 in: turn to 0.0208 in +/-0.0010 in, 2 crests, 0.0026 in off\n"},
        {"the chart's metric step", {"--pitch", "1mm", "--chart", "10:11"}, "1", "10.000 mm: turn to 9.868 mm +/-0.032 mm, 31 crests, 0.132 mm off\n"
                                                                             "10.500 mm: as it is, centre 10.504 mm +/-0.032 mm, 33 crests, nothing off\n"
                                                                             "11.000 mm: turn to 10.823 mm +/-0.032 mm, 34 crests, 0.177 mm off\n"},
        // From stock: the next 64th or half millimetre at or above Turn to, a whole one its own.
        {"stock in half millimetres", {"--pitch", "1mm", "19.1"}, "From", "From stock = 19.500 mm, 0.401 mm off\n"},
        {"stock of a whole 64th is the size turned to", {"--dp", "64", "--tol", "0.001", "1-1/64"}, "From", "From stock = 1-1/64 = 1.0156 in, nothing off\n"},
        {"stock in inches for a metric pitch", {"--pitch", "0.8mm", "0.5in"}, "From", "From stock = 1/2 = 0.5000 in, 0.0088 in off\n"},
        // The width: a warning only when it is more than the blank turned to, in growth too.
        {"a width equal to the blank warns of nothing", {"--dp", "96", "--width", "1/2", "1/2"}, "Warning", ""},
        {"no width given warns of nothing, however small the blank", {"65e-315", "1", "2e-314"}, "Warning", ""},
        {"a width more than the blank after growth", {"--dp", "96", "--growth", "0.004", "--width", "12.5mm", "0.5"}, "Warning",
         "Warning = knurling 0.4921 in wide, more than the 0.4896 in blank\n"},
        // A chart's heading names its wheel as given, its pattern and its tolerances.
        {"a chart's heading, a TPI wheel", {"--tpi", "20", "--chart", "1/2:33/64"}, "Chart", "Chart = 20 TPI straight, blank +/-0.0016 in\n"},
        {"a chart's heading, a diagonal DP wheel", {"--dp", "96", "--helix", "30", "--chart", "1/2:1/2"}, "Chart",
         "Chart = 96 DP diagonal 30 deg, blank +/-0.0010 in\n"},
        {"a chart's heading, a metric pitch swivelled", {"--pitch", "0.8mm", "--swivel", "12.5", "--chart", "10mm:10mm"}, "Chart",
         "Chart = 0.8 mm swivelled 12.5 deg, blank +/-0.026 mm\n"},
        {"a chart's heading, a measured wheel", {"--wheel", "0.75", "--teeth", "60", "--chart", "1:1"}, "Chart",
         "Chart = 0.7500 in wheel, 60 teeth, straight, blank +/-0.0013 in\n"},
        {"a chart's heading, a DIN 82 knurl and its growth", {"--din", "RGE 0,8", "--finish", "0.05mm", "--chart", "12mm:12mm"}, "",
         "Chart = DIN 82 RGE 0.8, diamond, points raised, blank +/-0.029 mm\n"
         "  growth 0.536 mm, finished +0.050/-0.050 mm\n"
         "DIN 82 = RGE 0.8 mm: diamond, points raised\n"
         "Growth = 0.536 mm, DIN 82 for RGE 0.8: d1 - 0.67*t\n"
         "Wheel = GV 0.8 mm, DIN 403: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Or wheels = BL and BR 0.8 mm together: 15 mm, 51 teeth; 20 mm, 68 teeth\n"
         "Tooth spacing = 0.924 mm, round the work\n"
         "Blank tolerance = +/-0.029 mm, 3.18% of the pitch, 10% of a spacing, by default\n"
         "Finished tolerance = +0.050/-0.050 mm, given\n"
         "12.000 mm: turn to 11.468 mm +/-0.029 mm, 39 crests, 0.532 mm off\n"
         "  finishes at 12.004 mm, within tolerance\n"},
        {"a chart's heading, a DIN 403 wheel", {"--din", "AA 2006 08", "--chart", "20mm:20mm"}, "Chart",
         "Chart = AA/KE/KV 20/79, grooves parallel to axis, blank +/-0.025 mm\n"},
        {"a chart with --counted", {"--counted", "48@0.5", "--chart", "1:1.02"}, "",
         "Chart = test knurl 48 crests on 0.5000 in, straight, blank +/-0.0010 in\n"
         "Test knurl = 48 crests on 0.5000 in, the wheel's penetration and all\n"
         "Tooth spacing = 0.0327 in\n"
         "Blank tolerance = +/-0.0010 in, 3.18% of the pitch, 10% of a spacing, by default\n"
         "1 = 1.0000 in: as it is +/-0.0010 in, 96 crests, nothing off\n"
         "1-1/64 = 1.0156 in: turn to 1.0104 in +/-0.0010 in, 97 crests, 0.0052 in off\n"},
        {"a growth chart's blank above its size in mm: the stock's half millimetre", {"--mm", "--pitch", "1mm", "--growth", "0.1", "--chart", "10.5:10.5"}, "",
         "Chart = 1 mm straight, blank +/-0.032 mm\n"
         "  growth 0.100 mm, no finished tolerance\n"
         "Tooth spacing = 1.000 mm\n"
         "Blank tolerance = +/-0.032 mm, 3.18% of the pitch, 10% of a spacing, by default\n"
         "10.500 mm: turn to 10.504 mm +/-0.032 mm, 33 crests\n"
         "  finishes at 10.604 mm; from 11.000 mm stock, 0.496 mm off\n"},
        {"a growth chart's blank above its size, on a whole 64th", {"--tpi", "20", "--growth", "0.003", "--chart", "17/64:17/64"}, "  ",
         "  growth 0.0030 in, no finished tolerance\n"
         "  finishes at 0.2736 in; from 9/32 stock, 0.0107 in off\n"},
        // A growth chart: no finished tolerance, a blank larger than its size, one outside.
        {"a growth chart with none set takes the nearest, larger than the size", {"--tpi", "20", "--growth", "0.003", "--chart", "1/4:1/4"}, "",
         "Chart = 20 TPI straight, blank +/-0.0016 in\n"
         "  growth 0.0030 in, no finished tolerance\n"
         "Tooth spacing = 0.0500 in\n"
         "Blank tolerance = +/-0.0016 in, 3.18% of the pitch, 10% of a spacing, by default\n"
         "1/4 = 0.2500 in: turn to 0.2546 in +/-0.0016 in, 16 crests\n"
         "  finishes at 0.2576 in; from 17/64 stock, 0.0110 in off\n"},
        {"a growth chart's row outside its finished tolerance", {"--dp", "96", "--growth", "0.004", "--finish", "0.0001", "--chart", "1/2:1/2"}, "  ",
         "  growth 0.0040 in, finished +0.0001/-0.0001 in\n"
         "  finishes at 0.5040 in, outside tolerance\n"},
        {"a growth chart's size the growth reaches has no blank", {"--dp", "96", "--growth", "1/32", "--chart", "1/32:1/32"}, "1/",
         "1/32 = 0.0312 in: turn to none (fewer than 1 crest)\n"},
        {"the chart's own step", {"--dp", "96", "--chart", "1:1.25", "--step", "1/8"}, "1", "1 = 1.0000 in: as it is +/-0.0010 in, 96 crests, nothing off\n"
                                                                                         "1-1/8 = 1.1250 in: as it is +/-0.0010 in, 108 crests, nothing off\n"
                                                                                         "1-1/4 = 1.2500 in: as it is +/-0.0010 in, 120 crests, nothing off\n"},
    };
    for (const auto& r : rows) {
        run got = knurl(r.args);
        EXPECT_EQ(got.status, 0) << r.rule << ": " << got.err;
        EXPECT_EQ(lines(got.out, r.label), r.want) << r.rule << "\n" << got.out;
        EXPECT_TRUE(narrow(got.out)) << r.rule;
        checkjson(r.args, got.out, r.rule);
    }
    run metric = knurl({"--tpi", "20", "--range", "1:30mm"});
    EXPECT_EQ(std::count(metric.out.begin(), metric.out.end(), '\n'), 73); // its spacing and 72 diameters
}

// Every blank exactly on an ANSI B94.6 Class I limit, either side of a
// nominal that the wheel fits exactly, tracks: binary rounding decides no limit.
TEST(plan, ansilimits)
{
    static const struct {
        int dp;
        double tol;
        const char* finished; // the knurled diameter's, +/-
    } wheels[] = {{64, 0.0015, "+0.0050/-0.0120"}, {96, 0.0010, "+0.0040/-0.0100"},
                  {128, 0.0007, "+0.0030/-0.0080"}, {160, 0.0005, "+0.0020/-0.0060"}};
    for (const auto& w : wheels) {
        // The figures themselves, each named for what it is.
        std::string dp = std::to_string(w.dp), from = "ANSI B94.6 Class I for " + dp + " DP\n";
        char tol[16];
        std::snprintf(tol, sizeof tol, "%.4f", w.tol);
        run g = knurl({"--dp", dp, "--growth", "0.003", "0.5"});
        EXPECT_EQ(lines(g.out, "Blank tolerance"), "Blank tolerance = +/-" + std::string(tol) + " in, " + from);
        EXPECT_EQ(lines(g.out, "Finished tolerance"), "Finished tolerance = " + std::string(w.finished) + " in, " + from);
    }
    for (const auto& w : wheels)
        for (double nominal : {0.25, 0.5, 0.75, 1.0, 1.5, 2.0})
            for (double side : {-1.0, 1.0}) {
                char blank[32], centre[32], tol[16];
                std::snprintf(blank, sizeof blank, "%.4f", nominal + side * w.tol);
                std::snprintf(centre, sizeof centre, "%.4f", nominal);
                std::snprintf(tol, sizeof tol, "%.4f", w.tol);
                run got = knurl({"--dp", std::to_string(w.dp), blank});
                EXPECT_EQ(got.status, 0) << w.dp << " DP " << blank;
                // Turn to the band's centre, and the blank as it is lies inside it.
                std::string turn = got.out.substr(0, got.out.find('\n'));
                EXPECT_EQ(turn.rfind(std::string("Turn to = ") + centre + " in +/-" + tol + " in, ", 0), 0u) << w.dp << " DP " << blank << "\n" << got.out;
                EXPECT_NE(turn.find(std::string(": ") + blank + " in as it is is inside"), std::string::npos) << got.out;
                EXPECT_NE(got.out.find("Tracks = yes: "), std::string::npos) << w.dp << " DP " << blank << "\n" << got.out;
            }
}

// The one list's names and words, written out for the README (markdown) or the manual (roff).
struct listing {
    bool roff;
    std::string out;
    // Words wrapped to 79 columns for roff, one line for markdown; a roff line never begins as a request.
    void text(const std::string& words)
    {
        if (!roff) {
            out += words + "\n";
            return;
        }
        std::istringstream in(words);
        std::string line, word;
        auto flush = [&] {
            if (line.empty())
                return;
            out += (line[0] == '.' || line[0] == '\'' ? "\\&" : "") + line + "\n";
            line.clear();
        };
        while (in >> word) {
            if (!line.empty() && line.size() + 1 + word.size() > 79)
                flush();
            line += (line.empty() ? "" : " ") + word;
        }
        flush();
    }
    // A name, and what follows it in parentheses.
    void item(const std::string& name, const std::string& aside, const std::string& words)
    {
        if (roff) {
            out += ".TP\n.B " + name + (aside.empty() ? "" : "\n(" + aside + ")") + "\n";
            text(words);
        } else
            text("- `" + name + "`" + (aside.empty() ? "" : " (" + aside + ")") + ": " + words);
    }
    std::string name(const std::string& n) const { return roff ? n : "`" + n + "`"; }
};

// The kinds of line, the verdicts and the codes, as the one list documents them.
std::string documented(bool roff)
{
    listing l{roff, ""};
    l.text("The kinds of line, each with its role and its fields in the order its text shows them:");
    if (!roff)
        l.out += "\n";
    for (std::size_t k = 0; k < nkeys; ++k) {
        const linename n = nameof(static_cast<key>(k));
        std::string fs;
        for (fid f : n.f)
            if (f != fid::none)
                fs += (fs.empty() ? "" : ", ") + l.name(fields[static_cast<std::size_t>(f)].name) + " (" +
                      docof(fields[static_cast<std::size_t>(f)].how) + ")";
        std::string name = n.key, aside = roles[static_cast<std::size_t>(n.r)].name;
        if (*n.code)
            aside += ", code " + l.name(n.code);
        l.item(name, aside, std::string(n.doc) + ": " + fs + ".");
    }
    if (!roff)
        l.out += "\n";
    l.text("The verdicts, each with the words its line's text gives it:");
    if (!roff)
        l.out += "\n";
    for (std::size_t v = 0; v < nverdicts; ++v) {
        const verdictname n = nameof(static_cast<verdict>(v));
        l.item(n.name, std::string("\"") + n.words + "\"" + (n.warns ? ", a warning" : ""), std::string(n.doc) + ".");
    }
    if (!roff)
        l.out += "\n";
    l.text("The refusals' codes, each with its words; a figure the words give is the member named:");
    if (!roff)
        l.out += "\n";
    // Every code, to the last: errors.cpp checks its table ends there.
    for (std::size_t e = 1; e <= static_cast<std::size_t>(err::manyfields); ++e) {
        const err c = static_cast<err>(e);
        std::string words = leadof(c) ? std::string(leadof(c)) + (*why(c) ? ": " : "") : "";
        char stated[160]; // 160: as worded() writes any
        worded(c, stated, sizeof stated);
        for (const char* w = stated; *w; ++w)
            words += markname(c, *w) ? l.name(markname(c, *w)) : std::string(1, *w);
        l.item(codename(c), "", words + ".");
    }
    return l.out;
}

// The part of the file at path between the line begin and the line end.
std::string between(const std::string& path, const std::string& begin, const std::string& end)
{
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    std::string s = all.str();
    std::size_t a = s.find(begin + "\n"), b = s.find("\n" + end + "\n");
    if (a == std::string::npos || b == std::string::npos || b < a)
        return "(no part between " + begin + " and " + end + " in " + path + ")";
    return s.substr(a + begin.size() + 1, b + 1 - (a + begin.size() + 1));
}

// A module's tracking diameters are n*m exactly as JIS writes them: each the
// double nearest the decimal n*m, not n*(pi*m)/pi rounded twice; and the JSON
// gives the knurl as typed, in UTF-8.
TEST(plan, modules)
{
    run r = knurl({"--json", "--module", "0.3", "--range", "0.1:300"});
    ASSERT_EQ(r.status, 0) << r.err;
    int n = 0;
    const json range = json::parse(r.out);
    for (const auto& l : range["lines"])
        if (l["key"] == "diameter") {
            const std::int64_t k = l["crests"]["value"].get<std::int64_t>(), tenths = 3 * k;
            const std::string exact = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            EXPECT_EQ(l["diameter"]["value"].get<double>(), std::stod(exact)) << k << " crests";
            ++n;
        }
    EXPECT_EQ(n, 1000);
    json one = json::parse(knurl({"--json", "--jis", "\xE5\xB9\xB3\xE7\x9B\xAE m 0.5", "50"}).out); // 平目
    EXPECT_EQ(one["lines"][0]["diameter"]["value"].get<double>(), 50.0);
    EXPECT_EQ(one["argv"][1], "\xE5\xB9\xB3\xE7\x9B\xAE m 0.5");
}

// The README's and the manual's schema sections list every key, field, role,
// verdict and code as the one list has them: a name sent is a name documented.
TEST(plan, documented)
{
    static const struct {
        const char* path;
        const char *begin, *end;
        bool roff;
        const char* want; // where a list that differs is written as it should be
    } docs[] = {
        {SOURCE "/README.md", "<!-- The one list, as plan.documented writes it. -->", "<!-- End of the one list. -->", false,
         "plan.documented.md"},
        {SOURCE "/doc/knurl.1", ".\\\" The one list, as plan.documented writes it.", ".\\\" End of the one list.", true,
         "plan.documented.roff"},
    };
    for (const auto& d : docs) {
        const std::string want = documented(d.roff);
        if (between(d.path, d.begin, d.end) == want)
            continue;
        std::ofstream(d.want) << want;
        ADD_FAILURE() << d.path << " lists other names than the one list: the part between\n" << d.begin << "\nand\n"
                      << d.end << "\nshould be " << d.want << " (in the test's working folder)";
    }
}

// What each line is to its reader: the answer, a warning that it may
// mislead, a note of the standard's reach or of wheels close together.
TEST(plan, roles)
{
    static const struct {
        std::vector<std::string> args;
        const char* text; // the line's text begins so
        const char* role;
    } rows[] = {
        {{"--dp", "96", "1/2"}, "Turn to", "answer"},
        {{"--dp", "96", "1/2"}, "Tracks", "detail"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "0.0001", "0.5"}, "Turn to", "answer"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "0.0001", "0.5"}, "Within", "warning"},
        {{"--dp", "96", "--growth", "0.004", "0.504"}, "Within", "detail"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "0.00001", "0.5045"}, "Within finished tolerance = none of them", "warning"},
        {{"--dp", "96", "--growth", "0.003", "--chart", "1/2:1/2"}, "Chart = ", "detail"},
        {{"--dp", "96", "--growth", "0.003", "--chart", "1/2:1/2"}, "  growth", "detail"},
        {{"--pitch", "0.8", "20"}, "Note = a 0.8000 in pitch", "warning"},
        {{"--wheel", "16", "--teeth", "30", "30"}, "Note = a 16.0000 in wheel", "warning"},
        {{"--pitch", "1mm", "3"}, "Note = 9.42 crests", "warning"},
        {{"--dp", "96", "1.5"}, "Note = ANSI", "note"},
        {{"--identify", "--wheel", "0.625", "--teeth", "40"}, "Note = 64 DP and 20 TPI", "note"},
        {{"--identify", "--wheel", "0.625", "--teeth", "40"}, "Nearest", "answer"},
        {{"--which", "0.5", "--tol", "0.005in"}, "Left out", "warning"},
        {{"--which", "0.5", "--tol", "0.005in"}, "Wheels that track", "answer"},
        {{"--tpi", "20", "--range", "1:1.1"}, "1.0186 in", "answer"},
        {{"--dp", "96", "--chart", "1/4:17/64"}, "17/64", "answer"},
        {{"--dp", "96", "--width", "1", "1/2"}, "Warning = knurling", "warning"},
        {{"--dp", "96", "--width", "1", "1/2"}, "Advice", "warning"},
        {{"--dp", "96", "1/2"}, "From stock", "detail"},
        {{"--dp", "96", "--growth", "0.004", "--finish", "0.0001", "--chart", "1/2:1/2"}, "  finishes", "warning"},
        {{"--dp", "96", "--growth", "0.003", "--chart", "1/2:1/2"}, "  finishes", "detail"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> with = r.args;
        with.insert(with.begin(), "--json");
        json j = json::parse(knurl(with).out);
        int found = 0;
        for (const auto& l : j["lines"])
            if (l["text"].get<std::string>().rfind(r.text, 0) == 0) {
                EXPECT_EQ(l["role"], r.role) << ::testing::PrintToString(r.args) << " " << l.dump();
                ++found;
            }
        EXPECT_GT(found, 0) << ::testing::PrintToString(r.args) << " has no line " << r.text;
    }
}

// A test knurl 48 crests on 1/2 in is 96 DP as it rolls: pi * 0.5 / 48 = pi/96 in round the work,
// so its answer on 1/2 in is 96 DP's, but for the line that names the count and the tolerance, which
// is the default 10% of a spacing (0.0010 in here too), for no marking says it is a 96 DP wheel.
TEST(plan, counted)
{
    run counted = knurl({"--counted", "48@0.5in", "0.5"}), dp = knurl({"--dp", "96", "1/2"});
    ASSERT_EQ(counted.status, 0) << counted.err;
    std::string want = dp.out;
    // After Turn to and its From stock line.
    want.insert(want.find('\n', want.find('\n') + 1) + 1, "Test knurl = 48 crests on 0.5000 in, the wheel's penetration and all\n");
    want.replace(want.find("ANSI B94.6 Class I for 96 DP"), 28, "3.18% of the pitch, 10% of a spacing, by default");
    EXPECT_EQ(counted.out, want);
    checkjson({"--counted", "48@0.5in", "0.5"}, counted.out, "the 96 DP case");
}

// Behaviours that a changed line of the planner must not pass unnoticed.
TEST(plan, pinned)
{
    // The catalogue: each marking straight and diagonal at 30 degrees (JIS B 0951's three modules among them); each DIN 403 wheel once, by its
    // diameter and teeth, its helix that of the forms that share it.
    // On a blank no wheel holds a half count of (1/2 in is 63.5 crests of JIS m 0.2), so that every one tracks.
    run all = knurl({"--json", "--which", "0.51", "--tol", "49.99%"});
    ASSERT_EQ(all.status, 0) << all.err;
    std::map<std::string, std::vector<double>> helices;
    json wheels = json::parse(all.out);
    for (const auto& l : wheels["lines"])
        if (l["key"] == "wheel")
            helices[l["wheel"]["name"].get<std::string>()].push_back(l["wheel"]["helix"].get<double>());
    EXPECT_EQ(helices.size(), 26u + 24u + 3u);
    for (auto& [name, h] : helices) {
        std::sort(h.begin(), h.end());
        bool din = name.find('/') != std::string::npos;
        EXPECT_EQ(h, din ? std::vector<double>{name.rfind("AA", 0) == 0 ? 0.0 : 30.0} : (std::vector<double>{0, 30})) << name;
    }
    // Wheels that tie exactly keep the catalogue's order: every DP holds a whole count on 1/2 in.
    const std::string ties = "Wheels that track on 12.700 mm = 27 of 82\n"
                             "64 DP straight = 32 crests, 0.00 of a tooth spacing off\n"
                             "64 DP diagonal 30 deg = 32 crests, 0.00 of a tooth spacing off\n"
                             "96 DP straight = 48 crests, 0.00 of a tooth spacing off\n";
    EXPECT_EQ(knurl({"--which", "12.7mm"}).out.substr(0, ties.size()), ties);
    // The most crests of all the catalogue's blanks on the largest size stay within it.
    EXPECT_EQ(knurl({"--which", "200"}).status, 0);
    // Refused once, whatever the wheel.
    run big = knurl({"--which", "100000"});
    EXPECT_EQ(big.status, 2);
    EXPECT_EQ(std::count(big.err.begin(), big.err.end(), '\n'), 2) << big.err;
    // A spacing at the limit, on the least blank there is.
    EXPECT_EQ(knurl({"--pitch", "1000000in", "--range", "5e-324:1"}).status, 0);
}

// Every DIN 403 wheel knurl knows, by the teeth of the standard's table (AA, KE and KV share theirs,
// BL, BR, GE and GV theirs): its line, and the spacing pi*d/z it rolls round the work, worked by hand.
TEST(plan, din403)
{
    static const struct {
        const char* marking;
        const char* want;
    } rows[] = {
        {"AA 15 06 05", "DIN 403 = AA 15 mm, 94 teeth: rolls RAA 0.5 mm, grooves parallel to axis\nTooth spacing = 0.501 mm\n"},
        {"KE 15 06 06", "DIN 403 = KE 15 mm, 78 teeth: rolls RKV 0.6 mm, cross knurl, points indented\nTooth spacing = 0.604 mm\n"},
        {"KV 15 06 08", "DIN 403 = KV 15 mm, 59 teeth: rolls RKE 0.8 mm, cross knurl, points raised\nTooth spacing = 0.799 mm\n"},
        {"AA 15 06 1", "DIN 403 = AA 15 mm, 48 teeth: rolls RAA 1.0 mm, grooves parallel to axis\nTooth spacing = 0.982 mm\n"},
        {"KE 15 06 12", "DIN 403 = KE 15 mm, 39 teeth: rolls RKV 1.2 mm, cross knurl, points indented\nTooth spacing = 1.208 mm\n"},
        {"KV 15 06 16", "DIN 403 = KV 15 mm, 29 teeth: rolls RKE 1.6 mm, cross knurl, points raised\nTooth spacing = 1.625 mm\n"},
        {"GE 15 06 05", "DIN 403 = GE 15 mm, 82 teeth: rolls RGV 0.5 mm, diamond, points indented\nTooth spacing = 0.575 mm, round the work\n"},
        {"GV 15 06 06", "DIN 403 = GV 15 mm, 68 teeth: rolls RGE 0.6 mm, diamond, points raised\nTooth spacing = 0.693 mm, round the work\n"},
        {"BL 15 06 08", "DIN 403 = BL 15 mm, 51 teeth: rolls RBR 0.8 mm, right-hand, 30 deg\nTooth spacing = 0.924 mm, round the work\n"},
        {"BR 15 06 1", "DIN 403 = BR 15 mm, 41 teeth: rolls RBL 1.0 mm, left-hand, 30 deg\nTooth spacing = 1.149 mm, round the work\n"},
        {"GE 15 06 12", "DIN 403 = GE 15 mm, 34 teeth: rolls RGV 1.2 mm, diamond, points indented\nTooth spacing = 1.386 mm, round the work\n"},
        {"GV 15 06 16", "DIN 403 = GV 15 mm, 25 teeth: rolls RGE 1.6 mm, diamond, points raised\nTooth spacing = 1.885 mm, round the work\n"},
        {"AA 20 06 05", "DIN 403 = AA 20 mm, 126 teeth: rolls RAA 0.5 mm, grooves parallel to axis\nTooth spacing = 0.499 mm\n"},
        {"KE 20 06 06", "DIN 403 = KE 20 mm, 105 teeth: rolls RKV 0.6 mm, cross knurl, points indented\nTooth spacing = 0.598 mm\n"},
        {"KV 20 06 08", "DIN 403 = KV 20 mm, 79 teeth: rolls RKE 0.8 mm, cross knurl, points raised\nTooth spacing = 0.795 mm\n"},
        {"AA 20 06 1", "DIN 403 = AA 20 mm, 63 teeth: rolls RAA 1.0 mm, grooves parallel to axis\nTooth spacing = 0.997 mm\n"},
        {"KE 20 06 12", "DIN 403 = KE 20 mm, 52 teeth: rolls RKV 1.2 mm, cross knurl, points indented\nTooth spacing = 1.208 mm\n"},
        {"KV 20 06 16", "DIN 403 = KV 20 mm, 39 teeth: rolls RKE 1.6 mm, cross knurl, points raised\nTooth spacing = 1.611 mm\n"},
        {"GE 20 06 05", "DIN 403 = GE 20 mm, 109 teeth: rolls RGV 0.5 mm, diamond, points indented\nTooth spacing = 0.576 mm, round the work\n"},
        {"GV 20 06 06", "DIN 403 = GV 20 mm, 91 teeth: rolls RGE 0.6 mm, diamond, points raised\nTooth spacing = 0.690 mm, round the work\n"},
        {"BL 20 06 08", "DIN 403 = BL 20 mm, 68 teeth: rolls RBR 0.8 mm, right-hand, 30 deg\nTooth spacing = 0.924 mm, round the work\n"},
        {"BR 20 06 1", "DIN 403 = BR 20 mm, 54 teeth: rolls RBL 1.0 mm, left-hand, 30 deg\nTooth spacing = 1.164 mm, round the work\n"},
        {"GE 20 06 12", "DIN 403 = GE 20 mm, 45 teeth: rolls RGV 1.2 mm, diamond, points indented\nTooth spacing = 1.396 mm, round the work\n"},
        {"GV 20 06 16", "DIN 403 = GV 20 mm, 34 teeth: rolls RGE 1.6 mm, diamond, points raised\nTooth spacing = 1.848 mm, round the work\n"},
    };
    for (const auto& r : rows) {
        run got = knurl({"--din", r.marking, "12"});
        EXPECT_EQ(lines(got.out, "DIN 403") + lines(got.out, "Tooth s"), r.want) << r.marking;
    }
}

} // namespace
