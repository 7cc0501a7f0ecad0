// Minimal: holds the text itself; no text label, background, fading or following the mouse yet.
#pragma once
//------------------------------------------------------------------------------
//  UI::Tooltip
//
//  The element that shows the tooltip texts of controls. It starts hidden,
//  registers itself with the GUI server when created, and the server shows
//  and hides it on behalf of the controls.
//------------------------------------------------------------------------------
#include "ui/element.h"

namespace UI
{
class Tooltip : public Element
{
    FrameworkDeclareClass(Tooltip);

public:
    /// constructor, hidden
    Tooltip();

    /// build, then register with the GUI server
    void OnCreate(Element* parent) override;
    /// unregister from the GUI server, then destroy
    void OnDestroy() override;
    /// hide the tooltip until it is shown again
    virtual void Hide();

    /// show a text
    void SetText(const nString& text);
    /// the text
    const nString& GetText() const;
    /// set the shown flag (set by the GUI server)
    void SetShown(bool b);
    /// true while the server shows a text
    bool IsShown() const;

protected:
    /// destructor
    virtual ~Tooltip();

private:
    nString text;
    bool shown;
};

//------------------------------------------------------------------------------
inline const nString&
Tooltip::GetText() const
{
    return this->text;
}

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
} // namespace UI
