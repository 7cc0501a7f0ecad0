// Minimal: open and close, text, progress and maximum; Present is journaled with the text instead of drawn.
#pragma once
//------------------------------------------------------------------------------
//  UI::ProgressBarWindow
//
//  The loading screen: a progress bar and a line of text, drawn one frame
//  at a time while a level loads.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace UI
{
class ProgressBarWindow : public Foundation::RefCounted
{
    FrameworkDeclareClass(ProgressBarWindow);

public:
    /// constructor, closed
    ProgressBarWindow();

    /// set the GUI resource to load
    void SetResource(const nString& name);
    /// the GUI resource
    const nString& GetResource() const;
    /// open the window, progress 0 of 100
    void Open();
    /// close the window
    void Close();
    /// true while open
    bool IsOpen() const;

    /// set the text
    void SetText(const nString& t);
    /// the text
    const nString& GetText() const;
    /// set the progress value
    void SetProgress(int v);
    /// the progress value
    int GetProgress() const;
    /// set the maximum, which must be above 0
    void SetMaxProgress(int v);
    /// the maximum
    int GetMaxProgress() const;
    /// render one frame of the loading screen
    void Present();

protected:
    /// destructor
    virtual ~ProgressBarWindow();

private:
    nString resourceName;
    nString text;
    int progress;
    int maxProgress;
    bool isOpen;
};
} // namespace UI
