//------------------------------------------------------------------------------
//  ui/element.cc
//------------------------------------------------------------------------------
#include "ui/element.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputevent.h"
#include "kernel/nguid.h"
#include "kernel/nkernelserver.h"
#include "mathlib/bbox3.h"
#include "scene/nabstractshadernode.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"
#include "ui/event.h"
#include "ui/factorymanager.h"
#include "ui/server.h"
#include "ui/window.h"

namespace UI
{
// Forms the base of the GUI tree: it ties an object to a transform node of the scene graph and
// mirrors the node's "olGui" children as child elements. SetGfxNode must come before OnCreate,
// which builds the subtree, and OnDestroy must run before the last reference goes. Frame, render,
// clip and input calls travel from parent to children. Screen rectangles are derived from the
// node's box and matrices and use 0 to 1 coordinates with y pointing down. Changes that affect the
// picture call MarkDirty, which asks the window for a redraw.
FrameworkImplementClass(UI::Element, Foundation::RefCounted);

/// the texture transform parameters by index
static const nShaderState::ParamId TextureTransforms[4] = { nShaderState::TextureTransform0,
    nShaderState::TextureTransform1, nShaderState::TextureTransform2, nShaderState::TextureTransform3 };

/// the whole screen, the rectangle of an unclipped element
static const rectangle FullScreen(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));

// The kernel server must exist already: the node classes for the later IsA tests are looked up
// here by name. The clip rectangle starts as the whole screen, while the screen rectangle stays
// empty until OnCreate computes it.
Element::Element() :
    visible(true),
    screenRectStatic(false),
    clipDirty(false),
    ownsNode(false),
    enabled(true),
    clickThrough(false),
    clipRect(FullScreen),
    screenRect(vector2(0.0f, 0.0f), vector2(0.0f, 0.0f)),
    transformNodeClass(nKernelServer::Instance()->FindClass("ntransformnode")),
    isValid(false),
    userData(0),
    abstractShaderNodeClass(nKernelServer::Instance()->FindClass("nabstractshadernode")),
    shapeNodeClass(nKernelServer::Instance()->FindClass("nshapenode"))
{
    n_assert(0 != this->abstractShaderNodeClass);
}

Element::~Element()
{
    // OnDestroy empties the list, so an element that still has children here was released without
    // being destroyed first.
    n_assert(this->childElements.Size() == 0);
}

//------------------------------------------------------------------------------
//  Life
//------------------------------------------------------------------------------
void
Element::SetVisible(bool b)
{
    if (b != this->visible)
    {
        this->visible = b;
        this->MarkDirty();
    }
}

// Parent and validity are set before the children are built, because CreateChildElement reads the
// parent to find the window. A second call without an OnDestroy in between fails the assert.
void
Element::OnCreate(Element* parentElement)
{
    n_assert(this->gfxNode.isvalid());
    n_assert(!this->IsValid());
    this->isValid = true;
    this->parent = parentElement;
    this->name = this->gfxNode->GetName();
    // Forced, so that an element with a static screen rectangle also gets it computed once.
    this->UpdateScreenRect(true);

    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        // Only direct transform children carrying "olGui" become elements; the other children
        // remain plain visual parts of this one.
        if (child->IsA(this->transformNodeClass) && static_cast<nSceneNode*>(child)->HasAttr("olGui"))
        {
            this->CreateChildElement(static_cast<nTransformNode*>(child));
        }
    }
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nSceneNode* shader = FirstChildOfClass(child, this->abstractShaderNodeClass);
        if (shader)
        {
            // Visual parts start with an untransformed texture, whatever matrix the shader node
            // held before.
            static_cast<nAbstractShaderNode*>(shader)->SetMatrix(nShaderState::TextureTransform0, matrix44::identity);
        }
    }
    nRoot* first = this->gfxNode->GetHead();
    if (first && first->IsA(this->shapeNodeClass))
    {
        // Only the first child node is asked, and it must itself be a shape; otherwise the clip
        // rectangle keeps its present value.
        this->clipRect = static_cast<nShapeNode*>(first)->GetScissorRect();
    }
    if (this->gfxNode->HasAttr("olGuiClickThrough"))
    {
        this->clickThrough = this->gfxNode->GetBoolAttr("olGuiClickThrough");
    }
}

