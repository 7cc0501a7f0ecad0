//------------------------------------------------------------------------------
//  bench/attrbench.cc
//
//  Cells of a 50-column x 10,000-row attribute table read and written by
//  attribute id (a column lookup per access) and by column index, against a
//  plain struct of arrays holding the same values; appending rows (each
//  filled with its defaults) against appending to the arrays.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "attr/attributetable.h"
#include "attr/typedattrid.h"
#include "core/ptr.h"
#include "mathlib/vector3.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
const int NumColumns = 50;
// Multiplied by the four touched columns, this makes 40,000 cell accesses per iteration in the get
// and set benchmarks.
const int NumRows = 10000;
/// every tenth column is a vector3, the others floats
const int VectorStride = 10;
/// the columns the access benchmarks touch, spread over the row
const int Touched[] = { 1, 17, 33, 49 };

/// the column ids, registered once
const std::vector<Attr::AttrId>&
ColumnIds()
{
    // Filled on the first call and kept for the whole process, so later tables reuse the same ids
    // and no name is registered twice.
    static std::vector<Attr::AttrId> ids;
    if (ids.empty())
    {
        for (int i = 0; i < NumColumns; i++)
        {
            nString name;
            name.Format("Bench_Column%d", i);
            // Columns 0, 10, 20, 30 and 40 become vector3, the other 45 floats. None of the
            // touched columns 1, 17, 33 and 49 is a multiple of 10, so float access fits all of
            // them. The name is registered before an AttrId is made from it.
            Attr::RegisterDynamicAttribute(name, (0 == i % VectorStride) ? Attr::Vector3Type : Attr::FloatType, Attr::ReadWrite);
            ids.push_back(Attr::AttrId(name));
        }
    }
    return ids;
}

/// a table of all columns without rows
Ptr<Attr::AttributeTable>
EmptyTable()
{
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    table->BeginAddColumns();
    // Columns are added in id order. The by-column benchmarks depend on this, because they use an
    // entry of Touched directly as the column index while the by-id ones use it to pick an id.
    for (const Attr::AttrId& id : ColumnIds())
    {
        table->AddColumn(id);
    }
    table->EndAddColumns();
    return table;
}

/// the full table, tracking off as for a database result
Ptr<Attr::AttributeTable>
FullTable()
{
    Ptr<Attr::AttributeTable> table = EmptyTable();
    // Switched off before the rows are added, so filling the table is not tracked. The set
    // benchmarks switch it on again afterwards.
    table->SetModifiedTracking(false);
    for (int i = 0; i < NumRows; i++)
    {
        table->AddRow();
    }
    return table;
}

/// the baseline: one array per column
struct Columns
{
    // Both outer vectors have a slot for each of the 50 columns, but a column fills just one of
    // them. This keeps the column number usable as an index without a mapping; floats[10], for
    // example, stays empty and must not be indexed by row.
    std::vector<std::vector<float>> floats;
    std::vector<std::vector<vector3>> vectors;

    Columns() :
        floats(NumColumns),
        vectors(NumColumns)
    {
    }

    void AddRow()
    {
        for (int c = 0; c < NumColumns; c++)
        {
            // The same stride test as in ColumnIds, so the arrays hold the same types as the
            // table: 5 vectors and 45 floats per row.
            if (0 == c % VectorStride)
            {
                this->vectors[c].push_back(vector3());
            }
            else
            {
                this->floats[c].push_back(0.0f);
            }
        }
    }
};

Columns
FullColumns()
{
    Columns columns;
    for (int i = 0; i < NumRows; i++)
    {
        columns.AddRow();
    }
    return columns;
}
} // namespace

