//------------------------------------------------------------------------------
//  ui/guilayer.cc
//------------------------------------------------------------------------------
#include "ui/guilayer.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "graphics/guioffscreenrenderer.h"
#include "kernel/nkernelserver.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "scene/ntransformnode.h"
#include "ui/canvas.h"
#include "ui/window.h"

#include <algorithm>

namespace UI
{
// Keeps a list of windows and redraws them into one offscreen target when something changed. Setup
// must run before Update, which uses the renderer without a check. Attaching, removing or closing
// a window sets the dirty flag; Update runs the windows' frame code, weighs that flag with the
// windows' own redraw requests and calls Render, which clears both. The render path is shared
// state: Render changes clear flags in the offscreen section for a while, and the pass named after
// the target is switched and scissored to match the windows.
FrameworkImplementClass(UI::GuiLayer, Foundation::RefCounted);

namespace
{
/// pixels added around the drawn area against rounding at its edges
const float DrawnRectMargin = 2.0f;

/// true when an element's node holds a child node that is not an element: a part of its own look
bool
DrawsItself(Element* element, const nClass* transformNodeClass)
{
    // Child elements hang below the same node as the element's own graphics, so the attribute
    // tells them apart. The class test comes first because the cast to a transform node is valid
    // only after it.
    for (nRoot* child = element->GetGfxNode()->GetHead(); child; child = child->GetSucc())
    {
        if (!child->IsA(transformNodeClass) || !static_cast<nTransformNode*>(child)->HasAttr("olGui"))
        {
            return true;
        }
    }
    return false;
}

/// grow a rectangle by the screen rectangles of the visible elements of a tree; a canvas, which spans the
/// whole view, only when it draws something itself
void
AddDrawnRects(Element* element, const nClass* transformNodeClass, rectangle& rect, bool& any)
{
    // Returning here leaves out the whole subtree, so a visible child of a hidden element adds
    // nothing.
    if (!element->IsVisible())
    {
        return;
    }
    // An element without a parent is the canvas at the root of the tree.
    if (element->GetParent() || DrawsItself(element, transformNodeClass))
    {
        const rectangle& r = element->GetScreenRect();
        // The first rectangle replaces the start value instead of being merged with it; otherwise
        // the area would always reach to the origin. For example, x ranges 0.4 to 0.5 and then 0.7
        // to 0.8 give 0.4 to 0.8.
        rect = any ? rectangle(vector2(std::min(rect.v0.x, r.v0.x), std::min(rect.v0.y, r.v0.y)),
                               vector2(std::max(rect.v1.x, r.v1.x), std::max(rect.v1.y, r.v1.y)))
                   : r;
        any = true;
    }
    for (IndexT i = 0; i < element->GetNumChildElements(); i++)
    {
        AddDrawnRects(element->GetChildElementAt(i), transformNodeClass, rect, any);
    }
}
} // namespace

GuiLayer::GuiLayer() :
    index(-1),
    dirty(true)
{
}

GuiLayer::~GuiLayer()
{
    // Windows have to be removed before the last reference to the layer goes.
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
    // Clears to black with zero alpha, so places no window draws to stay transparent in the
    // target.
    this->renderer->SetPassClearColor("gui3d", vector4(0.0f, 0.0f, 0.0f, 0.0f));
    // without a display (the graphics server failed to open) the layer has no target and draws nothing
    if (nGfxServer2::Instance()->IsDisplayOpen())
    {
        this->renderer->Open();
    }
    // No window is attached yet in a new layer, so this switches its pass off until the first
    // AttachWindow.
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
    // Appending puts the window on top, since Render draws in list order.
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
    // Gives up the layer's reference. The window may be destroyed here if nobody else holds one,
    // so the pointer must not be used after this.
    this->windows[index] = nullptr;
    this->windows.EraseIndex(index);
    this->dirty = true;
    this->SwitchLayerPass();
}

bool
GuiLayer::Update()
{
    IndexT i = 0;
    while (i < this->windows.Size())
    {
        // A counted reference, not a raw pointer: OnFrame can close the window and take it out of
        // the list, and the window is still asked for its state afterwards.
        Ptr<Window> window = this->windows[i];
        if (window.isvalid())
        {
            window->OnFrame();
            if (!window->IsOpen())
            {
                // a window that closed left the layer: the next one moved to this position
                this->dirty = true;
                // With windows A, B, C and B closing at position 1, C moves to 1; going on without
                // counting up keeps C from missing its frame. If the closed window is still at its
                // position, or was the last one, the loop counts on as usual.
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
    // A layer whose renderer is not open stays dirty, as only Render resets the flag.
    if (this->renderer->IsOpen() && (this->dirty || this->renderer->NeedsRefresh() || everyFrame))
    {
        this->Render();
        return true;
    }
    return false;
}

void
GuiLayer::Render()
{
    // one scene a window, each drawn over the ones before it: inside one scene the shader
    // sequences set the order, which would lay the text of a lower window over a later one
    if (this->windows.IsEmpty())
    {
        // Renders once with no window entities added, which clears away what the last window left
        // in the target.
        this->renderer->Render();
    }
    Util::Array<int> clearFlags;
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        Window* window = this->windows[i];
        window->OnRender();
        const Util::Array<Ptr<Graphics::Entity>>& entities = window->GetRenderEntities();
        for (IndexT e = 0; e < entities.Size(); e++)
        {
            this->renderer->AddEntity(entities[e]);
        }
        // The first window renders with the section's own clear flags and so wipes the target.
        // From the second on all flags are 0, or each window would erase those below it. The swap
        // happens once: with three windows, the third still finds the flags at 0.
        if (1 == i)
        {
            clearFlags = this->SwapOffscreenClearFlags(Util::Array<int>());
        }
        this->renderer->Render();
    }
    // The same condition under which the swap took place. The section gets its flags back, so that
    // the next redraw clears again.
    if (this->windows.Size() > 1)
    {
        this->SwapOffscreenClearFlags(clearFlags);
    }
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        this->windows[i]->SetRedraw(false);
    }
    this->dirty = false;
    // The area is measured after the windows' OnRender calls, and set again with each redraw. For
    // an empty layer it is the empty rectangle.
    nRpPass* pass = this->FindLayerPass();
    if (pass)
    {
        pass->SetQuadScissorRect(this->GetDrawnRect());
    }
}

rectangle
GuiLayer::GetDrawnRect() const
{
    const nClass* transformNodeClass = nKernelServer::Instance()->FindClass("ntransformnode");
    rectangle rect(vector2(0.0f, 0.0f), vector2(0.0f, 0.0f));
    bool any = false;
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        Canvas* canvas = this->windows[i]->GetCanvas();
        if (canvas)
        {
            AddDrawnRects(canvas, transformNodeClass, rect, any);
        }
    }
    // Returned before the margin is added, which would turn the empty rectangle into a small
    // visible one.
    if (!any)
    {
        return rect;
    }
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    // Turns pixels into fractions of the screen. At a width of 1000 the margin is 0.002, so x from
    // 0.5 to 0.6 becomes 0.498 to 0.602; the clamp holds elements at or beyond the screen's edge
    // to 0..1.
    const vector2 margin(DrawnRectMargin / (float)mode.GetWidth(), DrawnRectMargin / (float)mode.GetHeight());
    return rectangle(vector2(std::clamp(rect.v0.x - margin.x, 0.0f, 1.0f), std::clamp(rect.v0.y - margin.y, 0.0f, 1.0f)),
                     vector2(std::clamp(rect.v1.x + margin.x, 0.0f, 1.0f), std::clamp(rect.v1.y + margin.y, 0.0f, 1.0f)));
}

Util::Array<int>
GuiLayer::SwapOffscreenClearFlags(const Util::Array<int>& flags) const
{
    Util::Array<int> previous;
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    const int sectionIndex = renderPath.FindSectionIndex(this->renderer->GetSectionName());
    // Without the section nothing is changed and the result is empty.
    if (-1 == sectionIndex)
    {
        return previous;
    }
    nRpSection& section = renderPath.GetSection(sectionIndex);
    for (int i = 0; i < section.GetNumPasses(); i++)
    {
        nRpPass& pass = section.GetPass(i);
        // The result is in pass order, so handing it back to this method restores every pass.
        // Passes with flags 7 and 0, given an empty array, return 7, 0 and are both left at 0.
        previous.Append(pass.GetClearFlags());
        pass.SetClearFlags((i < flags.Size()) ? flags[i] : 0);
    }
    return previous;
}

nRpPass*
GuiLayer::FindLayerPass() const
{
    // Also covers calls made before Setup, when there is no renderer yet.
    if (!this->renderer.isvalid() || !this->renderer->IsOpen())
    {
        return nullptr;
    }
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    const int sectionIndex = renderPath.FindSectionIndex("default");
    if (-1 == sectionIndex)
    {
        return nullptr;
    }
    nRpSection& section = renderPath.GetSection(sectionIndex);
    const int passIndex = section.FindPassIndex(this->renderer->GetName());
    return (-1 == passIndex) ? nullptr : &section.GetPass(passIndex);
}

void
GuiLayer::SwitchLayerPass()
{
    nRpPass* pass = this->FindLayerPass();
    if (pass)
    {
        pass->SetEnabled(!this->windows.IsEmpty());
    }
}
} // namespace UI