void
Element::CreateChildElement(nTransformNode* node)
{
    nString kind = node->GetStringAttr("olGuiType");
    Ptr<Element> guiElement = FactoryManager::Instance()->CreateElement(kind);
    n_assert(guiElement);
    guiElement->SetGfxNode(node);
    // The window comes from the parent when there is one. While Clone builds a copy, the copy has
    // no window of its own yet, but its parent already does.
    if (this->parent.isvalid())
    {
        if (this->parent->GetWindow())
        {
            guiElement->SetWindow(this->parent->GetWindow());
        }
    }
    else if (this->window.isvalid())
    {
        guiElement->SetWindow(this->window);
    }
    // AddChild runs the new element's OnCreate, so its node and window have to be in place by now.
    // This makes the building of the tree recursive.
    this->AddChild(guiElement);
}

void
Element::OnDestroy()
{
    // Makes a repeated call harmless, and also skips an element that was never created.
    if (!this->isValid)
    {
        return;
    }
    // Focus is given up while the element still has its node, children and window, so the server
    // does not keep a destroyed element as its focus.
    if (this->HasFocus())
    {
        this->ReleaseFocus();
    }
    // Children go first, while this node still exists. In a cloned tree they own their nodes too,
    // so those are released before the node above them.
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        this->childElements[i]->OnDestroy();
    }
    this->childElements.Clear();
    // Only elements made by Clone own their node, as CopyTo sets the flag. The others merely refer
    // to a node of the loaded scene.
    if (this->ownsNode && this->gfxNode.isvalid())
    {
        this->gfxNode->Release();
    }
    this->gfxNode.invalidate();
    this->parent = nullptr;
    this->window = nullptr;
    this->isValid = false;
}

void
Element::OnFrame()
{
    // A hidden element stops the frame call for its whole subtree.
    if (this->IsVisible())
    {
        for (IndexT i = 0; i < this->childElements.Size(); i++)
        {
            this->childElements[i]->OnFrame();
        }
    }
}

void
Element::OnRender()
{
    // The visible flag reaches the scene node only here, so a change by SetVisible shows at the
    // next render. Children are rendered even when this element is hidden, which keeps their
    // nodes' flags current.
    this->gfxNode->SetActive(this->visible);
    if (this->clipDirty)
    {
        // SetClipRect has already written the rectangle once; it is written again at the first
        // render after it, then the flag drops.
        this->ApplyClipToVisualParts(this->clipRect, true);
        this->clipDirty = false;
    }
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        this->childElements[i]->OnRender();
    }
}

//------------------------------------------------------------------------------
//  Geometry
//------------------------------------------------------------------------------
bool
Element::Inside(const vector2& mousePos)
{
    // The click-through flag concerns this element alone; its children run their own test.
    if (!this->IsVisible() || !this->IsValid() || this->clickThrough)
    {
        return false;
    }
    return this->InsideScreenAndClipRect(mousePos);
}

/// true when a position lies in a rectangle, borders included
static bool
Contains(const rectangle& r, const vector2& p)
{
    return (p.x >= r.v0.x) && (p.x <= r.v1.x) && (p.y >= r.v0.y) && (p.y <= r.v1.y);
}

bool
Element::InsideScreenAndClipRect(const vector2& mousePos)
{
    // The rectangle is refreshed first, because an ancestor may have moved since it was last
    // computed.
    this->UpdateScreenRect(false);
    if (!Contains(this->screenRect, mousePos))
    {
        return false;
    }
    const rectangle& c = this->clipRect;
    // A clip rectangle without area counts as no clipping. With x running from 0.5 to 0.5, for
    // example, the screen rectangle alone decides.
    bool clipEmpty = (c.v1.x <= c.v0.x) || (c.v1.y <= c.v0.y);
    return clipEmpty || Contains(c, mousePos);
}

