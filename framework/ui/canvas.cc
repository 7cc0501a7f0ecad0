//------------------------------------------------------------------------------
//  ui/canvas.cc
//------------------------------------------------------------------------------
#include "ui/canvas.h"
#include "game/guitimesource.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/entity.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "scene/ntransformnode.h"
#include "ui/server.h"
#include "ui/window.h"

namespace UI
{
FrameworkImplementClass(UI::Canvas, UI::Element);

/// the aspect ratio the GUI resources are laid out for
static const float ReferenceAspect = 1.3333334f;

Canvas::Canvas() :
    horizontalAlignment(0),
    verticalAlignment(0)
{
}

Canvas::~Canvas()
{
}

void
Canvas::OnCreate(Element* parentElement)
{
    n_assert(0 == parentElement);
    n_assert(this->resourceName.IsValid());
    nString path;
    path.Format("gfxlib:%s.hx2", this->resourceName.Get());
    if (!nFileServer2::Instance()->FileExists(path))
    {
        n_error("UI::Canvas::OnCreate(): graphics resource doesn't exist '%s'!", path.Get());
    }
    this->graphicsEntity = Graphics::Entity::Create();
    this->graphicsEntity->GetVisibilityChecker().SetEnabled(false);
    this->graphicsEntity->SetTimeSource(Game::GuiTimeSource::Instance());
    this->graphicsEntity->SetResourceName(this->resourceName);
    this->graphicsEntity->SetRenderFlag(nRenderContext::DoOcclusionQuery, false);
    this->graphicsEntity->OnActivate();

    nTransformNode* canvasNode = FindCanvasNode(this->graphicsEntity->GetResource()->GetNode());
    n_assert(canvasNode);
    this->SetGfxNode(canvasNode);
    this->MarkDirty();
    this->FitToAspect();
    Element::OnCreate(parentElement);
}

void
Canvas::OnDestroy()
{
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->OnDeactivate();
        this->graphicsEntity = nullptr;
    }
    Element::OnDestroy();
}

void
Canvas::OnFrame()
{
    float intensity = 1.0f;
    Window* w = this->window.GetRaw();
    if (w && w->IsFadeEnabled() && (w->IsFadingIn() || w->IsFadingOut()))
    {
        intensity = w->GetFadeFactor();
    }
    this->graphicsEntity->GetRenderContext().GetShaderOverrides().SetArg(nShaderState::Intensity0, nShaderArg(intensity));
    Element::OnFrame();
}

void
Canvas::OnRender()
{
    if (this->graphicsEntity.isvalid() && this->IsVisible())
    {
        Element::OnRender();
        if (this->window.isvalid())
        {
            this->window->AddRenderEntity(this->graphicsEntity);
        }
    }
}

void
Canvas::CopyTo(Element* target)
{
    Element::CopyTo(target);
    n_assert(target->IsA(UI::Canvas::RTTI));
    static_cast<Canvas*>(target)->resourceName = this->resourceName;
}

void
Canvas::SetResourceName(const nString& n)
{
    this->resourceName = n;
}

void
Canvas::SetAlignment(int horizontal, int vertical)
{
    this->horizontalAlignment = horizontal;
    this->verticalAlignment = vertical;
}

Graphics::Entity*
Canvas::GetGraphicsEntity() const
{
    return this->graphicsEntity.GetRaw();
}

bool
Canvas::IsCanvasResource(const nString& resName)
{
    if (resName.IsEmpty())
    {
        return false;
    }
    Graphics::ResourceManager* resourceManager = Graphics::ResourceManager::Instance();
    Ptr<Graphics::Resource> res = resourceManager->LoadUnmanagedResource(resName);
    bool found = (0 != FindCanvasNode(res->GetNode()));
    resourceManager->UnloadResource(res);
    return found;
}

nTransformNode*
Canvas::FindCanvasNode(nSceneNode* root)
{
    n_assert(root);
    if (root->HasAttr("olGui") && (root->GetStringAttr("olGuiType") == "Canvas"))
    {
        return static_cast<nTransformNode*>(root);
    }
    nClass* transformNodeClass = nKernelServer::Instance()->FindClass("ntransformnode");
    for (nRoot* child = root->GetHead(); child; child = child->GetSucc())
    {
        if (child->IsA(transformNodeClass))
        {
            nTransformNode* found = FindCanvasNode(static_cast<nSceneNode*>(child));
            if (found)
            {
                return found;
            }
        }
    }
    return nullptr;
}

//------------------------------------------------------------------------------
//  Aspect fit
//------------------------------------------------------------------------------
void
Canvas::FitToAspect()
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    float aspect = (float)mode.GetWidth() / (float)mode.GetHeight();
    if (aspect > 1.34f)
    {
        this->SetScale(vector3(1.0f, 1.0f, 1.0f));
        rectangle r0 = this->GetScreenRect();
        this->SetScale(vector3(ReferenceAspect / aspect, 1.0f, 1.0f));
        rectangle r1 = this->GetScreenRect();
        this->FitHorizontally(r0, r1);
    }
    else if (aspect < 1.33f)
    {
        this->SetScale(vector3(1.0f, 1.0f, 1.0f));
        rectangle r0 = this->GetScreenRect();
        this->SetScale(vector3(1.0f, aspect / ReferenceAspect, 1.0f));
        rectangle r1 = this->GetScreenRect();
        this->FitVertically(r0, r1);
    }
}

void
Canvas::FitHorizontally(const rectangle& r0, const rectangle& r1)
{
    const vector2 keepLeft(0.5f - (r1.v0.x - r0.v0.x), 0.5f);
    const vector2 keepRight(r0.v1.x - r1.v1.x + 0.5f, 0.5f);
    float cx = r0.Midpoint().x;
    if ((cx <= 0.25f) || (1 == this->horizontalAlignment))
    {
        this->SetScreenCenter(keepLeft);
    }
    else if ((cx >= 0.75f) || (3 == this->horizontalAlignment))
    {
        this->SetScreenCenter(keepRight);
    }
    else if (2 != this->horizontalAlignment)
    {
        float left = r0.v0.x;
        float right = 1.0f - r0.v1.x;
        if ((left < 0.0f) || (right < 0.0f))
        {
            return;
        }
        if (((left + 0.03f) < right) && (left <= 0.25f))
        {
            this->SetScreenCenter(keepLeft);
        }
        else if (((right + 0.03f) < left) && (right >= 0.25f))
        {
            this->SetScreenCenter(keepRight);
        }
    }
}

void
Canvas::FitVertically(const rectangle& r0, const rectangle& r1)
{
    if (2 == this->verticalAlignment)
    {
        return;
    }
    const vector2 keepTop(0.5f, 0.5f - (r1.v0.y - r0.v0.y));
    const vector2 keepBottom(0.5f, r0.v1.y - r1.v1.y + 0.5f);
    float cy = r0.Midpoint().y;
    if ((cy <= 0.25f) || (1 == this->verticalAlignment))
    {
        this->SetScreenCenter(keepTop);
    }
    else if ((cy >= 0.75f) || (3 == this->verticalAlignment))
    {
        this->SetScreenCenter(keepBottom);
    }
    else
    {
        float top = r0.v0.y;
        float bottom = 1.0f - r0.v1.y;
        if ((top < 0.0f) || (bottom < 0.0f))
        {
            return;
        }
        if (((top + 0.03f) < bottom) && (top <= 0.25f))
        {
            this->SetScreenCenter(keepTop);
        }
        else if (((bottom + 0.03f) < top) && (bottom >= 0.25f))
        {
            this->SetScreenCenter(keepBottom);
        }
    }
}
} // namespace UI
