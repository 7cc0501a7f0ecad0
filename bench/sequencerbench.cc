//------------------------------------------------------------------------------
//  bench/sequencerbench.cc
//
//  Bezier graph evaluation (the curve parameter solved per frame) against
//  evaluating the same polynomials at a precomputed parameter; the graph's
//  linear spline search against a binary search; a track's update against a
//  plain loop over the same frame ranges.
//------------------------------------------------------------------------------
#include "sequencer/beziergraph.h"
#include "sequencer/track.h"
#include "sequencer/trackbar.h"
#include "sequencer/tracksequencer.h"
#include "xml/nstream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const int NumFrames = 100000;

/// a graph of splines each 10 frames long, easing between alternating values
Ptr<Sequencer::BezierGraph>
MakeGraph(int numSplines)
{
    Ptr<Sequencer::BezierGraph> graph = Sequencer::BezierGraph::Create();
    for (int i = 0; i < numSplines; i++)
    {
        const float x = 10.0f * i;
        // Even splines rise from 0 to 1 and odd ones fall from 1 to 0, so each starts where the
        // one before ended. Spline 3 runs from (30, 1) to (40, 0).
        const float y0 = (float)(i & 1);
        const float y1 = 1.0f - y0;
        Ptr<Sequencer::BezierCurve> curve = Sequencer::BezierCurve::Create();
        curve->SetStartPoint(vector2(x, y0));
        // Each control point shares the height of its end point, which makes the curve flat at
        // both ends. Offsets of 4 and 6 rather than thirds of the length make x nonlinear in the
        // curve parameter: at t = 0.25 x has advanced 2.6875 frames and not 2.5, so t cannot be
        // had by a plain division.
        curve->SetStartCP(vector2(x + 4.0f, y0));
        curve->SetEndCP(vector2(x + 6.0f, y1));
        curve->SetEndPoint(vector2(x + 10.0f, y1));
        // The coefficients are computed only after all four points are set, and before the spline
        // joins the graph.
        curve->ComputeCoefficients();
        graph->AddSpline(curve);
    }
    return graph;
}

/// the frames of a sweep over a graph's range
std::vector<float>
Frames(int numSplines)
{
    std::vector<float> frames(NumFrames);
    for (int i = 0; i < NumFrames; i++)
    {
        // The leading 10.0f makes the whole product floating point, so a large i cannot overflow
        // an int. For 10 splines the samples are 0.001 frames apart and end at 99.999, just inside
        // the last spline.
        frames[i] = 10.0f * numSplines * i / NumFrames;
    }
    return frames;
}

void
BM_GraphEvaluate(benchmark::State& state)
{
    Ptr<Sequencer::BezierGraph> graph = MakeGraph(10);
    const std::vector<float> frames = Frames(10);
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (float frame : frames)
        {
            // Summing makes every result count, so no evaluation can be dropped as unused.
            sum += graph->Evaluate(frame);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * NumFrames);
}

/// the same sweep with the spline index and curve parameter known in advance: the y polynomial only
void
BM_PolynomialAtKnownT(benchmark::State& state)
{
    struct Poly { double a, b, c, d; };
    // y of the eased splines: from y0 to y1 with flat ends
    std::vector<Poly> polys;
    for (int i = 0; i < 10; i++)
    {
        const double y0 = (double)(i & 1);
        const double y1 = 1.0 - y0;
        // These are the coefficients of y0 + (y1 - y0)(3t² - 2t³), the cubic with control heights
        // y0, y0, y1, y1. Spline 0 gets -2, 3, 0, 0 and yields 0.5 at t = 0.5; spline 1 gets 2,
        // -3, 0, 1.
        polys.push_back({ -2.0 * (y1 - y0), 3.0 * (y1 - y0), 0.0, y0 });
    }
    std::vector<int> index(NumFrames);
    std::vector<double> ts(NumFrames);
    const std::vector<float> frames = Frames(10);
    for (int i = 0; i < NumFrames; i++)
    {
        // The minimum keeps a frame that rounds up to 100 in the last spline instead of indexing
        // past the table.
        index[i] = std::min(9, (int)(frames[i] / 10.0f));
        // This is the fraction of the spline's 10 frames already passed: frame 23.5 gives index 2
        // and t = 0.35.
        ts[i] = (frames[i] - 10.0f * index[i]) / 10.0;
    }
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < NumFrames; i++)
        {
            const Poly& p = polys[index[i]];
            const double t = ts[i];
            // Nested multiplication evaluates the cubic with three products and three sums.
            sum += (float)(((p.a * t + p.b) * t + p.c) * t + p.d);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * NumFrames);
}