/// the product of a node's ancestors' local matrices up to an ignore-parent ancestor
static matrix44
AncestorTransform(nRoot* start, const nClass* transformNodeClass)
{
    matrix44 p;
    // Walks from the nearest ancestor outwards and ends at the first node that is not a transform
    // node. The start node's own matrix is not included.
    for (nRoot* node = start->GetParent(); node && node->IsA(transformNodeClass); node = node->GetParent())
    {
        nTransformNode* ancestor = static_cast<nTransformNode*>(node);
        p = p * ancestor->GetTransform();
        // The ignoring ancestor's own matrix still counts, but nothing above it does. With parent
        // offsets of 2, 10 (ignoring) and 100 from the inside out, the result is an offset of 12.
        if (ancestor->IsParentIgnored())
        {
            break;
        }
    }
    return p;
}

matrix44
Element::GetParentTransform() const
{
    return AncestorTransform(this->gfxNode.get(), this->transformNodeClass);
}

matrix44
Element::GetNodeTransform(nTransformNode* node) const
{
    matrix44 m = node->GetTransform();
    // The matrix of a node that ignores its parent is already the full transform.
    if (!node->IsParentIgnored())
    {
        m = m * AncestorTransform(node, this->transformNodeClass);
    }
    return m;
}

rectangle
Element::ScreenRectOfBox(const bbox3& localBox, const matrix44& world)
{
    bbox3 box = localBox;
    box.Transform(world * Server::Instance()->GetViewProjection());
    // Projected coordinates run from -1 to 1 with y up, screen ones from 0 to 1 with y down. A box
    // with x from -0.5 to 0.5 and y from -1 to 0.5 gives x from 0.25 to 0.75 and y from 0.25 to 1.
    // The flip is why vmax.y yields the upper edge.
    return rectangle(vector2((box.vmin.x + 1.0f) * 0.5f, 1.0f - ((box.vmax.y + 1.0f) * 0.5f)),
                     vector2((box.vmax.x + 1.0f) * 0.5f, 1.0f - ((box.vmin.y + 1.0f) * 0.5f)));
}

matrix44
Element::GetTransform()
{
    return this->GetNodeTransform(this->gfxNode.get());
}

void
Element::SetTransform(const matrix44& m)
{
    if (this->gfxNode->IsParentIgnored())
    {
        this->gfxNode->SetMatrix(m);
    }
    else
    {
        // The full transform is local times parent, so the local matrix is m times the parent's
        // inverse. To reach an offset of 5 under a parent offset by 3, the node gets 2.
        matrix44 inv = this->GetParentTransform();
        inv.Invert();
        this->gfxNode->SetMatrix(m * inv);
    }
    this->UpdateScreenRect(false);
    if (this->IsVisible())
    {
        this->MarkDirty();
    }
}

void
Element::UpdateScreenRect(bool force)
{
    // A static rectangle keeps its last value, even after a move or a change of scale, unless the
    // caller forces the update.
    if (!force && this->screenRectStatic)
    {
        return;
    }
    this->screenRect = ScreenRectOfBox(this->gfxNode->GetLocalBox(), this->GetTransform());
}

const rectangle&
Element::GetScreenRect()
{
    this->UpdateScreenRect(false);
    // The reference points at the member, so a later update changes what the caller sees. Copy it
    // to keep the old values.
    return this->screenRect;
}

vector2
Element::GetScreenCenter()
{
    return this->GetScreenRect().Midpoint();
}

