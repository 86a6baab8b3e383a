#include "plan/wheel.h"

namespace planner {

// The wheels --which tries and --identify names, by the pitch each is marked
// with: ANSI B94.6 diametral pitches (round the work, so a diagonal one rolls
// the straight one's crests), circular pitches in teeth per inch, and metric
// pitches (both normal to the teeth): DIN 82's series of 0.5, 0.6, 0.8, 1.0,
// 1.2 and 1.6 mm, and 0.3, 0.4, 1.5 and 2.0 mm, which wheels are made in
// beside it. Each straight and diagonal at 30 degrees. A new wheel is a new row.
using enum way; // each row names its way, not the enumeration's too
const wheel catalogue[] = {
    {bydp, 64, 0, "64 DP"},      {bydp, 64, 30, "64 DP"},      {bydp, 96, 0, "96 DP"},      {bydp, 96, 30, "96 DP"},
    {bydp, 128, 0, "128 DP"},    {bydp, 128, 30, "128 DP"},    {bydp, 160, 0, "160 DP"},    {bydp, 160, 30, "160 DP"},
    {bytpi, 12, 0, "12 TPI"},    {bytpi, 12, 30, "12 TPI"},    {bytpi, 14, 0, "14 TPI"},    {bytpi, 14, 30, "14 TPI"},
    {bytpi, 16, 0, "16 TPI"},    {bytpi, 16, 30, "16 TPI"},    {bytpi, 20, 0, "20 TPI"},    {bytpi, 20, 30, "20 TPI"},
    {bytpi, 21, 0, "21 TPI"},    {bytpi, 21, 30, "21 TPI"},    {bytpi, 25, 0, "25 TPI"},    {bytpi, 25, 30, "25 TPI"},
    {bytpi, 30, 0, "30 TPI"},    {bytpi, 30, 30, "30 TPI"},    {bytpi, 33, 0, "33 TPI"},    {bytpi, 33, 30, "33 TPI"},
    {bytpi, 35, 0, "35 TPI"},    {bytpi, 35, 30, "35 TPI"},    {bytpi, 40, 0, "40 TPI"},    {bytpi, 40, 30, "40 TPI"},
    {bytpi, 47, 0, "47 TPI"},    {bytpi, 47, 30, "47 TPI"},    {bytpi, 50, 0, "50 TPI"},    {bytpi, 50, 30, "50 TPI"},
    {bymm, 0.3, 0, "0.3 mm"},    {bymm, 0.3, 30, "0.3 mm"},    {bymm, 0.4, 0, "0.4 mm"},    {bymm, 0.4, 30, "0.4 mm"},
    {bymm, 0.5, 0, "0.5 mm"},    {bymm, 0.5, 30, "0.5 mm"},    {bymm, 0.6, 0, "0.6 mm"},    {bymm, 0.6, 30, "0.6 mm"},
    {bymm, 0.8, 0, "0.8 mm"},    {bymm, 0.8, 30, "0.8 mm"},    {bymm, 1.0, 0, "1.0 mm"},    {bymm, 1.0, 30, "1.0 mm"},
    {bymm, 1.2, 0, "1.2 mm"},    {bymm, 1.2, 30, "1.2 mm"},    {bymm, 1.5, 0, "1.5 mm"},    {bymm, 1.5, 30, "1.5 mm"},
    {bymm, 1.6, 0, "1.6 mm"},    {bymm, 1.6, 30, "1.6 mm"},    {bymm, 2.0, 0, "2.0 mm"},    {bymm, 2.0, 30, "2.0 mm"},
    // DIN 403's wheels of 15 and 20 mm, by the teeth its table gives each (not pi*d/t rounded):
    // AA, KE and KV share their counts, and so do BL, BR, GE and GV, whatever the width.
    {bydin, 0.5, 0, "AA/KE/KV 15/94", 15, 94}, {bydin, 0.6, 0, "AA/KE/KV 15/78", 15, 78}, {bydin, 0.8, 0, "AA/KE/KV 15/59", 15, 59},
    {bydin, 1.0, 0, "AA/KE/KV 15/48", 15, 48}, {bydin, 1.2, 0, "AA/KE/KV 15/39", 15, 39}, {bydin, 1.6, 0, "AA/KE/KV 15/29", 15, 29},
    {bydin, 0.5, 30, "BL/BR/GE/GV 15/82", 15, 82}, {bydin, 0.6, 30, "BL/BR/GE/GV 15/68", 15, 68}, {bydin, 0.8, 30, "BL/BR/GE/GV 15/51", 15, 51},
    {bydin, 1.0, 30, "BL/BR/GE/GV 15/41", 15, 41}, {bydin, 1.2, 30, "BL/BR/GE/GV 15/34", 15, 34}, {bydin, 1.6, 30, "BL/BR/GE/GV 15/25", 15, 25},
    {bydin, 0.5, 0, "AA/KE/KV 20/126", 20, 126}, {bydin, 0.6, 0, "AA/KE/KV 20/105", 20, 105}, {bydin, 0.8, 0, "AA/KE/KV 20/79", 20, 79},
    {bydin, 1.0, 0, "AA/KE/KV 20/63", 20, 63}, {bydin, 1.2, 0, "AA/KE/KV 20/52", 20, 52}, {bydin, 1.6, 0, "AA/KE/KV 20/39", 20, 39},
    {bydin, 0.5, 30, "BL/BR/GE/GV 20/109", 20, 109}, {bydin, 0.6, 30, "BL/BR/GE/GV 20/91", 20, 91}, {bydin, 0.8, 30, "BL/BR/GE/GV 20/68", 20, 68},
    {bydin, 1.0, 30, "BL/BR/GE/GV 20/54", 20, 54}, {bydin, 1.2, 30, "BL/BR/GE/GV 20/45", 20, 45}, {bydin, 1.6, 30, "BL/BR/GE/GV 20/34", 20, 34},
    // JIS B 0951's modules, pi*m normal to the teeth: hirame straight, ayame diamond at 30 degrees.
    {bymodule, 0.2, 0, "JIS m 0.2"}, {bymodule, 0.2, 30, "JIS m 0.2"}, {bymodule, 0.3, 0, "JIS m 0.3"},
    {bymodule, 0.3, 30, "JIS m 0.3"}, {bymodule, 0.5, 0, "JIS m 0.5"}, {bymodule, 0.5, 30, "JIS m 0.5"},
};
const std::size_t ncatalogue = sizeof catalogue / sizeof catalogue[0];
static_assert(sizeof catalogue / sizeof catalogue[0] <= mostwheels, "the answers keep an order of at most mostwheels");

} // namespace planner
