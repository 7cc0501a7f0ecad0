#pragma once
//------------------------------------------------------------------------------
//  Input2::InputServer
//
//  The framework's input layer. Window events become framework input events
//  delivered at once to a chain of handlers ordered by priority (lower
//  first, equal priorities in attach order), with mouse and keyboard
//  capture. The engine's relative mouse is summed into one MouseMotion
//  event per frame. Owns the default keyboard and mouse.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "input2/inputevent.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "util/array.h"

namespace Input2
{
class WindowEventHandler;

class InputServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(InputServer);
    DeclareSingleton(InputServer);

public:
    /// constructor
    InputServer();

    /// open: register the window event handler, attach the default keyboard and mouse
    virtual void Open();
    /// close: remove every handler, forget the captures and the default handlers
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// begin of the input frame, before the window events
    virtual void BeginFrame();
    /// the input frame, after the window events: the engine's update and the relative mouse
    virtual void OnFrame();
    /// end of the input frame: the engine's events are deleted
    virtual void EndFrame();
    /// the number of input frames begun
    int GetFrameId() const;
    /// true when an event was delivered since the input frame began
    bool HadEventsThisFrame() const;
    /// deliver a Reset event, delete the engine's events, release the captures
    virtual void Reset();

    /// add a handler to the chain
    void AttachInputHandler(int priority, InputHandler* handler);
    /// take a handler out of the chain, releasing its captures first
    void RemoveInputHandler(InputHandler* handler);
    /// deliver one event now
    void PutEvent(const InputEvent& event);

    /// the default mouse, created when the server opens
    Mouse* GetDefaultMouse() const;
    /// the default keyboard, created when the server opens
    Keyboard* GetDefaultKeyboard() const;
    /// give the mouse to one handler
    void ObtainMouseCapture(InputHandler* handler);
    /// take the mouse back from the handler that holds it
    void ReleaseMouseCapture(InputHandler* handler);
    /// give the keyboard to one handler
    void ObtainKeyboardCapture(InputHandler* handler);
    /// take the keyboard back from the handler that holds it
    void ReleaseKeyboardCapture(InputHandler* handler);
    /// release whichever captures are held
    void ReleaseAllCapture();
    /// the handler that holds the mouse, or null
    InputHandler* GetMouseCaptureHandler() const;
    /// the handler that holds the keyboard, or null
    InputHandler* GetKeyboardCaptureHandler() const;

protected:
    /// destructor
    virtual ~InputServer();

private:
    struct Entry
    {
        int priority;
        Ptr<InputHandler> handler;
    };
    /// make a handler the holder of a capture, releasing the previous holder
    static void ObtainCapture(Ptr<InputHandler>& holder, InputHandler* inputHandler);
    /// release a capture when the handler holds it
    static void ReleaseCapture(Ptr<InputHandler>& holder, InputHandler* inputHandler);
    /// the index of a handler in the chain, or InvalidIndex
    IndexT FindHandler(const InputHandler* handler) const;
    /// deliver an event to the chain until a handler consumes it
    void DeliverToChain(const InputEvent& event);
    /// sum the engine's relative mouse events into one MouseMotion event
    void PutMouseMotion();
    /// register the window event handler with the game window, when there is one
    void RegisterWindowEventHandler();
    /// unregister and drop the window event handler
    void UnregisterWindowEventHandler();

    bool isOpen;
    bool inBeginFrame;
    int inputHandlersLockCount;
    int frameId;
    bool eventsThisFrame;
    Util::Array<Entry> inputHandlers;
    Ptr<InputHandler> mouseCaptureHandler;
    Ptr<InputHandler> keyboardCaptureHandler;
    Ptr<Mouse> defaultMouse;
    Ptr<Keyboard> defaultKeyboard;
    WindowEventHandler* windowEventHandler;
};
} // namespace Input2
