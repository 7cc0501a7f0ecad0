#pragma once
//------------------------------------------------------------------------------
//  Input2::InputHandler
//
//  The base of the input server's handlers. OnEvent returns true to pass an
//  event on to the next handler and false when the handler consumed it.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Input2
{
class InputEvent;

class InputHandler : public Foundation::RefCounted
{
    FrameworkDeclareClass(InputHandler);

public:
    /// constructor: not attached, no capture
    InputHandler();

    /// ask the input server for this handler's kind of capture (nothing in the base)
    virtual void ObtainCapture();
    /// give this handler's capture back (nothing in the base)
    virtual void ReleaseCapture();
    /// true while the handler holds a capture
    bool HasCapture() const;
    /// true while the handler is in the input server's chain
    bool IsAttached() const;

    /// called by the input server when the handler joins the chain
    virtual void OnAttach();
    /// called by the input server when the handler leaves the chain
    virtual void OnRemove();
    /// called by the input server at the beginning of the frame
    virtual void OnBeginFrame();
    /// called by the input server at the end of the frame
    virtual void OnEndFrame();
    /// called by the input server when the handler obtains a capture
    virtual void OnObtainCapture();
    /// called by the input server when the handler loses its capture
    virtual void OnReleaseCapture();
    /// handle an event; true passes it on to the next handler
    virtual bool OnEvent(const InputEvent& event);

protected:
    /// destructor, asserts that the handler is no longer attached
    virtual ~InputHandler();
    /// deliver an event of a type without further fields through the input server
    static void PutTypedEvent(int type);

private:
    bool isAttached;
    bool hasCapture;
};

//------------------------------------------------------------------------------
inline bool
InputHandler::HasCapture() const
{
    return this->hasCapture;
}

inline bool
InputHandler::IsAttached() const
{
    return this->isAttached;
}
} // namespace Input2