void
Element::SetScreenCenter(const vector2& pos)
{
    vector2 center = this->GetScreenCenter();
    // Moves below about a thousandth of the screen are dropped, which saves the matrix work and
    // the redraw.
    if (center.IsEqual(pos, 0.001f))
    {
        return;
    }
    matrix44 w = this->GetTransform();
    // Only the position is replaced; rotation and scale of the current transform are kept.
    w.SetPosition(Server::Instance()->ScreenToView(pos));
    this->SetTransform(w);
    this->gfxNode->GetNodeTransform().SetLocked(false);
    this->UpdateScreenRect(false);
}

void
Element::MoveBy(const vector2& offset)
{
    // The move goes through SetScreenCenter, so its tolerance applies: an offset of 0.0005 on both
    // axes moves nothing, and such small steps do not add up over several calls.
    vector2 center = this->GetScreenCenter();
    this->SetScreenCenter(vector2(center.x + offset.x, center.y + offset.y));
}

vector3
Element::GetScale() const
{
    n_assert(this->gfxNode.isvalid());
    return this->gfxNode->GetScale();
}

void
Element::SetScale(const vector3& s)
{
    n_assert(this->gfxNode.isvalid());
    // Nearly equal scales return early, without a redraw.
    if (this->gfxNode->GetScale().IsEqual(s, 0.001f))
    {
        return;
    }
    this->gfxNode->SetScale(s);
    this->UpdateScreenRect(false);
    this->MarkDirty();
}

void
Element::ScaleToRect(const rectangle& r)
{
    // This refers to the live rectangle, which SetScale updates, so both ratios are taken before
    // that call. The current width and height must not be zero.
    const rectangle& cur = this->GetScreenRect();
    vector3 s = this->GetScale();
    // The scale grows by the ratio of the sizes: at scale 2 and width 0.2, a target width of 0.3
    // gives scale 3. The position is left alone.
    s.x *= r.Width() / cur.Width();
    s.y *= r.Height() / cur.Height();
    this->SetScale(s);
}

//------------------------------------------------------------------------------
//  Clip rectangles and texture transforms
//------------------------------------------------------------------------------
nSceneNode*
Element::FirstChildOfClass(nRoot* node, const nClass* cl) const
{
    if (!node->IsA(this->transformNodeClass))
    {
        return nullptr;
    }
    // Only the first child is looked at, so a shape or shader further down the list is not found.
    nRoot* first = node->GetHead();
    return (first && first->IsA(cl)) ? static_cast<nSceneNode*>(first) : nullptr;
}

Element*
Element::ChildElementOfNode(nRoot* node, nString& kind) const
{
    if (!node->IsA(this->transformNodeClass) || !static_cast<nSceneNode*>(node)->HasAttr("olGui"))
    {
        return nullptr;
    }
    // The kind is filled in even when no child element bears the node's name and the result is
    // null. For a node that is no GUI node it stays untouched.
    kind = static_cast<nSceneNode*>(node)->GetStringAttr("olGuiType");
    return this->FindChildElement(node->GetName());
}

void
Element::ApplyClipToVisualParts(const rectangle& r, bool enable)
{
    // Covers the parts directly under this node. The parts of child elements are reached through
    // their own SetClipRect or ResetClipRect.
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nSceneNode* shape = FirstChildOfClass(child, this->shapeNodeClass);
        if (shape)
        {
            static_cast<nShapeNode*>(shape)->SetScissorRect(r);
            static_cast<nShapeNode*>(shape)->SetScissorRectEnabled(enable);
        }
    }
}

void
Element::SetClipRect(const rectangle& r)
{
    this->clipRect = r;
    this->clipDirty = true;
    // Children take over the same rectangle. It replaces theirs and is not intersected with it.
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        this->childElements[i]->SetClipRect(r);
    }
    this->ApplyClipToVisualParts(r, true);
    this->MarkDirty();
}

void
Element::ResetClipRect()
{
    this->clipRect = FullScreen;
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        this->childElements[i]->ResetClipRect();
    }
    // The scissor test is switched off rather than just widened to the full screen.
    this->ApplyClipToVisualParts(FullScreen, false);
    this->MarkDirty();
}

