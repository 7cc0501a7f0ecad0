//------------------------------------------------------------------------------
//  input2/inputserver.cc
//------------------------------------------------------------------------------
#include "input2/inputserver.h"
#include "foundation/calllog.h"

namespace Input2
{
FrameworkImplementClass(Input2::InputServer, Foundation::RefCounted);
ImplementSingleton(Input2::InputServer);

InputServer::InputServer() :
    isOpen(false),
    frameId(0)
{
    ConstructSingleton;
}

InputServer::~InputServer()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

void
InputServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Input2::InputServer::Open");
    this->defaultKeyboard = Keyboard::Create();
    this->defaultMouse = Mouse::Create();
    this->isOpen = true;
}

void
InputServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Input2::InputServer::Close");
    this->mouseCaptureHandler = nullptr;
    this->defaultMouse = nullptr;
    this->defaultKeyboard = nullptr;
    this->isOpen = false;
}

bool
InputServer::IsOpen() const
{
    return this->isOpen;
}

void
InputServer::BeginFrame()
{
    Foundation::CallLog::Record("Input2::InputServer::BeginFrame");
    this->frameId++;
    if (this->isOpen)
    {
        this->defaultKeyboard->OnBeginFrame();
        this->defaultMouse->OnBeginFrame();
    }
}

void
InputServer::OnFrame()
{
    Foundation::CallLog::Record("Input2::InputServer::OnFrame");
}

void
InputServer::EndFrame()
{
    Foundation::CallLog::Record("Input2::InputServer::EndFrame");
}

int
InputServer::GetFrameId() const
{
    return this->frameId;
}

void
InputServer::Reset()
{
    Foundation::CallLog::Record("Input2::InputServer::Reset");
    if (this->isOpen)
    {
        this->defaultKeyboard->Reset();
        this->defaultMouse->Reset();
    }
    this->mouseCaptureHandler = nullptr;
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
InputServer::ObtainMouseCapture(Mouse* handler)
{
    n_assert(0 != handler);
    this->mouseCaptureHandler = handler;
}

void
InputServer::ReleaseMouseCapture(Mouse* handler)
{
    n_assert(0 != handler);
    if (this->mouseCaptureHandler.GetRaw() == handler)
    {
        this->mouseCaptureHandler = nullptr;
    }
}

Mouse*
InputServer::GetMouseCaptureHandler() const
{
    return this->mouseCaptureHandler.GetRaw();
}
} // namespace Input2
