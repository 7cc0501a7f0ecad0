//------------------------------------------------------------------------------
//  bench/containerbench.cc
//
//  Util::Array, Util::Dictionary and Util::HashTable against the standard
//  containers: append, sorted insert, erase from the front, sort, lookup.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/dictionary.h"
#include "util/hashtable.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
/// integer key with the hash code Util::HashTable asks for
struct IntKey
{
    int value;

    // Clears the sign bit, so the code is never negative: -1 gives 2147483647. The keys used here
    // are positive and hash to their own value.
    int HashCode() const { return this->value & 0x7fffffff; }
    bool operator==(const IntKey& rhs) const { return this->value == rhs.value; }
    bool operator!=(const IntKey& rhs) const { return this->value != rhs.value; }
    bool operator<(const IntKey& rhs) const { return this->value < rhs.value; }
    bool operator>(const IntKey& rhs) const { return this->value > rhs.value; }
};

/// n distinct keys in random order
std::vector<int>
ShuffledKeys(int n)
{
    std::vector<int> keys(n);
    for (int i = 0; i < n; i++)
    {
        // Steps of 7 from 3 give 3, 10, 17 and so on: distinct, but not consecutive. For n = 10000
        // the largest key is 69996.
        keys[i] = i * 7 + 3;
    }
    // The fixed seed gives the same order on each call with the same n, so the containers being
    // compared see identical input.
    std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
    return keys;
}

/// n keys as text, in random order
std::vector<std::string>
ShuffledTextKeys(int n)
{
    std::vector<std::string> keys;
    for (int key : ShuffledKeys(n))
    {
        // The shared prefix makes comparisons pass five equal characters before the digits can
        // decide.
        keys.push_back("attr_" + std::to_string(key));
    }
    return keys;
}

//--- append -------------------------------------------------------------------

void
BM_ArrayAppend(benchmark::State& state)
{
    int n = (int)state.range(0);
    for (auto _ : state)
    {
        // Built anew in each iteration with no size given in advance, so growing and freeing the
        // storage are part of the measurement.
        Util::Array<int> a;
        for (int i = 0; i < n; i++)
        {
            a.Append(i);
        }
        // Handing the result to the benchmark library keeps the compiler from removing the loop as
        // unused work.
        benchmark::DoNotOptimize(a.Begin());
    }
}

void
BM_VectorAppend(benchmark::State& state)
{
    int n = (int)state.range(0);
    for (auto _ : state)
    {
        // No reserve call, to stay comparable with the array, which is not told the final size
        // either.
        std::vector<int> v;
        for (int i = 0; i < n; i++)
        {
            v.push_back(i);
        }
        benchmark::DoNotOptimize(v.data());
    }
}

void
BM_ArrayAppendString(benchmark::State& state)
{
    int n = (int)state.range(0);
    // At 43 characters the text exceeds the inline buffer of the common standard libraries, so
    // each appended copy allocates on the heap.
    std::string text = "a text too long for the small string buffer";
    for (auto _ : state)
    {
        Util::Array<std::string> a;
        for (int i = 0; i < n; i++)
        {
            a.Append(text);
        }
        benchmark::DoNotOptimize(a.Begin());
    }
}

void
BM_VectorAppendString(benchmark::State& state)
{
    int n = (int)state.range(0);
    std::string text = "a text too long for the small string buffer";
    for (auto _ : state)
    {
        std::vector<std::string> v;
        for (int i = 0; i < n; i++)
        {
            // Passes an lvalue, so the string is copied and not moved, and text stays intact for
            // the next round.
            v.push_back(text);
        }
        benchmark::DoNotOptimize(v.data());
    }
}

//--- sorted insert ------------------------------------------------------------

void
BM_ArrayInsertSorted(benchmark::State& state)
{
    // Shuffled outside the timed loop, so only the insertions are measured.
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    for (auto _ : state)
    {
        Util::Array<int> a;
        for (int key : keys)
        {
            a.InsertSorted(key);
        }
        benchmark::DoNotOptimize(a.Begin());
    }
}

void
BM_VectorInsertSorted(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    for (auto _ : state)
    {
        std::vector<int> v;
        for (int key : keys)
        {
            // Finds the place by binary search, then shifts the tail. Inserting 10 into 3, 17
            // yields 3, 10, 17. An equal key would go behind the existing one, but the keys are
            // distinct.
            v.insert(std::upper_bound(v.begin(), v.end(), key), key);
        }
        benchmark::DoNotOptimize(v.data());
    }
}

//--- erase from the front -----------------------------------------------------

