//------------------------------------------------------------------------------
//  bench/trackbarbench.cc
//
//  One frame of a playing sequence of 100 graphics object bars, each on its
//  own track, under 10 transform bars (ten children each), all animated,
//  against evaluating the same curves and placing the same entities
//  directly: parent local, child local, child × parent × global, then
//  Graphics::Entity::SetTransform.
//------------------------------------------------------------------------------
#include "game/systemtimesource.h"
#include "scene/ntransformnode.h"
#include "scene/nodetransform.h"
#include "sequencer/graphicsobjecttrackbar.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/xmlattrparser.h"
#include "support/graphicsworld.h"
#include "xml/nstream.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// Measures what the sequencer's track bars cost beyond the curve evaluation and matrix products
// they have to do. Ramp, Transform and Document compose a sequence as XML text, which BarWorld
// parses and plays. Placement parses the same attribute strings into curves of its own. One
// benchmark updates the tracks in order, the other evaluates the curves directly and moves the
// very entities the bars created. Both step through frames 0 to 999 and start over.
const int NumParents = 10;
const int ChildrenPerParent = 10;
const int NumFrames = 1000;

/// an animated component rising from 0 to a value over the sequence
std::string
Ramp(const char* name, float to)
{
    const std::string end = std::to_string(NumFrames);
    const std::string v = std::to_string(to);
    // The control points make the curve flat at both ends: a ramp to 50 passes 25 at frame 500.
    // They sit at frames 300 and 700, so they must be moved along if NumFrames changes much.
    return std::string("<Attribute name=\"") + name + "\" value=\"0\" isAnimated=\"True\"><Graph preInfinity=\"Constant\" " +
        "postInfinity=\"Constant\"><BezierSpline startPoint=\"0,0\" startCP=\"300,0\" endCP=\"700," + v + "\" endPoint=\"" + end + "," +
        v + "\"/></Graph></Attribute>";
}

/// an animated transformation attribute
std::string
Transform(const char* name, const std::string& components)
{
    return std::string("<Attribute name=\"") + name + "\" value=\"\">" + components + "</Attribute>";
}

// Document and BM_DirectPlacement both use these strings, which keeps the curves of the two
// benchmarks identical.
const std::string ParentTransform = Transform("transform", Ramp("tz", 50.0f) + Ramp("ry", 180.0f));
const std::string ChildTransform = Transform("graphicstrans", Ramp("tx", 20.0f) + Ramp("ty", 5.0f) + Ramp("rz", 90.0f));

/// parents on tracks 0..9, child i of parent p on track 10 + 10p + i
std::string
Document()
{
    const std::string range = "startFrame=\"0\" endFrame=\"" + std::to_string(NumFrames) + "\"";
    std::string tracks;
    for (int p = 0; p < NumParents; p++)
    {
        std::string childs;
        for (int i = 0; i < ChildrenPerParent; i++)
        {
            // Child 3 of parent 2 gets id 10 + 2 * 10 + 3 = 33, so parent 2 lists 30 to 39.
            childs += std::to_string(NumParents + p * ChildrenPerParent + i) + ";";
        }
        tracks += "<Track id=\"" + std::to_string(p) + "\" childs=\"" + childs + "\"><TrackBar type=\"TransformTrackBar\" " + range + ">" +
            ParentTransform + "</TrackBar></Track>";
    }
    for (int c = 0; c < NumParents * ChildrenPerParent; c++)
    {
        // Here c equals p * 10 + i, so the ids run from 10 to 109 and match the lists the parents
        // hold.
        tracks += "<Track id=\"" + std::to_string(NumParents + c) + "\"><TrackBar type=\"GraphicsObjectTrackBar\" " + range +
            "><Attribute name=\"graphicsname\" value=\"bench/obj\"/>" + ChildTransform + "</TrackBar></Track>";
    }
    return "<TrackEditor><GlobalParameter position=\"3,0,4\" playLength=\"" + std::to_string(NumFrames) + "\"/><TrackList>" + tracks +
        "</TrackList></TrackEditor>";
}

/// an animated transformation read from its attribute element
struct Placement
{
    explicit Placement(const std::string& attribute)
    {
        nStream stream;
        // The attribute is wrapped in an element because the stream needs a root from which to
        // step to its first Attribute child.
        stream.OpenFromString(("<TrackBar>" + attribute + "</TrackBar>").c_str());
        stream.SetToFirstChild("Attribute");
        Sequencer::XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
        stream.Close(true);
        // Neither transform string has a scale component, so the scale is fixed at 1 after
        // parsing; a zero scale would collapse the matrix.
        this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
    }

