#pragma once
//------------------------------------------------------------------------------
//  GuiWorld
//
//  The graphics servers with an open GUI server and the GUI time source,
//  whose "gfxlib:" is a temporary folder, for benchmarks that build GUI
//  resources in code and save them as "gfxlib:gui/<name>.hx2".
//------------------------------------------------------------------------------
#include "game/guitimesource.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "scene/ntransformnode.h"
#include "support/graphicsworld.h"
#include "ui/server.h"
#include "ui/window.h"

#include <filesystem>
#include <stdlib.h>
#include <string>

namespace GraphicsWorld
{
class GuiServers : public Servers
{
public:
    /// everything open, "gfxlib:" in a new temporary folder of a name prefix
    explicit GuiServers(const char* folderPrefix)
    {
        this->Servers::Open();
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(folderPrefix) + ".XXXXXX")).string();
        this->folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(this->folder / "gui");
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("gfxlib", ("file:///" + this->folder.string()).c_str()));
        nFileServer2::Instance()->SetAssign("gfxlib", this->folder.string().c_str());
        this->guiTime = Game::GuiTimeSource::Create();
        this->ui = UI::Server::Create();
        this->ui->Open();
    }

    /// close the GUI server and remove the folder
    ~GuiServers()
    {
        this->ui->Close();
        this->ui = nullptr;
        this->guiTime = nullptr;
        std::filesystem::remove_all(this->folder);
    }

    /// an opened window of a resource "gui/<name>" on a layer
    Ptr<UI::Window> OpenWindow(const char* name, const char* layer = "Default")
    {
        Ptr<UI::Window> window = UI::Window::Create();
        window->SetResource(nString("gui/") + name);
        window->SetGuiLayer(layer);
        window->Open();
        return window;
    }

    /// save a resource root as "gfxlib:gui/<its name>.hx2" and release it
    void Save(nTransformNode* root)
    {
        std::string file = (this->folder / "gui" / (std::string(root->GetName()) + ".hx2")).string();
        root->SaveAs(file.c_str());
        root->Release();
    }

    Ptr<UI::Server> ui;

private:
    Ptr<Game::GuiTimeSource> guiTime;
    std::filesystem::path folder;
};
} // namespace GraphicsWorld
