//------------------------------------------------------------------------------
//  bench/input2bench.cc
//
//  The framework input layer on the recording device: a frame of 100
//  window mouse moves through the window event handler, the input server
//  and its handler chain (the GUI handler over a window of 50 frames, the
//  default keyboard and mouse), against handing the same framework events
//  straight to the default mouse.
//------------------------------------------------------------------------------
#include "game/guitimesource.h"
#include "gfx2/nwindowevent.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "input2/windoweventhandler.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "scene/ntransformnode.h"
#include "support/graphicsworld.h"
#include "ui/server.h"
#include "ui/window.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace
{
const int MovesPerFrame = 100;
const int NumFrames = 50;

/// the graphics, input and GUI servers with an open window "gui/input" of 50 frames
class InputWorld : public GraphicsWorld::Servers
{
public:
    InputWorld()
    {
        this->Servers::Open();
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
        std::string pattern = (std::filesystem::temp_directory_path() / "input2bench.XXXXXX").string();
        this->folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(this->folder / "gui");
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("gfxlib", ("file:///" + this->folder.string()).c_str()));
        nFileServer2::Instance()->SetAssign("gfxlib", this->folder.string().c_str());
        this->guiTime = Game::GuiTimeSource::Create();
        this->input = Input2::InputServer::Create();
        this->input->Open();
        this->ui = UI::Server::Create();
        this->ui->Open();
        this->SaveWindow();
        this->window = UI::Window::Create();
        this->window->SetResource("gui/input");
        this->window->Open();
    }

    ~InputWorld()
    {
        this->window->Close();
        this->window = nullptr;
        this->ui->Close();
        this->ui = nullptr;
        this->input->Close();
        this->input = nullptr;
        this->guiTime = nullptr;
        std::filesystem::remove_all(this->folder);
    }

    Ptr<Input2::InputServer> input;

private:
    /// a transform node that is a GUI element of a kind, at a position with a half size
    nTransformNode* Node(nRoot* parent, const char* name, const char* kind, const vector3& pos, const vector2& half)
    {
        this->kernel->PushCwd(parent);
        nTransformNode* node = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", name));
        this->kernel->PopCwd();
        node->SetBoolAttr("olGui", true);
        node->SetStringAttr("olGuiType", kind);
        node->SetPosition(pos);
        node->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(half.x, half.y, 0.0f)));
        return node;
    }

    /// "gui/input": a canvas over the upper half of the screen with 50 frames on a 10 × 5 grid
    void SaveWindow()
    {
        nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/bench/input"));
        nTransformNode* canvas = this->Node(root, "canvas", "Canvas", vector3(0.0f, 0.75f, 0.0f), vector2(2.0f, 0.75f));
        for (int i = 0; i < NumFrames; i++)
        {
            nString name;
            name.Format("frame%d", i);
            this->Node(canvas, name.Get(), "Frame", vector3(-1.8f + 0.4f * (i % 10), 0.6f - 0.3f * (i / 10), 0.0f),
                       vector2(0.15f, 0.1f));
        }
        const std::string file = (this->folder / "gui" / "input.hx2").string();
        root->SaveAs(file.c_str());
        root->Release();
    }

    Ptr<Game::GuiTimeSource> guiTime;
    Ptr<UI::Server> ui;
    Ptr<UI::Window> window;
    std::filesystem::path folder;
};

/// a window mouse move that walks across the screen, over the window and below it
nWindowEvent
WindowMove(int i)
{
    nWindowEvent event;
    event.type = nWindowEvent::MouseMove;
    event.relX = (float)(i % 97) / 97.0f;
    event.relY = (float)(i % 89) / 89.0f;
    event.absX = event.relX * 64.0f;
    event.absY = event.relY * 48.0f;
    return event;
}

/// the framework event the window event handler makes of a window move
Input2::InputEvent
FrameworkMove(int i)
{
    const nWindowEvent w = WindowMove(i);
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::MouseMove);
    event.SetAbsMousePos(vector2(w.absX, w.absY));
    event.SetRelMousePos(vector2(w.relX, w.relY));
    return event;
}

void
BM_WindowMovesThroughTheChain(benchmark::State& state)
{
    InputWorld world;
    Input2::WindowEventHandler* windowHandler = new Input2::WindowEventHandler();
    windowHandler->OnRegister();
    std::vector<nWindowEvent> moves;
    for (int i = 0; i < MovesPerFrame; i++)
    {
        moves.push_back(WindowMove(i));
    }
    for (auto _ : state)
    {
        world.input->BeginFrame();
        for (const nWindowEvent& move : moves)
        {
            windowHandler->OnEvent(move);
        }
        world.input->EndFrame();
    }
    windowHandler->OnUnregister();
    windowHandler->Release();
}

void
BM_MovesStraightToTheMouse(benchmark::State& state)
{
    InputWorld world;
    Input2::Mouse* mouse = world.input->GetDefaultMouse();
    std::vector<Input2::InputEvent> moves;
    for (int i = 0; i < MovesPerFrame; i++)
    {
        moves.push_back(FrameworkMove(i));
    }
    for (auto _ : state)
    {
        for (const Input2::InputEvent& move : moves)
        {
            benchmark::DoNotOptimize(mouse->OnEvent(move));
        }
    }
}
} // namespace

BENCHMARK(BM_WindowMovesThroughTheChain);
BENCHMARK(BM_MovesStraightToTheMouse);
BENCHMARK_MAIN();
