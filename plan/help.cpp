#include <cstdio>
#include <string>

#include "plan/argv.h"
#include "plan/show.h"

namespace planner {

namespace {

// The help: the usage, a line for every option of the one list (its words
// wrapped to the help's width), and what lengths and the exit status are.
// Every line fits 80 columns, checked when it is compiled; it is written in
// pieces of one stdio buffer each (see showhelp).
constexpr char usage[] =
    "Usage: knurl\n"
    "       knurl [OPTION]... DIAMETER\n"
    "       knurl [OPTION]... WHEEL TEETH DIAMETER\n"
    "       knurl [OPTION]... --range MIN:MAX\n"
    "       knurl [OPTION]... --which DIAMETER\n"
    "       knurl [OPTION]... --chart MIN:MAX [--step S]\n"
    "       knurl --identify [--helix DEG] --wheel D --teeth N\n"
    "       knurl --identify [--helix DEG] --crests N DIAMETER\n"
    "       knurl --identify [--helix DEG] --spacing L [--over K]\n"
    "       knurl [OPTION]... --save NAME [DIAMETER]\n"
    "       knurl --mine | --forget NAME\n"
    "With no arguments, knurl asks for the knurl wheel's diameter and teeth and the\n"
    "nominal diameter of the work, and tells the diameter to turn the blank to.\n"
    "With arguments it plans: the diameter to turn a blank of DIAMETER to (a band's\n"
    "centre), and how it tracks; which catalogue wheels track on a blank; what an\n"
    "unmarked wheel is. WHEEL TEETH DIAMETER is short for --wheel WHEEL --teeth\n"
    "TEETH DIAMETER.\n"
    "\n";

// The heading above an option's line.
constexpr struct {
    char name[16];    // cppcheck-suppress unusedStructMember
    char heading[40]; // cppcheck-suppress unusedStructMember
} headings[] = {{"--wheel", "The wheel's pitch, exactly one way:"}, {"--range", "What to plan:"},
               {"--wheels", "Saved wheels, in the page's own file:"}, {"--in", "Units, and the answer:"}};

constexpr char after[] =
    "Lengths take a unit in any case: in, inch, inches, \" or mm (0.8mm, 3/4\",\n"
    "'16 MM'); inch lengths also take fractions (5/8, 1-1/4). Results show 4\n"
    "decimals in inches, 3 in mm.\n"
    "\n"
    "Exit status: 0 with the answer written, 1 when it could not be written,\n"
    "2 for bad input.\n";

// The smallest buffer standard output has: glibc's for a pipe or a file.
constexpr std::size_t piece = 4096;

// The column an option's words start in, and the width they are wrapped to.
constexpr std::size_t words = 23, width = 78;

// The help as one text, made from the table when knurl is compiled.
constexpr auto help = [] {
    struct text {
        // The text, in at most two stdio buffers, and its length; whether
        // the whole fits, and whether every line fits 80 columns.
        char s[2 * piece]; // cppcheck-suppress unusedStructMember
        std::size_t n; // cppcheck-suppress unusedStructMember
        bool fits;     // cppcheck-suppress unusedStructMember
        bool narrow;   // cppcheck-suppress unusedStructMember
    } t{};
    t.fits = t.narrow = true;
    std::size_t col = 0;
    auto put = [&](const char* x, std::size_t len) {
        for (std::size_t i = 0; i < len; ++i) {
            if (t.n + 1 >= sizeof t.s) {
                t.fits = false;
                return;
            }
            t.s[t.n++] = x[i];
            col = x[i] == '\n' ? 0 : col + 1;
            t.narrow &= col <= 80;
        }
    };
    auto puts = [&](const char* x) { put(x, std::char_traits<char>::length(x)); };
    auto pad = [&](std::size_t to) {
        while (col < to && t.fits)
            put(" ", 1);
    };
    puts(usage);
    for (std::size_t i = 0; i < noptions; ++i) {
        for (const auto& h : headings)
            if (std::char_traits<char>::compare(h.name, options[i].name, sizeof h.name) == 0)
                puts(h.heading), puts("\n");
        // 1. The option, its short form and its value's name: "  -h, --help",
        //    "  --tol T"; one without words of its own shares the next one's
        //    line, after a comma when it takes no value ("--in, --mm").
        puts("  ");
        for (;; ++i) {
            const optdef& o = options[i];
            if (o.letter)
                put("-", 1), put(&o.letter, 1), puts(", ");
            puts(o.name);
            if (o.meta[0])
                puts(" "), puts(o.meta);
            if (o.help[0] || i + 1 == noptions)
                break;
            puts(o.slot ? " " : ", ");
        }
        // 2. Its words, from their column, or two blanks past a long option;
        //    wrapped at blanks to the width.
        if (col + 2 > words)
            put("  ", 2);
        else
            pad(words);
        for (const char* w = options[i].help; *w;) {
            std::size_t len = 0;
            while (w[len] && w[len] != ' ')
                ++len;
            if (col > words && col + 1 + len > width)
                put("\n", 1), pad(words);
            else if (w != options[i].help)
                put(" ", 1);
            put(w, len);
            w += len;
            while (*w == ' ')
                ++w;
        }
        put("\n", 1);
    }
    puts(after);
    t.s[t.n] = '\0';
    return t;
}();
static_assert(help.fits, "the help fits two buffers of standard output");
static_assert(help.narrow, "every line of the help fits 80 columns");

} // namespace

void showhelp()
{
    // A piece at a time, each one that the buffer holds whole, flushed before
    // the next: a failed flush empties the buffer, so the last piece waits in
    // it, and its write fails again at the closing flush, which reports why
    // (errno). One write of more than the buffer would fail inside fwrite, and
    // the reason would be gone by then. No new libc function: each costs the
    // loader a binding at every start.
    for (std::size_t at = 0; at < help.n; at += piece) {
        if (at)
            std::fflush(stdout);
        std::fwrite(help.s + at, 1, help.n - at < piece ? help.n - at : piece, stdout);
    }
}

void showversion() { std::puts("knurl " KNURL_VERSION); }

} // namespace planner
