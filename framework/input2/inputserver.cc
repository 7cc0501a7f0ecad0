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
    isOpen(false)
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
    this->isOpen = true;
}

void
InputServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Input2::InputServer::Close");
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

void
InputServer::Reset()
{
    Foundation::CallLog::Record("Input2::InputServer::Reset");
}
} // namespace Input2
