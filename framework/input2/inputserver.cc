//------------------------------------------------------------------------------
//  input2/inputserver.cc
//------------------------------------------------------------------------------
#include "input2/inputserver.h"
#include "foundation/calllog.h"
#include "gfx2/nwindowhandler.h"
#include "input/ninputserver.h"
#include "input2/windoweventhandler.h"
#include "kernel/nkernelserver.h"

namespace Input2
{
// Turns window events and the engine's mouse movement into OnEvent calls on handlers. PutEvent is
// the common entrance: a capture holder gets its own range of event types directly, and other
// events walk the chain by priority until a handler returns false. A frame runs through
// BeginFrame, the window events, OnFrame and EndFrame, which flushes the engine's events. During
// the frame callbacks and a walk of the chain, a lock count forbids attaching or removing
// handlers.
FrameworkImplementClass(Input2::InputServer, Foundation::RefCounted);
ImplementSingleton(Input2::InputServer);

namespace
{
/// the engine's relative mouse device
const int RelativeMouseDevice = nInputEvent::RelMouseDevice;

/// the engine input server, or null when there is none
nInputServer*
EngineInputServer()
{
    // Looked up on each call; the result is null without a kernel as well as when the path holds
    // nothing, so OnFrame, EndFrame and Reset test it.
    nKernelServer* kernel = nKernelServer::Instance();
    return kernel ? static_cast<nInputServer*>(kernel->Lookup("/sys/servers/input")) : nullptr;
}

} // namespace

InputServer::InputServer() :
    isOpen(false),
    inBeginFrame(false),
    inputHandlersLockCount(0),
    frameId(0),
    eventsThisFrame(false),
    windowEventHandler(nullptr)
{
    ConstructSingleton;
}

InputServer::~InputServer()
{
    if (this->isOpen)
    {
        this->Close();
    }
    DestructSingleton;
}

void
InputServer::Open()
{
    n_assert(!this->isOpen);
    n_assert(!this->inBeginFrame);
    Foundation::CallLog::Record("Input2::InputServer::Open");
    this->isOpen = true;
    this->RegisterWindowEventHandler();
    // Both defaults get priority 1 and equal priorities keep their attach order, so the keyboard
    // is offered an event before the mouse.
    this->defaultKeyboard = Keyboard::Create();
    this->AttachInputHandler(1, this->defaultKeyboard);
    this->defaultMouse = Mouse::Create();
    this->AttachInputHandler(1, this->defaultMouse);
}

void
InputServer::Close()
{
    n_assert(this->IsOpen());
    Foundation::CallLog::Record("Input2::InputServer::Close");
    for (IndexT i = 0; i < this->inputHandlers.Size(); i++)
    {
        // OnRemove has to come before the references are dropped, because the base handler's
        // destructor asserts that it is no longer attached.
        this->inputHandlers[i].handler->OnRemove();
    }
    this->inputHandlers.Clear();
    this->mouseCaptureHandler = nullptr;
    this->keyboardCaptureHandler = nullptr;
    this->defaultMouse = nullptr;
    this->defaultKeyboard = nullptr;
    this->UnregisterWindowEventHandler();
    this->isOpen = false;
}

bool
InputServer::IsOpen() const
{
    return this->isOpen;
}

void
InputServer::RegisterWindowEventHandler()
{
    // The handler is created even when there is no window handler to join;
    // UnregisterWindowEventHandler therefore asks IsRegistered first.
    this->windowEventHandler = new WindowEventHandler();
    if (nWindowHandler::HasInstance())
    {
        nWindowHandler::Instance()->AddEventHandler(this->windowEventHandler);
    }
}

void
InputServer::UnregisterWindowEventHandler()
{
    if (this->windowEventHandler->IsRegistered())
    {
        nWindowHandler::Instance()->RemoveEventHandler(this->windowEventHandler);
    }
    this->windowEventHandler->Release();
    this->windowEventHandler = nullptr;
}

IndexT
InputServer::FindHandler(const InputHandler* handler) const
{
    for (IndexT i = 0; i < this->inputHandlers.Size(); i++)
    {
        if (this->inputHandlers[i].handler.GetRaw() == handler)
        {
            return i;
        }
    }
    return InvalidIndex;
}

void
InputServer::AttachInputHandler(int priority, InputHandler* inputHandler)
{
    // Moving entries while a loop walks them by index could skip a handler or call one twice.
    n_assert(0 == this->inputHandlersLockCount);
    for (IndexT i = 0; i < this->inputHandlers.Size(); i++)
    {
        n_assert(inputHandler != this->inputHandlers[i].handler.GetRaw());
    }
    // behind every handler of the same or a lower priority: equal priorities keep their order
    IndexT index = 0;
    // With priorities 1, 1 and 5 in the chain, a new 1 stops at index 2, before the 5, and a new 0
    // stops at index 0.
    while ((index < this->inputHandlers.Size()) && (this->inputHandlers[index].priority <= priority))
    {
        index++;
    }
    this->inputHandlers.Insert(index, Entry{priority, Ptr<InputHandler>(inputHandler)});
    inputHandler->OnAttach();
}

void
InputServer::RemoveInputHandler(InputHandler* inputHandler)
{
    n_assert(0 == this->inputHandlersLockCount);
    // Captures go first, so the handler hears of the loss while it is still in the chain and is no
    // longer sent captured events.
    if (this->mouseCaptureHandler.GetRaw() == inputHandler)
    {
        this->ReleaseMouseCapture(inputHandler);
    }
    if (this->keyboardCaptureHandler.GetRaw() == inputHandler)
    {
        this->ReleaseKeyboardCapture(inputHandler);
    }
    const IndexT index = this->FindHandler(inputHandler);
    if (InvalidIndex != index)
    {
        // The chain may own the last reference; this one keeps the handler alive until OnRemove
        // has returned.
        Ptr<InputHandler> keep = inputHandler;
        this->inputHandlers.EraseIndex(index);
        keep->OnRemove();
    }
}

void
InputServer::BeginFrame()
{
    n_assert(!this->inBeginFrame);
    Foundation::CallLog::Record("Input2::InputServer::BeginFrame");
    this->inBeginFrame = true;
    this->frameId++;
    // Cleared before the callbacks, so an event that a handler puts from OnBeginFrame counts for
    // the new frame.
    this->eventsThisFrame = false;
    // A count and not a flag, because locked regions nest: a handler may call PutEvent from its
    // callback, and DeliverToChain then raises the count again.
    this->inputHandlersLockCount++;
    for (IndexT i = 0; i < this->inputHandlers.Size(); i++)
    {
        this->inputHandlers[i].handler->OnBeginFrame();
    }
    this->inputHandlersLockCount--;
}

void
InputServer::OnFrame()
{
    Foundation::CallLog::Record("Input2::InputServer::OnFrame");
    nInputServer* engineInput = EngineInputServer();
    if (engineInput)
    {
        engineInput->Trigger();
        this->PutMouseMotion();
    }
}

void
InputServer::PutMouseMotion()
{
    const nInputServer* engineInput = EngineInputServer();
    bool moved = false;
    vector2 motion(0.0f, 0.0f);
    // The events are only read here and stay listed until EndFrame or Reset flushes them, so a
    // second call in the same frame would sum them again.
    for (const nInputEvent* e = engineInput->FirstEvent(); e; e = engineInput->NextEvent(e))
    {
        if ((nInputEvent::AxisMove != e->type) || (RelativeMouseDevice != e->deviceId))
        {
            continue;
        }
        moved = true;
        // The value picks axis and sign: 0 lowers and 1 raises x, 2 lowers and 3 raises y. An
        // amount of 2 with value 0 and one of 5 with value 1 give x = 3.
        switch (e->value)
        {
        case 0:
            motion.x -= e->axisValue;
            break;
        case 1:
            motion.x += e->axisValue;
            break;
        case 2:
            motion.y -= e->axisValue;
            break;
        case 3:
            motion.y += e->axisValue;
            break;
        default:
            break;
        }
    }
    // This depends on a matching event, not on the sum, so movements that cancel out still send a
    // MouseMotion of 0, 0.
    if (moved)
    {
        InputEvent event;
        event.SetType(InputEvent::MouseMotion);
        event.SetAbsMousePos(motion);
        this->PutEvent(event);
    }
}

void
InputServer::EndFrame()
{
    n_assert(this->inBeginFrame);
    Foundation::CallLog::Record("Input2::InputServer::EndFrame");
    this->inputHandlersLockCount++;
    for (IndexT i = 0; i < this->inputHandlers.Size(); i++)
    {
        this->inputHandlers[i].handler->OnEndFrame();
    }
    this->inputHandlersLockCount--;
    nInputServer* engineInput = EngineInputServer();
    if (engineInput)
    {
        // Flushed after the OnEndFrame calls, so handlers can still read the engine's events
        // there.
        engineInput->FlushEvents();
    }
    this->inBeginFrame = false;
}

int
InputServer::GetFrameId() const
{
    return this->frameId;
}

bool
InputServer::HadEventsThisFrame() const
{
    return this->eventsThisFrame;
}

void
InputServer::Reset()
{
    Foundation::CallLog::Record("Input2::InputServer::Reset");
    InputEvent event;
    event.SetType(InputEvent::Reset);
    this->PutEvent(event);
    nInputServer* engineInput = EngineInputServer();
    if (engineInput)
    {
        engineInput->FlushEvents();
    }
    // PutEvent has already released the captures held until then; this ends one that a handler
    // took while handling the Reset event.
    this->ReleaseAllCapture();
}

void
InputServer::PutEvent(const InputEvent& event)
{
    this->eventsThisFrame = true;
    const InputEvent::Type type = event.GetType();
    // These two types end both captures and then still walk the chain, where a former holder can
    // see them like other handlers.
    const bool endsCapture = (InputEvent::FocusLost == type) || (InputEvent::Reset == type);
    if (this->mouseCaptureHandler.isvalid())
    {
        if (endsCapture)
        {
            this->ReleaseMouseCapture(this->mouseCaptureHandler.GetRaw());
        }
        else if ((type >= InputEvent::ButtonDown) && (type <= InputEvent::WheelBackward))
        {
            // The range test relies on the order of the enum. MouseMove and MouseMotion come
            // before ButtonDown, so they walk the chain even during a capture. The holder's return
            // value is ignored: a captured event goes no further.
            this->mouseCaptureHandler->OnEvent(event);
            return;
        }
    }
    if (this->keyboardCaptureHandler.isvalid())
    {
        if (endsCapture)
        {
            this->ReleaseKeyboardCapture(this->keyboardCaptureHandler.GetRaw());
        }
        else if ((type >= InputEvent::KeyDown) && (type <= InputEvent::Character))
        {
            this->keyboardCaptureHandler->OnEvent(event);
            return;
        }
    }
    this->DeliverToChain(event);
}

void
InputServer::DeliverToChain(const InputEvent& event)
{
    this->inputHandlersLockCount++;
    for (IndexT i = 0; i < this->inputHandlers.Size(); i++)
    {
        if (!this->inputHandlers[i].handler->OnEvent(event))
        {
            break;
        }
    }
    this->inputHandlersLockCount--;
}

Mouse*
InputServer::GetDefaultMouse() const
{
    n_assert(this->defaultMouse.isvalid());
    return this->defaultMouse.GetRaw();
}

Keyboard*
InputServer::GetDefaultKeyboard() const
{
    n_assert(this->defaultKeyboard.isvalid());
    return this->defaultKeyboard.GetRaw();
}

void
InputServer::ObtainCapture(Ptr<InputHandler>& holder, InputHandler* inputHandler)
{
    // The old holder is told before the new one. A handler that obtains a capture it already holds
    // gets OnReleaseCapture and then OnObtainCapture, which leaves the base class flag true.
    if (holder.isvalid())
    {
        Ptr<InputHandler> previous = holder;
        previous->OnReleaseCapture();
        holder = nullptr;
    }
    holder = inputHandler;
    inputHandler->OnObtainCapture();
}

void
InputServer::ReleaseCapture(Ptr<InputHandler>& holder, InputHandler* inputHandler)
{
    // A call for a handler that is not the holder does nothing, so it cannot end another handler's
    // capture.
    if (holder.isvalid() && (holder.GetRaw() == inputHandler))
    {
        Ptr<InputHandler> keep = holder;
        keep->OnReleaseCapture();
        holder = nullptr;
    }
}

void
InputServer::ObtainMouseCapture(InputHandler* inputHandler)
{
    ObtainCapture(this->mouseCaptureHandler, inputHandler);
}

void
InputServer::ReleaseMouseCapture(InputHandler* inputHandler)
{
    ReleaseCapture(this->mouseCaptureHandler, inputHandler);
}

void
InputServer::ObtainKeyboardCapture(InputHandler* inputHandler)
{
    ObtainCapture(this->keyboardCaptureHandler, inputHandler);
}

void
InputServer::ReleaseKeyboardCapture(InputHandler* inputHandler)
{
    ReleaseCapture(this->keyboardCaptureHandler, inputHandler);
}

void
InputServer::ReleaseAllCapture()
{
    // The two captures are independent and may have different holders, so each is tested and
    // released by itself.
    if (this->mouseCaptureHandler.isvalid())
    {
        this->ReleaseMouseCapture(this->mouseCaptureHandler.GetRaw());
    }
    if (this->keyboardCaptureHandler.isvalid())
    {
        this->ReleaseKeyboardCapture(this->keyboardCaptureHandler.GetRaw());
    }
}

InputHandler*
InputServer::GetMouseCaptureHandler() const
{
    return this->mouseCaptureHandler.GetRaw();
}

InputHandler*
InputServer::GetKeyboardCaptureHandler() const
{
    return this->keyboardCaptureHandler.GetRaw();
}
} // namespace Input2
