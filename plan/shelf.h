// The planner's own: saved wheels: the file of them, read and kept.
#ifndef PLAN_SHELF_H
#define PLAN_SHELF_H

#include <cstddef>

#include "plan/answer.h"
#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/refusal.h"

namespace planner {

// Saved wheels: one file of them, in the format of the page's "Save my wheels
// to a file": {"knurl-wheels": 1, "wheels": [{"name": ..., "words": [...]}]}.

// The file's limits: past them it is refused, never read in part. 1 MiB holds
// some 20,000 wheels of the page's shape, and 1,000 wheels more than any shop owns.
inline constexpr std::size_t mostbytes = std::size_t{1} << 20;
inline constexpr std::size_t mostsaved = 1000;
// The words of one wheel: its options each once with its value come to about
// 20; more is no wheel the planner reads.
inline constexpr std::size_t mostwords = 32;
// The longest name --save gives, in bytes, and the most of a name or of the
// words a line shows: the lines that show both then fit 80 columns.
inline constexpr std::size_t mostname = 32;
inline constexpr std::size_t mostshown = 39;
// The longest path knurl reads or writes: PATH_MAX.
inline constexpr std::size_t mostpath = 4096;

// A wheel of the file: its name and words as decoded, and where its parts stand in the file's bytes, for a change that
// rewrites only those.
struct saved {
    const char* name;
    std::size_t nwords;
    const char* words[mostwords];
    std::size_t at, end;   // its object: [at, end)
    std::size_t nat, nend; // its name's string
    std::size_t wat, wend; // its words' array
};

// The file of wheels as read.
struct shelf {
    const char* path;          // as given, or made from the environment into made
    char made[mostpath + 32];  // 32: "/.config/knurl/wheels.json" and the zero
    bool exists;               // false for a file not there yet: no wheels
    std::size_t size;          // bytes in text
    std::size_t open, close;   // where the wheels' "[" and "]" stand
    bool listed;               // the file has its "wheels" list
    std::size_t n;
    saved w[mostsaved];
    char text[mostbytes + 1];  // the file; one byte more tells one too large
    char pool[mostbytes + 1];  // names and words decoded, never longer than their JSON
    int dir;                   // the folder, locked while a change is made; -1 for none
    char target[mostpath + 1]; // the file a change renames over: a link's target
    unsigned mode;             // its permission bits, which the new file takes
};

// The system's calls for the file of wheels (plan/sys.cpp): each as the C
// library's of its name, -1 (or false) and errno when it fails.
namespace sys {
struct info {
    bool regular, link;
    unsigned mode, uid; // the permission bits; the owner
};
int open(const char* path, int flags, unsigned mode = 0);
long read(int fd, char* s, std::size_t n);
long write(int fd, const char* s, std::size_t n);
int close(int fd);
int fsync(int fd);
int fchmod(int fd, unsigned mode);
int flock(int fd, int op);
bool stat(int fd, info* i);
bool lstat(const char* path, info* i);
long readlink(const char* path, char* s, std::size_t n);
int mkdir(const char* path, unsigned mode);
int unlink(const char* path);
unsigned umask(unsigned mode);
int rename(const char* from, const char* to);
unsigned euid();
} // namespace sys

// n bytes from from to to, which may overlap: the file's code calls no more
// of the C library than the rest of knurl, each call a symbol bound at every start.
void copy(void* to, const void* from, std::size_t n);

// Whether this build has the file of saved wheels: the page keeps its own
// list in the browser, and its one file stays small without the code.
#ifdef __EMSCRIPTEN__
inline constexpr bool shelved = false;
#else
inline constexpr bool shelved = true;
#endif

// The one file of wheels of a run, kept out of the stack.
shelf& theshelf();

// The options that are a wheel's, as their rows in the option table say.
bool wheelword(std::size_t opt);

// The file that a names (--wheels, else the XDG path) into sh->path. False after filling *r.
bool shelfpath(refusal* r, const args& a, shelf* sh);

// Before a change: the file's target (a link followed to a regular file the
// user owns), its folder made (0700) where it is not, and that folder
// locked (flock) until writeshelf() or the run's end. False after filling *r.
bool lockshelf(refusal* r, shelf* sh);

// Reads and checks the whole file at sh->path; no file there is no wheels.
// False after filling *r, naming the file and the place in it.
bool readshelf(refusal* r, shelf* sh);

// The file with bytes [from, to) of its text replaced by ins (n bytes),
// written to a new file in its folder, synced and renamed over it; then the
// lock let go. False after filling *r, when nothing has changed.
struct splice {
    std::size_t from, to;
    const char* ins;
    std::size_t n;
};
bool writeshelf(refusal* r, shelf* sh, const splice* ops, std::size_t nops);

// The lock let go, where a change has not done so.
void unlockshelf(shelf* sh);

// Fills *r for a fault of sh's file: code, the place (a line and column
// from the byte at, when at is given; else the wheel's name) and the
// words that fill its mark. Returns false.
bool filefault(refusal* r, const shelf& sh, err code, std::size_t at = ~std::size_t{0}, const char* wheel = nullptr,
               const char* with = nullptr);

// Saved wheel s's words as one types them, "--din 'RGE 0,8'", into s (cap bytes), cut where full.
std::size_t wordsof(const saved& s, char* out, std::size_t cap);

// The wheel of sh named by w's text: exactly, else case-blind; null after
// filling *r with the nearest names.
const saved* findsaved(refusal* r, const shelf& sh, const word& w);

// The first wheel named name exactly or case-blind; null for none.
const saved* named(const shelf& sh, const char* name);

// The args a saved wheel's words give, with its own bare unit and results'
// unit, as if typed before a DIAMETER of 1. False after filling *r.
bool wheelargs(refusal* r, const saved& s, args* wa, unit* bare, unit* ru);

// The words of a line, from the planner's argument vector, for --use and the
// file: the saved wheel's words before the line's own (false, filling *r,
// when more than the planner reads), read into *a again.
bool usewheel(refusal* r, int argc, char** argv, const saved& s, args* a);

// The answers that use the file: the list, the wheels that track on a
// blank, and the nearest saved wheel to a pitch p round the work in inches.
void mine(const args& a, unit bare, answer* out);
void minelist(const args& a, answer* out);
void whichmine(const args& a, unit bare, answer* out);
bool nearestsaved(const args& a, double pin, answer* out);

// The change --save or --forget asks for, made to the file, and its line.
// False after filling *r, when nothing has changed.
bool keepwheel(refusal* r, const args& a, answer* out);

} // namespace planner

#endif
