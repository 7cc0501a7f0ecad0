//------------------------------------------------------------------------------
//  bench/mathbench.cc
//
//  The engine math types and the SSE foundation matrix against plain scalar
//  code on float arrays.
//------------------------------------------------------------------------------
#include "math/matrix44.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace
{
// Times matrix products, inversions, vector arithmetic and point transforms over arrays of Count
// elements, once per math implementation. MakeMatrices and MakeVectors derive their input from the
// index alone, and the ToPlain and ToFoundation converters copy it, so rival benchmarks start from
// equal values. Input is built ahead of the timed loop, and results end in an array or a sum
// handed to DoNotOptimize, which keeps the compiler from dropping the work. Item rates count
// single elements, not passes over the array.
const int Count = 1024;

// Indexed [row][column] for row vectors: PlainTransformPoint reads the translation from row 3.
struct PlainMatrix { float m[4][4]; };
struct PlainVector { float v[3]; };

/// deterministic, well-conditioned matrices
std::vector<matrix44>
MakeMatrices()
{
    std::vector<matrix44> result;
    for (int i = 0; i < Count; i++)
    {
        matrix44 m;
        // The x scale runs from 1.0 to 1.6 and no scale factor is zero, so this step can't make a
        // matrix singular.
        m.Scale(vector3(1.0f + (float)(i % 7) * 0.1f, 1.5f, 0.75f));
        // The axis never has zero length, because its x and z parts are constant.
        m.RotateAxis(vector3(1.0f, (float)(i % 5), 2.0f), (float)i * 0.01f);
        m.Translate(vector3((float)i, -2.0f, 0.5f));
        // Gives two of every three matrices a nonzero fourth-column entry (0.01 or 0.02), so they
        // are not plain affine transforms and need a general inverse.
        m.m[0][3] = 0.01f * (float)(i % 3);
        result.push_back(m);
    }
    return result;
}

std::vector<PlainMatrix>
ToPlain(const std::vector<matrix44>& ms)
{
    std::vector<PlainMatrix> result(ms.size());
    // Both sides use the same [r][c] order, so nothing is transposed.
    for (size_t i = 0; i < ms.size(); i++)
        for (int r = 0; r < 4; r++)
            for (int c = 0; c < 4; c++) result[i].m[r][c] = ms[i].m[r][c];
    return result;
}

std::vector<Math::matrix44>
ToFoundation(const std::vector<matrix44>& ms)
{
    std::vector<Math::matrix44> result;
    for (const matrix44& m : ms)
    {
        result.push_back(Math::matrix44(Math::float4(m.m[0][0], m.m[0][1], m.m[0][2], m.m[0][3]),
                                        Math::float4(m.m[1][0], m.m[1][1], m.m[1][2], m.m[1][3]),
                                        Math::float4(m.m[2][0], m.m[2][1], m.m[2][2], m.m[2][3]),
                                        Math::float4(m.m[3][0], m.m[3][1], m.m[3][2], m.m[3][3])));
    }
    return result;
}

std::vector<vector3>
MakeVectors()
{
    std::vector<vector3> result;
    for (int i = 0; i < Count; i++)
    {
        // The y part is at least 0.5, so no vector is zero. The periods 13, 7 and 5 share no
        // factor, so a vector repeats only after 455 entries.
        result.push_back(vector3((float)(i % 13) - 6.0f, (float)(i % 7) + 0.5f, (float)(i % 5) - 2.0f));
    }
    return result;
}

std::vector<PlainVector>
ToPlain(const std::vector<vector3>& vs)
{
    std::vector<PlainVector> result(vs.size());
    for (size_t i = 0; i < vs.size(); i++) result[i] = PlainVector{ { vs[i].x, vs[i].y, vs[i].z } };
    return result;
}

// Row by column product. out must be a different object from a and b, since its entries are
// written while the inputs are still being read.
void
PlainMultiply(const PlainMatrix& a, const PlainMatrix& b, PlainMatrix& out)
{
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; k++) sum += a.m[i][k] * b.m[k][j];
            out.m[i][j] = sum;
        }
}

/// 3x3 minor of a without row r and column c
float
Minor(const PlainMatrix& a, int r, int c)
{
    float s[3][3];
    // si and sj advance only for kept rows and columns, which closes the gap: with r = 1, rows 0,
    // 2 and 3 land in s[0], s[1] and s[2].
    for (int i = 0, si = 0; i < 4; i++)
    {
        if (i == r) continue;
        for (int j = 0, sj = 0; j < 4; j++)
        {
            if (j == c) continue;
            s[si][sj++] = a.m[i][j];
        }
        si++;
    }
    // Expands the 3x3 determinant along its first row, with signs plus, minus, plus.
    return s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
           s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
           s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
}

/// textbook inverse: adjugate over determinant
void
PlainInvert(PlainMatrix& a)
{
    PlainMatrix cof;
    // The sign alternates like a chessboard: (0,0) is positive, (0,1) negative. All cofactors are
    // finished before a is overwritten below.
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) cof.m[r][c] = (((r + c) & 1) ? -1.0f : 1.0f) * Minor(a, r, c);
    // Expansion along row 0 reuses the cofactors, so no further minors are needed.
    float det = a.m[0][0] * cof.m[0][0] + a.m[0][1] * cof.m[0][1] + a.m[0][2] * cof.m[0][2] + a.m[0][3] * cof.m[0][3];
    // A determinant of exactly zero leaves a unchanged, and the caller gets no signal.
    if (0.0f == det) return;
    // Reading cof with swapped indices transposes it, which turns the cofactors into the adjugate.
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) a.m[r][c] = cof.m[c][r] / det;
}
} // namespace

