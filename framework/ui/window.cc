//------------------------------------------------------------------------------
//  ui/window.cc
//------------------------------------------------------------------------------
#include "ui/window.h"
#include "graphics/entity.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "ui/canvas.h"
#include "ui/event.h"
#include "ui/eventhandler.h"
#include "ui/server.h"

namespace UI
{
FrameworkImplementClass(UI::Window, Foundation::RefCounted);

Window::Window() :
    layerName("Default"),
    fadeTime(0.33),
    fadeStartTime(0.0),
    horizontalAlignment(0),
    verticalAlignment(0),
    isOpen(false),
    hidden(false),
    modal(false),
    closeAfterFadeOut(true),
    fadeEnabled(false),
    fadeIn(false),
    fadeOut(false),
    fadeFactor(1.0f),
    redraw(true),
    closeRequested(false)
{
}

Window::~Window()
{
    n_assert(!this->IsOpen());
}

void
Window::LoadResource()
{
    if (!this->resource.isvalid())
    {
        this->resource = Graphics::ResourceManager::Instance()->LoadResource(this->resName);
    }
}

void
Window::Open()
{
    n_assert(!this->IsOpen());
    n_assert(this->resName.IsValid());
    this->closeRequested = false;
    Server* server = Server::Instance();
    server->AttachWindow(this);
    if (this->modal)
    {
        server->SetModalWindow(this);
    }
    this->LoadResource();
    this->canvas = Canvas::Create();
    this->canvas->SetResourceName(this->resName);
    this->canvas->SetWindow(this);
    this->canvas->SetAlignment(this->horizontalAlignment, this->verticalAlignment);
    this->canvas->OnCreate(nullptr);
    if (this->fadeEnabled)
    {
        this->canvas->SetVisible(false);
        this->fadeStartTime = server->GetTime();
        this->fadeFactor = 0.0f;
        this->fadeIn = true;
    }
    this->isOpen = true;
}

void
Window::Close()
{
    Ptr<Window> keep = this;
    if (this->fadeEnabled && (this->fadeIn || this->fadeOut))
    {
        this->fadeIn = false;
        this->fadeOut = false;
        this->fadeFactor = 0.0f;
        this->closeAfterFadeOut = true;
    }
    if (this->isOpen)
    {
        this->isOpen = false;
        this->hidden = false;
        this->closeRequested = false;
        this->canvas->OnDestroy();
        this->canvas = nullptr;
        this->renderEntities.Clear();
        Server* server = Server::Instance();
        if (this->modal && (server->GetModalWindow() == this))
        {
            server->SetModalWindow(nullptr);
        }
        server->RemoveWindow(this);
    }
    if (this->resource.isvalid())
    {
        Graphics::ResourceManager::Instance()->UnloadResource(this->resource);
        this->resource = nullptr;
    }
}

void
Window::Hide()
{
    if (!this->isOpen || this->hidden)
    {
        return;
    }
    this->canvas->SetVisible(false);
    this->hidden = true;
    this->closeAfterFadeOut = true;
    if (this->fadeEnabled)
    {
        this->fadeIn = false;
    }
    Server* server = Server::Instance();
    if (this->modal && (server->GetModalWindow() == this))
    {
        server->SetModalWindow(nullptr);
    }
    server->SendToBack(this);
}

void
Window::Show()
{
    Server* server = Server::Instance();
    double now = server->GetTime();
    if (!this->isOpen)
    {
        this->Open();
    }
    else if (!this->hidden && this->fadeEnabled && this->fadeOut)
    {
        // the fade-in goes on from the factor the fade-out reached
        this->fadeOut = false;
        this->closeAfterFadeOut = true;
        this->fadeStartTime = now - this->fadeFactor * this->fadeTime;
        this->fadeIn = true;
    }
    this->closeRequested = false;
    if (this->hidden)
    {
        if (this->fadeEnabled)
        {
            this->closeAfterFadeOut = true;
            this->fadeStartTime = now;
            this->fadeOut = false;
            this->fadeIn = true;
        }
        else
        {
            this->canvas->SetVisible(true);
        }
        this->hidden = false;
    }
    if (this->modal)
    {
        server->SetModalWindow(this);
    }
    server->BringToFront(this);
}

void
Window::HandleEvent(Event* e)
{
    n_assert(e);
    if (this->eventHandler.isvalid())
    {
        this->eventHandler->HandleEvent(e);
    }
}

void
Window::OnFrame()
{
    if (this->closeRequested)
    {
        this->Close();
        return;
    }
    if (!this->isOpen)
    {
        return;
    }
    if (this->fadeEnabled && (this->fadeIn || this->fadeOut))
    {
        this->UpdateFade();
        this->redraw = true;
    }
    if (this->isOpen)
    {
        this->canvas->OnFrame();
    }
}

void
Window::UpdateFade()
{
    n_assert(this->fadeIn || this->fadeOut);
    this->canvas->SetVisible(true);
    double now = Server::Instance()->GetTime();
    if ((this->fadeStartTime + this->fadeTime) < now)
    {
        this->fadeFactor = 1.0f;
        if (this->fadeOut)
        {
            this->fadeOut = false;
            this->fadeFactor = 0.0f;
            if (this->closeAfterFadeOut)
            {
                this->Close();
            }
            else
            {
                this->Hide();
            }
        }
        else
        {
            this->fadeIn = false;
        }
        return;
    }
    float t = (float)((now - this->fadeStartTime) / this->fadeTime);
    this->fadeFactor = this->fadeIn ? t : (1.0f - t);
}

void
Window::OnRender()
{
    this->renderEntities.Clear();
    if (this->isOpen)
    {
        this->canvas->OnRender();
    }
}

bool
Window::Inside(const vector2& mousePos)
{
    if (!this->isOpen || this->hidden)
    {
        return false;
    }
    return this->canvas->Inside(mousePos);
}

bool
Window::HandleInput(const Input2::InputEvent& event)
{
    if (this->closeRequested || this->fadeIn || this->fadeOut)
    {
        return false;
    }
    return this->canvas->HandleInput(event);
}

//------------------------------------------------------------------------------
//  Settings
//------------------------------------------------------------------------------
void
Window::SetResource(const nString& name)
{
    this->resName = name;
}

void
Window::SetGuiLayer(const nString& id)
{
    if (id == this->layerName)
    {
        return;
    }
    if (this->isOpen)
    {
        Ptr<Window> keep = this;
        Server::Instance()->RemoveWindow(this);
        this->layerName = id;
        Server::Instance()->AttachWindow(this);
    }
    else
    {
        this->layerName = id;
    }
}

void
Window::SetEventHandler(EventHandler* h)
{
    n_assert(h);
    this->eventHandler = h;
}

EventHandler*
Window::GetEventHandler() const
{
    return this->eventHandler.GetRaw();
}

void
Window::SetFadeEnabled(bool b)
{
    this->fadeEnabled = b;
}

void
Window::SetFadeTime(double t)
{
    n_assert(0.0 < t);
    this->fadeTime = t;
}

void
Window::SetModal(bool b)
{
    if (b == this->modal)
    {
        return;
    }
    this->modal = b;
    if (this->isOpen)
    {
        Server* server = Server::Instance();
        if (b)
        {
            server->SetModalWindow(this);
        }
        else if (server->GetModalWindow() == this)
        {
            server->SetModalWindow(nullptr);
        }
    }
}

void
Window::SetAlignment(int horizontal, int vertical)
{
    this->horizontalAlignment = horizontal;
    this->verticalAlignment = vertical;
}

void
Window::StartFade(bool hideOnly)
{
    if (!this->fadeEnabled || !this->isOpen || this->hidden)
    {
        return;
    }
    double now = Server::Instance()->GetTime();
    if (this->fadeIn)
    {
        this->fadeIn = false;
        this->fadeStartTime = now - (1.0 - this->fadeFactor) * this->fadeTime;
    }
    else
    {
        this->fadeStartTime = now;
        this->fadeFactor = 1.0f;
    }
    this->fadeOut = true;
    this->closeAfterFadeOut = !hideOnly;
}

void
Window::RequestClose()
{
    this->closeRequested = true;
}

Canvas*
Window::GetCanvas() const
{
    return this->canvas.GetRaw();
}

void
Window::AddRenderEntity(Graphics::Entity* entity)
{
    this->renderEntities.Append(entity);
}
} // namespace UI
