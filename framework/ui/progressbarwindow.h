#pragma once
//------------------------------------------------------------------------------
//  UI::ProgressBarWindow
//
//  The loading screen: a modal window on the "Front" layer that the loader
//  opens while a level loads. The main loop is blocked meanwhile, so the
//  window renders frames by itself, and it sets the graphics clock so that
//  its canvas's own time is the fraction of loading done. Nothing but the
//  GUI layers is drawn while a level loads, so only the first frame of an
//  open (and one after the camera changed) draws the whole render path,
//  keeping the picture beneath the GUI layers; the later frames lay the GUI
//  layers over that picture again.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "ui/window.h"

namespace UI
{
class ProgressBarWindow : public Window
{
    FrameworkDeclareClass(ProgressBarWindow);

public:
    /// constructor, modal on the "Front" layer
    ProgressBarWindow();

    /// start at 0 of 100, read the message of the day, open and show the loading elements
    void Open() override;
    /// close, dropping the picture kept beneath the GUI layers
    void Close() override;
    /// pass a GUI event on like the window
    void HandleEvent(Event* e) override;
    /// draw one frame without reading input: whole at first, then the GUI layers over the kept picture
    virtual void RenderFrame();

    /// set the number of loading steps, above 0
    void SetMaxProgressValue(int v);
    /// the number of loading steps
    int GetMaxProgressValue() const;
    /// advance by a number of steps, stopping at the maximum
    void AdvanceProgress(int n);
    /// the loading steps done
    int GetProgress() const;
    /// set the current loading message
    void SetProgressText(const nString& text);
    /// the current loading message
    const nString& GetProgressText() const;
    /// the first line of the message of the day, read at the last Open
    const nString& GetMessageOfTheDay() const;

protected:
    /// destructor
    virtual ~ProgressBarWindow();

private:
    /// read the first line of the message of the day, empty when there is none
    void ReadMessageOfTheDay();
    /// show or hide a direct child of the canvas when it exists
    void ShowElement(const char* name, bool visible);

    /// draw the attached scene seen by a camera: the whole render path, or its GUI layers over the kept picture
    void RenderScene(const matrix44& viewProjection);

    int maxProgress;
    int curProgress;
    /// true once this open drew a whole frame
    bool sceneDrawn;
    /// the camera of the kept picture: a camera set while loading draws the whole frame again
    matrix44 keptViewProjection;
    nString progressText;
    nString messageOfTheDay;
};

//------------------------------------------------------------------------------
inline int
ProgressBarWindow::GetMaxProgressValue() const
{
    return this->maxProgress;
}

inline int
ProgressBarWindow::GetProgress() const
{
    return this->curProgress;
}

inline const nString&
ProgressBarWindow::GetProgressText() const
{
    return this->progressText;
}

inline const nString&
ProgressBarWindow::GetMessageOfTheDay() const
{
    return this->messageOfTheDay;
}
} // namespace UI
