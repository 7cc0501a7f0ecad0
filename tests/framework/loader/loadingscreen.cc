//------------------------------------------------------------------------------
//  tests/framework/loader/loadingscreen.cc
//------------------------------------------------------------------------------
#include "loadingscreen.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "scene/ntransformnode.h"

#include <gtest/gtest.h>

// Prepares what a progress window needs, in order of dependence: graphics servers if none exist, a
// script server if none is registered, the "gfxlib" assign in both the IO layer and the file
// server, the saved GUI resource, and at last the GUI time source and the GUI server. The
// destructor takes it down in the opposite direction. The kernel must outlive the object.
LoadingScreen::LoadingScreen(nKernelServer* kernel, const std::filesystem::path& programFolder)
{
    if (!Graphics::Server::HasInstance())
    {
        this->engine = std::make_unique<EngineGfxServers>(kernel);
        this->graphics = Graphics::Server::Create();
        this->graphics->SetRenderPath(this->engine->RenderPath().c_str());
        EXPECT_TRUE(this->graphics->Open());
    }
    if (!kernel->Lookup("/sys/servers/script"))
    {
        kernel->New("nbinscriptserver", "/sys/servers/script");
    }
    const std::filesystem::path gfxlib = programFolder / "export/gfxlib";
    std::filesystem::create_directories(gfxlib / "gui");
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("gfxlib", ("file:///" + gfxlib.string()).c_str()));
    nFileServer2::Instance()->SetAssign("gfxlib", (gfxlib.string() + "/").c_str());

    nTransformNode* root = static_cast<nTransformNode*>(kernel->New("ntransformnode", "/saved/progressbar"));
    // With root as the current folder, the relative name "canvas" creates the node as a child of
    // root, so SaveAs on root writes it too.
    kernel->PushCwd(root);
    nTransformNode* canvas = static_cast<nTransformNode*>(kernel->New("ntransformnode", "canvas"));
    kernel->PopCwd();
    canvas->SetBoolAttr("olGui", true);
    canvas->SetStringAttr("olGuiType", "Canvas");
    canvas->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(2.0f, 1.5f, 0.0f)));
    EXPECT_TRUE(root->SaveAs((gfxlib / "gui/progressbar.hx2").string().c_str()));
    root->Release();

    this->guiTime = Game::GuiTimeSource::Create();
    this->ui = UI::Server::Create();
    this->ui->Open();
}

LoadingScreen::~LoadingScreen()
{
    this->ui->Close();
    this->ui = nullptr;
    this->guiTime = nullptr;
    // Set only when the constructor opened the graphics server itself; one that existed before is
    // left running. The engine servers beneath go last.
    if (this->graphics.isvalid())
    {
        this->graphics->Close();
        this->graphics = nullptr;
    }
    this->engine.reset();
}