void
BM_LongGraphLinearSearch(benchmark::State& state)
{
    Ptr<Sequencer::BezierGraph> graph = MakeGraph(500);
    const std::vector<float> frames = Frames(500);
    for (auto _ : state)
    {
        float sum = 0.0f;
        // Every 100th sample is used, 1,000 per iteration. They lie 5 frames apart, so the sweep
        // visits each of the 500 splines about twice.
        for (int i = 0; i < NumFrames; i += 100)
        {
            sum += graph->Evaluate(frames[i]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (NumFrames / 100));
}

void
BM_LongGraphUpperBound(benchmark::State& state)
{
    Ptr<Sequencer::BezierGraph> graph = MakeGraph(500);
    const std::vector<float> frames = Frames(500);
    // The splines were added with rising x, so this list is sorted, which upper_bound requires.
    std::vector<float> starts;
    for (int i = 0; i < graph->GetNumSplines(); i++)
    {
        starts.push_back(graph->GetSplineAt(i)->GetStartPoint().x);
    }
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < NumFrames; i += 100)
        {
            const float frame = frames[i];
            const auto it = std::upper_bound(starts.begin(), starts.end(), frame);
            // upper_bound gives the first start beyond the frame, and the spline before it covers
            // the frame. For frame 25 it stops at start 30, position 3, so the index is 2. A frame
            // before the first start would give -1 and is raised to 0.
            const int index = std::max(0, (int)(it - starts.begin()) - 1);
            // The curve itself is still evaluated by the spline, so the comparison with
            // BM_LongGraphLinearSearch concerns finding it.
            sum += graph->GetSplineAt(index)->Evaluate(frame);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (NumFrames / 100));
}

const int NumTracks = 100;
const int NumBars = 50;

/// a document of tracks of base track bars, each 10 frames long with a gap of 2
std::string
TrackDocument()
{
    std::string xml = "<TrackEditor><TrackList>";
    for (int t = 0; t < NumTracks; t++)
    {
        xml += "<Track id=\"" + std::to_string(t) + "\">";
        for (int b = 0; b < NumBars; b++)
        {
            // Bar 2 covers frames 24 to 33, and 34 and 35 stay empty before bar 3 starts at 36.
            // The last bar ends at 597. BM_FrameRangeLoop repeats these formulas and must follow
            // any change here.
            xml += "<TrackBar type=\"TrackBar\" startFrame=\"" + std::to_string(12 * b) + "\" endFrame=\"" + std::to_string(12 * b + 9) + "\"/>";
        }
        xml += "</Track>";
    }
    return xml + "</TrackList></TrackEditor>";
}

void
BM_TrackUpdate(benchmark::State& state)
{
    Ptr<Sequencer::TrackSequencer> sequencer = Sequencer::TrackSequencer::Create();
    nStream stream;
    stream.OpenFromString(TrackDocument().c_str());
    if (!sequencer->Parse(stream))
    {
        state.SkipWithError("document refused");
        // Returning before the timed loop ends the benchmark with the error just reported.
        return;
    }
    // The track list is fetched once, outside the timing.
    const Util::Array<Ptr<Sequencer::Track>> tracks = sequencer->GetTracks();
    float frame = 0.0f;
    for (auto _ : state)
    {
        for (const Ptr<Sequencer::Track>& track : tracks)
        {
            track->Update(frame);
        }
        // Steps of 0.4 are shorter than a bar or a gap, so a sweep enters every one of them. It
        // restarts after about 1,500 iterations, shortly past the last bar's end.
        frame = (frame >= 600.0f) ? 0.0f : frame + 0.4f;
    }
    state.SetItemsProcessed(state.iterations() * NumTracks);
    sequencer->Clear();
}

/// the baseline: which bar of each track covers the frame, from plain arrays
void
BM_FrameRangeLoop(benchmark::State& state)
{
    // Bars of all tracks lie in one flat array, bar b of track t at t * NumBars + b. Bar 3 of
    // track 2 is entry 103.
    std::vector<int> starts;
    std::vector<int> ends;
    for (int t = 0; t < NumTracks; t++)
    {
        for (int b = 0; b < NumBars; b++)
        {
            starts.push_back(12 * b);
            ends.push_back(12 * b + 9);
        }
    }
    std::vector<int> current(NumTracks, -1);
    float frame = 0.0f;
    for (auto _ : state)
    {
        // The frame is rounded to the nearest whole one: 9.4 becomes 9 and is still in bar 0, 9.6
        // becomes 10 and falls into the gap.
        const int d = (int)(frame + 0.5f);
        for (int t = 0; t < NumTracks; t++)
        {
            // -1 stands for no bar and remains when the frame lies in a gap.
            int found = -1;
            for (int b = 0; b < NumBars; b++)
            {
                const int i = t * NumBars + b;
                // Both ends are inclusive. The scan goes on after a match, so its length does not
                // depend on the frame, and since bars do not overlap at most one can match.
                if ((starts[i] <= d) && (d <= ends[i]))
                {
                    found = b;
                }
            }
            current[t] = found;
        }
        benchmark::DoNotOptimize(current.data());
        frame = (frame >= 600.0f) ? 0.0f : frame + 0.4f;
    }
    state.SetItemsProcessed(state.iterations() * NumTracks);
}
} // namespace

BENCHMARK(BM_GraphEvaluate);
BENCHMARK(BM_PolynomialAtKnownT);
BENCHMARK(BM_LongGraphLinearSearch);
BENCHMARK(BM_LongGraphUpperBound);
BENCHMARK(BM_TrackUpdate);
BENCHMARK(BM_FrameRangeLoop);
BENCHMARK_MAIN();
