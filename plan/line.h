// The planner's own: a line of an answer, and its fields' values, each of its field's type.
#ifndef PLAN_LINE_H
#define PLAN_LINE_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "plan/kinds.h"
#include "plan/wheel.h"

namespace planner {

// The value of a field kept beside its name: two wheels, a fraction of whole
// numbers, and a number as typed (n characters) with its unit.
struct twowheels {
    const wheel *a, *b;
};
struct ratio {
    std::int64_t num, den;
};
struct typed {
    const char* s;
    std::size_t n;
    const char* u;
};

// The C++ type of a field's value, by how it is shown.
template <form S> struct valueof {
    using type = double;
};
template <> struct valueof<form::crests> {
    using type = std::int64_t;
};
template <> struct valueof<form::count> {
    using type = std::int64_t;
};
template <> struct valueof<form::tally> {
    using type = std::int64_t;
};
template <> struct valueof<form::verdict> {
    using type = planner::verdict;
};
template <> struct valueof<form::wheel> {
    using type = const planner::wheel*;
};
template <> struct valueof<form::wheel_name> {
    using type = const planner::wheel*;
};
template <> struct valueof<form::wheel_pair> {
    using type = twowheels;
};
template <> struct valueof<form::fraction> {
    using type = ratio;
};
template <> struct valueof<form::words> {
    using type = const char*;
};
template <> struct valueof<form::suggestion> {
    using type = typed;
};
template <> struct valueof<form::flag> {
    using type = bool;
};
template <> struct valueof<form::name> {
    using type = const char*;
};
template <> struct valueof<form::path> {
    using type = const char*;
};
struct saved;
template <> struct valueof<form::argv> {
    using type = const planner::saved*;
};
template <fid F> using value_t = typename valueof<howof(F)>::type;

// One field of a line: which, its value (of the type its kind shows), and
// the decimals it is shown with when not its kind's own (-1); a null field
// has no value, and shows as null.
struct field {
    fid f;
    bool null;
    std::int8_t dec;
    union {
        double x;
        std::int64_t n;
        planner::verdict v;
        bool b;
        const char* s;
        const planner::wheel* w;
        twowheels two;
        ratio q;
        typed t;
        const planner::saved* sv;
    };
};

// The most fields a line has.
inline constexpr std::size_t mostfields = 8;

// The most fields a kind of line describes, of which a line has at most
// mostfields: a chart's heading names its wheel in one of five ways.
inline constexpr std::size_t moststeps = 16;

struct line {
    key k;
    std::uint8_t nf;
    bool over; // a field was given past the last: the answer is refused (kept())
    field fs[mostfields];

    // Gives the line field F of value v, shown with dec decimals when not its kind's own.
    template <fid F> line& set(value_t<F> v, int dec = -1)
    {
        field& x = slot(F);
        x.dec = static_cast<std::int8_t>(dec);
        if constexpr (std::is_same_v<value_t<F>, double>)
            x.x = v;
        else if constexpr (std::is_same_v<value_t<F>, std::int64_t>)
            x.n = v;
        else if constexpr (std::is_same_v<value_t<F>, planner::verdict>)
            x.v = v;
        else if constexpr (std::is_same_v<value_t<F>, bool>)
            x.b = v;
        else if constexpr (std::is_same_v<value_t<F>, const char*>)
            x.s = v;
        else if constexpr (std::is_same_v<value_t<F>, const planner::wheel*>)
            x.w = v;
        else if constexpr (std::is_same_v<value_t<F>, twowheels>)
            x.two = v;
        else if constexpr (std::is_same_v<value_t<F>, ratio>)
            x.q = v;
        else if constexpr (std::is_same_v<value_t<F>, const planner::saved*>)
            x.sv = v;
        else
            x.t = v;
        return *this;
    }
    // Gives the line field f with no value: JSON's null.
    line& null(fid f)
    {
        slot(f).null = true;
        return *this;
    }
    // The field f of the line; null when it has none.
    const field* get(fid f) const
    {
        for (std::size_t i = 0; i < nf; ++i)
            if (fs[i].f == f)
                return &fs[i];
        return nullptr;
    }

private:
    field& slot(fid f)
    {
        // Past the last field the value goes to a spare, so that no field is overwritten.
        static field spare;
        field& x = nf < mostfields ? fs[nf++] : (over = true, spare);
        x.f = f, x.null = false, x.dec = -1;
        return x;
    }
};

} // namespace planner

#endif
