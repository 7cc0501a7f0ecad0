#pragma once
//------------------------------------------------------------------------------
//  UI::Server
//
//  The root of the GUI: owns the open windows, the three drawing layers,
//  the element factory, the GUI's input handler and the one tooltip. Routes
//  input to the focus element, the modal window or the windows from the top
//  down, delivers the GUI events of elements to their windows and converts
//  relative screen positions into the GUI's orthographic view space.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

#include <cstdint>

namespace Input2
{
class InputEvent;
}

namespace UI
{
class Element;
class Event;
class FactoryManager;
class GuiInputHandler;
class GuiLayer;
class Tooltip;
class Window;

class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor, inverts the view-projection once
    Server();

    /// open: factory, input handler, the three layers
    virtual bool Open();
    /// close every window, release the layers, the handler and the factory
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// update the windows of every layer and drop closed windows
    virtual void OnFrame();
    /// true when a layer redrew in the last OnFrame
    bool LayersRedrew() const;
    /// hide a tooltip that no control asked for in this frame
    virtual void UpdateTooltip();
    /// draw the element boxes when the debug flag 0x40 is set
    virtual void RenderDebug();

    /// append a window and attach it to its layer
    void AttachWindow(Window* window);
    /// detach a window from its layer and remove it
    void RemoveWindow(Window* window);
    /// move a window to the top of the input order
    void BringToFront(Window* window);
    /// move a window to the bottom of the input order
    void SendToBack(Window* window);
    /// the top window for input, or null
    Window* GetTopWindow() const;
    /// the open windows, the last one on top
    const Util::Array<Ptr<Window>>& GetWindows() const;
    /// set the modal window, or null
    void SetModalWindow(Window* window);
    /// the modal window, or null
    Window* GetModalWindow() const;
    /// take a layer in under its id
    void AddGuiLayer(GuiLayer* layer);
    /// let a layer go
    void RemoveGuiLayer(GuiLayer* layer);
    /// a layer by id
    GuiLayer* GetGuiLayer(const nString& id) const;
    /// hide or show every open window in turn
    void ToggleWindowsHidden();
    /// close every window that is fading out
    void CloseFadingWindows();

    /// route an input event; true when it travels on to the next handler
    bool HandleInput(const Input2::InputEvent& event);
    /// true when an open, shown window contains the mouse position
    bool IsMouseOverGui() const;
    /// the last mouse position in relative screen units
    const vector2& GetMousePosition() const;
    /// the last mouse position in window pixels
    const vector2& GetMousePixelPosition() const;
    /// give the focus to an element, or take it from its holder
    void SetFocusElement(Element* focus, bool obtain);
    /// the focus element, or null
    Element* GetFocusElement() const;
    /// deliver a GUI event to the window of its sender
    void PutEvent(Event* guiEvent);
    /// a relative screen position in GUI view space (z = 0)
    vector3 ScreenToView(const vector2& screenPos) const;
    /// the GUI's orthographic view-projection
    const matrix44& GetViewProjection() const;
    /// the GUI's input handler, null while closed
    GuiInputHandler* GetInputHandler() const;

    /// hold a tooltip, hiding the shown one first
    void SetTooltip(Tooltip* t);
    /// the held tooltip, or null
    Tooltip* GetTooltip() const;
    /// true when a tooltip is held, visible and shown
    bool IsTooltipShown() const;
    /// show a text in the tooltip; the first request of a frame wins
    void ShowTooltip(const nString& text);
    /// hide the tooltip
    void HideTooltip();
    /// allow tooltips
    void SetTooltipsEnabled(bool b);
    /// true when tooltips are allowed
    bool GetTooltipsEnabled() const;
    /// let the tooltip fade in
    void SetTooltipFading(bool b);
    /// true when the tooltip fades in
    bool GetTooltipFading() const;
    /// set the tooltip's fade time in seconds
    void SetTooltipFadeTime(double t);
    /// the tooltip's fade time
    double GetTooltipFadeTime() const;

    /// react to input events or let them all travel on
    void SetInputHandlingEnabled(bool b);
    /// true while input events are handled
    bool IsInputHandlingEnabled() const;
    /// set the GUI time
    void SetTime(double t);
    /// the GUI time
    double GetTime() const;
    /// set the GUI frame time
    void SetFrameTime(double t);
    /// the GUI frame time
    double GetFrameTime() const;
    /// the reference screen width in pixels
    uint16_t GetReferenceScreenWidth() const;
    /// the reference screen height in pixels
    uint16_t GetReferenceScreenHeight() const;

protected:
    /// destructor, closes an open server
    virtual ~Server();

private:
    /// create, set up and take in a layer
    void CreateGuiLayer(const char* id, const char* renderTargetName);
    /// hide the held tooltip when it is shown
    void HideTooltipInternal();
    /// ask the focus element, then the modal window or the windows from the top
    bool DispatchInput(const Input2::InputEvent& event);

    bool isOpen;
    double time;
    double frameTime;
    uint16_t referenceScreenWidth;
    uint16_t referenceScreenHeight;
    Ptr<FactoryManager> factoryManager;
    Util::Array<Ptr<Window>> windows;
    Util::Dictionary<nString, Ptr<GuiLayer>> layer;
    bool layersRedrew;
    Ptr<Tooltip> tooltip;
    Ptr<Window> modalWindow;
    Ptr<Element> focusElement;
    matrix44 viewProjection;
    matrix44 invViewProjection;
    bool tooltipRequested;
    bool tooltipsEnabled;
    bool tooltipFading;
    double tooltipFadeTime;
    bool windowsHidden;
    Ptr<GuiInputHandler> inputHandler;
    vector2 mousePosition;
    vector2 mousePixelPosition;
    bool inputEnabled;
};

//------------------------------------------------------------------------------
inline bool
Server::LayersRedrew() const
{
    return this->layersRedrew;
}

inline bool
Server::IsOpen() const
{
    return this->isOpen;
}

inline const Util::Array<Ptr<Window>>&
Server::GetWindows() const
{
    return this->windows;
}

inline const vector2&
Server::GetMousePosition() const
{
    return this->mousePosition;
}

inline const vector2&
Server::GetMousePixelPosition() const
{
    return this->mousePixelPosition;
}

inline const matrix44&
Server::GetViewProjection() const
{
    return this->viewProjection;
}

inline void
Server::SetTooltipsEnabled(bool b)
{
    this->tooltipsEnabled = b;
}

inline bool
Server::GetTooltipsEnabled() const
{
    return this->tooltipsEnabled;
}

inline void
Server::SetTooltipFading(bool b)
{
    this->tooltipFading = b;
}

inline bool
Server::GetTooltipFading() const
{
    return this->tooltipFading;
}

inline void
Server::SetTooltipFadeTime(double t)
{
    this->tooltipFadeTime = t;
}

inline double
Server::GetTooltipFadeTime() const
{
    return this->tooltipFadeTime;
}

inline void
Server::SetInputHandlingEnabled(bool b)
{
    this->inputEnabled = b;
}

inline bool
Server::IsInputHandlingEnabled() const
{
    return this->inputEnabled;
}

inline void
Server::SetTime(double t)
{
    this->time = t;
}

inline double
Server::GetTime() const
{
    return this->time;
}

inline void
Server::SetFrameTime(double t)
{
    this->frameTime = t;
}

inline double
Server::GetFrameTime() const
{
    return this->frameTime;
}

inline uint16_t
Server::GetReferenceScreenWidth() const
{
    return this->referenceScreenWidth;
}

inline uint16_t
Server::GetReferenceScreenHeight() const
{
    return this->referenceScreenHeight;
}
} // namespace UI
