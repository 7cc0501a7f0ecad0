//------------------------------------------------------------------------------
//  input/sdldevice.cc
//------------------------------------------------------------------------------
#include "input/sdldevice.h"
#include "input/sdlbackend.h"

namespace Input
{
// Ties a buffered device to its backend, which answers for the focus of the device's window and is
// told when the device is deleted, so it must still exist then.
SdlDevice::SdlDevice(SdlBackend* b, const Capabilities& caps) :
    BufferDevice(caps),
    backend(b)
{
}

SdlDevice::~SdlDevice()
{
    this->backend->Forget(this);
}

bool
SdlDevice::InForeground() const
{
    return this->backend->HasFocus(this->GetWindow());
}
} // namespace Input
