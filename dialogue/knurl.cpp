#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "calc/calc.h"
#include "dialogue/dialogue.h"
#include "tio/tio.h"

using namespace calc;

// A step without a finite result ends the run as the run-time library of old
// did: its message on standard error, and its status. 0 when fe holds none.
static int mathstop(unsigned fe)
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
            std::fputs("\nrun-time error ", stderr);
            std::fputs(s.code, stderr);
            std::fputs(": MATH\n- floating-point error: ", stderr);
            std::fputs(s.name, stderr);
            std::putc('\n', stderr);
            return s.status;
        }
    return 0;
}

// A question whose line could not be read for an error, not for the end of
// input: the defaults would stand for answers that were never seen.
static bool unread(tio::status st)
{
    if (st != tio::status::error)
        return false;
    int e = errno;
    std::fflush(stdout);
    std::fputs("knurl: error reading standard input: ", stderr);
    std::fputs(e ? std::strerror(e) : "unknown error", stderr);
    std::putc('\n', stderr);
    return true;
}

int knurl()
{
    double dknurl, dnom, pitch;
    std::int16_t nteeth;
    std::int64_t ncrest; // the true count, wider than the dialogue's 16 bits
    unsigned fe;

    // 1. The screen, the title and the three questions.
    scrinit();
    std::puts("WORKPIECE DIAMETER FOR PERFECT KNURLING\n");
    if (unread(tio::vin("Diameter of knurl wheel", &dknurl, "lf", 0.625, "in")))
        return 1;
    if (unread(tio::vin("Number of teeth on knurl wheel", &nteeth, "d", 40.0, "")))
        return 1;
    if (unread(tio::vin("Nominal diameter of workpiece", &dnom, "lf", 0.87, "in")))
        return 1;

    // 2. Tooth spacing.
    pitch = spacing(dknurl, nteeth, &fe);
    if (int st = mathstop(fe))
        return st;
    std::printf("Spacing between knurl teeth = %.3lf in\n", pitch);

    // 3. Whole crests on the nominal blank.
    double q = quotient(dnom, pitch, &fe);
    if (int st = mathstop(fe))
        return st;
    if (!crests(q, &ncrest)) {
        std::fflush(stdout);
        char about[32]; // 32: a double to 3 figures
        std::snprintf(about, sizeof about, "%.3g", q);
        std::fputs("\nknurl: too many crests to count: the workpiece holds about ", stderr);
        std::fputs(about, stderr);
        std::fputs(" tooth spacings\n", stderr);
        return 1;
    }
    std::printf("Integer number of crests to make on workpiece = %" PRId64 "\n", ncrest);

    // 4. The circumference those crests need, and its diameter.
    double c = circum(ncrest, pitch, &fe);
    if (int st = mathstop(fe))
        return st;
    std::printf("Required workpiece circumference = %.3lf in\n", c);
    double d = diam(ncrest, pitch, &fe);
    if (int st = mathstop(fe))
        return st;
    std::printf("\nWORKPIECE DIAMETER FOR PERFECT KNURLING = %.3lf in", d);
    return 0;
}
