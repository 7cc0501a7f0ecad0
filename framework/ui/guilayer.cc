//------------------------------------------------------------------------------
//  ui/guilayer.cc
//------------------------------------------------------------------------------
#include "ui/guilayer.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "graphics/guioffscreenrenderer.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "ui/window.h"

namespace UI
{
FrameworkImplementClass(UI::GuiLayer, Foundation::RefCounted);

GuiLayer::GuiLayer() :
    index(-1),
    dirty(true)
{
}

GuiLayer::~GuiLayer()
{
    n_assert(this->windows.Size() == 0);
    if (this->renderer.isvalid() && this->renderer->IsOpen())
    {
        this->renderer->Close();
    }
}

void
GuiLayer::SetId(const nString& i)
{
    n_assert(i.IsValid());
    n_assert(!this->id.IsValid());
    this->id = i;
}

void
GuiLayer::Setup(const nString& renderTargetName)
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    this->renderer = Graphics::GuiOffscreenRenderer::Create();
    this->renderer->SetName(renderTargetName);
    this->renderer->SetFormat(nTexture2::A8R8G8B8);
    this->renderer->SetSectionName("guiOffscreen");
    this->renderer->SetWidth(mode.GetWidth());
    this->renderer->SetHeight(mode.GetHeight());
    this->renderer->SetPassClearColor("gui3d", vector4(0.0f, 0.0f, 0.0f, 0.0f));
    // without a display (the graphics server failed to open) the layer has no target and draws nothing
    if (nGfxServer2::Instance()->IsDisplayOpen())
    {
        this->renderer->Open();
    }
    this->SwitchLayerPass();
}

Graphics::GuiOffscreenRenderer*
GuiLayer::GetRenderer() const
{
    return this->renderer.GetRaw();
}

void
GuiLayer::AttachWindow(Window* window)
{
    n_assert(window);
    n_assert2(this->windows.Find(window) == 0, "Window already attached to gui layer!");
    this->windows.Append(window);
    this->dirty = true;
    this->SwitchLayerPass();
}

void
GuiLayer::RemoveWindow(Window* window)
{
    n_assert(window);
    IndexT index = this->windows.FindIndex(window);
    n_assert(index != InvalidIndex);
    this->windows[index] = nullptr;
    this->windows.EraseIndex(index);
    this->dirty = true;
    this->SwitchLayerPass();
}

void
GuiLayer::Update()
{
    IndexT i = 0;
    while (i < this->windows.Size())
    {
        Ptr<Window> window = this->windows[i];
        if (window.isvalid())
        {
            window->OnFrame();
            if (!window->IsOpen())
            {
                // a window that closed left the layer: the next one moved to this position
                this->dirty = true;
                if ((i < this->windows.Size()) && (this->windows[i] != window))
                {
                    continue;
                }
            }
            else if (window->NeedsRedraw())
            {
                this->dirty = true;
            }
        }
        i++;
    }
    // "Back" redraws every frame while it holds windows; an empty layer was cleared by the redraw that emptied it
    const bool everyFrame = (this->id == "Back") && !this->windows.IsEmpty();
    if (this->renderer->IsOpen() && (this->dirty || this->renderer->NeedsRefresh() || everyFrame))
    {
        this->Render();
    }
}

void
GuiLayer::Render()
{
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        Window* window = this->windows[i];
        window->OnRender();
        const Util::Array<Ptr<Graphics::Entity>>& entities = window->GetRenderEntities();
        for (IndexT e = 0; e < entities.Size(); e++)
        {
            this->renderer->AddEntity(entities[e]);
        }
    }
    this->renderer->Render();
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        this->windows[i]->SetRedraw(false);
    }
    this->dirty = false;
}

void
GuiLayer::SwitchLayerPass()
{
    if (!this->renderer.isvalid() || !this->renderer->IsOpen())
    {
        return;
    }
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    const int sectionIndex = renderPath.FindSectionIndex("default");
    if (-1 == sectionIndex)
    {
        return;
    }
    nRpSection& section = renderPath.GetSection(sectionIndex);
    const int passIndex = section.FindPassIndex(this->renderer->GetName());
    if (-1 != passIndex)
    {
        section.GetPass(passIndex).SetEnabled(!this->windows.IsEmpty());
    }
}
} // namespace UI
