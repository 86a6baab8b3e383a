#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "dialogue/dialogue.h"

void scrinit()
{
    // A redirected run gets the dialogue as plain text; so does a terminal
    // whose user asked for no colour (NO_COLOR set and not empty) and one
    // that cannot show the sequences (TERM=dumb).
    if (!isatty(STDOUT_FILENO))
        return;
    const char* nocolor = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    if ((nocolor && *nocolor) || (term && std::strcmp(term, "dumb") == 0))
        return;
    // SGR bright yellow (93) on green (42); erase the screen in those colours; cursor home.
    std::fputs("\033[0;93;42m\033[2J\033[H", stdout);
}
