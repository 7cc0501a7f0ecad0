#pragma once
//------------------------------------------------------------------------------
//  UI::Button
//
//  A label with one child node per visual state that shows exactly one of
//  them and raises its event when clicked: pressed and released inside.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "ui/label.h"
#include "util/fixedarray.h"

class nTransformNode;

namespace UI
{
class Button : public Label
{
    FrameworkDeclareClass(Button);
public:
    /// the visual states, in the order of their nodes
    enum VisualState
    {
        Normal = 0,
        Pressed,
        MouseOver,
        Disabled,

        NumVisualStates,
    };

    /// constructor
    Button();
    /// the label's creation, then the event name and the state nodes
    void OnCreate(Element* parent) override;
    /// drop the state nodes, then destroy
    void OnDestroy() override;
    /// release a held button that got disabled, then show the state of the flags
    void OnFrame() override;
    /// track whether the mouse is over the usable button; never consumes
    bool OnMouseMove(const vector2& mousePos) override;
    /// press the usable button and take the focus
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// raise the event when pressed and released inside
    bool OnLeftButtonUp(const vector2& mousePos) override;
    /// copy the control's settings, the event name and the state textures
    void CopyTo(Element* target) override;
    /// show one state's node and hide the others
    virtual void SetVisualState(int state);

    /// set the event raised on a click
    void SetEventName(const nString& name);
    /// the event raised on a click
    const nString& GetEventName() const;
    /// set the pressed flag
    void SetPressed(bool b);
    /// true while held down
    bool IsPressed() const;
    /// true while the mouse is over the usable button
    bool IsMouseOver() const;
    /// the state last shown
    int GetVisualState() const;
    /// the texture of a state's node
    nString GetStateTexture(int state) const;
    /// set the texture of a state's node, or of every state's for NumVisualStates
    void SetStateTexture(int state, const nString& textureName);
    /// the name of a state
    static nString GetVisualStateName(int state);

protected:
    /// destructor
    virtual ~Button();
    /// visible, enabled and inside
    bool IsUsable(const vector2& mousePos);
    /// true when the state has a node
    bool HasVisual(int state) const;
    /// show MouseOver, raising "BTN_MOUSEOVER" when coming from an active Normal
    void ShowMouseOver();

    nString eventName;
    bool mouseOver;
    bool pressed;
    Util::FixedArray<nRef<nTransformNode>> visuals;
    int visualState;
};
} // namespace UI
