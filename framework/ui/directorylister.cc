//------------------------------------------------------------------------------
//  ui/directorylister.cc
//------------------------------------------------------------------------------
#include "ui/directorylister.h"
#include "ui/directoryframe.h"
#include "ui/label.h"
#include "ui/slider.h"

#include <cmath>

namespace UI
{
FrameworkImplementClass(UI::DirectoryLister, UI::Control);

/// the up-and-down slider's wheel step, in view units per second
static const float WheelStep = 1.5f;

DirectoryLister::DirectoryLister() :
    firstFrameIndex(4),
    slider(2),
    lastScroll(-1.0f, -1.0f),
    listScreenRect(vector2(0.0f, 0.0f), vector2(0.0f, 0.0f)),
    parentsSelectable(true)
{
}

DirectoryLister::~DirectoryLister()
{
    n_assert(this->slider.Size() == 0);
}

void
DirectoryLister::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nString kind;
        Element* part = this->ChildElementOfNode(child, kind);
        const nString name = child->GetName();
        if ((kind == "HSlider") && !this->slider[0].isvalid())
        {
            this->slider[0] = static_cast<Slider*>(part);
            this->slider[0]->SetMouseWheelEnabled(false);
            this->slider[0]->SetDirection(1);
            this->slider[0]->SetEnabled(true);
        }
        else if ((kind == "VSlider") && !this->slider[1].isvalid())
        {
            this->slider[1] = static_cast<Slider*>(part);
            this->slider[1]->SetEnabled(true);
        }
        else if (kind == "Label")
        {
            if ((name == "HighlightLabel") && !this->highlightLabel.isvalid())
            {
                this->highlightLabel = static_cast<Label*>(part);
                this->highlightLabel->SetVisible(false);
            }
            else if ((name == "ListRect") && !this->listRect.isvalid())
            {
                this->listRect = static_cast<Label*>(part);
            }
        }
        else if ((kind == "DirectoryFrame") && !this->frameTemplate.isvalid())
        {
            this->frameTemplate = static_cast<DirectoryFrame*>(part);
            this->frameTemplate->SetVisible(false);
        }
    }
    this->listScreenRect = this->listRect->GetScreenRect();
    this->frameTemplate->SetIndent(DirectoryFrame::ViewSize(this->frameTemplate->GetScreenRect()).y * 0.5f);
    this->lastScroll = vector2(-1.0f, -1.0f);
    this->highlightLabel->SetClipRect(this->listScreenRect);
    const vector2 list = DirectoryFrame::ViewSize(this->listScreenRect);
    SetupSlider(this->slider[1], list.y);
    SetupSlider(this->slider[0], list.x);
    this->firstFrameIndex = this->childElements.Size();
}

void
DirectoryLister::SetupSlider(Slider* s, float size)
{
    s->SetVisibleSize(size);
    if (0.0f != s->GetPosition())
    {
        s->SetPosition(0.0f);
    }
    s->SetStep(WheelStep);
    s->SetContentSize(size);
    s->UpdateKnob();
}

void
DirectoryLister::OnDestroy()
{
    this->slider.SetSize(0);
    this->selectedFrame = nullptr;
    this->highlightLabel = nullptr;
    this->frameTemplate = nullptr;
    this->listRect = nullptr;
    Control::OnDestroy();
}

