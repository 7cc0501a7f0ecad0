#pragma once
//------------------------------------------------------------------------------
//  UI::TextButton
//
//  A button whose caption is rendered text: the caption is drawn onto the
//  shape node of the state shown, in that state's text colour, and drawn
//  again whenever the state or a text setting changes. The backgrounds of
//  the states can be hidden. In toggle mode a click flips the pressed state.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "ui/button.h"
#include "util/fixedarray.h"
#include "util/textrenderer.h"

class nAbstractShaderNode;

namespace UI
{
class TextButton : public Button
{
    FrameworkDeclareClass(TextButton);
public:
    /// constructor: no toggle, background shown, black captions
    TextButton();
    /// the button's creation, then the state shape nodes, colours and text settings
    void OnCreate(Element* parent) override;
    /// drop the state shape nodes, then destroy
    void OnDestroy() override;
    /// choose the state and render the caption when dirty
    void OnFrame() override;
    /// press, or in toggle mode flip the pressed state
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// release, or in toggle mode raise the event
    bool OnLeftButtonUp(const vector2& mousePos) override;
    /// the element's update, snapped to whole pixels when it was recomputed
    void UpdateScreenRect(bool force) override;
    /// copy the button's settings, the text settings, colours and transparencies
    void CopyTo(Element* target) override;
    /// show a state, rendering the caption again on a change
    void SetVisualState(int state) override;

    /// set toggle mode
    void SetToggle(bool b);
    /// true in toggle mode
    bool IsToggle() const;
    /// show or hide the states' backgrounds
    void SetShowBackground(bool show);
    /// true when the backgrounds are shown
    bool GetShowBackground() const;
    /// set the caption colour of a state, or of all for NumVisualStates
    void SetTextColor(const vector4& color, int state);
    /// the caption colour of a state
    const vector4& GetTextColor(int state) const;
    /// set the background transparency of a state
    void SetBackgroundTransparency(float value, int state);
    /// the background transparency of a state
    float GetBackgroundTransparency(int state) const;
    /// the size of part of the caption in the button's rectangle
    vector2 GetTextExtent(bool wrap, int startPos, int endPos);
    /// scale the button to its caption, rounded up to grids of pixels
    void ResizeToText(int gridX, int gridY);
    /// the text renderer
    Util::TextRenderer& GetTextRenderer();

    /// set the caption
    void SetText(const nString& text);
    /// the caption
    const nString& GetText() const;
    /// set the type face
    void SetTypeFace(const nString& name);
    /// set the font height
    void SetFontHeight(int h);
    /// set the font weight by its name
    void SetFontWeight(const nString& name);
    /// set whether the caption is a locale id
    void SetLocalize(bool b);
    /// set the horizontal alignment
    void SetHAlignment(int a);
    /// set the vertical alignment
    void SetVAlignment(int a);
    /// set the insets: left, right, top, bottom
    void SetBorders(const vector4& b);

protected:
    /// destructor
    virtual ~TextButton();

private:
    /// the screen rectangle of a state's visual node
    rectangle GetStateTextRect(int state);
    /// the state the flags ask for, or the current one when that state has no visual
    int ChooseState() const;
    /// set the transparency of a state's shape node
    void ApplyTransparency(int state, float value);

    bool toggle;
    bool showBackground;
    Util::FixedArray<float> backgroundTransparency;
    Util::FixedArray<vector4> textColors;
    Util::FixedArray<nRef<nAbstractShaderNode>> stateShapeNodes;
    Util::TextRenderer textRenderer;
};

//------------------------------------------------------------------------------
inline void
TextButton::SetToggle(bool b)
{
    this->toggle = b;
}

inline bool
TextButton::IsToggle() const
{
    return this->toggle;
}

inline bool
TextButton::GetShowBackground() const
{
    return this->showBackground;
}

inline Util::TextRenderer&
TextButton::GetTextRenderer()
{
    return this->textRenderer;
}

inline void
TextButton::SetText(const nString& text)
{
    this->textRenderer.SetText(text);
}

inline const nString&
TextButton::GetText() const
{
    return this->textRenderer.GetText();
}

inline void
TextButton::SetTypeFace(const nString& name)
{
    this->textRenderer.SetTypeFace(name);
}

inline void
TextButton::SetFontHeight(int h)
{
    this->textRenderer.SetFontHeight(h);
}

inline void
TextButton::SetFontWeight(const nString& name)
{
    this->textRenderer.SetFontWeight(name);
}

inline void
TextButton::SetLocalize(bool b)
{
    this->textRenderer.SetLocalize(b);
}

inline void
TextButton::SetHAlignment(int a)
{
    this->textRenderer.SetHAlignment(a);
}

inline void
TextButton::SetVAlignment(int a)
{
    this->textRenderer.SetVAlignment(a);
}

inline void
TextButton::SetBorders(const vector4& b)
{
    this->textRenderer.SetBorders(b);
}
} // namespace UI
