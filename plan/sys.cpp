// The system's calls that the file of wheels needs. On Linux they go
// through syscall(): one symbol for the loader to bind at every start, where
// a call of each by name would be fifteen, paid by every run of knurl, and
// nearly every run never opens the file. Elsewhere (the page's runtime) the
// calls themselves.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/syscall.h>
#define KNURL_SYSCALL 1
#endif

#include "plan/shelf.h"

namespace planner::sys {

#ifdef KNURL_SYSCALL

namespace {

int asint(long v) { return static_cast<int>(v); }

// What statx says of a file, as knurl asks it.
bool about(int dir, const char* path, int flags, info* i)
{
    struct statx st;
    if (syscall(SYS_statx, dir, path, flags, STATX_TYPE | STATX_MODE | STATX_UID, &st) != 0)
        return false;
    i->regular = S_ISREG(st.stx_mode), i->link = S_ISLNK(st.stx_mode);
    i->mode = st.stx_mode & 07777, i->uid = st.stx_uid;
    return true;
}

} // namespace

int open(const char* path, int flags, unsigned mode) { return asint(syscall(SYS_openat, AT_FDCWD, path, flags, mode)); }
long read(int fd, char* s, std::size_t n) { return syscall(SYS_read, fd, s, n); }
long write(int fd, const char* s, std::size_t n) { return syscall(SYS_write, fd, s, n); }
int close(int fd) { return asint(syscall(SYS_close, fd)); }
int fsync(int fd) { return asint(syscall(SYS_fsync, fd)); }
int fchmod(int fd, unsigned mode) { return asint(syscall(SYS_fchmod, fd, mode)); }
int flock(int fd, int op) { return asint(syscall(SYS_flock, fd, op)); }
bool stat(int fd, info* i) { return about(fd, "", AT_EMPTY_PATH, i); }
bool lstat(const char* path, info* i) { return about(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW, i); }
long readlink(const char* path, char* s, std::size_t n) { return syscall(SYS_readlinkat, AT_FDCWD, path, s, n); }
int mkdir(const char* path, unsigned mode) { return asint(syscall(SYS_mkdirat, AT_FDCWD, path, mode)); }
int unlink(const char* path) { return asint(syscall(SYS_unlinkat, AT_FDCWD, path, 0)); }
unsigned umask(unsigned mode) { return static_cast<unsigned>(syscall(SYS_umask, mode)); }
int rename(const char* from, const char* to)
{
#ifdef SYS_renameat
    return asint(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
#else
    return asint(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
#endif
}
unsigned euid()
{
#ifdef SYS_geteuid32
    return static_cast<unsigned>(syscall(SYS_geteuid32)); // 32-bit x86's geteuid gives 16 bits
#else
    return static_cast<unsigned>(syscall(SYS_geteuid));
#endif
}

#else

} // namespace planner::sys

#include <cstdio>

namespace planner::sys {

namespace {

bool fill(const struct stat& st, info* i)
{
    i->regular = S_ISREG(st.st_mode), i->link = S_ISLNK(st.st_mode);
    i->mode = st.st_mode & 07777, i->uid = st.st_uid;
    return true;
}

} // namespace

int open(const char* path, int flags, unsigned mode) { return ::open(path, flags, mode); }
long read(int fd, char* s, std::size_t n) { return ::read(fd, s, n); }
long write(int fd, const char* s, std::size_t n) { return ::write(fd, s, n); }
int close(int fd) { return ::close(fd); }
int fsync(int fd) { return ::fsync(fd); }
int fchmod(int fd, unsigned mode) { return ::fchmod(fd, mode); }
int flock(int fd, int op) { return ::flock(fd, op); }
bool stat(int fd, info* i)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && fill(st, i);
}
bool lstat(const char* path, info* i)
{
    struct stat st;
    return ::lstat(path, &st) == 0 && fill(st, i);
}
long readlink(const char* path, char* s, std::size_t n) { return ::readlink(path, s, n); }
int mkdir(const char* path, unsigned mode) { return ::mkdir(path, mode); }
int unlink(const char* path) { return ::unlink(path); }
unsigned umask(unsigned mode) { return ::umask(mode); }
int rename(const char* from, const char* to) { return ::rename(from, to); }
unsigned euid() { return ::geteuid(); }

#endif

} // namespace planner::sys
