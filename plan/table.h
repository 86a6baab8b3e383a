// The planner's own: how each table keyed by an enumeration is checked at compile time.
#ifndef PLAN_TABLE_H
#define PLAN_TABLE_H

#include <cstddef>

namespace planner {

// True when every row of a table states, in its member m, the enumerator of
// its own place.
template <class T, std::size_t N, class E> constexpr bool inplace(const T (&rows)[N], E T::*m)
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*m) != i)
            return false;
    return true;
}

} // namespace planner

#endif