void
Element::SetTextureTransform(const matrix44& m, int transformIndex)
{
    n_assert(0 <= transformIndex && transformIndex <= 3);
    // the images of two corners: a crop that keeps the far corner in place still moves the near one
    const vector3 one(1.0f, 1.0f, 1.0f);
    const vector3 zero(0.0f, 0.0f, 0.0f);
    const matrix44 cur = this->GetTextureTransform(transformIndex);
    // Both corners must match for the call to be skipped. Scaling by 0.5 and shifting by 0.5
    // leaves (1,1) in place but moves (0,0) to (0.5,0.5), so it counts as a change. Identity set
    // where no shader has the parameter is skipped as well.
    if (cur.TransformCoord(one).IsEqual(m.TransformCoord(one), 0.0005f) &&
        cur.TransformCoord(zero).IsEqual(m.TransformCoord(zero), 0.0005f))
    {
        return;
    }
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nSceneNode* shader = FirstChildOfClass(child, this->abstractShaderNodeClass);
        if (shader)
        {
            static_cast<nAbstractShaderNode*>(shader)->SetMatrix(TextureTransforms[transformIndex], m);
        }
    }
    if (this->IsVisible())
    {
        this->MarkDirty();
    }
}

matrix44
Element::GetTextureTransform(int transformIndex) const
{
    n_assert(0 <= transformIndex && transformIndex <= 3);
    nShaderState::ParamId param = TextureTransforms[transformIndex];
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nSceneNode* shader = FirstChildOfClass(child, this->abstractShaderNodeClass);
        // The first shader that holds the parameter speaks for the element, since
        // SetTextureTransform writes the same matrix to all its parts. Without one the answer is
        // identity.
        if (shader && static_cast<nAbstractShaderNode*>(shader)->GetShaderParams().IsParameterValid(param))
        {
            return static_cast<nAbstractShaderNode*>(shader)->GetMatrix(param);
        }
    }
    return matrix44::identity;
}

void
Element::SetCanvasScaled(bool b)
{
    // The early return also keeps the canvas scale from being multiplied in twice by repeated
    // calls.
    if (this->gfxNode->IsParentIgnored() == b)
    {
        return;
    }
    if (b)
    {
        // Once the parent is ignored, the canvas scale no longer reaches the node, so it is folded
        // into the node's own scale. Scale 2 under a canvas scale of 0.5 becomes 1. The element
        // needs its window here.
        vector3 canvasScale = this->window->GetCanvas()->GetScale();
        vector3 s = this->GetScale();
        this->SetScale(vector3(s.x * canvasScale.x, s.y * canvasScale.y, s.z));
    }
    this->gfxNode->SetIgnoreParent(b);
}

void
Element::RenderDebug()
{
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        this->childElements[i]->RenderDebug();
    }
    // The canvas gets no box of its own, but its children were drawn above. Below a hidden element
    // nothing is drawn, as IsVisible looks at the ancestors too.
    if (this->IsA(Canvas::RTTI) || !this->IsVisible())
    {
        return;
    }
    matrix44 m = this->GetTransform() * Server::Instance()->GetViewProjection();
    bbox3 box = this->gfxNode->GetLocalBox();
    box.Transform(m);
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Box, box.ToMatrix(), vector4(0.0f, 0.0f, 1.0f, 0.3f));
}

//------------------------------------------------------------------------------
//  Input handlers: the base consumes nothing
//------------------------------------------------------------------------------
bool
Element::OnMouseMove(const vector2&)
{
    // Returning false here and in the handlers below lets HandleInput pass the event on to the
    // children.
    return false;
}

bool
Element::OnMouseWheel(bool)
{
    return false;
}

bool
Element::OnLeftButtonDown(const vector2&)
{
    return false;
}

bool
Element::OnLeftButtonPressed(const vector2&)
{
    return false;
}

