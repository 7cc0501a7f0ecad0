//------------------------------------------------------------------------------
//  bench/guiwidgetbench.cc
//
//  GUI widgets on the recording device. Progress: a progress bar given a
//  new value every iteration (scale, texture transform, centre) against
//  setting the element's scale alone. Loading frame: the loading window's
//  own frame (GUI frame, projection, scene frame) against a bare scene
//  frame with the same view.
//------------------------------------------------------------------------------
#include "game/guitimesource.h"
#include "gfx2/ngfxserver2.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "scene/nsceneserver.h"
#include "scene/nshapenode.h"
#include "support/graphicsworld.h"
#include "ui/canvas.h"
#include "ui/progressbar.h"
#include "ui/progressbarwindow.h"
#include "ui/server.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
/// the graphics and GUI servers with the resources "gui/bar" (one progress bar) and "gui/progressbar"
class WidgetWorld : public GraphicsWorld::Servers
{
public:
    // Build order matters: the folder has to exist before the assigns name it and before Save
    // writes into it, and both resources are on disk before a benchmark opens a window on them.
    WidgetWorld()
    {
        this->Servers::Open();
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
        std::string pattern = (std::filesystem::temp_directory_path() / "guiwidgetbench.XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the writable buffer that data()
        // gives on a non-const string. Each world thus gets a folder of its own.
        this->folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(this->folder / "gui");
        // The same folder is registered twice in two notations: the assign registry takes a file
        // URL, the file server a plain path.
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("gfxlib", ("file:///" + this->folder.string()).c_str()));
        nFileServer2::Instance()->SetAssign("gfxlib", this->folder.string().c_str());
        nFileServer2::Instance()->SetAssign("data", this->folder.string().c_str());
        this->guiTime = Game::GuiTimeSource::Create();
        this->ui = UI::Server::Create();
        this->ui->Open();
        // This resource is the bare canvas; the one named "bar" also gets a progress bar element
        // below its canvas.
        this->Save(this->NewRoot("progressbar"));
        nTransformNode* root = this->NewRoot("bar");
        this->SaveBar(root);
    }

    // The pointers are cleared by hand to fix the order. Left to the member destructors, guiTime
    // would go before ui, because members are destroyed in reverse order of declaration. The
    // folder goes last, once the GUI is closed.
    ~WidgetWorld()
    {
        this->ui->Close();
        this->ui = nullptr;
        this->guiTime = nullptr;
        std::filesystem::remove_all(this->folder);
    }

    /// open a window the caller holds on a resource
    static void Open(UI::Window* window, const char* name)
    {
        // The name must be that of a root saved by the constructor: "bar" becomes "gui/bar", which
        // Save wrote as gui/bar.hx2. The caller closes the window while the world still lives.
        window->SetResource(nString("gui/") + name);
        window->Open();
    }

    Ptr<UI::Server> ui;

private:
    /// a root "/bench/<name>" with a full-screen canvas node
    nTransformNode* NewRoot(const char* name)
    {
        nTransformNode* root =
            static_cast<nTransformNode*>(this->kernel->New("ntransformnode", (std::string("/bench/") + name).c_str()));
        // With root as the current directory, the relative name "canvas" creates a child of it.
        // Every push needs its pop, or later relative names would land under the wrong node.
        this->kernel->PushCwd(root);
        nTransformNode* canvas = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "canvas"));
        this->kernel->PopCwd();
        canvas->SetBoolAttr("olGui", true);
        canvas->SetStringAttr("olGuiType", "Canvas");
        // The second vector holds half sizes, so the canvas spans 4 by 3 units around the origin.
        canvas->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(2.0f, 1.5f, 0.0f)));
        return root;
    }

    /// a horizontal bar "bar" anchored left, with a textured visual part
    void SaveBar(nTransformNode* root)
    {
        // The nested pushes build canvas/bar/visual/shape, and the three pops below undo them. The
        // attributes are set through the kept pointers, so they don't depend on the current
        // directory.
        this->kernel->PushCwd(root->Find("canvas"));
        nTransformNode* bar = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "bar"));
        this->kernel->PushCwd(bar);
        this->kernel->PushCwd(this->kernel->New("ntransformnode", "visual"));
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"));
        this->kernel->PopCwd();
        this->kernel->PopCwd();
        this->kernel->PopCwd();
        bar->SetBoolAttr("olGui", true);
        bar->SetStringAttr("olGuiType", "ProgressBar");
        bar->SetStringAttr("olGuiProgressDirection", "Horizontal");
        bar->SetStringAttr("olGuiHAlignment", "Left");
        bar->SetStringAttr("olGuiVAlignment", "VCenter");
        // Again half sizes: the bar is 2 units wide and 0.4 high, half the width of the canvas.
        bar->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 0.2f, 0.0f)));
        shape->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
        this->Save(root);
    }

    // Names the file after the root node, so "bar" ends up in gui/bar.hx2, then gives the node up.
    // The caller must not use root afterwards.
    void Save(nTransformNode* root)
    {
        std::string file = (this->folder / "gui" / (std::string(root->GetName()) + ".hx2")).string();
        root->SaveAs(file.c_str());
        root->Release();
    }

    Ptr<Game::GuiTimeSource> guiTime;
    std::filesystem::path folder;
};

