// The planner's own: wheels, tolerances, and where a blank lies.
#ifndef PLAN_WHEEL_H
#define PLAN_WHEEL_H

#include <cstddef>
#include <cstdint>

namespace planner {

// The ways a wheel's pitch is given; a catalogue row names one of the first three.
enum class way : std::uint8_t { bytpi, bydp, bymm, bywheel, bydin, bymodule };

// The wheel a line names, with its pitches: round the work (transverse), the
// straight wheel's own before a swivel, and normal to the teeth, all in the
// results' unit; its helix's cosine, and its marking for the default
// tolerances (bywheel for any wheel set at an angle).
struct pitch {
    double p, p0, pn;
    double cos;
    bool diagonal;
    bool aslant; // p is not the pitch the wheel is marked with: a helix on a TPI or mm pitch, or a swivel
    char diamond = 0; // 'm' or 'f' for a male or female diamond's depth, else 0
    bool cross = false; // a DIN cross knurl, whose points diamond says, raised ('m') or indented ('f')
    double module = 0; // the module in mm when the pitch was given as one, else 0
    bool jish = false; // JIS B 0951's depth h is the depth: its module, and no --diamond
};

// A wheel of the catalogue: its pitch as marked, and its helix in degrees;
// a DIN 403 wheel rolls pi*d/z round the work, whatever its helix.
struct wheel {
    way w;
    double x; // teeth per inch, diametral pitch, circular pitch in mm, or module in mm
    double helix;
    const char* name; // "96 DP", "25 TPI", "0.8 mm", "AA/KE/KV 20/79"
    double d = 0;     // a DIN 403 wheel's diameter in mm
    double z = 0;     // and its teeth
};
inline constexpr std::size_t mostwheels = 128; // room for the catalogue to grow
extern const wheel catalogue[];
extern const std::size_t ncatalogue;

// A blank's tolerance: a +/- length on its diameter in the results' unit, or
// a fraction of a tooth spacing round the work; and where it came from.
struct tolerance {
    bool frac;
    double v;
    const char* from; // "given", "ANSI B94.6 Class I for 96 DP", "by default"
    bool ansi;        // from the standard, which covers work up to 1 in
    double pitch = 0; // when given so, the percentage of the pitch on the diameter it is (v is pi times it, over 100)
};

// The finished (knurled) diameter's tolerance, +plus/-minus in the results'
// unit, and where it came from; none set when from is null.
struct finish {
    double plus, minus;
    const char* from; // "given", "ANSI B94.6 Class I for 96 DP"
    bool ansi;        // from the standard, which covers work up to 1 in
};

// Where a blank d lies among the diameters that track for pitch p.
struct fit {
    double q;          // crest quotient
    std::int64_t k;    // whole crests at or below q, by the whole-number rule
    bool whole;        // q is a whole number of crests
    std::int64_t near; // the nearest whole count, the larger at a tie
    double off;        // |d - the diameter of near crests|, a length
    double spacings;   // |q - near|, a fraction of a tooth spacing
    double d;          // the blank
};

} // namespace planner

#endif
