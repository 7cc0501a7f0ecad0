//------------------------------------------------------------------------------
//  bench/sequenceeditbench.cc
//
//  Editing a 500-bar editor sequence: the changes of 10 modified bars
//  ("updatedsequencedata") against reading the whole document again
//  ("createsequence"), and the sequencer manager's transform keys of all
//  500 bars against one snprintf per key into a preallocated buffer.
//------------------------------------------------------------------------------
#include "game/systemtimesource.h"
#include "graphics/entity.h"
#include "managers/sequencermanager.h"
#include "mathlib/matrix33.h"
#include "remote/xmlcommands/createsequence.h"
#include "remote/xmlcommands/updatedsequencedata.h"
#include "sequencer/graphicsobjecttrackbar.h"
#include "sequencer/tracksequencer.h"
#include "support/graphicsworld.h"
#include "xml/nstream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
const int NumBars = 500;
// Changes() steps through the bars by NumBars / NumModified, here 50. The count must not exceed
// NumBars, or the step becomes 0 and the same bar is changed repeatedly.
const int NumModified = 10;

/// the guid text of bar i
std::string
Guid(int i)
{
    // The fixed part has 24 characters and the padded number 12, so the text takes 36 plus the
    // terminator. The guid depends on the index alone, which lets a bar from Changes() name the
    // same bar as in Document(): bar 0 ends in 000000000001 in both.
    char text[40];
    snprintf(text, sizeof(text), "00000000-0000-4000-8000-%012d", i + 1);
    return text;
}

/// a graphics object bar over frames 0 to 100 at a constant place
std::string
Bar(int i, float x)
{
    return "<TrackBar type=\"GraphicsObjectTrackBar\" startFrame=\"0\" endFrame=\"100\" guid=\"" + Guid(i) +
        "\"><Attribute name=\"graphicsname\" value=\"bench/obj\"/><Attribute name=\"graphicstrans\" value=\"\">"
        "<Attribute name=\"tx\" value=\"" + std::to_string(x) + "\" isAnimated=\"False\"/>"
        "<Attribute name=\"ry\" value=\"30\" isAnimated=\"False\"/></Attribute></TrackBar>";
}

/// the whole document, one bar per track
std::string
Document()
{
    std::string tracks;
    for (int i = 0; i < NumBars; i++)
    {
        // The index also serves as the x position, so bar 7 starts out at 7.000000.
        tracks += "<Track id=\"" + std::to_string(i) + "\">" + Bar(i, (float)i) + "</Track>";
    }
    return "<TrackEditor><GlobalParameter position=\"3,0,4\" playLength=\"100\"/><TrackList>" + tracks + "</TrackList></TrackEditor>";
}

/// the changes of every 50th bar, moved
std::string
Changes()
{
    std::string bars;
    for (int i = 0; i < NumModified; i++)
    {
        // For i = 3 this is bar 150 moved to x = 1003, far from its place in the document, where x
        // was 150.
        bars += Bar(i * (NumBars / NumModified), 1000.0f + i);
    }
    return "<UpdatedData><ModifiedTrackbars>" + bars + "</ModifiedTrackbars></UpdatedData>";
}

/// the graphics world with the sequencer manager and its editor sequence read
class EditWorld : public GraphicsWorld::Servers
{
public:
    EditWorld()
    {
        // The servers have to be open before the level, the resource node and the manager below
        // are made on them.
        this->Open();
        this->treeServer->Setup();
        this->level = GraphicsWorld::NewLevel(this->server, 5, 2000.0f);
        // The end of this path is the graphicsname that every bar carries, so the two have to
        // change together.
        this->kernel->New("ntransformnode", "/res/gfx/bench/obj");
        this->systemTime = Game::SystemTimeSource::Create();
        this->manager = Managers::SequencerManager::Create();
        // The result is dropped here. BM_SendTransformKeys compares the bar count instead before
        // it starts timing.
        this->Run<Remote::CreateSequence>("<Command name=\"createsequence\">" + Document() + "</Command>");
    }

    ~EditWorld()
    {
        // The sequence is closed while the manager, the time source and the level still exist.
        // Those are then let go in the reverse order of their creation, before the tree server is
        // discarded.
        this->manager->CloseEditorSequence();
        this->manager = nullptr;
        this->systemTime = nullptr;
        this->level = nullptr;
        this->treeServer->Discard();
    }

    /// an XML command on a text
    template<class COMMAND> bool Run(const std::string& xml)
    {
        // A new stream and a new command are made on every call, so the benchmarks that use Run
        // time the XML parsing too.
        nStream stream;
        stream.OpenFromString(xml.c_str());
        Ptr<COMMAND> command = COMMAND::Create();
        const bool ok = command->HandleCommand(stream);
        // The result was saved first, so the stream is closed on failure as well as on success.
        stream.Close(true);
        return ok;
    }

