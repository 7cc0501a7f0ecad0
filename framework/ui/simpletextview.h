#pragma once
//------------------------------------------------------------------------------
//  UI::SimpleTextView
//
//  A scrolling view of running text: every appended text is laid out into
//  lines once, the newest 25 lines are kept in a ring buffer, and the shown
//  part goes straight to the text renderer of the "SimpleTextViewLabel"
//  child, so scrolling never lays text out again. The "SimpleTextViewSlider"
//  child scrolls by whole lines.
//------------------------------------------------------------------------------
#include "ui/control.h"
#include "util/nringbuffer.h"
#include "util/textline.h"

namespace UI
{
class Slider;
class TextLabel;

class SimpleTextView : public Control
{
    FrameworkDeclareClass(SimpleTextView);

public:
    /// constructor, room for 25 lines
    SimpleTextView();
    /// build, find the slider and the label, measure a line
    void OnCreate(Element* parent) override;
    /// drop the parts and the lines, then destroy
    void OnDestroy() override;
    /// follow the slider, then the control's frame
    void OnFrame() override;

    /// lay a text out and append its lines; the first shown line stays
    void AppendText(const nString& text);
    /// the same; the second argument is not used
    void AppendText(const nString& text, const nString& unused);
    /// forget every line
    void Clear();
    /// show the first line on top
    void ScrollToTop();
    /// show the last lines (not while the knob is dragged)
    void ScrollToBottom();
    /// scroll up by lines (not while the knob is dragged)
    void ScrollUp(int n);
    /// scroll down by lines (not while the knob is dragged)
    void ScrollDown(int n);
    /// update the slider and the shown text
    void Refresh();

    /// number of buffered lines
    int GetNumLines() const;
    /// number of lines the label shows
    int GetNumVisibleLines() const;
    /// index of the top shown line
    int GetFirstLine() const;
    /// height of one line in relative screen units
    float GetLineHeight() const;
    /// a buffered line, 0 the oldest
    const Util::TextLine& GetLine(int index) const;
    /// the slider
    Slider* GetSlider() const;
    /// the label
    TextLabel* GetTextLabel() const;

protected:
    /// destructor
    virtual ~SimpleTextView();
    /// true while the slider's knob is dragged
    bool IsKnobDragged() const;
    /// show or hide the slider and give it the sizes and the first line
    void UpdateSlider();
    /// hand the shown lines to the label's renderer
    void UpdateText();

    Ptr<Slider> slider;
    Ptr<TextLabel> textLabel;
    nRingBuffer<Util::TextLine> lines;
    int firstLine;
    int numVisibleLines;
    float lineHeight;
    float viewHeight;
    Util::Array<Util::TextLine> shownLines;
};

//------------------------------------------------------------------------------
inline int
SimpleTextView::GetNumLines() const
{
    return this->lines.Size();
}

inline int
SimpleTextView::GetNumVisibleLines() const
{
    return this->numVisibleLines;
}

inline int
SimpleTextView::GetFirstLine() const
{
    return this->firstLine;
}

inline float
SimpleTextView::GetLineHeight() const
{
    return this->lineHeight;
}

inline const Util::TextLine&
SimpleTextView::GetLine(int index) const
{
    return this->lines[index];
}
} // namespace UI