bool
Element::OnLeftButtonUp(const vector2&)
{
    return false;
}

bool
Element::OnLeftButtonDoubleClick(const vector2&)
{
    return false;
}

bool
Element::OnRightButtonDown(const vector2&)
{
    return false;
}

bool
Element::OnRightButtonPressed(const vector2&)
{
    return false;
}

bool
Element::OnRightButtonUp(const vector2&)
{
    return false;
}

bool
Element::OnRightButtonDoubleClick(const vector2&)
{
    return false;
}

bool
Element::OnChar(char)
{
    return false;
}

bool
Element::OnKeyDown(Input2::Key::Code)
{
    return false;
}

bool
Element::OnKeyUp(Input2::Key::Code)
{
    return false;
}

void
Element::OnObtainFocus()
{
}

void
Element::OnLoseFocus()
{
}

//------------------------------------------------------------------------------
//  Tree
//------------------------------------------------------------------------------
void
Element::SetGfxNode(nTransformNode* n)
{
    n_assert(n);
    this->gfxNode = n;
    this->MarkDirty();
}

// The child is listed before its OnCreate runs, so during creation the parent already holds a
// reference to it and can find it.
void
Element::AddChild(Element* elm)
{
    n_assert(elm);
    this->childElements.Append(elm);
    elm->OnCreate(this);
    this->MarkDirty();
}

// Only puts the element in the list: no OnCreate, no parent link, no redraw. It suits an element
// that is already built, as in SetParent.
void
Element::AppendChild(Element* elem)
{
    n_assert(0 != elem);
    this->childElements.Append(elem);
}

void
Element::RemoveChildElement(Element* elm)
{
    n_assert(elm);
    // The list may hold the last reference, and DetachChild drops it. This one keeps the element
    // alive until the function returns.
    Ptr<Element> keep = elm;
    elm->OnDestroy();
    this->DetachChild(elm);
    this->MarkDirty();
}

void
Element::DetachChild(Element* elm)
{
    n_assert(elm);
    Util::Array<Ptr<Element>>::Iterator iter = this->childElements.Find(elm);
    // Detaching an element that is not in the list is an error of the caller.
    n_assert(iter);
    this->childElements.Erase(iter);
}

// Moves a built element, with its scene node, under another parent without recreating it. It must
// already have a parent to leave. A null or unchanged parent does nothing.
void
Element::SetParent(Element* newParent, bool append)
{
    if ((0 == newParent) || (newParent == this->parent.GetRaw()))
    {
        return;
    }
    // Detaching from the old parent can drop the last reference to this element, so one is held
    // until the new parent has it.
    Ptr<Element> keep = this;
    this->gfxNode->MoveTo(newParent->GetGfxNode());
    this->parent->DetachChild(this);
    this->parent = newParent;
    this->window = newParent->GetWindow();
    // Without append the new parent does not list the element, and the caller has to do so and
    // hold a reference meanwhile.
    if (append)
    {
        newParent->AppendChild(this);
    }
}

Element*
Element::Clone(const nString& cloneName, Element* newParent)
{
    n_assert(this->gfxNode.isvalid());
    nString nodeName = cloneName;
    if (nodeName.IsEmpty())
    {
        // A generated name keeps the copy distinct from its siblings, as children are looked up by
        // name.
        nGuid guid;
        guid.Generate();
        nodeName = guid.AsString();
    }
    nKernelServer* kernel = nKernelServer::Instance();
    // The kernel creates nodes below its current directory, so the copy starts out as a sibling of
    // the original. The matching PopCwd at the end restores the directory.
    kernel->PushCwd(this->parent->GetGfxNode());
    nTransformNode* node = static_cast<nTransformNode*>(this->gfxNode->Clone(nodeName.Get()));
    n_assert(node);
    Element* target = newParent ? newParent : this->parent.GetRaw();
    if (newParent)
    {
        node->MoveTo(newParent->GetGfxNode());
    }

    Util::Array<nString> tokens;
    // The factory wants the bare class name: "UI::Label" splits into "UI" and "Label", and the
    // second part is used. The assert rejects a class name without exactly one namespace.
    this->GetRtti()->GetName().Tokenize(":", tokens);
    n_assert(tokens.Size() == 2);
    Ptr<Element> clone = FactoryManager::Instance()->CreateElement(tokens[1]);
    clone->SetGfxNode(node);
    target->AddChild(clone);
    // Comes after AddChild, which builds the copy's children from the cloned nodes; CopyTo then
    // pairs them with the originals.
    this->CopyTo(clone);
    node->PreloadResources();
    kernel->PopCwd();
    // The raw pointer outlives the local reference because the target's child list holds one.
    return clone;
}