void
DirectoryLister::OnFrame()
{
    Control::OnFrame();
    n_assert(this->slider[0].isvalid());
    n_assert(this->slider[1].isvalid());
    const vector2 scroll(this->slider[0]->GetPosition(), this->slider[1]->GetPosition());
    bool changed = false;
    if ((scroll.x != this->lastScroll.x) || (scroll.y != this->lastScroll.y))
    {
        this->baseTransform = this->frameTemplate->GetTransform();
        vector3 pos = this->baseTransform.GetPosition();
        this->baseTransform.SetPosition(vector3(pos.x - scroll.x, pos.y + scroll.y, pos.z));
        changed = true;
    }
    int row = 0;
    int maxDepth = 0;
    for (IndexT idxChild = this->firstFrameIndex; idxChild < this->childElements.Size(); idxChild++)
    {
        n_assert(this->childElements[idxChild]->IsA(UI::DirectoryFrame::RTTI));
        DirectoryFrame* frame = static_cast<DirectoryFrame*>(this->childElements[idxChild].GetRaw());
        changed = frame->Layout(this->baseTransform, this->listScreenRect, maxDepth, row, changed) || changed;
    }
    this->lastScroll = scroll;
    if (changed)
    {
        this->slider[1]->SetContentSize(row * this->frameTemplate->GetRowHeight());
        this->slider[0]->SetContentSize(this->frameTemplate->GetWidth() +
                                        maxDepth * std::fabs(this->frameTemplate->GetIndent()));
    }
    if (this->selectedFrame.isvalid() && this->selectedFrame->IsVisible())
    {
        this->highlightLabel->SetTransform(this->selectedFrame->GetTransform());
        if (!this->highlightLabel->IsVisible())
        {
            this->highlightLabel->SetVisible(true);
        }
    }
    else if (this->highlightLabel->IsVisible())
    {
        this->highlightLabel->SetVisible(false);
    }
    this->highlightLabel->MarkDirty();
}

bool
DirectoryLister::OnLeftButtonUp(const vector2& mousePos)
{
    if (this->IsVisible() && this->IsEnabled())
    {
        DirectoryFrame* frame = this->FindFrameAt(mousePos, true);
        if (frame)
        {
            this->Select(frame);
        }
    }
    return false;
}

DirectoryFrame*
DirectoryLister::CreateFrame(const nString& name, DirectoryFrame* parentFrame)
{
    Element* newElem = this->frameTemplate->Clone(name, parentFrame ? static_cast<Element*>(parentFrame) : this);
    n_assert(newElem->IsA(UI::DirectoryFrame::RTTI));
    DirectoryFrame* row = static_cast<DirectoryFrame*>(newElem);
    row->SetVisible(true);
    if (parentFrame)
    {
        parentFrame->AddChildFrame(row);
    }
    return row;
}

DirectoryFrame*
DirectoryLister::CreateFrame(DirectoryFrame* parentFrame)
{
    return this->CreateFrame(nString(), parentFrame);
}

void
DirectoryLister::RemoveAllFrames()
{
    this->Select(nullptr);
    while (this->childElements.Size() > this->firstFrameIndex)
    {
        this->RemoveChildElement(this->childElements[this->firstFrameIndex]);
    }
}

void
DirectoryLister::Select(Element* frame)
{
    if (frame == this->selectedFrame.GetRaw())
    {
        return;
    }
    if (frame && frame->IsA(DirectoryFrame::RTTI) && static_cast<DirectoryFrame*>(frame)->HasChildFrames() &&
        !this->parentsSelectable)
    {
        return;
    }
    this->selectedFrame = frame;
    this->PutEvent("UI_DLITEM_SEL");
}

DirectoryFrame*
DirectoryLister::FindFrameAt(const vector2& pos, bool enabledOnly)
{
    return DirectoryFrame::FindFrameAmong(this->childElements, this->firstFrameIndex, pos, enabledOnly);
}

DirectoryFrame*
DirectoryLister::GetVisibleParentFrame(Element* elem) const
{
    n_assert(0 != elem);
    for (Element* p = elem->GetParent(); p; p = p->GetParent())
    {
        if (!p->IsA(DirectoryFrame::RTTI))
        {
            return nullptr;
        }
        if (p->IsVisible())
        {
            return static_cast<DirectoryFrame*>(p);
        }
    }
    return nullptr;
}

DirectoryFrame*
DirectoryLister::GetFirstVisibleFrame() const
{
    for (IndexT c = 0; c < this->childElements.Size(); c++)
    {
        Element* child = this->childElements[c];
        if (child->IsVisible() && child->IsA(DirectoryFrame::RTTI))
        {
            return static_cast<DirectoryFrame*>(child);
        }
    }
    return nullptr;
}

Slider*
DirectoryLister::GetSlider(int index) const
{
    return this->slider[index].GetRaw();
}

DirectoryFrame*
DirectoryLister::GetFrameTemplate() const
{
    return this->frameTemplate.GetRaw();
}

Label*
DirectoryLister::GetHighlightLabel() const
{
    return this->highlightLabel.GetRaw();
}
} // namespace UI
