#pragma once
//------------------------------------------------------------------------------
//  Input::NullDevice
//
//  A device of the null backend: in front while the backend says so, with
//  the backend's scripted acquire failure, and its set-up calls logged.
//------------------------------------------------------------------------------
#include "input/bufferdevice.h"

namespace Input
{
class NullBackend;

class NullDevice : public BufferDevice
{
public:
    NullDevice(NullBackend* backend, uint32_t instance, const Capabilities& caps);
    ~NullDevice() override;

    Result SetDataFormat(DataFormat format) override;
    Result SetCooperativeLevel(uint32_t window, uint32_t flags) override;
    Result SetProperty(Property property, int32_t value) override;
    Result SetRange(int32_t min, int32_t max) override;
    Result Acquire() override;
    Result Unacquire() override;

protected:
    bool InForeground() const override;

private:
    friend class NullBackend;

    NullBackend* backend;
    uint32_t instance;
};
} // namespace Input
