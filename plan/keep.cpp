#include <fcntl.h>
#include <sys/file.h>
#include <cstdlib>

#include <cerrno>
#include <cstring>

#include "plan/answer.h"
#include "plan/argv.h"
#include "plan/kinds.h"
#include "plan/plan.h"
#include "plan/refusal.h"
#include "plan/shelf.h"

namespace planner {

namespace {

// The folder of path into s (mostpath + 1 bytes): all before its last "/", "." for none, "/" for the root's.
void folderof(const char* path, char* s)
{
    const char* slash = nullptr;
    for (const char* c = path; *c; ++c)
        if (*c == '/')
            slash = c;
    if (!slash) {
        copy(s, ".", 2);
        return;
    }
    auto k = static_cast<std::size_t>(slash - path);
    if (k == 0)
        k = 1;
    copy(s, path, k);
    s[k] = '\0';
}

// Every folder of path that is not there, made with mode 0700; false when one cannot be.
bool makefolders(char* path)
{
    for (char* c = path + 1;; ++c) {
        if (*c != '/' && *c != '\0')
            continue;
        const char keep = *c;
        *c = '\0';
        bool made = sys::mkdir(path, 0700) == 0 || errno == EEXIST;
        *c = keep;
        if (!made)
            return false;
        if (!keep)
            return true;
    }
}

bool writeall(int fd, const char* s, std::size_t n)
{
    while (n) {
        long k = sys::write(fd, s, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        s += k, n -= static_cast<std::size_t>(k);
    }
    return true;
}

// s as a JSON string into out at *n (cap bytes): quoted, with '"', '\' and controls escaped.
bool jsonof(const char* s, char* out, std::size_t cap, std::size_t* n)
{
    static constexpr char hex[] = "0123456789abcdef";
    auto put = [&](char c) {
        if (*n + 1 >= cap)
            return false;
        out[(*n)++] = c;
        return true;
    };
    bool ok = put('"');
    for (; *s && ok; ++s) {
        auto c = static_cast<unsigned char>(*s);
        if (c == '"' || c == '\\')
            ok = put('\\') && put(static_cast<char>(c));
        else if (c < 0x20)
            ok = put('\\') && put('u') && put('0') && put('0') && put(hex[c >> 4]) && put(hex[c & 15]);
        else
            ok = put(static_cast<char>(c));
    }
    return ok && put('"');
}

// The words a saved wheel's options come to at the most, each option and its value:
// within mostwords, so that --save keeps every one the line gives.
constexpr std::size_t wheelwords = [] {
    std::size_t n = 0;
    for (const optdef& o : options)
        n += o.wheel ? 2 : 0;
    return n;
}();
static_assert(wheelwords <= mostwords, "a saved wheel holds the words of every wheel option");

} // namespace

bool lockshelf(refusal* r, shelf* sh)
{
    // 1. The file a change replaces: a link followed, hop by hop, to a
    //    regular file the user owns; the link itself stays a link.
    char cur[mostpath + 1];
    std::size_t k = std::strlen(sh->path);
    copy(cur, sh->path, k + 1);
    bool linked = false, there = false;
    for (int hops = 0;; ++hops) {
        sys::info st;
        if (!sys::lstat(cur, &st)) {
            if (errno != ENOENT)
                return filefault(r, *sh, err::fileread, ~std::size_t{0}, nullptr, "its path cannot be followed");
            if (linked)
                return filefault(r, *sh, err::filelink);
            break;
        }
        if (st.link) {
            char to[mostpath + 1];
            long n = hops < 40 ? sys::readlink(cur, to, mostpath) : -1; // 40: the system's own limit on links
            if (n < 0 || static_cast<std::size_t>(n) >= mostpath)
                return filefault(r, *sh, err::filelink);
            to[n] = '\0';
            if (to[0] == '/')
                copy(cur, to, static_cast<std::size_t>(n) + 1);
            else {
                // A relative link is relative to the folder that holds it.
                char dir[mostpath + 1];
                folderof(cur, dir);
                std::size_t d = std::strlen(dir);
                if (d + 1 + static_cast<std::size_t>(n) > mostpath)
                    return filefault(r, *sh, err::filelink);
                copy(cur, dir, d);
                cur[d] = '/';
                copy(cur + d + 1, to, static_cast<std::size_t>(n) + 1);
            }
            linked = true;
            continue;
        }
        if (!st.regular || (linked && st.uid != sys::euid()))
            return filefault(r, *sh, linked ? err::filelink : err::notfile);
        sh->mode = st.mode;
        there = true;
        break;
    }
    if (!there) {
        // A new file as any the user makes: 0666 less the umask.
        unsigned m = sys::umask(022);
        sys::umask(m);
        sh->mode = 0666 & ~m;
    }
    copy(sh->target, cur, std::strlen(cur) + 1);

    // 2. Its folder, made where it is not, and locked from the read to the
    //    rename: the folder, not the file, which each change replaces.
    char dir[mostpath + 1];
    folderof(cur, dir);
    if (!there && !makefolders(dir))
        return filefault(r, *sh, err::filewrite, ~std::size_t{0}, nullptr, "its folder cannot be made");
    sh->dir = sys::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sh->dir < 0)
        return filefault(r, *sh, err::filewrite, ~std::size_t{0}, nullptr, "its folder cannot be opened");
    while (sys::flock(sh->dir, LOCK_EX) != 0)
        if (errno != EINTR) {
            unlockshelf(sh);
            return filefault(r, *sh, err::filewrite, ~std::size_t{0}, nullptr, "its folder cannot be locked");
        }
    return true;
}

void unlockshelf(shelf* sh)
{
    if (sh->dir < 0)
        return;
    sys::flock(sh->dir, LOCK_UN);
    sys::close(sh->dir);
    sh->dir = -1;
}

bool writeshelf(refusal* r, shelf* sh, const splice* ops, std::size_t nops)
{
    // A new file beside the old, every byte written and synced, then renamed
    // over it: a reader sees the old file or the new, never a part.
    char dir[mostpath + 1], tmp[mostpath + 32]; // 32: "/.knurl-wheels.XXXXXX" and the zero
    folderof(sh->target, dir);
    std::size_t d = std::strlen(dir);
    copy(tmp, dir, d);
    copy(tmp + d, "/.knurl-wheels.XXXXXX", 22);
    const char* step = "a new file cannot be made";
    int fd = mkstemp(tmp);
    bool ok = fd >= 0;
    if (ok) {
        step = "it cannot be written";
        ok = sys::fchmod(fd, sh->mode) == 0;
        std::size_t at = 0;
        for (std::size_t i = 0; ok && i < nops; ++i) {
            ok = writeall(fd, sh->text + at, ops[i].from - at) && writeall(fd, ops[i].ins, ops[i].n);
            at = ops[i].to;
        }
        ok = ok && writeall(fd, sh->text + at, sh->size - at) && sys::fsync(fd) == 0;
        ok = sys::close(fd) == 0 && ok;
        if (ok) {
            step = "it cannot be replaced";
            ok = sys::rename(tmp, sh->target) == 0;
        }
        if (!ok)
            sys::unlink(tmp);
        else
            sys::fsync(sh->dir); // the rename itself, kept
    }
    unlockshelf(sh);
    return ok || filefault(r, *sh, err::filewrite, ~std::size_t{0}, nullptr, step);
}

bool keepwheel(refusal* r, const args& a, answer* out)
{
    shelf& sh = theshelf();
    // The wheel saved or forgotten, kept for its line: a change moves the wheels about.
    static saved was;
    if (a.forget.text) {
        // 1. Forget: the wheel's object and one comma beside it go.
        const saved* s = findsaved(r, sh, a.forget);
        if (!s)
            return false;
        const auto i = static_cast<std::size_t>(s - sh.w);
        const splice cut = i > 0 ? splice{sh.w[i - 1].end, s->end, "", 0}
                         : sh.n > 1 ? splice{s->at, sh.w[1].at, "", 0}
                                    : splice{sh.open + 1, sh.close, "", 0}; // the last: "[]" is left
        if (!writeshelf(r, &sh, &cut, 1))
            return false;
        was = *s;
        for (std::size_t j = i; j + 1 < sh.n; ++j)
            sh.w[j] = sh.w[j + 1];
        --sh.n;
        add(out, key::forgot).set<fid::name>(was.name).set<fid::words>(&was);
        return true;
    }

    // 2. Save: the name as the page takes it, without blanks at its ends.
    static char name[mostname + 1];
    const char* n0 = a.save.text;
    while (*n0 == ' ' || *n0 == '\t')
        ++n0;
    std::size_t size = std::strlen(n0);
    while (size && (n0[size - 1] == ' ' || n0[size - 1] == '\t'))
        --size;
    bool printable = size > 0 && size <= mostname;
    for (std::size_t i = 0; printable && i < size; ++i)
        printable = static_cast<unsigned char>(n0[i]) >= 0x20 && n0[i] != 0x7F;
    if (!printable)
        return fail(r, err::badname, a.save.name, a.save.text);
    copy(name, n0, size);
    name[size] = '\0';

    // 3. Its words, the wheel's of the canonical vector, as the page saves them.
    static char text[4096];                   // 4096: every wheel option's value as typed, each under 256 characters
    static const char* words[mostwords];
    std::size_t nw = 0, used = 0;
    auto put = [&](const char* s, std::size_t n) {
        if (used + n >= sizeof text)
            return false;
        copy(text + used, s, n);
        used += n;
        return true;
    };
    for (std::size_t i = 0; i < out->nargs; ++i) {
        const canon& c = out->argv[i];
        if (!wheelword(c.opt))
            continue;
        words[nw++] = text + used;
        if (!put(options[c.opt].name, std::strlen(options[c.opt].name) + 1))
            return fail(r, err::manywords, a.save.name, a.save.text);
        words[nw++] = text + used;
        bool ok = put(c.pre, std::strlen(c.pre)) && put(c.s[0], c.n[0]) && put(c.u[0], std::strlen(c.u[0]));
        if (c.s[1])
            ok = ok && put(c.sep, std::strlen(c.sep)) && put(c.s[1], c.n[1]) && put(c.u[1], std::strlen(c.u[1]));
        if (!ok || !put("", 1))
            return fail(r, err::manywords, a.save.name, a.save.text);
    }
    if (!nw)
        return fail(r, err::nopitch, nullptr);

    // 4. The JSON of the name and the words, in the page's own format.
    static char nj[8 * mostname], wj[8192]; // 8 * mostname: each byte escaped at most as \u00XX; 8192: twice the words and their marks
    std::size_t nn = 0, wn = 0;
    bool ok = jsonof(name, nj, sizeof nj, &nn);
    wj[wn++] = '[';
    for (std::size_t i = 0; ok && i < nw; ++i) {
        if (i)
            wj[wn++] = ',', wj[wn++] = ' ';
        ok = wn + 2 < sizeof wj && jsonof(words[i], wj, sizeof wj - 1, &wn);
    }
    wj[wn++] = ']';
    static char whole[sizeof nj + sizeof wj + 64]; // 64: the object's own words and the file's frame
    std::size_t hn = 0;
    auto cat = [&](const char* s, std::size_t n) {
        if (hn + n < sizeof whole)
            copy(whole + hn, s, n), hn += n;
    };
    static constexpr char fresh[] = "{\n \"knurl-wheels\": 1,\n \"wheels\": [\n  ";
    const saved* old = named(sh, name);
    if (old && !a.replace)
        return fail(r, err::inuse, a.save.name, name);
    splice ops[2];
    std::size_t nops = 0;
    if (old) {
        // A wheel replaced keeps its place and its other fields: only its name and words change.
        ops[nops++] = {old->nat, old->nend, nj, nn};
        if (old->wat)
            ops[nops++] = {old->wat, old->wend, wj, wn};
        else {
            cat(", \"words\": ", 11), cat(wj, wn);
            ops[nops++] = {old->nend, old->nend, whole, hn};
        }
        if (nops == 2 && ops[1].from < ops[0].from) {
            splice t = ops[0];
            ops[0] = ops[1], ops[1] = t;
        }
    } else {
        if (sh.n + 1 > mostsaved)
            return fail(r, err::filefull, a.save.name, name);
        // A new file, the first wheel of an empty list, or one more after the last.
        if (!sh.exists)
            cat(fresh, sizeof fresh - 1);
        else
            cat(sh.n ? ",\n  " : "\n  ", sh.n ? 4 : 3);
        cat("{\"name\": ", 9), cat(nj, nn), cat(", \"words\": ", 11), cat(wj, wn), cat("}", 1);
        if (!sh.exists)
            cat("\n ]\n}\n", 6);
        else if (!sh.n)
            cat("\n ", 2);
        std::size_t at = !sh.exists ? 0 : sh.n ? sh.w[sh.n - 1].end : sh.close;
        ops[nops++] = {at, at, whole, hn};
    }
    std::size_t grown = sh.size;
    for (std::size_t i = 0; i < nops; ++i)
        grown += ops[i].n - (ops[i].to - ops[i].from);
    if (!ok || grown > mostbytes)
        return fail(r, err::filefull, a.save.name, name);
    if (!writeshelf(r, &sh, ops, nops))
        return false;

    // 5. The wheel as now saved, for its line and a list after it.
    was = {};
    was.name = name, was.nwords = nw;
    for (std::size_t i = 0; i < nw; ++i)
        was.words[i] = words[i];
    if (old)
        sh.w[old - sh.w] = was;
    else
        sh.w[sh.n++] = was, sh.exists = true;
    add(out, old ? key::replaced : key::saved).set<fid::name>(was.name).set<fid::words>(&was);
    return true;
}

} // namespace planner
