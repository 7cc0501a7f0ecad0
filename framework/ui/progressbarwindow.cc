//------------------------------------------------------------------------------
//  ui/progressbarwindow.cc
//------------------------------------------------------------------------------
#include "ui/progressbarwindow.h"
#include "foundation/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/entity.h"
#include "graphics/server.h"
#include "kernel/nfile.h"
#include "kernel/nfileserver2.h"
#include "scene/nsceneserver.h"
#include "ui/canvas.h"
#include "ui/server.h"

#include <algorithm>

namespace UI
{
// Draws the loading screen on demand while the caller does the loading. Open resets the counters
// and the kept picture state, the loader then reports steps through AdvanceProgress, and each
// RenderFrame turns the steps done into a time for the canvas, updates the GUI and presents a
// frame. RenderScene decides whether that frame is drawn whole or only as GUI layers over the kept
// picture, and Close gives that picture up.
FrameworkImplementClass(UI::ProgressBarWindow, UI::Window);

ProgressBarWindow::ProgressBarWindow() :
    maxProgress(100),
    curProgress(0),
    sceneDrawn(false)
{
    this->SetGuiLayer("Front");
    this->SetModal(true);
}

ProgressBarWindow::~ProgressBarWindow()
{
}

void
ProgressBarWindow::Open()
{
    this->maxProgress = 100;
    this->curProgress = 0;
    this->progressText.Clear();
    this->sceneDrawn = false;
    this->ReadMessageOfTheDay();
    Window::Open();
    // The elements are looked up in the canvas, so this has to follow Window::Open.
    this->ShowElement("OkButton", false);
    this->ShowElement("Loading", true);
    this->ShowElement("ProgressBar", true);
    this->ShowElement("ProgressBackground", true);
    Graphics::Entity* entity = this->canvas->GetGraphicsEntity();
    if (entity)
    {
        // RenderFrame drives the canvas through the graphics server's time, so the entity must not
        // keep a time source of its own.
        entity->SetTimeSource(nullptr);
    }
}

void
ProgressBarWindow::Close()
{
    Window::Close();
    // the loading screen's picture must not stand beneath the next frame's GUI
    nSceneServer::Instance()->SetPictureKept(false);
}

void
ProgressBarWindow::ReadMessageOfTheDay()
{
    // Cleared first, so that a missing or empty file does not leave the message of an earlier
    // Open.
    this->messageOfTheDay.Clear();
    nFile* file = nFileServer2::Instance()->NewFileObject();
    if (file->Open("data:messageoftheday.txt", "r"))
    {
        char line[1024];
        if (file->GetS(line, sizeof(line)))
        {
            this->messageOfTheDay = line;
        }
        file->Close();
    }
    file->Release();
}

void
ProgressBarWindow::ShowElement(const char* name, bool visible)
{
    Element* element = this->canvas->FindChildElement(name);
    if (element)
    {
        element->SetVisible(visible);
    }
}

void
ProgressBarWindow::HandleEvent(Event* e)
{
    n_assert(0 != e);
    Window::HandleEvent(e);
}

void
ProgressBarWindow::RenderFrame()
{
    Foundation::CallLog::Record("UI::ProgressBarWindow::RenderFrame", this->progressText);
    Graphics::Entity* entity = this->canvas.isvalid() ? this->canvas->GetGraphicsEntity() : nullptr;
    if (entity)
    {
        // With 30 of 120 steps done the canvas stands 0.25 after its activation. The casts keep
        // the division from dropping the fraction.
        Graphics::Server::Instance()->SetTime(entity->GetActivationTime() +
                                              (double)this->curProgress / (double)this->maxProgress);
    }
    Server::Instance()->OnFrame();
    nGfxServer2* gfx = nGfxServer2::Instance();
    // A changed projection has to be brought up to date before the camera matrix below is built
    // from it.
    if (gfx->GetCamera().IsProjDirty())
    {
        gfx->GetCamera().UpdateProjection();
    }
    nSceneServer* sceneServer = nSceneServer::Instance();
    const matrix44 camera = gfx->GetTransform(nGfxServer2::View) * gfx->GetTransform(nGfxServer2::Projection);
    if (sceneServer->BeginScene(gfx->GetTransform(nGfxServer2::View)))
    {
        Server::Instance()->UpdateTooltip();
        sceneServer->EndScene();
        this->RenderScene(camera);
        sceneServer->PresentScene();
    }
}

void
ProgressBarWindow::RenderScene(const matrix44& viewProjection)
{
    nSceneServer* sceneServer = nSceneServer::Instance();
    // The kept picture serves only if this open has drawn one, the camera matrix is unchanged and
    // the scene server still holds it.
    if (this->sceneDrawn && (viewProjection == this->keptViewProjection) && sceneServer->HasKeptPicture())
    {
        sceneServer->RenderOverlays();
        return;
    }
    // Set before rendering so that this very frame's picture is kept for the next ones.
    sceneServer->SetPictureKept(true);
    sceneServer->RenderScene();
    this->sceneDrawn = true;
    this->keptViewProjection = viewProjection;
}

// The value is a divisor in RenderFrame, hence above 0. Open puts it back to 100, so set it after
// opening.
void
ProgressBarWindow::SetMaxProgressValue(int v)
{
    n_assert(v > 0);
    this->maxProgress = v;
}

// From 95 of 100, an advance by 10 stops at 100, which keeps the fraction from passing 1.
void
ProgressBarWindow::AdvanceProgress(int n)
{
    this->curProgress = std::min(this->curProgress + n, this->maxProgress);
}

void
ProgressBarWindow::SetProgressText(const nString& text)
{
    this->progressText = text;
}
} // namespace UI
