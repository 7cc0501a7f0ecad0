#pragma once
//------------------------------------------------------------------------------
//  Input::SdlDevice
//
//  A device of the SDL backend, in front while its window has the focus.
//------------------------------------------------------------------------------
#include "input/bufferdevice.h"

namespace Input
{
class SdlBackend;

class SdlDevice : public BufferDevice
{
public:
    SdlDevice(SdlBackend* backend, const Capabilities& caps);
    ~SdlDevice() override;

protected:
    bool InForeground() const override;

private:
    SdlBackend* backend;
};
} // namespace Input
