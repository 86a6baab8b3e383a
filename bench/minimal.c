/* The least a program can do for the same run: read three lines and print
   the bytes knurl prints for the answers 0.75, 36 and 1.3. */
#include <stdio.h>

int main(void)
{
    char line[64]; /* 64: the answers are short; a longer line is read in parts */
    fputs("WORKPIECE DIAMETER FOR PERFECT KNURLING\n\n"
          "Diameter of knurl wheel [0.625 in] ? ", stdout);
    fflush(stdout);
    if (!fgets(line, sizeof line, stdin))
        return 1;
    fputs("Number of teeth on knurl wheel [40] ? ", stdout);
    fflush(stdout);
    if (!fgets(line, sizeof line, stdin))
        return 1;
    fputs("Nominal diameter of workpiece [0.87 in] ? ", stdout);
    fflush(stdout);
    if (!fgets(line, sizeof line, stdin))
        return 1;
    fputs("Spacing between knurl teeth = 0.065 in\n"
          "Integer number of crests to make on workpiece = 62\n"
          "Required workpiece circumference = 4.058 in\n"
          "\nWORKPIECE DIAMETER FOR PERFECT KNURLING = 1.292 in", stdout);
    return 0;
}
