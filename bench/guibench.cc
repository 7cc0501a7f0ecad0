//------------------------------------------------------------------------------
//  bench/guibench.cc
//
//  The GUI on the recording device. Input: a mouse move through the GUI
//  server over a window of 300 frames (50 chains, 6 deep), against hit
//  tests on a flat vector of the same 300 precomputed screen rectangles,
//  and against the same window with static screen rectangles. Frame: the
//  GUI frame of a static menu (one window on each layer, only "Back"
//  redraws) against the same frame with every layer forced to redraw.
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "graphics/server.h"
#include "input2/inputevent.h"
#include "support/guiworld.h"
#include "ui/canvas.h"
#include "ui/server.h"
#include "ui/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
const int NumChains = 50;
const int ChainDepth = 6;

/// the graphics and GUI servers with a resource "gui/bench" of 300 frames and three small menus
class GuiWorld : public GraphicsWorld::GuiServers
{
public:
    GuiWorld() :
        GuiServers("guibench")
    {
        this->SaveChains();
        for (const char* menu : { "back", "default", "front" })
        {
            nTransformNode* root = this->NewRoot(menu);
            this->Node(root->Find("canvas"), "button", vector3(0.0f, 0.0f, 0.0f), 0.5f);
            this->Save(root);
        }
    }

    /// the screen rectangles of an element's subtree, depth first
    static void CollectRects(UI::Element* elm, std::vector<rectangle>& rects)
    {
        for (IndexT i = 0; i < elm->GetNumChildElements(); i++)
        {
            rects.push_back(elm->GetChildElementAt(i)->GetScreenRect());
            CollectRects(elm->GetChildElementAt(i), rects);
        }
    }

    /// make the screen rectangles of an element's subtree static
    static void MakeStatic(UI::Element* elm)
    {
        elm->SetScreenRectStatic(true);
        for (IndexT i = 0; i < elm->GetNumChildElements(); i++)
        {
            MakeStatic(elm->GetChildElementAt(i));
        }
    }

private:
    /// a root "/bench/<name>" with a full-screen canvas node
    nTransformNode* NewRoot(const char* name)
    {
        nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", (std::string("/bench/") + name).c_str()));
        nTransformNode* canvas = this->Node(root, "canvas", vector3(0.0f, 0.0f, 0.0f), 0.0f);
        canvas->SetStringAttr("olGuiType", "Canvas");
        canvas->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(2.0f, 1.5f, 0.0f)));
        return root;
    }

    /// a frame node at a position with a square half size
    nTransformNode* Node(nRoot* parent, const char* name, const vector3& pos, float half)
    {
        this->kernel->PushCwd(parent);
        nTransformNode* node = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", name));
        this->kernel->PopCwd();
        node->SetBoolAttr("olGui", true);
        node->SetStringAttr("olGuiType", "Frame");
        node->SetPosition(pos);
        node->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(half, half, 0.0f)));
        return node;
    }

    /// "gui/bench": 50 chains of 6 nested frames on a 10 × 5 grid
    void SaveChains()
    {
        nTransformNode* root = this->NewRoot("bench");
        nRoot* canvas = root->Find("canvas");
        for (int c = 0; c < NumChains; c++)
        {
            nString name;
            name.Format("chain%d", c);
            nRoot* parent = canvas;
            vector3 pos(-1.8f + 0.4f * (c % 10), 1.2f - 0.6f * (c / 10), 0.0f);
            for (int d = 0; d < ChainDepth; d++)
            {
                parent = this->Node(parent, name.Get(), pos, 0.18f - 0.025f * d);
                pos = vector3(0.0f, 0.0f, 0.0f);
            }
        }
        this->Save(root);
    }
};

/// a mouse move that walks across the screen
Input2::InputEvent
Move(int i)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::MouseMove);
    event.SetRelMousePos(vector2((float)(i % 97) / 97.0f, (float)(i % 89) / 89.0f));
    return event;
}

void
MouseMove(benchmark::State& state, bool makeStatic)
{
    GuiWorld world;
    Ptr<UI::Window> window = world.OpenWindow("bench", "Default");
    if (makeStatic)
    {
        GuiWorld::MakeStatic(window->GetCanvas());
    }
    int i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(world.ui->HandleInput(Move(i++)));
    }
    window->Close();
}

void
BM_GuiMouseMove(benchmark::State& state)
{
    MouseMove(state, false);
}

void
BM_GuiMouseMoveStaticRects(benchmark::State& state)
{
    MouseMove(state, true);
}

void
BM_FlatRectHitTest(benchmark::State& state)
{
    GuiWorld world;
    Ptr<UI::Window> window = world.OpenWindow("bench", "Default");
    std::vector<rectangle> rects;
    GuiWorld::CollectRects(window->GetCanvas(), rects);
    window->Close();
    int i = 0;
    for (auto _ : state)
    {
        const vector2 p = Move(i++).GetRelMousePos();
        int hits = 0;
        for (const rectangle& r : rects)
        {
            hits += (p.x >= r.v0.x) && (p.x <= r.v1.x) && (p.y >= r.v0.y) && (p.y <= r.v1.y);
        }
        benchmark::DoNotOptimize(hits);
    }
}

void
GuiFrame(benchmark::State& state, bool forceRedraw)
{
    GuiWorld world;
    Ptr<UI::Window> windows[3] = { world.OpenWindow("back", "Back"), world.OpenWindow("default", "Default"),
                                   world.OpenWindow("front", "Front") };
    world.ui->OnFrame();
    for (auto _ : state)
    {
        if (forceRedraw)
        {
            for (const Ptr<UI::Window>& window : windows)
            {
                window->GetCanvas()->MarkDirty();
            }
        }
        world.ui->OnFrame();
    }
    for (const Ptr<UI::Window>& window : windows)
    {
        window->Close();
    }
}

void
BM_GuiFrameStaticMenu(benchmark::State& state)
{
    GuiFrame(state, false);
}

void
BM_GuiFrameForcedRedraw(benchmark::State& state)
{
    GuiFrame(state, true);
}
} // namespace

BENCHMARK(BM_GuiMouseMove);
BENCHMARK(BM_GuiMouseMoveStaticRects);
BENCHMARK(BM_FlatRectHitTest);
BENCHMARK(BM_GuiFrameStaticMenu);
BENCHMARK(BM_GuiFrameForcedRedraw);

BENCHMARK_MAIN();
