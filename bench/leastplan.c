/* The least C program that does one planner answer's job, for
   "--dp P DIAMETER" on a blank that tracks: the diameter to turn to and its band, the
   stock to turn it from (the next 64th at or above it, and what comes off), the spacing, the crests on the blank, the two neighbours, whether it tracks,
   the depth of the teeth and the tolerance, printed as knurl prints them. No option parsing beyond
   that, no checks, no extended arithmetic, no other cases. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static void neighbour(const char* label, long k, double p, double d)
{
    double dk = k * p / 3.1415926535898;
    printf("%s = %.4f in, %ld crests, %+.4f in\n", label, dk, k, dk - d);
}

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const double pi = 3.1415926535898;
    double p = pi / strtod(argv[2], NULL), d = strtod(argv[3], NULL);
    double q = d * pi / p, r = round(q);
    int whole = fabs(q - r) <= 1e-9 * fabs(r);
    long k = (long)(whole ? r : floor(q));
    printf("Turn to = %.4f in +/-0.0010 in, %ld crests: %.4f in as it is is inside\n", k * p / pi, k, d);
    double t = k * p / pi, n = ceil(t * 64 - 1e-9 * t * 64);
    long num = (long)n, den = 64;
    while (den > 1 && num % 2 == 0)
        num /= 2, den /= 2;
    if (den == 1)
        printf("From stock = %ld = %.4f in, ", num, n / 64);
    else
        printf("From stock = %ld/%ld = %.4f in, ", num, den, n / 64);
    if (n / 64 - t <= 1e-9 * t)
        printf("nothing off\n");
    else
        printf("%.4f in off\n", n / 64 - t);
    printf("Tooth spacing = %.4f in\nCrests on the blank = %.2f\n", p, q);
    neighbour("Next smaller", whole ? k - 1 : k, p, d);
    neighbour("Next larger", k + 1, p, d);
    if (whole)
        printf("Tracks = yes, exactly: %ld crests\n", k);
    else
        printf("Tracks = no\n");
    printf("Tooth depth = about %.4f in, 35%% of the circular pitch\n", p * 0.35);
    printf("Blank tolerance = +/-0.0010 in, ANSI B94.6 Class I for %s DP\n", argv[2]);
    return 0;
}
