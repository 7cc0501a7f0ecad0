#pragma once
//------------------------------------------------------------------------------
//  UI::ProgressBar
//
//  A label that shows a value between 0 and 1 by shrinking from its full
//  size along one or both axes towards an anchored edge, cropping its
//  texture to match so that the visible part is not squashed. Raises
//  "PB_PROGRESS" whenever its value is set, and can show the value as a
//  percentage in a text label.
//------------------------------------------------------------------------------
#include "mathlib/rectangle.h"
#include "ui/label.h"

namespace UI
{
class TextLabel;

class ProgressBar : public Label
{
    FrameworkDeclareClass(ProgressBar);

public:
    /// the axes along which the bar shrinks
    enum Direction
    {
        InvalidDirection = -1,
        Horizontal = 0,
        Vertical,
        Both,
    };

    /// constructor, empty bar
    ProgressBar();
    /// build, remember the full size, read direction and alignments, then show 0
    void OnCreate(Element* parent) override;
    /// restore the full size, then destroy
    void OnDestroy() override;
    /// copy the full size, the value and the alignments (not the direction)
    void CopyTo(Element* target) override;

    /// set the value, 0 .. 1; 0 hides the bar
    void SetProgress(float p);
    /// the value last set
    float GetProgress() const;
    /// show the percentage in a text label from now on
    void SetProgressText(TextLabel* progText);
    /// the percentage label, or null
    TextLabel* GetProgressText() const;
    /// the direction
    Direction GetDirection() const;
    /// the direction of a name, InvalidDirection for an unknown one
    static Direction StringToDirection(const nString& name);

protected:
    /// destructor
    virtual ~ProgressBar();

private:
    /// shrink the bar from its full size to a value
    void Resize(float p);
    /// write the percentage of the value into the text label
    void WritePercentage();

    float progress;
    vector3 fullScale;
    rectangle fullRect;
    Direction direction;
    int vAlignment;
    int hAlignment;
    Ptr<TextLabel> progText;
};

//------------------------------------------------------------------------------
inline float
ProgressBar::GetProgress() const
{
    return this->progress;
}

inline ProgressBar::Direction
ProgressBar::GetDirection() const
{
    return this->direction;
}
} // namespace UI
