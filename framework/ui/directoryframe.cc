//------------------------------------------------------------------------------
//  ui/directoryframe.cc
//------------------------------------------------------------------------------
#include "ui/directoryframe.h"
#include "scene/nabstractshadernode.h"
#include "ui/checkbutton.h"
#include "ui/server.h"
#include "ui/textlabel.h"

#include <algorithm>
#include <cmath>

namespace UI
{
FrameworkImplementClass(UI::DirectoryFrame, UI::Control);

DirectoryFrame::DirectoryFrame() :
    depth(0),
    rowIndex(0),
    dirty(true),
    firstChildFrame(2),
    indent(0.0f),
    width(0.0f),
    rowHeight(0.0f),
    toggleOnLabel(true)
{
}

DirectoryFrame::~DirectoryFrame()
{
}

vector2
DirectoryFrame::ViewSize(const rectangle& screenRect)
{
    Server* server = Server::Instance();
    const vector3 a = server->ScreenToView(screenRect.v0);
    const vector3 b = server->ScreenToView(screenRect.v1);
    return vector2(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void
DirectoryFrame::SetVisible(bool b)
{
    this->SetTreeDirty();
    Control::SetVisible(b);
}

void
DirectoryFrame::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    this->firstChildFrame = this->childElements.Size();
    Element* elem = this->FindChildElement("OpenClose");
    n_assert_text(elem && elem->IsA(UI::CheckButton::RTTI), "elem->IsA(UI::CheckButton::RTTI)");
    this->openClose = static_cast<CheckButton*>(elem);
    this->openClose->SetClickThrough(true);
    this->UpdateOpenClose();
    const vector2 size = ViewSize(this->GetScreenRect());
    this->width = size.x;
    this->rowHeight = size.y;
}

void
DirectoryFrame::OnDestroy()
{
    Control::OnDestroy();
}

bool
DirectoryFrame::InsideOpenClose(const vector2& pos)
{
    this->openClose->SetClickThrough(false);
    bool inside = this->openClose->Inside(pos);
    this->openClose->SetClickThrough(true);
    return inside;
}

bool
DirectoryFrame::OnLeftButtonUp(const vector2& mousePos)
{
    if (!this->IsVisible() || !this->IsEnabled() || !this->openClose.isvalid())
    {
        return false;
    }
    bool hit = this->InsideOpenClose(mousePos) || (this->toggleOnLabel && this->GetTextLabel()->Inside(mousePos));
    if (hit)
    {
        this->SetExpanded(!this->openClose->IsChecked());
    }
    return hit;
}

void
DirectoryFrame::CopyTo(Element* target)
{
    Control::CopyTo(target);
    n_assert(target->IsA(UI::DirectoryFrame::RTTI));
    DirectoryFrame* copy = static_cast<DirectoryFrame*>(target);
    copy->rowIndex = this->rowIndex;
    copy->depth = this->depth;
    copy->indent = this->indent;
    copy->toggleOnLabel = this->toggleOnLabel;
    copy->SetIconTexture(this->iconTexture);
}

//------------------------------------------------------------------------------
//  Rows below
//------------------------------------------------------------------------------
void
DirectoryFrame::UpdateOpenClose()
{
    if (!this->openClose.isvalid())
    {
        return;
    }
    if (this->HasChildFrames())
    {
        this->openClose->SetVisible(true);
    }
    else
    {
        this->openClose->SetVisible(false);
        this->openClose->SetChecked(false);
    }
}

void
DirectoryFrame::AddChildFrame(DirectoryFrame* row)
{
    row->depth = this->depth + 1;
    row->SetVisible(!this->openClose.isvalid() || this->openClose->IsChecked());
    this->UpdateOpenClose();
    this->SetTreeDirty();
}

void
DirectoryFrame::RemoveChildFrame(Element* row)
{
    this->RemoveChildElement(row);
    this->UpdateOpenClose();
    this->SetTreeDirty();
}

void
DirectoryFrame::RemoveAllChildFrames()
{
    while (this->childElements.Size() > this->firstChildFrame)
    {
        this->RemoveChildFrame(this->childElements[this->firstChildFrame]);
    }
}

Util::Array<Ptr<DirectoryFrame>>
DirectoryFrame::GetChildFrames() const
{
    Util::Array<Ptr<DirectoryFrame>> rows;
    for (IndexT c = this->firstChildFrame; c < this->childElements.Size(); c++)
    {
        if (this->childElements[c]->IsA(DirectoryFrame::RTTI))
        {
            rows.Append(static_cast<DirectoryFrame*>(this->childElements[c].GetRaw()));
        }
    }
    return rows;
}

bool
DirectoryFrame::HasChildFrames() const
{
    for (IndexT c = this->firstChildFrame; c < this->childElements.Size(); c++)
    {
        if (this->childElements[c]->IsA(DirectoryFrame::RTTI))
        {
            return true;
        }
    }
    return false;
}

void
DirectoryFrame::SetExpanded(bool open)
{
    n_assert_text(this->openClose.isvalid(), "chkButton");
    this->openClose->SetChecked(open);
    for (IndexT c = this->firstChildFrame; c < this->childElements.Size(); c++)
    {
        this->childElements[c]->SetVisible(open);
    }
}

TextLabel*
DirectoryFrame::GetTextLabel() const
{
    n_assert2((this->childElements.Size() > 1) && this->childElements[1]->IsA(UI::TextLabel::RTTI),
              "DirectoryFrame::GetTextLabel: Textlabel must be at position <2> in childs.");
    return static_cast<TextLabel*>(this->childElements[1].GetRaw());
}

void
DirectoryFrame::SetIconTexture(const nString& name)
{
    if (name.IsEmpty() || (name == this->iconTexture))
    {
        return;
    }
    nRoot* first = this->gfxNode->GetHead();
    if (first && first->IsA(this->abstractShaderNodeClass))
    {
        static_cast<nAbstractShaderNode*>(first)->SetTexture(nShaderState::DiffMap0, name.Get());
    }
    this->iconTexture = name;
}

void
DirectoryFrame::SetTreeDirty()
{
    Element* p = this->parent.GetRaw();
    if (p && p->IsA(DirectoryFrame::RTTI))
    {
        static_cast<DirectoryFrame*>(p)->SetTreeDirty();
    }
    this->dirty = true;
}

bool
DirectoryFrame::IsOpen() const
{
    return this->openClose.isvalid() && this->openClose->IsChecked();
}

CheckButton*
DirectoryFrame::GetOpenClose() const
{
    return this->openClose.GetRaw();
}

//------------------------------------------------------------------------------
//  Hit tests and layout
//------------------------------------------------------------------------------
DirectoryFrame*
DirectoryFrame::FindFrameAt(const vector2& pos, bool enabledOnly)
{
    if ((enabledOnly && !this->IsEnabled()) || !this->IsVisible())
    {
        return nullptr;
    }
    if (this->Inside(pos) && !(this->openClose.isvalid() && this->InsideOpenClose(pos)))
    {
        return this;
    }
    return FindFrameAmong(this->childElements, this->firstChildFrame, pos, enabledOnly);
}

DirectoryFrame*
DirectoryFrame::FindFrameAmong(const Util::Array<Ptr<Element>>& elements, int from, const vector2& pos,
                               bool enabledOnly)
{
    for (IndexT c = from; c < elements.Size(); c++)
    {
        if (elements[c]->IsA(DirectoryFrame::RTTI))
        {
            DirectoryFrame* found = static_cast<DirectoryFrame*>(elements[c].GetRaw())->FindFrameAt(pos, enabledOnly);
            if (found)
            {
                return found;
            }
        }
    }
    return nullptr;
}

bool
DirectoryFrame::Layout(const matrix44& base, const rectangle& clip, int& maxDepth, int& row, bool forced)
{
    if (!this->IsVisible())
    {
        return false;
    }
    bool changed = this->dirty;
    this->rowIndex = row++;
    // every shown row counts, so the sideways range never hides a deep row laid out earlier
    maxDepth = std::max(maxDepth, this->depth);
    matrix44 m;
    if (this->dirty || forced)
    {
        Element* p = this->parent.GetRaw();
        int parentRow = (p && p->IsA(DirectoryFrame::RTTI)) ? static_cast<DirectoryFrame*>(p)->rowIndex : 0;
        m = base;
        vector3 pos = m.GetPosition();
        pos.x += (this->depth > 0) ? this->indent : 0.0f;
        pos.y -= (this->rowIndex - parentRow) * this->rowHeight;
        m.SetPosition(pos);
        this->SetTransform(m);
        this->SetClipRect(clip);
        this->gfxNode->GetNodeTransform().SetLocked(false);
    }
    else
    {
        m = this->GetTransform();
    }
    bool f = forced;
    for (IndexT c = this->firstChildFrame; c < this->childElements.Size(); c++)
    {
        if (this->childElements[c]->IsA(DirectoryFrame::RTTI))
        {
            DirectoryFrame* child = static_cast<DirectoryFrame*>(this->childElements[c].GetRaw());
            f = child->Layout(m, clip, maxDepth, row, f) || f;
        }
    }
    this->dirty = false;
    return changed || f;
}
} // namespace UI