static void
BM_Matrix44Multiply(benchmark::State& state)
{
    std::vector<matrix44> ms = MakeMatrices();
    std::vector<matrix44> out(Count);
    for (auto _ : state)
    {
        // The modulo pairs the last matrix with the first, so every element has a right-hand
        // neighbour inside the array.
        for (int i = 0; i < Count; i++) out[i] = ms[i] * ms[(i + 1) % Count];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_MathMatrix44Multiply(benchmark::State& state)
{
    std::vector<Math::matrix44> ms = ToFoundation(MakeMatrices());
    std::vector<Math::matrix44> out(Count);
    for (auto _ : state)
    {
        for (int i = 0; i < Count; i++) out[i] = ms[i] * ms[(i + 1) % Count];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_PlainMultiply(benchmark::State& state)
{
    std::vector<PlainMatrix> ms = ToPlain(MakeMatrices());
    std::vector<PlainMatrix> out(Count);
    for (auto _ : state)
    {
        // Results go to a separate array, as PlainMultiply requires.
        for (int i = 0; i < Count; i++) PlainMultiply(ms[i], ms[(i + 1) % Count], out[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_Matrix44Invert(benchmark::State& state)
{
    std::vector<matrix44> ms = MakeMatrices();
    for (auto _ : state)
    {
        // Inverts in place, so each pass works on the previous pass's results and no copying falls
        // into the timed loop.
        for (int i = 0; i < Count; i++) ms[i].Invert();
        benchmark::DoNotOptimize(ms.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_Matrix44InvertSimple(benchmark::State& state)
{
    std::vector<matrix44> ms = MakeMatrices();
    // Clears the fourth-column entry that MakeMatrices sets, so this input differs from that of
    // BM_Matrix44Invert in that entry.
    for (matrix44& m : ms) m.m[0][3] = 0.0f;
    for (auto _ : state)
    {
        for (int i = 0; i < Count; i++) ms[i].InvertSimple();
        benchmark::DoNotOptimize(ms.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_PlainInvert(benchmark::State& state)
{
    std::vector<PlainMatrix> ms = ToPlain(MakeMatrices());
    for (auto _ : state)
    {
        // In place as in BM_Matrix44Invert, so both sides swing between a matrix and its inverse.
        for (int i = 0; i < Count; i++) PlainInvert(ms[i]);
        benchmark::DoNotOptimize(ms.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_Vector3Ops(benchmark::State& state)
{
    std::vector<vector3> vs = MakeVectors();
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < Count; i++)
        {
            // The cross product is perpendicular to vs[i], so adding half of vs[i] gives a vector
            // at least half as long as vs[i]. With this input that is never below 0.25, so
            // Normalize gets no zero vector.
            vector3 n = vector3::Cross(vs[i], vs[(i + 1) % Count]) + vs[i] * 0.5f;
            n.Normalize();
            sum += n.Dot(vs[i]) + vector3::Distance(vs[i], n);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_PlainVectorOps(benchmark::State& state)
{
    std::vector<PlainVector> vs = ToPlain(MakeVectors());
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < Count; i++)
        {
            const float* a = vs[i].v;
            const float* b = vs[(i + 1) % Count].v;
            // The same cross product plus half of a, written out by component.
            float n[3] = { a[1] * b[2] - a[2] * b[1] + a[0] * 0.5f,
                           a[2] * b[0] - a[0] * b[2] + a[1] * 0.5f,
                           a[0] * b[1] - a[1] * b[0] + a[2] * 0.5f };
            float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // Guards the division against a near-zero length; the vectors from MakeVectors always
            // pass it.
            if (len > 1e-7f)
            {
                n[0] /= len;
                n[1] /= len;
                n[2] /= len;
            }
            float d[3] = { n[0] - a[0], n[1] - a[1], n[2] - a[2] };
            sum += n[0] * a[0] + n[1] * a[1] + n[2] * a[2] + std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_Matrix44TransformPoint(benchmark::State& state)
{
    std::vector<vector3> vs = MakeVectors();
    // Entry 17 has x scale 1.3, axis (1, 2, 2), angle 0.17 and 0.02 in m[0][3].
    matrix44 m = MakeMatrices()[17];
    std::vector<vector3> out(Count);
    for (auto _ : state)
    {
        for (int i = 0; i < Count; i++) out[i] = m.TransformPoint(vs[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

static void
BM_PlainTransformPoint(benchmark::State& state)
{
    std::vector<PlainVector> vs = ToPlain(MakeVectors());
    PlainMatrix m = ToPlain(MakeMatrices())[17];
    std::vector<PlainVector> out(Count);
    for (auto _ : state)
    {
        for (int i = 0; i < Count; i++)
        {
            const float* p = vs[i].v;
            // Row 3 is added unscaled, which treats the point as having w = 1. Column 3 is not
            // read, so there is no division by w.
            for (int c = 0; c < 3; c++) out[i].v[c] = p[0] * m.m[0][c] + p[1] * m.m[1][c] + p[2] * m.m[2][c] + m.m[3][c];
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

BENCHMARK(BM_Matrix44Multiply);
BENCHMARK(BM_MathMatrix44Multiply);
BENCHMARK(BM_PlainMultiply);
BENCHMARK(BM_Matrix44Invert);
BENCHMARK(BM_Matrix44InvertSimple);
BENCHMARK(BM_PlainInvert);
BENCHMARK(BM_Vector3Ops);
BENCHMARK(BM_PlainVectorOps);
BENCHMARK(BM_Matrix44TransformPoint);
BENCHMARK(BM_PlainTransformPoint);

BENCHMARK_MAIN();
