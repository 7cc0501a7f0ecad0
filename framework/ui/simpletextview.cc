//------------------------------------------------------------------------------
//  ui/simpletextview.cc
//------------------------------------------------------------------------------
#include "ui/simpletextview.h"
#include "ui/icon.h"
#include "ui/slider.h"
#include "ui/textlabel.h"
#include "util/textutil.h"

#include <algorithm>

namespace UI
{
// Shows a window of whole lines from a ring buffer and keeps it in step with a slider. firstLine
// is the shared state: the scroll methods set it and call Refresh, which passes it on to the
// slider and the label, while OnFrame reads the slider back into it. OnCreate has to run before
// the other methods touch the slider and label, since it finds both and measures how many lines
// fit.
FrameworkImplementClass(UI::SimpleTextView, UI::Control);

/// lines kept in the buffer
static const int MaxLines = 25;
/// the slider's wheel step, in lines per second
static const float WheelStep = 15.0f;

SimpleTextView::SimpleTextView() :
    lines(MaxLines),
    firstLine(0),
    numVisibleLines(1),
    lineHeight(0.0f),
    viewHeight(0.0f)
{
}

SimpleTextView::~SimpleTextView()
{
}

void
SimpleTextView::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    this->slider = static_cast<Slider*>(this->FindChildElement("SimpleTextViewSlider"));
    n_assert(this->slider->IsA(Slider::RTTI));
    this->textLabel = static_cast<TextLabel*>(this->FindChildElement("SimpleTextViewLabel"));
    n_assert(this->textLabel->IsA(TextLabel::RTTI));

    // Top left alignment without word breaks keeps one buffered line equal to one row on screen,
    // which the line count below depends on.
    this->textLabel->SetHAlignment(Util::TextUtil::Left);
    this->textLabel->SetVAlignment(Util::TextUtil::Top);
    this->textLabel->SetWordBreak(false);
    this->textLabel->SetMultiLine(true);

    // A sample text is set just to measure the height of one row; the blank afterwards removes it
    // again.
    this->textLabel->SetText("XXX");
    this->lineHeight = this->textLabel->GetTextExtent(false, 0, -1).y;
    this->textLabel->SetText(" ");
    const rectangle& r = this->textLabel->GetScreenRect();
    this->viewHeight = r.v1.y - r.v0.y;

    this->firstLine = 0;
    // The cast drops a line that fits only in part: a view of 0.21 with lines of 0.02 gives 10. A
    // zero line height or a very low view still gives 1.
    this->numVisibleLines = (this->lineHeight > 0.0f) ? int(this->viewHeight / this->lineHeight) : 1;
    this->numVisibleLines = std::max(1, this->numVisibleLines);
    this->shownLines.Reserve(this->numVisibleLines);
    this->Refresh();
}

void
SimpleTextView::OnDestroy()
{
    this->slider = nullptr;
    this->textLabel = nullptr;
    this->lines.Reset();
    this->shownLines.Clear();
    Control::OnDestroy();
}

void
SimpleTextView::OnFrame()
{
    int pos = int(this->slider->GetPosition() + 0.5f);
    if (pos != this->firstLine)
    {
        this->firstLine = std::max(0, pos);
        this->MarkDirty();
        // Refresh is not used here, because it would write the rounded line back to the slider:
        // 3.6 would become 4, and slow moves would lose their fractions.
        this->UpdateText();
    }
    Control::OnFrame();
}

void
SimpleTextView::AppendText(const nString& text)
{
    Util::Array<Util::TextLine> laidOut = this->textLabel->LayoutTextLines(text);
    for (IndexT i = 0; i < laidOut.Size(); i++)
    {
        this->lines.Add(laidOut[i]);
    }
    this->Refresh();
}

void
SimpleTextView::AppendText(const nString& text, const nString&)
{
    this->AppendText(text);
}

void
SimpleTextView::Clear()
{
    this->lines.Reset();
    this->firstLine = 0;
    this->Refresh();
}

void
SimpleTextView::ScrollToTop()
{
    this->firstLine = 0;
    this->Refresh();
}

void
SimpleTextView::ScrollToBottom()
{
    if (this->IsKnobDragged())
    {
        return;
    }
    int numLines = this->lines.Size();
    // With 25 lines and 10 visible, the top line becomes 15; with fewer lines than fit, it stays
    // 0.
    this->firstLine = (numLines < this->numVisibleLines) ? 0 : (numLines - this->numVisibleLines);
    this->Refresh();
}

void
SimpleTextView::ScrollUp(int n)
{
    if (this->IsKnobDragged())
    {
        return;
    }
    this->firstLine = std::max(0, this->firstLine - n);
    this->Refresh();
}

void
SimpleTextView::ScrollDown(int n)
{
    if (this->IsKnobDragged())
    {
        return;
    }
    int numLines = this->lines.Size();
    this->firstLine += n;
    if ((this->firstLine + this->numVisibleLines) > numLines)
    {
        this->firstLine = std::max(0, numLines - this->numVisibleLines);
    }
    this->Refresh();
}

void
SimpleTextView::Refresh()
{
    this->MarkDirty();
    this->UpdateSlider();
    this->UpdateText();
}

Slider*
SimpleTextView::GetSlider() const
{
    return this->slider.GetRaw();
}

TextLabel*
SimpleTextView::GetTextLabel() const
{
    return this->textLabel.GetRaw();
}

bool
SimpleTextView::IsKnobDragged() const
{
    Element* knob = this->slider->GetKnob();
    // The slider hands its knob out as a plain Element, so the type is checked before the cast.
    return knob && knob->IsA(Icon::RTTI) && static_cast<Icon*>(knob)->IsDragging();
}

void
SimpleTextView::UpdateSlider()
{
    int numLines = this->lines.Size();
    bool shown = this->slider->IsVisible();
    if (shown && (this->numVisibleLines >= numLines))
    {
        this->slider->SetVisible(false);
    }
    else if (!shown && (this->numVisibleLines < numLines))
    {
        this->slider->SetVisible(true);
    }
    this->slider->SetVisibleSize(float(this->numVisibleLines));
    this->slider->SetContentSize(float(numLines));
    if (this->slider->GetPosition() != float(this->firstLine))
    {
        this->slider->SetPosition(float(this->firstLine));
    }
    this->slider->SetStep(WheelStep);
}

void
SimpleTextView::UpdateText()
{
    this->shownLines.Clear();
    int end = std::min(this->firstLine + this->numVisibleLines, this->lines.Size());
    for (int i = this->firstLine; i < end; i++)
    {
        this->shownLines.Append(this->lines[i]);
    }
    this->textLabel->GetTextRenderer().SetParsedTextLines(this->shownLines);
}
} // namespace UI