void
BM_ArrayEraseFront(benchmark::State& state)
{
    int n = (int)state.range(0);
    Util::Array<int> full;
    for (int i = 0; i < n; i++)
    {
        full.Append(i);
    }
    // Lives outside the loop and is refilled by assignment. The erasing empties it, so the copy is
    // needed in each iteration and is timed in both variants.
    Util::Array<int> a;
    for (auto _ : state)
    {
        a = full;
        while (!a.IsEmpty())
        {
            a.EraseIndex(0);
        }
        benchmark::DoNotOptimize(a.Begin());
    }
}

void
BM_VectorEraseFront(benchmark::State& state)
{
    int n = (int)state.range(0);
    std::vector<int> full(n);
    for (int i = 0; i < n; i++)
    {
        full[i] = i;
    }
    std::vector<int> v;
    for (auto _ : state)
    {
        v = full;
        while (!v.empty())
        {
            // Each erase moves the remaining elements down by one. For n = 1000 that is 999 + 998
            // + ... + 1 = 499500 moves.
            v.erase(v.begin());
        }
        benchmark::DoNotOptimize(v.data());
    }
}

//--- sort ---------------------------------------------------------------------

void
BM_ArraySort(benchmark::State& state)
{
    Util::Array<int> shuffled;
    for (int key : ShuffledKeys((int)state.range(0)))
    {
        shuffled.Append(key);
    }
    Util::Array<int> a;
    for (auto _ : state)
    {
        // Restores the random order first; otherwise each iteration after the first would sort
        // input that is already sorted.
        a = shuffled;
        a.Sort();
        benchmark::DoNotOptimize(a.Begin());
    }
}

