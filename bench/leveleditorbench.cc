//------------------------------------------------------------------------------
//  bench/leveleditorbench.cc
//
//  The level editor's per-frame work: sampling the path of a 1,000-frame
//  track bar against evaluating its animated translation, rotation and the
//  parent's translation at the same half and whole frames directly; and a
//  rotation feature's drawing plus its ring hit tests against the bare loop
//  that builds the five circles' vertices.
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "input2/inputserver.h"
#include "leveleditor/animationpath/animationpath.h"
#include "leveleditor/placement/rotationfeature.h"
#include "sequencer/trackbar.h"
#include "sequencer/tracksequencer.h"
#include "support/graphicsworld.h"
#include "xml/nstream.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const int NumFrames = 1000;

/// an animated component through a key every 50 frames
std::string
Keyed(const char* name)
{
    std::string splines;
    for (int f = 0; f < NumFrames; f += 50)
    {
        // Each segment starts where the one before ended, and the last ends at frame 1000. The
        // first runs from (0,0) over the control points (17,3) and (33,-3) to (50,0), so the curve
        // is 0 at every key and swings both ways between them.
        const std::string a = std::to_string(f), b = std::to_string(f + 50);
        splines += "<BezierSpline startPoint=\"" + a + ",0\" startCP=\"" + std::to_string(f + 17) + ",3\" endCP=\"" +
                   std::to_string(f + 33) + ",-3\" endPoint=\"" + b + ",0\"/>";
    }
    return std::string("<Attribute name=\"") + name +
           "\" value=\"0\" isAnimated=\"True\"><Graph preInfinity=\"Constant\" postInfinity=\"Constant\">" + splines +
           "</Graph></Attribute>";
}

/// one graphics object bar over the frames, moving and turning on every axis
std::string
Document()
{
    // The six curves sit inside the "graphicstrans" attribute. The name "bench/obj" goes with the
    // node that EditorWorld creates at /res/gfx/bench/obj, so the two must be changed together.
    return "<TrackEditor><TrackList><Track id=\"0\"><TrackBar type=\"GraphicsObjectTrackBar\" startFrame=\"0\" "
           "endFrame=\"" + std::to_string(NumFrames) + "\"><Attribute name=\"graphicsname\" value=\"bench/obj\"/>"
           "<Attribute name=\"graphicstrans\" value=\"\">" + Keyed("tx") + Keyed("ty") + Keyed("tz") + Keyed("rx") +
           Keyed("ry") + Keyed("rz") + "</Attribute></TrackBar></Track></TrackList></TrackEditor>";
}

/// the graphics world with a camera at (0, 0, 10), a mouse and the sequence read
class EditorWorld : public GraphicsWorld::Servers
{
public:
    EditorWorld()
    {
        this->Open();
        this->treeServer->Setup();
        this->level = GraphicsWorld::NewLevel(this->server, 3, 1000.0f);
        this->camera = Graphics::CameraEntity::Create();
        this->level->SetCamera(this->camera);
        matrix44 eye;
        eye.SetPosition(vector3(0.0f, 0.0f, 10.0f));
        this->camera->SetTransform(eye);
        // Inverts the matrix in place, so the camera has to receive its transform first. The
        // camera keeps the position (0, 0, 10), while the graphics server gets the inverse as its
        // view.
        eye.InvertSimple();
        nGfxServer2::Instance()->SetTransform(nGfxServer2::View, eye);
        this->input = Input2::InputServer::Create();
        this->input->Open();
        // Created before the document is parsed, so the object it names is there.
        this->kernel->New("ntransformnode", "/res/gfx/bench/obj");
        this->sequencer = Sequencer::TrackSequencer::Create();
        nStream stream;
        stream.OpenFromString(Document().c_str());
        this->sequencer->Parse(stream);
        stream.Close(true);
        // The document describes a single track bar, so index 0 is the one under test.
        this->bar = this->sequencer->GetAllTrackBars()[0];
    }

    // Takes things down in reverse: the bar reference goes before the sequencer is cleared, and
    // the level lets go of the camera before the last reference here does. Discard pairs with the
    // Setup in the constructor.
    ~EditorWorld()
    {
        this->bar = nullptr;
        this->sequencer->Clear();
        this->sequencer = nullptr;
        this->input->Close();
        this->input = nullptr;
        this->level->SetCamera(nullptr);
        this->camera = nullptr;
        this->treeServer->Discard();
    }

    Ptr<Graphics::CameraEntity> camera;
    Ptr<Input2::InputServer> input;
    Ptr<Sequencer::TrackSequencer> sequencer;
    Ptr<Sequencer::TrackBar> bar;
};

