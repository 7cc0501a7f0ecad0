//------------------------------------------------------------------------------
//  bench/stringbench.cc
//
//  Util::String and nString against std::string: construction of short and
//  long texts, repeated appends, formatting, tokenizing and hashing.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"
#include "util/string.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
// 16 characters, one more than libstdc++ stores inside a std::string, while libc++ still holds
// them inline. LongText has 55 and needs the heap in both.
const char* const ShortText = "textures:sky.dds";
const char* const LongText = "textures:environment/sky/clouds_overcast_evening_v2.dds";
// Holds separators at both ends, mixed runs of them, a tab and a double comma. StdTokenize makes
// 16 tokens of it, none of them empty.
const char* const TokenText = " x, y,z , 12.5, name,  other\tname,,last, 0, 1, 2, 3, 4, 5, 6, 7 ";
const char* const Separators = ", \t";

// Skips to the next character that isn't a separator, then cuts at the next one that is. In " x,
// y" the first token runs from 1 to 2, and the search goes on at 4. An empty text, or one of
// separators only, gives no tokens.
std::vector<std::string>
StdTokenize(const std::string& text, const char* separators)
{
    std::vector<std::string> tokens;
    size_t pos = text.find_first_not_of(separators);
    while (pos != std::string::npos)
    {
        size_t end = text.find_first_of(separators, pos);
        tokens.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        // A token that reaches the end of the text sets pos to npos, which ends the loop.
        pos = (end == std::string::npos) ? end : text.find_first_not_of(separators, end);
    }
    return tokens;
}

// snprintf returns the full length of the text even when it had to cut it, so the result must stay
// below 4096 characters. FormatText with the values used here gives 37.
std::string
StdFormat(const char* fmt, const char* s, int i, float f)
{
    char buf[4096];
    int len = snprintf(buf, sizeof(buf), fmt, s, i, f);
    return std::string(buf, (size_t)len);
}
} // namespace

// construction; argument 0 is the short text, 1 the long one
template<class STRING>
void
BM_Construct(benchmark::State& state)
{
    const char* text = (state.range(0) == 0) ? ShortText : LongText;
    for (auto _ : state)
    {
        // The string dies at the end of each pass, so its destruction is timed along with its
        // construction.
        STRING s(text);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK_TEMPLATE(BM_Construct, Util::String)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Construct, nString)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Construct, std::string)->Arg(0)->Arg(1);

// copying
template<class STRING>
void
BM_Copy(benchmark::State& state)
{
    STRING source(LongText);
    for (auto _ : state)
    {
        STRING s(source);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK_TEMPLATE(BM_Copy, Util::String);
BENCHMARK_TEMPLATE(BM_Copy, nString);
BENCHMARK_TEMPLATE(BM_Copy, std::string);

// 1000 appends of a short piece
static void
BM_Append_UtilString(benchmark::State& state)
{
    for (auto _ : state)
    {
        Util::String s;
        // Each pass grows a new string from empty to 3000 characters, which brings the cost of
        // reallocation into the figure.
        for (int i = 0; i < 1000; i++) s.Append("abc");
        benchmark::DoNotOptimize(s);
    }
}
static void
BM_Append_nString(benchmark::State& state)
{
    for (auto _ : state)
    {
        nString s;
        for (int i = 0; i < 1000; i++) s.Append("abc");
        benchmark::DoNotOptimize(s);
    }
}
static void
BM_Append_StdString(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string s;
        for (int i = 0; i < 1000; i++) s.append("abc");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Append_UtilString);
BENCHMARK(BM_Append_nString);
BENCHMARK(BM_Append_StdString);

// formatting
static const char* const FormatText = "%s/frame_%04d_%.3f.tga";
static void
BM_Format_UtilString(benchmark::State& state)
{
    // Declared outside the loop, so the same object is formatted into again and again.
    Util::String s;
    for (auto _ : state)
    {
        s.Format(FormatText, ShortText, 42, 1.5f);
        benchmark::DoNotOptimize(s);
    }
}
static void
BM_Format_nString(benchmark::State& state)
{
    nString s;
    for (auto _ : state)
    {
        s.Format(FormatText, ShortText, 42, 1.5f);
        benchmark::DoNotOptimize(s);
    }
}
static void
BM_Format_StdString(benchmark::State& state)
{
    std::string s;
    for (auto _ : state)
    {
        // StdFormat returns a new string each time, which is then moved into s, so building that
        // temporary is part of the time.
        s = StdFormat(FormatText, ShortText, 42, 1.5f);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Format_UtilString);
BENCHMARK(BM_Format_nString);
BENCHMARK(BM_Format_StdString);

// tokenizing
static void
BM_Tokenize_UtilString(benchmark::State& state)
{
    Util::String text(TokenText);
    // This Tokenize fills an array passed in by the caller, so one array serves all passes. The
    // nString and std::string versions receive a new container in each pass.
    Util::Array<Util::String> tokens;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(text.Tokenize(Separators, tokens));
    }
}
static void
BM_Tokenize_nString(benchmark::State& state)
{
    nString text(TokenText);
    for (auto _ : state)
    {
        Util::Array<nString> tokens = text.Tokenize(Separators);
        benchmark::DoNotOptimize(tokens);
    }
}
static void
BM_Tokenize_StdString(benchmark::State& state)
{
    std::string text(TokenText);
    for (auto _ : state)
    {
        std::vector<std::string> tokens = StdTokenize(text, Separators);
        benchmark::DoNotOptimize(tokens);
    }
}
BENCHMARK(BM_Tokenize_UtilString);
BENCHMARK(BM_Tokenize_nString);
BENCHMARK(BM_Tokenize_StdString);

// hashing
static void
BM_Hash_UtilString(benchmark::State& state)
{
    Util::String text(LongText);
    // The text is the same in each pass, so the figure is the cost of hashing 55 characters. The
    // hash values of the two classes need not agree.
    for (auto _ : state) benchmark::DoNotOptimize(text.HashCode());
}
static void
BM_Hash_StdString(benchmark::State& state)
{
    std::string text(LongText);
    for (auto _ : state) benchmark::DoNotOptimize(std::hash<std::string>()(text));
}
BENCHMARK(BM_Hash_UtilString);
BENCHMARK(BM_Hash_StdString);

BENCHMARK_MAIN();