void
Element::CopyTo(Element* target)
{
    n_assert(this->isValid);
    n_assert(target != 0);
    target->SetVisible(this->visible);
    target->screenRectStatic = this->screenRectStatic;
    target->clickThrough = this->clickThrough;
    target->userData = this->userData;
    if (this->userDataObj.isvalid())
    {
        // The object itself is shared between both elements, not duplicated.
        target->userDataObj = this->userDataObj;
    }
    target->SetWindow(this->window);
    // The copy's node was made for it alone, so its OnDestroy has to release it.
    target->ownsNode = true;
    target->SetClipRect(this->clipRect);
    for (IndexT i = 0; i < target->childElements.Size(); i++)
    {
        // Children are paired by index, so this element needs at least as many as the target, in
        // the same order.
        this->childElements[i]->CopyTo(target->childElements[i]);
    }
}

Element*
Element::FindChildElement(const nString& childName) const
{
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        // With duplicate names the first child wins.
        if (this->childElements[i]->GetName() == childName)
        {
            return this->childElements[i];
        }
    }
    return nullptr;
}

Element*
Element::FindElement(const nString& path)
{
    n_assert(path.IsValid());
    n_assert2(path[0] != '/', "Absolute paths not allowed!");
    Util::Array<nString> tokens;
    path.Tokenize("/", tokens);
    Element* cur = this;
    // A name that is not found makes cur null and ends the walk, so the result is null. From an
    // element "a", the path "../b" goes up to the parent and then to its child "b".
    for (IndexT i = 0; (i < tokens.Size()) && cur; i++)
    {
        if (tokens[i] == "..")
        {
            n_assert2(cur->GetParent(), "Path points above root!");
            cur = cur->GetParent();
        }
        else if (tokens[i] != ".")
        {
            cur = cur->FindChildElement(tokens[i]);
        }
    }
    return cur;
}

Element*
Element::FindChildElementByClassName(const nString& className) const
{
    if (className.IsEmpty())
    {
        return nullptr;
    }
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        // Compares the full class name exactly, so "UI::Label" does not match a class derived from
        // it.
        if (this->childElements[i]->GetRtti()->GetName() == className)
        {
            return this->childElements[i];
        }
    }
    return nullptr;
}

int
Element::ChildIndexOf(const Element* elem, int from) const
{
    // The result counts from the start of the child list, not from the given start index.
    for (IndexT c = from; c < this->childElements.Size(); c++)
    {
        if (this->childElements[c].GetRaw() == elem)
        {
            return c;
        }
    }
    return -1;
}

int
Element::ChildIndexAt(const vector2& mousePos, int from) const
{
    for (IndexT c = from; c < this->childElements.Size(); c++)
    {
        // Where children overlap, the one with the lowest index wins. Hidden and click-through
        // children are passed over by Inside.
        if (this->childElements[c]->Inside(mousePos))
        {
            return c;
        }
    }
    return -1;
}

Element*
Element::GetChildElementAt(int index) const
{
    n_assert(index >= 0 && index < this->childElements.Size());
    return this->childElements[index];
}

