#include <cstring>
#include <initializer_list>

#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/shelf.h"

namespace planner {

namespace {

constexpr std::size_t nquestions = sizeof questions / sizeof questions[0];

// What names each question in a refusal: the option named for it ("--range"
// asks range), and DIAMETER for the blank, which no option asks.
constexpr auto askers = [] {
    struct table {
        // Each question's name, and whether every one but the blank has its option.
        const char* name[nquestions]; // cppcheck-suppress unusedStructMember
        bool all;                     // cppcheck-suppress unusedStructMember
    } t{};
    t.all = true;
    for (std::size_t q = 0; q < nquestions; ++q) {
        t.name[q] = "DIAMETER";
        for (const optdef& o : options) {
            const char *x = o.name + 2, *y = questions[q].name;
            for (; *x && *x == *y; ++x, ++y) {
            }
            if (!*x && !*y)
                t.name[q] = o.name;
        }
        t.all &= (q == static_cast<std::size_t>(question::blank)) == (t.name[q][0] == 'D');
    }
    return t;
}();
static_assert(askers.all, "an option named for every question but the blank");

} // namespace

void copy(void* to, const void* from, std::size_t n)
{
    auto* t = static_cast<unsigned char*>(to);
    const auto* f = static_cast<const unsigned char*>(from);
    if (t < f)
        for (std::size_t i = 0; i < n; ++i)
            t[i] = f[i];
    else
        for (std::size_t i = n; i > 0; --i)
            t[i - 1] = f[i - 1];
}

bool wheelword(std::size_t opt)
{
    // The option table says which options a saved wheel keeps: the pitch and
    // the way it is given, the pattern, helix or swivel, the allowance.
    return opt < noptions && options[opt].wheel;
}

bool modeof(const args& a, question* q, refusal* r)
{
    // 1. The question: what a wheel is, which wheel, a range, a finished size, or a blank.
    *q = a.identify ? question::identify : a.which.text ? question::which : a.chart.text ? question::chart
       : a.range.text ? question::range
       : !a.diameter.text && (a.mine || a.use.text || a.save.text || a.forget.text || a.wheels.text) ? question::mine
       : a.growth.text || dingrowth(a) ? question::growth : question::blank;
    const unsigned bit = 1U << static_cast<unsigned>(*q);
    const auto& names = askers.name;

    // 2. Every option given has a use in it, and so has DIAMETER; a finished
    //    tolerance is growth's, whether for one size or a chart.
    if (a.finish.text && !a.growth.text && !dingrowth(a)) { // a DIN 82 knurl brings its own growth
        fail(r, err::needsid, a.finish.name, a.finish.text);
        r->with = "--growth";
        return false;
    }
    // Without a question, --use and --save take a wheel's words.
    const bool wheeled = *q == question::mine && (a.use.text || a.save.text);
    for (const optdef& o : options)
        if (o.slot && (a.*o.slot).text && !(o.in & bit) && !(wheeled && wheelword(static_cast<std::size_t>(&o - options)))) {
            // An option of one question only needs the option that asks it.
            for (unsigned k = 1; k < nquestions; ++k)
                if (o.in == 1U << k && std::strcmp(o.name, names[k]) != 0) {
                    fail(r, err::needsid, o.name, (a.*o.slot).text);
                    r->with = names[k];
                    return false;
                }
            fail(r, err::nouse, o.name, (a.*o.slot).text);
            r->with = names[static_cast<unsigned>(*q)];
            return false;
        }
    // The file's flags, which ask no question of their own but --mine's list.
    for (const char* flag : {"--mine", "--replace"})
        if ((flag[2] == 'm' ? a.mine : a.replace) && !(options[optof(flag)].in & bit)) {
            fail(r, err::nouse, flag);
            r->with = names[static_cast<unsigned>(*q)];
            return false;
        }
    if (a.diameter.text && (*q == question::range || *q == question::which || *q == question::chart)) {
        if (*q == question::range || *q == question::chart) {
            fail(r, err::nouseown, a.diameter.name, a.diameter.text);
            r->with = names[static_cast<unsigned>(*q)];
            return false;
        }
        fail(r, err::nouse, a.diameter.name, a.diameter.text);
        r->with = names[static_cast<unsigned>(*q)];
        return false;
    }

    // 3. And what it needs is there.
    if (a.replace && !a.save.text) {
        fail(r, err::needsid, "--replace");
        r->with = "--save";
        return false;
    }
    if (a.save.text && a.forget.text)
        return fail(r, err::twochanges, nullptr);

    if (a.allow.text && !a.wheel.text && !dinwheel(a.din))
        return fail(r, err::allow, a.allow.name, a.allow.text);
    // A DIN form sets the pattern: the helix, the swivel and the diamond are its.
    for (const word* set : {&a.helix, &a.swivel, &a.diamond})
        if (a.din.text && set->text)
            return fail(r, err::dinsets, set->name, set->text);
    // And a JIS knurl sets its own.
    for (const word* set : {&a.helix, &a.swivel, &a.diamond})
        if (a.jis.text && set->text)
            return fail(r, err::jissets, set->name, set->text);
    if (a.helix.text && a.swivel.text)
        return fail(r, err::helixswivel, a.swivel.name);
    if (a.over.text && !a.spacing.text)
        return fail(r, err::over, a.over.name, a.over.text);
    if (a.diamond.text && !(std::strcmp(a.diamond.text, "male") == 0 || std::strcmp(a.diamond.text, "female") == 0))
        return fail(r, err::diamond, a.diamond.name, a.diamond.text);
    // A diamond is rolled by a diagonal wheel, or by a pair of straight ones swivelled either way.
    if (a.diamond.text && !a.helix.text && !a.swivel.text)
        return fail(r, err::diamondhelix, a.diamond.name, a.diamond.text);
    if (*q == question::identify) {
        int ways = (a.wheel.text || a.teeth.text) + !!a.crests.text + !!a.spacing.text;
        if (ways != 1)
            return fail(r, err::oneway, "--identify");
        if (a.crests.text && !a.diameter.text)
            return fail(r, err::crestsdia, a.crests.name, a.crests.text);
        if (!a.crests.text && a.diameter.text)
            return fail(r, err::diaafter, a.diameter.name, a.diameter.text);
    }
    if ((*q == question::blank || *q == question::growth) && !a.diameter.text)
        return fail(r, err::nodia, a.diameter.name);
    return true;
}

} // namespace planner