    Ptr<Game::SystemTimeSource> systemTime;
    Ptr<Managers::SequencerManager> manager;
};

void
BM_UpdatedSequenceData(benchmark::State& state)
{
    EditWorld world;
    // The text is assembled before the loop and only handling it is timed.
    const std::string xml = "<Command name=\"updatedsequencedata\">" + Changes() + "</Command>";
    for (auto _ : state)
    {
        // Each iteration applies the same absolute values, so from the second one on the bars
        // already stand at their new places and the state does not drift.
        if (!world.Run<Remote::UpdatedSequenceData>(xml))
        {
            state.SkipWithError("the changes were refused");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
    }
}

void
BM_CreateSequence(benchmark::State& state)
{
    // The constructor has already read the document once, so even the first timed command meets an
    // existing editor sequence.
    EditWorld world;
    const std::string xml = "<Command name=\"createsequence\">" + Document() + "</Command>";
    for (auto _ : state)
    {
        if (!world.Run<Remote::CreateSequence>(xml))
        {
            state.SkipWithError("the document was refused");
            break;
        }
    }
}

void
BM_SendTransformKeys(benchmark::State& state)
{
    EditWorld world;
    // Without this test a failed read in the constructor would show up as a very fast run over few
    // or no bars.
    if (NumBars != world.manager->GetEditorSequencer()->GetAllTrackBars().Size())
    {
        state.SkipWithError("the editor sequence was not read");
        return;
    }
    for (auto _ : state)
    {
        world.manager->SendTransformKeys(true, false);
    }
}

void
BM_SnprintfPerKey(benchmark::State& state)
{
    EditWorld world;
    std::vector<Graphics::Entity*> entities;
    std::vector<std::string> guids;
    std::vector<matrix44> inverses;
    // Entities, guid texts and inverse matrices are collected up front, which leaves only matrix
    // products and formatting in the timed loop.
    for (const Ptr<Sequencer::TrackBar>& bar : world.manager->GetEditorSequencer()->GetAllTrackBars())
    {
        // The unchecked cast holds because Bar() writes no other type than GraphicsObjectTrackBar.
        entities.push_back(static_cast<Sequencer::GraphicsObjectTrackBar*>(bar.get())->GetGraphicsEntity());
        guids.push_back(bar->GetGuid().AsString().Get());
        // Invert works in place, so it is applied to a local copy and the bar keeps its transform.
        matrix44 inverse = bar->GetTransform();
        inverse.Invert();
        inverses.push_back(inverse);
    }
    // 1,048,576 bytes leave about 2,097 for each of the 500 keys. The space left is computed as an
    // unsigned difference, so the total text has to stay below this size; check it when raising
    // NumBars.
    std::vector<char> buffer(1 << 20);
    // This is 180 / pi, turning radians into degrees: 0.5236 becomes 30.
    const float rad = 57.2957763671875f;
    for (auto _ : state)
    {
        size_t used = 0;
        for (size_t i = 0; i < entities.size(); i++)
        {
            // Multiplying by the inverse takes the bar's own transform out of the entity's. If the
            // two are equal, the result is the identity and the key has position 0,0,0 and scale
            // 1,1,1.
            const matrix44 t = entities[i]->GetTransform() * inverses[i];
            const vector3 p = t.GetPosition();
            // The minus applies to the vector returned by ToEuler, not to the matrix.
            const vector3 r = -matrix33(t.GetXAxis(), t.GetYAxis(), t.GetZAxis()).ToEuler();
            // snprintf returns the length without the terminator, so the next key starts on top of
            // it and all keys form one continuous string. The axis lengths serve as the scale.
            used += (size_t)snprintf(buffer.data() + used, buffer.size() - used,
                                     "<TransformKey trackBarGUID=\"%s\" position=\"%f,%f,%f\" rotation=\"%f,%f,%f\" "
                                     "scale=\"%f,%f,%f\" frame=\"%f\" staticValue=\"false\"/> ",
                                     guids[i].c_str(), p.x, p.y, p.z, r.x * rad, r.y * rad, r.z * rad, t.GetXAxis().Length(),
                                     t.GetYAxis().Length(), t.GetZAxis().Length(), 0.0f);
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::DoNotOptimize(used);
    }
}

BENCHMARK(BM_UpdatedSequenceData);
BENCHMARK(BM_CreateSequence);
BENCHMARK(BM_SendTransformKeys);
BENCHMARK(BM_SnprintfPerKey);
} // namespace
BENCHMARK_MAIN();