/// a value in 0.01 .. 1 that differs from the one before
float
Value(int i)
{
    // i = 0 gives 0.01, i = 99 gives 1.0 and i = 100 wraps to 0.01. The value is never 0, and two
    // successive calls never pass the same number, so a setter can't profit from an unchanged
    // value.
    return (float)(i % 100 + 1) / 100.0f;
}

void
BM_ProgressBarSetProgress(benchmark::State& state)
{
    // The library may call this function several times with different iteration counts, and each
    // call builds and removes a whole world. That work lies outside the timed loop.
    WidgetWorld world;
    Ptr<UI::Window> window = UI::Window::Create();
    WidgetWorld::Open(window, "bar");
    // The cast is unchecked. It relies on SaveBar having given the node "bar" the GUI type
    // "ProgressBar".
    UI::ProgressBar* bar = static_cast<UI::ProgressBar*>(window->GetCanvas()->FindChildElement("bar"));
    int i = 0;
    for (auto _ : state)
    {
        bar->SetProgress(Value(i++));
    }
    window->Close();
}

void
BM_ElementSetScale(benchmark::State& state)
{
    WidgetWorld world;
    Ptr<UI::Window> window = UI::Window::Create();
    WidgetWorld::Open(window, "bar");
    UI::Element* bar = window->GetCanvas()->FindChildElement("bar");
    int i = 0;
    for (auto _ : state)
    {
        // Uses the same element and the same sequence of values as BM_ProgressBarSetProgress, but
        // changes only the x scale, which leaves the setter as the difference between the two
        // timings.
        bar->SetScale(vector3(Value(i++), 1.0f, 1.0f));
    }
    window->Close();
}

void
BM_LoadingWindowRenderFrame(benchmark::State& state)
{
    WidgetWorld world;
    Ptr<UI::ProgressBarWindow> loading = UI::ProgressBarWindow::Create();
    WidgetWorld::Open(loading, "progressbar");
    // With one step per iteration, a maximum of a million keeps the bar short of full for the
    // first 999,999 frames.
    loading->SetMaxProgressValue(1000000);
    for (auto _ : state)
    {
        loading->AdvanceProgress(1);
        loading->RenderFrame();
    }
    loading->Close();
}

void
BM_BareSceneFrame(benchmark::State& state)
{
    WidgetWorld world;
    // Both servers are opened by the world, so it has to be constructed before these instances are
    // fetched.
    nGfxServer2* gfx = nGfxServer2::Instance();
    nSceneServer* sceneServer = nSceneServer::Instance();
    for (auto _ : state)
    {
        // The other three calls belong to a scene that has begun; when BeginScene returns false
        // the iteration draws nothing.
        if (sceneServer->BeginScene(gfx->GetTransform(nGfxServer2::View)))
        {
            sceneServer->EndScene();
            sceneServer->RenderScene();
            sceneServer->PresentScene();
        }
    }
}
} // namespace

BENCHMARK(BM_ProgressBarSetProgress);
BENCHMARK(BM_ElementSetScale);
BENCHMARK(BM_LoadingWindowRenderFrame);
BENCHMARK(BM_BareSceneFrame);

BENCHMARK_MAIN();
