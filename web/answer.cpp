// The page's one entry into the planner: the question as an argument vector,
// answered by the same plan() that knurl runs with arguments.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "plan/plan.h"

namespace {
// Standard output goes to this file in the runtime's memory while a question
// is answered, and the page takes it in one piece: handing a long answer to
// the page a byte at a time cost more than computing it.
const char* const answered = "/answered";
}

// Plans for argv as "knurl ARGS" does and returns its status. Both streams
// are flushed before it returns, so the page has every byte of the answer
// and of a refusal by then, and the next question starts on empty buffers.
extern "C" int answer(int argc, char** argv)
{
    static bool buffered = false;
    if (!buffered) {
        // Whole blocks, not lines: the file is not a terminal.
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
        buffered = true;
    }
    int fd = open(answered, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int terminal = dup(1);
    if (fd >= 0) {
        dup2(fd, 1);
        close(fd);
    }
    int status = plan(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    if (terminal >= 0) {
        dup2(terminal, 1);
        close(terminal);
    }
    return status;
}

// The bytes of the last answer's standard output, in memory the caller
// frees; their count in *n.
extern "C" char* answer_text(int* n)
{
    *n = 0;
    int fd = open(answered, O_RDONLY);
    if (fd < 0)
        return nullptr;
    off_t size = lseek(fd, 0, SEEK_END);
    lseek(fd, 0, SEEK_SET);
    char* bytes = static_cast<char*>(std::malloc(size > 0 ? static_cast<std::size_t>(size) : 1));
    ssize_t got = bytes && size > 0 ? read(fd, bytes, static_cast<std::size_t>(size)) : 0;
    close(fd);
    *n = got > 0 ? static_cast<int>(got) : 0;
    return bytes;
}
