//------------------------------------------------------------------------------
//  ui/dynamiclabel.cc
//------------------------------------------------------------------------------
#include "ui/dynamiclabel.h"
#include "game/guitimesource.h"
#include "graphics/entity.h"
#include "graphics/resource.h"
#include "kernel/nfileserver2.h"
#include "scene/nrendercontext.h"
#include "ui/window.h"

namespace UI
{
// Builds a label around a scene node taken from its own GUI resource instead of the node bound to
// it at creation. OnCreate drops the bound node, loads the resource through a graphics entity and
// gives the label node found there to the base class. The overrides for frame, render and geometry
// test gfxNode first, so a label whose resource is missing stays inert. Position lives in the
// entity's transform rather than in the label node's matrix.
FrameworkImplementClass(UI::DynamicLabel, UI::Label);

DynamicLabel::DynamicLabel()
{
}

DynamicLabel::~DynamicLabel()
{
}

void
DynamicLabel::OnCreate(Element* parentElement)
{
    n_assert(0 != parentElement);
    // the node the factory bound belongs to the window's resource, not to the label
    if (this->gfxNode.isvalid())
    {
        // The name is copied before the node is let go, so a label that stays node-less still
        // answers to it in a search by name.
        this->name = this->gfxNode->GetName();
        this->gfxNode.invalidate();
    }
    if (this->resourceName.IsEmpty())
    {
        // Leaving here skips Label::OnCreate, and gfxNode stays invalid, which is the state the
        // other overrides test for.
        return;
    }
    nString path;
    path.Format("gfxlib:%s.hx2", this->resourceName.Get());
    if (!nFileServer2::Instance()->FileExists(path))
    {
        return;
    }
    this->graphicsEntity = Graphics::Entity::Create();
    // Time source, resource name and render flag are set before OnActivate; the resource's node is
    // read only after it.
    this->graphicsEntity->SetTimeSource(Game::GuiTimeSource::Instance());
    this->graphicsEntity->SetResourceName(this->resourceName);
    this->graphicsEntity->SetRenderFlag(nRenderContext::DoOcclusionQuery, false);
    this->graphicsEntity->OnActivate();

    nSceneNode* root = this->graphicsEntity->GetResource()->GetNode();
    n_assert(root);
    nTransformNode* labelNode = this->FindLabelNode(root);
    n_assert(labelNode);
    // The node must be set before Label::OnCreate, because the base creation works on gfxNode.
    this->SetGfxNode(labelNode);
    this->MarkDirty();
    Label::OnCreate(parentElement);
}

nTransformNode*
DynamicLabel::FindLabelNode(nSceneNode* node) const
{
    if (node->IsA(this->transformNodeClass) && node->HasAttr("olGui") && (node->GetStringAttr("olGuiType") == "Label"))
    {
        return static_cast<nTransformNode*>(node);
    }
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        // Only transform nodes are descended into, so a label node below another kind of node is
        // not found.
        if (child->IsA(this->transformNodeClass))
        {
            nTransformNode* found = this->FindLabelNode(static_cast<nTransformNode*>(child));
            if (found)
            {
                return found;
            }
        }
    }
    return nullptr;
}

void
DynamicLabel::OnDestroy()
{
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->OnDeactivate();
        this->graphicsEntity = nullptr;
    }
    Label::OnDestroy();
}

void
DynamicLabel::OnFrame()
{
    if (this->gfxNode.isvalid())
    {
        Label::OnFrame();
    }
}

void
DynamicLabel::OnRender()
{
    if (this->gfxNode.isvalid() && this->IsVisible())
    {
        Label::OnRender();
        if (this->window.isvalid())
        {
            this->window->AddRenderEntity(this->graphicsEntity);
        }
    }
}

void
DynamicLabel::UpdateScreenRect(bool force)
{
    if (this->gfxNode.isvalid())
    {
        Label::UpdateScreenRect(force);
    }
}

matrix44
DynamicLabel::GetTransform()
{
    if (!this->gfxNode.isvalid())
    {
        return matrix44::identity;
    }
    return this->graphicsEntity->GetTransform() * this->GetParentTransform();
}

void
DynamicLabel::SetTransform(const matrix44& m)
{
    if (!this->gfxNode.isvalid())
    {
        return;
    }
    // GetTransform multiplies by the parent transform, so its inverse is taken out here: m * inv *
    // parent gives m again.
    matrix44 inv = this->GetParentTransform();
    inv.Invert();
    this->graphicsEntity->SetTransform(m * inv);
}

Graphics::Entity*
DynamicLabel::GetGraphicsEntity() const
{
    return this->graphicsEntity.GetRaw();
}
} // namespace UI