    matrix44 At(float frame) const
    {
        NodeTransform local;
        local.SetTranslation(this->translation.GetValue(frame));
        local.SetEuler(this->rotation.GetValue(frame));
        local.SetScale(this->scale.GetValue(frame));
        return local.GetMatrix();
    }

    Sequencer::AnimatedParameter<3> translation;
    Sequencer::AnimatedParameter<3> rotation;
    Sequencer::AnimatedParameter<3> scale;
};

/// the graphics world with the sequence read and playing
class BarWorld : public GraphicsWorld::Servers
{
public:
    BarWorld()
    {
        this->Open();
        this->treeServer->Setup();
        this->level = GraphicsWorld::NewLevel(this->server, 5, 1000.0f);
        // The resource that every object bar names in Document, made before the sequence is parsed
        // and played.
        this->kernel->New("ntransformnode", "/res/gfx/bench/obj");
        this->kernel->New("ntransformnode", "/res/gfx/dummies/dummy_point_light");
        this->systemTime = Game::SystemTimeSource::Create();
        this->sequencer = Sequencer::TrackSequencer::Create();
        nStream stream;
        stream.OpenFromString(Document().c_str());
        this->sequencer->Parse(stream);
        stream.Close(true);
        this->sequencer->Play();
        // Holds references to the tracks of its own, which the destructor has to drop.
        this->tracks = this->sequencer->GetTracks();
    }

    ~BarWorld()
    {
        // The tracks and the sequencer go first, so the bars' entities are released while the
        // level and the graphics servers still exist.
        this->tracks.Clear();
        this->sequencer->Clear();
        this->sequencer = nullptr;
        this->systemTime = nullptr;
        this->level = nullptr;
        this->treeServer->Discard();
    }

    /// the entity of a child
    Graphics::Entity* ChildEntity(int child) const
    {
        // Relies on the tracks standing in id order with the parents first, and on each child
        // track holding a single object bar; the cast below is unchecked.
        const Ptr<Sequencer::TrackBar>& bar = this->tracks[NumParents + child]->GetTrackBarAt(0);
        return static_cast<Sequencer::GraphicsObjectTrackBar*>(bar.get())->GetGraphicsEntity();
    }

    Ptr<Game::SystemTimeSource> systemTime;
    Ptr<Sequencer::TrackSequencer> sequencer;
    Util::Array<Ptr<Sequencer::Track>> tracks;
};

void
BM_SequenceFrame(benchmark::State& state)
{
    BarWorld world;
    int frame = 0;
    for (auto _ : state)
    {
        const float f = (float)frame;
        // Parents come before their children in this order, so a child is placed after its parent
        // has been updated for the same frame.
        for (const Ptr<Sequencer::Track>& track : world.tracks)
        {
            track->Update(f);
        }
        // Wraps from 999 to 0, so any number of iterations stays within the sequence.
        frame = (frame + 1) % NumFrames;
    }
    benchmark::DoNotOptimize(world.ChildEntity(0)->GetTransform());
}

void
BM_DirectPlacement(benchmark::State& state)
{
    BarWorld world;
    const Placement parent(ParentTransform);
    const Placement child(ChildTransform);
    // Borrowed from the bars and valid as long as world lives. The tracks are not updated in this
    // benchmark, so only the loop below moves the entities.
    std::vector<Graphics::Entity*> entities;
    for (int c = 0; c < NumParents * ChildrenPerParent; c++)
    {
        entities.push_back(world.ChildEntity(c));
    }
    const matrix44& global = world.sequencer->GetGlobalTransform();
    int frame = 0;
    for (auto _ : state)
    {
        const float f = (float)frame;
        for (int p = 0; p < NumParents; p++)
        {
            // Evaluated once for ten children, so a frame costs 10 parent and 100 child
            // evaluations.
            const matrix44 parentWorld = parent.At(f) * global;
            for (int i = 0; i < ChildrenPerParent; i++)
            {
                entities[p * ChildrenPerParent + i]->SetTransform(child.At(f) * parentWorld);
            }
        }
        frame = (frame + 1) % NumFrames;
    }
    benchmark::DoNotOptimize(entities[0]->GetTransform());
}

BENCHMARK(BM_SequenceFrame);
BENCHMARK(BM_DirectPlacement);
} // namespace
BENCHMARK_MAIN();