void
BM_AnimationPathSetup(benchmark::State& state)
{
    EditorWorld world;
    Ptr<LevelEditor::AnimationPath> path = LevelEditor::AnimationPath::Create();
    for (auto _ : state)
    {
        // The same path object is set up again in each iteration, so creating it isn't part of the
        // timing.
        path->Setup(world.bar, nullptr);
    }
    benchmark::DoNotOptimize(path->vertices.Size());
}

void
BM_DirectGetValue(benchmark::State& state)
{
    EditorWorld world;
    // These refer to parameters reached through the bar, so the world has to outlive them.
    const Sequencer::AnimatedParameter<3>& pos = *world.bar->GetTranslationParameter();
    const Sequencer::AnimatedParameter<3>& rot = *world.bar->GetRotationParameter();
    const Sequencer::AnimatedParameter<3> parent;
    vector3 sum;
    for (auto _ : state)
    {
        // Counts in half frames with both ends included: 2001 steps for times 0 to 1000. An
        // integer counter makes the test for whole frames exact.
        for (int half = 0; half <= 2 * NumFrames; half++)
        {
            const float t = half * 0.5f;
            // Even counts are whole frames, 1001 of them, and take three more evaluations on top
            // of the two made at every step. One iteration thus calls GetValue 7005 times.
            if (0 == (half & 1))
            {
                sum += pos.GetValue(t) + rot.GetValue(t) + parent.GetValue(t);
            }
            sum += parent.GetValue(t) + pos.GetValue(t);
        }
    }
    benchmark::DoNotOptimize(sum);
}

void
BM_RotationFeatureRender(benchmark::State& state)
{
    EditorWorld world;
    Ptr<LevelEditor::RotationFeature> feature = LevelEditor::RotationFeature::Create();
    feature->SetInitalMatrix(matrix44());
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->BeginFrame();
    gfx->BeginScene();
    // Rendering takes place inside an open frame, scene and shape block. They are opened once
    // outside the loop to stay out of the timing, and closed in the opposite order.
    gfx->BeginShapes();
    // The ray depends on the view transform set by the EditorWorld constructor, so the world must
    // come first.
    const line3 ray = gfx->ComputeWorldMouseRay(vector2(0.6f, 0.5f), 5000.0f);
    const vector3 pick(0.0f, 0.0f, 1.0f);
    int hits = 0;
    for (auto _ : state)
    {
        feature->Render();
        for (int ring = 1; ring <= 4; ring++)
        {
            // The hits are summed and handed on after the loop, so the results of the tests stay
            // in use.
            hits += feature->HitTest(ring, ray, pick) ? 1 : 0;
        }
    }
    gfx->EndShapes();
    gfx->EndScene();
    gfx->EndFrame();
    benchmark::DoNotOptimize(hits);
}

void
BM_RingVertexLoop(benchmark::State& state)
{
    const vector3 center(0.0f, 0.0f, 0.0f);
    const vector3 axes[5] = { vector3(0, 0, 1), vector3(1, 0, 0), vector3(0, 1, 0), vector3(0, 0, 1), vector3(0, 0, 1) };
    // Angle per segment, matched by index to axes. The first and last circles make a full turn in
    // 40 steps of 9 degrees; the middle three cover half a turn in steps of 4.5 degrees, with the
    // sign giving the direction.
    const float steps[5] = { 6.2831855f / 40, -3.1415927f / 40, 3.1415927f / 40, -3.1415927f / 40, 6.2831855f / 40 };
    // 40 separate line segments with two end points each.
    vector3 vertices[80];
    for (auto _ : state)
    {
        for (int c = 0; c < 5; c++)
        {
            // The cross product gives a start point at right angles to the axis, which works
            // because the skewed vector is parallel to none of the axes. The radius varies with
            // the axis: about 1.14 around z, but 0.47 around y.
            const vector3 start = vector3::Cross(axes[c], vector3(0.3f, 0.7f, 0.1f)) * 1.5f;
            for (int k = 0; k < 40; k++)
            {
                vector3 a = start;
                a.Rotate(axes[c], k * steps[c]);
                // Both ends are turned from the start point, not from the previous vertex, so
                // rounding errors don't add up along the circle. The end of one segment is
                // computed again as the start of the next.
                vector3 b = start;
                b.Rotate(axes[c], (k + 1) * steps[c]);
                vertices[k * 2] = center + a;
                vertices[k * 2 + 1] = center + b;
            }
            // Placed inside the circle loop because the next circle overwrites the same array;
            // after the loop only the fifth would count as used.
            benchmark::DoNotOptimize(vertices);
        }
    }
}

BENCHMARK(BM_AnimationPathSetup);
BENCHMARK(BM_DirectGetValue);
BENCHMARK(BM_RotationFeatureRender);
BENCHMARK(BM_RingVertexLoop);
} // namespace
BENCHMARK_MAIN();