static void
BM_TableGetById(benchmark::State& state)
{
    Ptr<Attr::AttributeTable> table = FullTable();
    std::vector<Attr::FloatAttrId> ids;
    for (int c : Touched)
    {
        // The typed ids are collected before timing starts, so the loop pays for the column lookup
        // and the read, not for making ids.
        ids.push_back(ColumnIds()[c]);
    }
    for (auto _ : state)
    {
        float sum = 0.0f;
        // Rows are the outer loop, so all the get and set variants visit the cells in the same
        // order.
        for (IndexT row = 0; row < NumRows; row++)
        {
            for (const Attr::FloatAttrId& id : ids)
            {
                sum += table->GetFloat(id, row);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * NumRows * (int64_t)ids.size());
}

static void
BM_TableGetByColumn(benchmark::State& state)
{
    Ptr<Attr::AttributeTable> table = FullTable();
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (IndexT row = 0; row < NumRows; row++)
        {
            for (int c : Touched)
            {
                sum += table->GetFloat(c, row);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    // The 4 is the number of entries in Touched and has to change with it; the by-id variants take
    // the count from ids.
    state.SetItemsProcessed(state.iterations() * NumRows * 4);
}

static void
BM_ArraysGet(benchmark::State& state)
{
    Columns columns = FullColumns();
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int row = 0; row < NumRows; row++)
        {
            for (int c : Touched)
            {
                // Indexing by row works because the touched columns are float columns, whose
                // arrays hold all 10,000 values.
                sum += columns.floats[c][row];
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * NumRows * 4);
}

static void
BM_TableSetById(benchmark::State& state)
{
    Ptr<Attr::AttributeTable> table = FullTable();
    // FullTable leaves tracking off; it is turned on here so that the writes include its cost.
    table->SetModifiedTracking(true);
    std::vector<Attr::FloatAttrId> ids;
    for (int c : Touched)
    {
        ids.push_back(ColumnIds()[c]);
    }
    float value = 0.0f;
    for (auto _ : state)
    {
        for (IndexT row = 0; row < NumRows; row++)
        {
            for (const Attr::FloatAttrId& id : ids)
            {
                table->SetFloat(id, row, value);
            }
        }
        // Changes the value between passes, so a pass does not write what the cells already hold.
        value += 1.0f;
        // Makes the compiler treat the writes as observed, so it cannot drop a pass that the next
        // one overwrites.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NumRows * (int64_t)ids.size());
}

static void
BM_TableSetByColumn(benchmark::State& state)
{
    Ptr<Attr::AttributeTable> table = FullTable();
    table->SetModifiedTracking(true);
    float value = 0.0f;
    for (auto _ : state)
    {
        for (IndexT row = 0; row < NumRows; row++)
        {
            for (int c : Touched)
            {
                table->SetFloat(c, row, value);
            }
        }
        value += 1.0f;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NumRows * 4);
}

static void
BM_ArraysSet(benchmark::State& state)
{
    Columns columns = FullColumns();
    // The baseline's counterpart of modified tracking: one flag per row, set once after the row's
    // four writes.
    std::vector<bool> modified(NumRows, false);
    float value = 0.0f;
    for (auto _ : state)
    {
        for (int row = 0; row < NumRows; row++)
        {
            for (int c : Touched)
            {
                columns.floats[c][row] = value;
            }
            modified[row] = true;
        }
        value += 1.0f;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NumRows * 4);
}

static void
BM_TableAddRows(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Built inside the timed loop because each iteration needs a table without rows. Adding
        // the 50 columns is therefore measured too, spread over 10,000 rows.
        Ptr<Attr::AttributeTable> table = EmptyTable();
        for (int i = 0; i < NumRows; i++)
        {
            table->AddRow();
        }
        benchmark::DoNotOptimize(table->GetNumRows());
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
}

static void
BM_ArraysAddRows(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Starts empty and without reserved space, so the reallocations while the arrays grow are
        // part of the measurement.
        Columns columns;
        for (int i = 0; i < NumRows; i++)
        {
            columns.AddRow();
        }
        // Column 1 is the first float column; floats[0] stays empty because column 0 holds
        // vectors.
        benchmark::DoNotOptimize(columns.floats[1].data());
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
}

BENCHMARK(BM_TableGetById);
BENCHMARK(BM_TableGetByColumn);
BENCHMARK(BM_ArraysGet);
BENCHMARK(BM_TableSetById);
BENCHMARK(BM_TableSetByColumn);
BENCHMARK(BM_ArraysSet);
BENCHMARK(BM_TableAddRows);
BENCHMARK(BM_ArraysAddRows);

BENCHMARK_MAIN();
