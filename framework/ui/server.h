// Minimal: open, close, the input handling flag, time, the journaled per-frame steps and a scripted mouse-over-GUI answer; no windows or canvas yet.
#pragma once
//------------------------------------------------------------------------------
//  UI::Server
//
//  The GUI server: its windows by layer, their input handling and their
//  rendering into the canvas.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"

namespace UI
{
class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor, input handling on
    Server();

    /// open the server
    virtual void Open();
    /// close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// update the windows of every layer and drop closed windows
    virtual void OnFrame();
    /// refresh the visible canvas
    virtual void UpdateCanvas();
    /// draw element rectangles
    virtual void RenderDebug();
    /// true when an open window contains the mouse position
    bool IsMouseOverGui() const;

    /// script whether the mouse is over an open window (headless runs)
    void SetMouseOverGui(bool b);
    /// react to input events or not
    void SetInputHandlingEnabled(bool b);
    /// true while input events are handled
    bool IsInputHandlingEnabled() const;
    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;
    /// set the frame time
    void SetFrameTime(double t);
    /// the frame time
    double GetFrameTime() const;

protected:
    /// destructor
    virtual ~Server();

private:
    bool isOpen;
    bool inputHandlingEnabled;
    bool mouseOverGui;
    double time;
    double frameTime;
};
} // namespace UI
