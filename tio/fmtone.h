// The one conversion of a printf format, found and written back in a form
// that prints the same; constant, so that a literal spec's format is judged
// while its caller compiles, by the code that judges it at run time.
#ifndef TIO_FMTONE_H
#define TIO_FMTONE_H

#include <cstddef>

namespace tio::raw {

// Why vpr would refuse a spec; none when it shows it.
enum class fault : unsigned char {
    none,
    notype,    // the spec names no type
    toolong,   // its format would pass 19 characters
    noconv,    // a full format without a conversion
    twoconv,   // a second conversion, taking an argument nobody passes
    forbidden, // "*", "$", "n", "hh", "ll", or a letter that is not "cdisueEfFgG"
    nofit,     // a width, or an integer's precision, of 40 or more
    otherarg,  // the conversion takes another argument than the type code hands over
    undefined, // a flag or a precision that ISO C leaves undefined on the conversion ("%#d", "%0s", "%.3c")
    wordsfirst, // a bare spec with words before its conversion ("= d"), which only a full format may have
    neverfits,  // no finite value's text, its words and line end included, fits 39 characters ("%.38lf")
};

// The one conversion of a format, as fmtone finds it.
struct onecv {
    std::size_t at;    // index of its "%"
    std::size_t end;   // index just past its letter: the literal text that follows starts here
    std::size_t lead;  // characters the literal text before it prints ("%%" prints one)
    std::size_t trail; // characters the literal text after it prints
    char len;          // length modifier 'h' or 'l'; 0 for none
    char letter;       // conversion letter, one of "cdisueEfFgG"
};

constexpr bool digit(char ch) { return ch >= '0' && ch <= '9'; }

// True when ch, not the zero, is one of the characters of set.
constexpr bool oneof(const char* set, char ch)
{
    for (; *set; ++set)
        if (*set == ch)
            return true;
    return false;
}

// The number at f[*i], any count of digits, held at 1000 so that it never overflows.
constexpr unsigned num(const char* f, std::size_t* i)
{
    unsigned n = 0;
    for (; digit(f[*i]); ++*i) {
        n = n * 10 + static_cast<unsigned>(f[*i] - '0');
        if (n > 1000)
            n = 1000;
    }
    return n;
}

// Writes n (below 1000) at s without leading zeros; returns its digit count.
constexpr std::size_t putu(char* s, unsigned n)
{
    std::size_t k = n >= 100 ? 3 : n >= 10 ? 2 : 1;
    for (std::size_t j = k; j-- > 0; n /= 10)
        s[j] = static_cast<char>('0' + n % 10);
    return k;
}

// True when ISO C defines each of the n flags at f and, when dot, a precision
// on the conversion letter: "#" only on a floating one, "0" on all but "c" and
// "s", a precision on all but "c". "-", "+" and " " are defined on every one.
constexpr bool defined(const char* f, std::size_t n, bool dot, char letter)
{
    if (n == 0 && !dot)
        return true; // the usual conversion, and defined on every letter
    const struct {
        const char* letters;
        const char* flags;
        bool prec;
    } defs[] = {{"eEfFgG", "-+ #0", true}, {"diu", "-+ 0", true}, {"s", "-+ ", true}, {"c", "-+ ", false}};
    for (const auto& d : defs) {
        if (!oneof(d.letters, letter))
            continue;
        for (std::size_t i = 0; i < n; ++i)
            if (!oneof(d.flags, f[i]))
                return false;
        return d.prec || !dot;
    }
    return false;
}

// fault::none when fmt (19 characters at most) is literal text, "%%" and
// exactly one conversion "%[-+ #0][w][.p][hlL]x", x one of "cdisueEfFgG", w
// below 40, p below 40 for "d", "i" and "u", and every flag and the precision
// defined on x; fills *cv. Rewrites fmt in
// place, never longer, to print the same: w and p lose their leading zeros,
// p is held at 800, "L" becomes "l". The first fault from the left otherwise.
constexpr fault fmtone(char* fmt, onecv* cv)
{
    // 1. Scanned into back, which is never longer: numbers are written back
    //    without their leading zeros and a precision is held at 800.
    char back[20] = {}; // 20: a format of 19 characters and the zero
    std::size_t o = 0;
    bool found = false;
    onecv c{};
    for (std::size_t i = 0; fmt[i];) {
        if (fmt[i] != '%' || fmt[i + 1] == '%') {
            std::size_t n = fmt[i] == '%' ? 2 : 1; // "%%" prints one "%"
            if (o + n >= sizeof back)
                return fault::toolong;
            for (std::size_t j = 0; j < n; ++j)
                back[o++] = fmt[i++];
            (found ? c.trail : c.lead) += 1;
            continue;
        }
        // 2. The "%" and its flags.
        std::size_t from = i++;
        while (oneof("-+ #0", fmt[i]))
            ++i;
        std::size_t head = i - from;
        bool haswidth = digit(fmt[i]);
        unsigned wid = num(fmt, &i);
        // 3. At any precision past 800 every conversion prints as it does at
        //    800 or cannot fit: a double has at most 767 significant digits.
        bool hasdot = fmt[i] == '.';
        bool hasprec = false;
        unsigned prec = 0;
        if (hasdot) {
            ++i;
            hasprec = digit(fmt[i]);
            prec = num(fmt, &i);
            if (prec > 800)
                prec = 800;
        }
        // 4. One length modifier at most; "L" shows what "l" shows, so that the
        //    formatter takes a long or a double, never a long double of some width.
        char len = 0;
        if (oneof("hlL", fmt[i]))
            len = fmt[i++] == 'h' ? 'h' : 'l';
        // "*", "$", "n", "hh", "ll", every other letter and the end stop here.
        if (!oneof("cdisueEfFgG", fmt[i]))
            return fault::forbidden;
        char letter = fmt[i++];
        if (found)
            return fault::twoconv;
        found = true;
        // 5. No flag or precision the formatter may take as it likes: what it
        //    prints then is undefined.
        if (!defined(fmt + from + 1, head - 1, hasdot, letter))
            return fault::undefined;
        // 6. A field of 40 or more never fits the value text: a width, or the
        //    least count of digits an integer's precision asks for.
        if (wid >= 40 || (prec >= 40 && oneof("diu", letter)))
            return fault::nofit;
        // 7. Written back: "%" and flags, width, point, precision, modifier, letter.
        char conv[20] = {}; // 20: the conversion is never longer than the format it came from
        std::size_t k = 0;
        for (; k < head; ++k)
            conv[k] = fmt[from + k];
        if (haswidth)
            k += putu(conv + k, wid);
        if (hasdot)
            conv[k++] = '.';
        if (hasprec)
            k += putu(conv + k, prec);
        if (len)
            conv[k++] = len;
        conv[k++] = letter;
        if (o + k >= sizeof back)
            return fault::toolong;
        c.at = o;
        for (std::size_t j = 0; j < k; ++j)
            back[o++] = conv[j];
        c.end = o;
        c.len = len;
        c.letter = letter;
    }
    if (!found)
        return fault::noconv;
    for (std::size_t j = 0; j <= o; ++j)
        fmt[j] = back[j];
    *cv = c;
    return fault::none;
}

} // namespace tio::raw

#endif
