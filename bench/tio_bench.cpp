// Google Benchmark: vpr per type code, on displays the rewriting stages leave
// alone and on displays they rewrite; ndec; cf; vin on a piped answer; and
// the calculator's whole dialogue in-process.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "dialogue/dialogue.h"
#include "tio/tio.h"

// The untyped routines: the benchmarks pick their specs at run time.
using namespace tio::raw;
using tio::cf;

namespace {

// A variable of any type code.
union var {
    char c;
    char s[40];
    std::int16_t h;
    std::uint16_t hu;
    std::int32_t l;
    std::uint32_t lu;
    float f;
    double d;
};

var v_c() { var v{}; v.c = 'A'; return v; }
var v_s() { var v{}; std::strcpy(v.s, "abc"); return v; }
var v_h(std::int16_t x) { var v{}; v.h = x; return v; }
var v_hu(std::uint16_t x) { var v{}; v.hu = x; return v; }
var v_l(std::int32_t x) { var v{}; v.l = x; return v; }
var v_lu(std::uint32_t x) { var v{}; v.lu = x; return v; }
var v_f(float x) { var v{}; v.f = x; return v; }
var v_d(double x) { var v{}; v.d = x; return v; }

// Codes 0 to 3 never reach a stage; "plain" leaves the stages nothing to do,
// "grouped" and "engineering" are rewritten.
const struct {
    const char* name;
    const char* spec;
    var value;
} displays[] = {
    {"0 c", "c", v_c()},
    {"1 s", "s", v_s()},
    {"2 hd", "hd", v_h(-300)},
    {"3 hu", "hu", v_hu(65535)},
    {"4 d plain", "d", v_h(40)},
    {"4 d grouped", "d", v_h(-32768)},
    {"5 u plain", "u", v_hu(999)},
    {"5 u grouped", "u", v_hu(65535)},
    {"6 ld plain", "ld", v_l(-999)},
    {"6 ld grouped", "ld", v_l(-2147483647 - 1)},
    {"7 lu plain", "lu", v_lu(999)},
    {"7 lu grouped", "lu", v_lu(4294967295U)},
    {"8 f plain", "f", v_f(0.625F)},
    {"8 f grouped", "f", v_f(1234.5F)},
    {"8 e engineering", "e", v_f(12345.678F)},
    {"9 lf plain", "lf", v_d(0.625)},
    {"9 lf grouped", "lf", v_d(1234567.891)},
    {"9 le engineering", "le", v_d(12345.678)},
    {"9 %8.2lf full", "%8.2lf", v_d(3.14159)},
};

void vpr_bench(benchmark::State& state, const char* spec, var value)
{
    for (auto _ : state) {
        vpr("x", &value, spec);
        benchmark::ClobberMemory();
    }
}

void BM_ndec(benchmark::State& state, double x)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ndec(&x, "lf"));
}
BENCHMARK_CAPTURE(BM_ndec, 0.625, 0.625);
BENCHMARK_CAPTURE(BM_ndec, one_third_all_ten, 1.0 / 3);

void BM_cf(benchmark::State& state, const char* spec)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(cf(spec));
}
BENCHMARK_CAPTURE(BM_cf, lf, "lf");
BENCHMARK_CAPTURE(BM_cf, full, "%8.2lf in");

// One question answered from a pipe-like stream of answer lines.
void BM_vin(benchmark::State& state)
{
    static std::string answers;
    for (int i = 0; i < 100000; ++i)
        answers += "0.75\n";
    FILE* keys = fmemopen(answers.data(), answers.size(), "r");
    FILE* saved = stdin;
    stdin = keys;
    double d = 0;
    for (auto _ : state) {
        if (std::feof(stdin))
            std::rewind(stdin);
        vin("Diameter of knurl wheel", &d, "lf", 0.625, "in");
        benchmark::DoNotOptimize(d);
    }
    stdin = saved;
    std::fclose(keys);
}
BENCHMARK(BM_vin);

// The whole dialogue in-process, three piped answers to four result lines:
// what a run costs without starting a process.
void BM_dialogue(benchmark::State& state)
{
    static char answers[] = "0.75\n36\n1.3\n";
    FILE* saved = stdin;
    for (auto _ : state) {
        FILE* keys = fmemopen(answers, sizeof answers - 1, "r");
        stdin = keys;
        benchmark::DoNotOptimize(knurl());
        stdin = saved;
        std::fclose(keys);
    }
}
BENCHMARK(BM_dialogue);

} // namespace

int main(int argc, char** argv)
{
    // What vpr and vin write goes nowhere, fully buffered, so the figures are
    // the library's own; the report still reaches the terminal through std::cout.
    FILE* nowhere = std::fopen("/dev/null", "w");
    if (!nowhere)
        return 1;
    static char buf[1 << 16];
    std::setvbuf(nowhere, buf, _IOFBF, sizeof buf);
    stdout = nowhere;
    for (const auto& d : displays)
        benchmark::RegisterBenchmark((std::string("BM_vpr/") + d.name).c_str(), vpr_bench, d.spec, d.value);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
