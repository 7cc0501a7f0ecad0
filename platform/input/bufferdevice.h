#pragma once
//------------------------------------------------------------------------------
//  Input::BufferDevice
//
//  The common device of the backends: it keeps its settings and a bounded
//  record queue that fills only while the device is acquired and its window
//  is in front. A record that does not fit is lost, and the next read
//  reports BufferOverflow. Acquiring fails while the window is behind, and
//  a device whose window went behind is no longer acquired.
//------------------------------------------------------------------------------
#include "input/device.h"

#include <deque>

namespace Input
{
class BufferDevice : public Device
{
public:
    /// records a device keeps at most, whatever its buffer size
    static const uint32_t MaxBufferSize = 128;

    explicit BufferDevice(const Capabilities& caps);

    Result GetCapabilities(Capabilities* caps) override;
    Result SetDataFormat(DataFormat format) override;
    Result SetCooperativeLevel(uint32_t window, uint32_t flags) override;
    Result SetProperty(Property property, int32_t value) override;
    Result SetRange(int32_t min, int32_t max) override;
    Result GetRange(int32_t* min, int32_t* max) override;
    Result Acquire() override;
    Result Unacquire() override;
    Result Poll() override;
    Result GetDeviceData(Record* records, uint32_t* count, uint32_t flags) override;

    /// queue a record when acquired and in front
    void Push(uint32_t offset, uint32_t data, uint32_t timeStamp);
    /// the window of the cooperative level, 0 before it is set
    uint32_t GetWindow() const;
    /// true while acquired
    bool IsAcquired() const;

protected:
    /// true while the window may read the device
    virtual bool InForeground() const = 0;

private:
    /// lose the acquisition when the window went behind
    void CheckForeground();

    Capabilities caps;
    DataFormat format;
    uint32_t window;
    uint32_t coopFlags;
    uint32_t bufferSize;
    int32_t rangeMin;
    int32_t rangeMax;
    bool acquired;
    bool overflow;
    uint32_t sequence;
    std::deque<Record> queue;
};
} // namespace Input
