#pragma once
//------------------------------------------------------------------------------
//  UI::Tooltip
//
//  The element that shows the tooltip texts of controls: a text label over
//  a tiled background that fades in beside the mouse pointer and follows
//  it. It starts hidden, registers itself with the GUI server when created,
//  and the server shows and hides it on behalf of the controls.
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "ui/element.h"

namespace UI
{
class TextLabel;
class TiledLabel;

class Tooltip : public Element
{
    FrameworkDeclareClass(Tooltip);

public:
    /// constructor, hidden
    Tooltip();

    /// build, take the label and the background, then register with the GUI server
    void OnCreate(Element* parent) override;
    /// unregister from the GUI server, then destroy
    void OnDestroy() override;
    /// fit the background, fade and follow the mouse while visible
    void OnFrame() override;
    /// push the visibility; of the children only the background
    void OnRender() override;
    /// copy the settings, then hide the target
    void CopyTo(Element* target) override;
    /// hide the tooltip until it is shown again, which fades it in anew
    virtual void Hide();
    /// fit the background around the label
    virtual void FitBackground();
    /// centre the tooltip on the pointer plus the offset, kept on screen
    virtual void UpdatePosition();
    /// advance the fade-in
    virtual void UpdateFade();

    /// show a text, resizing the label to it when it is new
    void SetText(const nString& text);
    /// the text shown
    const nString& GetText() const;
    /// set the shown flag (set by the GUI server)
    void SetShown(bool b);
    /// true while the server shows a text
    bool IsShown() const;
    /// set the offset added to the mouse position
    void SetOffset(const vector2& o);
    /// switch the background on or off
    void SetShowBackground(bool b);
    /// let the background be fitted around the label
    void SetFitBackground(bool b);
    /// let a new text resize the label
    void SetAutoResize(bool b);
    /// the text label, null before creation
    TextLabel* GetLabel() const;
    /// the background, null when the tooltip has none
    TiledLabel* GetBackground() const;

protected:
    /// destructor
    virtual ~Tooltip();
    /// the alpha of the label's text colour
    float GetLabelAlpha() const;
    /// set the alphas of the label's text colour and of the background's colour, keeping their RGB
    void SetAlphas(float labelAlpha, float backgroundAlpha);

    bool shown;
    bool fadeStartPending;
    bool fadingIn;
    bool autoResize;
    bool showBackground;
    bool fitBackground;
    bool backgroundDirty;
    double fadeStartTime;
    vector2 offset;
    vector3 labelScale;
    Ptr<TextLabel> label;
    Ptr<TiledLabel> background;
    Util::Array<float> alphas;
};

//------------------------------------------------------------------------------
inline void
Tooltip::SetShown(bool b)
{
    this->shown = b;
}

inline bool
Tooltip::IsShown() const
{
    return this->shown;
}

inline void
Tooltip::SetOffset(const vector2& o)
{
    this->offset = o;
}

inline void
Tooltip::SetShowBackground(bool b)
{
    this->showBackground = b;
}

inline void
Tooltip::SetFitBackground(bool b)
{
    this->fitBackground = b;
}

inline void
Tooltip::SetAutoResize(bool b)
{
    this->autoResize = b;
}
} // namespace UI
