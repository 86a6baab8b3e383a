#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "calc/calc.h"
#include "tio/tio.h"

// Ends the run on a step without a finite result, as the run-time library of old did.
static void mathstop(unsigned fe)
{
    static const struct {
        unsigned fe;
        const char* code;
        const char* name;
        int status;
    } stops[] = {
        {fe_invalid, "M6101", "invalid", 129},
        {fe_divzero, "M6103", "divide by 0", 131},
        {fe_overflow, "M6104", "overflow", 132},
    };
    for (const auto& s : stops)
        if (fe & s.fe) {
            std::fflush(stdout);
            std::fprintf(stderr, "\nrun-time error %s: MATH\n- floating-point error: %s\n", s.code, s.name);
            std::exit(s.status);
        }
}

int main()
{
    double dknurl, dnom, pitch;
    std::int16_t nteeth;
    std::int64_t ncrest; // the true count, wider than the dialogue's 16 bits
    unsigned fe;

    scrinit();
    std::puts("WORKPIECE DIAMETER FOR PERFECT KNURLING\n");
    vin("Diameter of knurl wheel", &dknurl, "lf", 0.625, "in");
    vin("Number of teeth on knurl wheel", &nteeth, "d", 40.0, "");
    vin("Nominal diameter of workpiece", &dnom, "lf", 0.87, "in");

    pitch = spacing(dknurl, nteeth, &fe);
    mathstop(fe);
    std::printf("Spacing between knurl teeth = %.3lf in\n", pitch);

    double q = quotient(dnom, pitch, &fe);
    mathstop(fe);
    if (!crests(q, &ncrest)) {
        std::fflush(stdout);
        std::fprintf(stderr, "\nknurl: too many crests to count: the workpiece holds about %.3g tooth spacings\n", q);
        std::exit(1);
    }
    std::printf("Integer number of crests to make on workpiece = %" PRId64 "\n", ncrest);

    double c = circum(ncrest, pitch, &fe);
    mathstop(fe);
    std::printf("Required workpiece circumference = %.3lf in\n", c);

    double d = diam(ncrest, pitch, &fe);
    mathstop(fe);
    std::printf("\nWORKPIECE DIAMETER FOR PERFECT KNURLING = %.3lf in", d);
    std::exit(0);
}
