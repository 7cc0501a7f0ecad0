#pragma once
//------------------------------------------------------------------------------
//  UI::Control
//
//  The base of the interactive widgets: reads its enabled state and its
//  localised tooltip text from its scene node and asks the GUI server to
//  show the tooltip once the mouse has rested on it for the tooltip delay.
//------------------------------------------------------------------------------
#include "ui/element.h"

namespace UI
{
class Control : public Element
{
    FrameworkDeclareClass(Control);

public:
    /// constructor, tooltip delay 0.1 s
    Control();

    /// build, then read "olGuiEnabled" and "olGuiTooltip"
    void OnCreate(Element* parent) override;
    /// disable, then destroy
    void OnDestroy() override;
    /// the element frame, then the hover wait for the tooltip
    void OnFrame() override;
    /// copy the settings, the enabled flag and the tooltip
    void CopyTo(Element* target) override;

    /// set the tooltip text (empty: no tooltip)
    void SetTooltip(const nString& text);
    /// the tooltip text
    const nString& GetTooltip() const;
    /// set how long the mouse must rest before the tooltip shows
    void SetTooltipDelay(double seconds);
    /// the tooltip delay
    double GetTooltipDelay() const;

protected:
    /// destructor
    virtual ~Control();

    double tooltipDelay;
    nString tooltip;
    double hoverStart;
    bool hovering;
};

//------------------------------------------------------------------------------
inline void
Control::SetTooltip(const nString& text)
{
    this->tooltip = text;
}

inline const nString&
Control::GetTooltip() const
{
    return this->tooltip;
}

inline void
Control::SetTooltipDelay(double seconds)
{
    this->tooltipDelay = seconds;
}

inline double
Control::GetTooltipDelay() const
{
    return this->tooltipDelay;
}
} // namespace UI