void
BM_VectorStableSort(benchmark::State& state)
{
    std::vector<int> shuffled = ShuffledKeys((int)state.range(0));
    std::vector<int> v;
    for (auto _ : state)
    {
        v = shuffled;
        // The stable sort keeps equal elements in order. The keys are distinct, so the result
        // equals that of a plain sort and only the cost differs.
        std::stable_sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
}

//--- lookup by integer key ----------------------------------------------------

void
BM_DictionaryFind(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    Util::Dictionary<int, int> dict;
    // Additions are bracketed by the bulk calls, and lookups start only after EndBulkInsert. The
    // building is not timed here; BM_DictionaryAdd and BM_DictionaryBulkAdd measure it.
    dict.BeginBulkInsert();
    for (int key : keys)
    {
        dict.Add(key, key);
    }
    dict.EndBulkInsert();
    for (auto _ : state)
    {
        // The value equals the key, so 10000 keys sum to 349995000, which fits an int. A size of
        // 30000 would overflow, so larger arguments need a wider sum.
        int sum = 0;
        for (int key : keys)
        {
            // Each key looked up was added before, so this measures hits only, in shuffled order.
            sum += dict[key];
        }
        benchmark::DoNotOptimize(sum);
    }
    // Counts one item per lookup, so the report shows lookups per second and the sizes can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

void
BM_HashTableFind(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    Util::HashTable<IntKey, int> table;
    for (int key : keys)
    {
        // The integer is wrapped because the table takes its hash code from the key type; the
        // lookup below builds the same wrapper.
        table.Add(IntKey{ key }, key);
    }
    for (auto _ : state)
    {
        int sum = 0;
        for (int key : keys)
        {
            sum += table[IntKey{ key }];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

void
BM_SortedVectorFind(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    std::vector<std::pair<int, int>> sorted;
    for (int key : keys)
    {
        sorted.push_back({ key, key });
    }
    // Has to be done before the binary searches below. Pairs order by key first, and distinct keys
    // leave the second part without influence.
    std::sort(sorted.begin(), sorted.end());
    for (auto _ : state)
    {
        int sum = 0;
        for (int key : keys)
        {
            // The smallest possible second part makes the probe sort just before the stored pair:
            // (10, INT32_MIN) comes after (3, 3) and before (10, 10), so the search lands on (10,
            // 10).
            auto it = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(key, INT32_MIN));
            // Needs no check against end(), because the searched keys are exactly those stored.
            sum += it->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

void
BM_MapFind(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    std::map<int, int> map;
    for (int key : keys)
    {
        map[key] = key;
    }
    for (auto _ : state)
    {
        int sum = 0;
        for (int key : keys)
        {
            // Uses find and not operator[], which would insert a missing key. Each key is present,
            // so the iterator is never end().
            sum += map.find(key)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

void
BM_UnorderedMapFind(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    std::unordered_map<int, int> map;
    for (int key : keys)
    {
        // Filled without a reserve, so rehashing happens while building, outside the timed loop.
        map[key] = key;
    }
    for (auto _ : state)
    {
        int sum = 0;
        for (int key : keys)
        {
            sum += map.find(key)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

//--- lookup by text key -------------------------------------------------------

void
BM_DictionaryFindText(benchmark::State& state)
{
    std::vector<std::string> keys = ShuffledTextKeys((int)state.range(0));
    Util::Dictionary<std::string, int> dict;
    dict.BeginBulkInsert();
    for (size_t i = 0; i < keys.size(); i++)
    {
        // The value is the key's position in the shuffled list, so the sum for 10000 keys is
        // 49995000 and fits an int.
        dict.Add(keys[i], (int)i);
    }
    dict.EndBulkInsert();
    for (auto _ : state)
    {
        int sum = 0;
        // Taken by reference, so no string copy is added to the cost of the lookup.
        for (const std::string& key : keys)
        {
            sum += dict[key];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

void
BM_MapFindText(benchmark::State& state)
{
    std::vector<std::string> keys = ShuffledTextKeys((int)state.range(0));
    std::map<std::string, int> map;
    for (size_t i = 0; i < keys.size(); i++)
    {
        map[keys[i]] = (int)i;
    }
    for (auto _ : state)
    {
        int sum = 0;
        for (const std::string& key : keys)
        {
            sum += map.find(key)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

void
BM_UnorderedMapFindText(benchmark::State& state)
{
    std::vector<std::string> keys = ShuffledTextKeys((int)state.range(0));
    std::unordered_map<std::string, int> map;
    for (size_t i = 0; i < keys.size(); i++)
    {
        // Keys are distinct, so no entry is overwritten and the map ends up with one entry per
        // text.
        map[keys[i]] = (int)i;
    }
    for (auto _ : state)
    {
        int sum = 0;
        for (const std::string& key : keys)
        {
            sum += map.find(key)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)keys.size());
}

//--- building a dictionary ----------------------------------------------------

void
BM_DictionaryAdd(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    for (auto _ : state)
    {
        // A new dictionary per iteration, filled without the bulk calls; apart from those calls
        // this matches BM_DictionaryBulkAdd, so the difference shows what they gain or cost.
        Util::Dictionary<int, int> dict;
        for (int key : keys)
        {
            dict.Add(key, key);
        }
        benchmark::DoNotOptimize(dict.Size());
    }
}

void
BM_DictionaryBulkAdd(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    for (auto _ : state)
    {
        Util::Dictionary<int, int> dict;
        dict.BeginBulkInsert();
        for (int key : keys)
        {
            dict.Add(key, key);
        }
        // Inside the timed loop, so work put off until the end of the bulk insert is counted.
        dict.EndBulkInsert();
        benchmark::DoNotOptimize(dict.Size());
    }
}

void
BM_MapInsert(benchmark::State& state)
{
    std::vector<int> keys = ShuffledKeys((int)state.range(0));
    for (auto _ : state)
    {
        std::map<int, int> map;
        for (int key : keys)
        {
            // Would leave an existing key untouched, but with distinct keys each call adds a node,
            // and the final size equals n.
            map.emplace(key, key);
        }
        benchmark::DoNotOptimize(map.size());
    }
}
} // namespace

// Each argument arrives as state.range(0). Benchmarks meant for comparison are registered with
// equal sizes, so change them together.
BENCHMARK(BM_ArrayAppend)->Arg(1000)->Arg(100000);
BENCHMARK(BM_VectorAppend)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ArrayAppendString)->Arg(1000);
BENCHMARK(BM_VectorAppendString)->Arg(1000);
// The work grows with the square of the size: in random order an insert shifts half of the
// elements on average, about 25 million moves for 10000 keys.
BENCHMARK(BM_ArrayInsertSorted)->Arg(1000)->Arg(10000);
BENCHMARK(BM_VectorInsertSorted)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ArrayEraseFront)->Arg(1000);
BENCHMARK(BM_VectorEraseFront)->Arg(1000);
BENCHMARK(BM_ArraySort)->Arg(32)->Arg(10000);
BENCHMARK(BM_VectorStableSort)->Arg(32)->Arg(10000);
BENCHMARK(BM_DictionaryFind)->Arg(100)->Arg(10000);
BENCHMARK(BM_HashTableFind)->Arg(100)->Arg(10000);
BENCHMARK(BM_SortedVectorFind)->Arg(100)->Arg(10000);
BENCHMARK(BM_MapFind)->Arg(100)->Arg(10000);
BENCHMARK(BM_UnorderedMapFind)->Arg(100)->Arg(10000);
BENCHMARK(BM_DictionaryFindText)->Arg(100)->Arg(10000);
BENCHMARK(BM_MapFindText)->Arg(100)->Arg(10000);
BENCHMARK(BM_UnorderedMapFindText)->Arg(100)->Arg(10000);
BENCHMARK(BM_DictionaryAdd)->Arg(1000);
BENCHMARK(BM_DictionaryBulkAdd)->Arg(1000);
BENCHMARK(BM_MapInsert)->Arg(1000);

BENCHMARK_MAIN();