//------------------------------------------------------------------------------
//  State
//------------------------------------------------------------------------------
void
Element::SetWindow(Window* w)
{
    if (w == this->window.GetRaw())
    {
        return;
    }
    // Marked on both sides of the change: the old window must redraw without the element, the new
    // one with it.
    this->MarkDirty();
    this->window = w;
    this->MarkDirty();
}

void
Element::SetUserDataObj(Foundation::RefCounted* obj)
{
    this->userDataObj = obj;
}

bool
Element::IsVisible() const
{
    // One hidden ancestor is enough to hide the element, whatever its own flag says.
    for (const Element* e = this; e; e = e->parent.GetRaw())
    {
        if (!e->visible)
        {
            return false;
        }
    }
    return true;
}

bool
Element::IsEnabled() const
{
    for (const Element* e = this; e; e = e->parent.GetRaw())
    {
        if (!e->enabled)
        {
            return false;
        }
    }
    return true;
}

void
Element::MarkDirty()
{
    // Before a window is set there is nothing to redraw, so the call has no effect.
    if (this->window.isvalid())
    {
        this->window->SetRedraw(true);
    }
}

//------------------------------------------------------------------------------
//  Input, focus, events
//------------------------------------------------------------------------------
bool
Element::HandleInput(const Input2::InputEvent& event)
{
    // A disabled element also shuts its children off from input.
    if (!this->IsEnabled())
    {
        return false;
    }
    const vector2& pos = event.GetRelMousePos();
    bool left = (Input2::MouseButton::LeftButton == event.GetButton());
    bool right = (Input2::MouseButton::RightButton == event.GetButton());
    bool handled = false;
    switch (event.GetType())
    {
    case Input2::InputEvent::KeyDown:
        handled = this->OnKeyDown(event.GetKey());
        break;
    case Input2::InputEvent::KeyUp:
        handled = this->OnKeyUp(event.GetKey());
        break;
    case Input2::InputEvent::Character:
        handled = this->OnChar(event.GetChar());
        break;
    case Input2::InputEvent::MouseMove:
        handled = this->OnMouseMove(pos);
        break;
    case Input2::InputEvent::ButtonDown:
        // Buttons other than left and right call no handler here and leave the event unhandled, so
        // it goes on to the children.
        handled = left ? this->OnLeftButtonDown(pos) : (right && this->OnRightButtonDown(pos));
        break;
    case Input2::InputEvent::ButtonUp:
        handled = left ? this->OnLeftButtonUp(pos) : (right && this->OnRightButtonUp(pos));
        break;
    case Input2::InputEvent::ButtonDoubleClick:
        handled = left ? this->OnLeftButtonDoubleClick(pos) : (right && this->OnRightButtonDoubleClick(pos));
        break;
    case Input2::InputEvent::WheelForward:
        handled = this->OnMouseWheel(true);
        break;
    case Input2::InputEvent::WheelBackward:
        handled = this->OnMouseWheel(false);
        break;
    default:
        break;
    }
    // The element's own handler comes before its children. If it returns true, they never see the
    // event.
    if (handled)
    {
        return true;
    }
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        // Children are asked in list order, and the first one that handles the event ends the
        // search.
        if (this->childElements[i].isvalid() && this->childElements[i]->HandleInput(event))
        {
            return true;
        }
    }
    return false;
}

void
Element::ObtainFocus()
{
    Server::Instance()->SetFocusElement(this, true);
}

void
Element::ReleaseFocus()
{
    Server::Instance()->SetFocusElement(this, false);
}

bool
Element::HasFocus() const
{
    return Server::Instance()->GetFocusElement() == this;
}

void
Element::PutEvent(const nString& eventName)
{
    Ptr<Event> event = Event::Create();
    event->SetEventName(eventName);
    // The sender lets a receiver tell apart elements that raise events of the same name.
    event->SetSender(this);
    Server::Instance()->PutEvent(event);
}
} // namespace UI
