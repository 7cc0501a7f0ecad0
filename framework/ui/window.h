#pragma once
//------------------------------------------------------------------------------
//  UI::Window
//
//  One screen of GUI: a GUI resource whose element tree, rooted in a canvas,
//  is shown on one of the GUI server's layers. A window can fade in and out,
//  be hidden and shown, be modal, and hands the GUI events of its elements
//  to its event handler.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/vector2.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Graphics
{
class Entity;
class Resource;
}

namespace Input2
{
class InputEvent;
}

namespace UI
{
class Canvas;
class Event;
class EventHandler;

class Window : public Foundation::RefCounted
{
    FrameworkDeclareClass(Window);

public:
    /// constructor, closed, on the "Default" layer
    Window();

    /// load the GUI resource unless held
    virtual void LoadResource();
    /// open the window: attach it, load the resource, build the element tree
    virtual void Open();
    /// close the window: destroy the element tree, give the resource back
    virtual void Close();
    /// hide an open window
    virtual void Hide();
    /// show a hidden window, opening a closed one
    virtual void Show();
    /// pass a GUI event to the event handler
    virtual void HandleEvent(Event* e);
    /// per-frame update, called by the window's layer
    virtual void OnFrame();
    /// push the element tree to the nodes and collect the entities to draw
    virtual void OnRender();
    /// hit test of an open, shown window
    virtual bool Inside(const vector2& mousePos);
    /// input for the element tree; true when consumed
    virtual bool HandleInput(const Input2::InputEvent& event);

    /// set the GUI resource name (a path below "gfxlib:" without extension)
    void SetResource(const nString& name);
    /// the GUI resource name
    const nString& GetResource() const;
    /// move the window to a GUI layer ("Back", "Default", "Front")
    void SetGuiLayer(const nString& id);
    /// the GUI layer's id
    const nString& GetGuiLayer() const;
    /// set the event handler
    void SetEventHandler(EventHandler* h);
    /// the event handler, or null
    EventHandler* GetEventHandler() const;
    /// let the window fade in when it opens and fade out on request
    void SetFadeEnabled(bool b);
    /// true when fading is enabled
    bool IsFadeEnabled() const;
    /// set the fade duration in seconds
    void SetFadeTime(double t);
    /// the fade duration
    double GetFadeTime() const;
    /// make the window modal
    void SetModal(bool b);
    /// true when modal
    bool IsModal() const;
    /// set the aspect-fit alignments handed to the canvas
    void SetAlignment(int horizontal, int vertical);
    /// the horizontal alignment
    int GetHorizontalAlignment() const;
    /// the vertical alignment
    int GetVerticalAlignment() const;

    /// start a fade-out that closes (or only hides) the window
    void StartFade(bool hideOnly);
    /// close the window on its next frame
    void RequestClose();
    /// true between Open and Close
    bool IsOpen() const;
    /// true while hidden
    bool IsHidden() const;
    /// true while a fade-in runs
    bool IsFadingIn() const;
    /// true while a fade-out runs
    bool IsFadingOut() const;
    /// the fade factor, 0 invisible to 1 fully shown
    float GetFadeFactor() const;
    /// the root element while open
    Canvas* GetCanvas() const;
    /// set or clear the redraw flag
    void SetRedraw(bool b);
    /// true when the window's layer must redraw it
    bool NeedsRedraw() const;
    /// add an entity to draw in this render (called by elements in OnRender)
    void AddRenderEntity(Graphics::Entity* entity);
    /// the entities the last OnRender collected
    const Util::Array<Ptr<Graphics::Entity>>& GetRenderEntities() const;

protected:
    /// destructor, the window must be closed
    virtual ~Window();
    /// advance a running fade
    void UpdateFade();

    nString resName;
    nString layerName;
    double fadeTime;
    double fadeStartTime;
    Ptr<Canvas> canvas;
    Ptr<EventHandler> eventHandler;
    Ptr<Graphics::Resource> resource;
    int horizontalAlignment;
    int verticalAlignment;
    bool isOpen;
    bool hidden;
    bool modal;
    bool closeAfterFadeOut;
    bool fadeEnabled;
    bool fadeIn;
    bool fadeOut;
    float fadeFactor;
    bool redraw;
    bool closeRequested;
    Util::Array<Ptr<Graphics::Entity>> renderEntities;
};

//------------------------------------------------------------------------------
inline const nString&
Window::GetResource() const
{
    return this->resName;
}

inline const nString&
Window::GetGuiLayer() const
{
    return this->layerName;
}

inline bool
Window::IsFadeEnabled() const
{
    return this->fadeEnabled;
}

inline double
Window::GetFadeTime() const
{
    return this->fadeTime;
}

inline bool
Window::IsModal() const
{
    return this->modal;
}

inline int
Window::GetHorizontalAlignment() const
{
    return this->horizontalAlignment;
}

inline int
Window::GetVerticalAlignment() const
{
    return this->verticalAlignment;
}

inline bool
Window::IsOpen() const
{
    return this->isOpen;
}

inline bool
Window::IsHidden() const
{
    return this->hidden;
}

inline bool
Window::IsFadingIn() const
{
    return this->fadeIn;
}

inline bool
Window::IsFadingOut() const
{
    return this->fadeOut;
}

inline float
Window::GetFadeFactor() const
{
    return this->fadeFactor;
}

inline void
Window::SetRedraw(bool b)
{
    this->redraw = b;
}

inline bool
Window::NeedsRedraw() const
{
    return this->redraw;
}

inline const Util::Array<Ptr<Graphics::Entity>>&
Window::GetRenderEntities() const
{
    return this->renderEntities;
}
} // namespace UI
