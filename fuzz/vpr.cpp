// cf and vpr on any spec, any label and any bytes of the value.
// Input: 40 bytes of value (a text's last byte forced to zero), then the spec,
// a zero, and the label.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/screen.h"
#include "tio/tio.h"

using namespace tio::raw;
using tio::cf;

static char out[4096]; // 4096: far more than any display, so that an overlong one shows
static FILE* screen = screenof(out, sizeof out);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // 1. The value, the spec and the label, each a text of its own.
    alignas(8) char value[40] = {};
    std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(value, data, n);
    value[39] = '\0';
    char spec[1024], label[1024]; // 1024: longer than any spec or label worth refusing
    std::size_t i = n, k = 0;
    while (i < size && data[i] && k < sizeof spec - 1)
        spec[k++] = static_cast<char>(data[i++]);
    spec[k] = '\0';
    ++i;
    k = 0;
    while (i < size && data[i] && k < sizeof label - 1)
        label[k++] = static_cast<char>(data[i++]);
    label[k] = '\0';

    // 2. Classify and show; the caller's variable stays as it was.
    char copy[40];
    std::memcpy(copy, value, sizeof copy);
    FILE* saved = stdout;
    stdout = screen;
    std::rewind(screen);
    cf(spec);
    long classified = std::ftell(screen);
    vpr(label, value, spec);
    long shown = std::ftell(screen) - classified;
    stdout = saved;
    if (std::memcmp(copy, value, sizeof copy) != 0)
        std::abort();

    // 3. Never more than the label, " = ", 39 characters and a line end, or the errors.
    long widest = static_cast<long>(std::strlen(label)) + 3 + 39 + 1;
    if (shown > (widest > 19 ? widest : 19))
        std::abort();
    return 0;
}
