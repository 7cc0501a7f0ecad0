//------------------------------------------------------------------------------
//  input/bufferdevice.cc
//------------------------------------------------------------------------------
#include "input/bufferdevice.h"

namespace Input
{
// Keeps the settings of a device and moves its records from Push to GetDeviceData through one
// bounded queue. A data format and a window must be set before Acquire succeeds, and a buffer size
// above 0 before records can be queued and read. Loss of the foreground is not signalled: Acquire,
// Poll, GetDeviceData and Push each begin by testing for it through CheckForeground, which may end
// the acquisition. The queue is emptied whenever the acquisition ends, so records never carry over
// into the next one.
Device::~Device()
{
}

BufferDevice::BufferDevice(const Capabilities& c) :
    caps(c),
    format(NoFormat),
    window(0),
    coopFlags(0),
    bufferSize(0),
    rangeMin(0),
    rangeMax(0),
    acquired(false),
    overflow(false),
    sequence(0)
{
}

Result
BufferDevice::GetCapabilities(Capabilities* c)
{
    if (!c)
    {
        return BadPointer;
    }
    *c = this->caps;
    return Ok;
}

Result
BufferDevice::SetDataFormat(DataFormat f)
{
    // The format is fixed while acquired; call Unacquire first to change it.
    if (this->acquired)
    {
        return Acquired;
    }
    this->format = f;
    return Ok;
}

Result
BufferDevice::SetCooperativeLevel(uint32_t w, uint32_t flags)
{
    // Each pair needs exactly one of its flags. CoopExclusive with CoopForeground (5) passes;
    // adding CoopNonExclusive (7) makes both sides of the first test true and is refused.
    bool oneMode = ((flags & CoopExclusive) != 0) != ((flags & CoopNonExclusive) != 0);
    bool oneSide = ((flags & CoopForeground) != 0) != ((flags & CoopBackground) != 0);
    if ((0 == w) || !oneMode || !oneSide)
    {
        return InvalidParam;
    }
    this->window = w;
    this->coopFlags = flags;
    return Ok;
}

Result
BufferDevice::SetProperty(Property property, int32_t value)
{
    switch (property)
    {
        case BufferSizeProperty:
            if (value < 0)
            {
                return InvalidParam;
            }
            // Larger sizes are cut, not refused: 500 is stored as 128 and still returns Ok. Zero
            // is valid and makes GetDeviceData answer NotBuffered.
            this->bufferSize = ((uint32_t)value > MaxBufferSize) ? MaxBufferSize : (uint32_t)value;
            return Ok;
        case AxisModeProperty:
            // The mode is checked but not stored, and so are the two properties below; Push queues
            // data unchanged whatever they are set to.
            return ((AbsoluteAxes == value) || (RelativeAxes == value)) ? Ok : InvalidParam;
        case DeadZoneProperty:
        case SaturationProperty:
            return ((value >= 0) && (value <= 10000)) ? Ok : InvalidParam;
    }
    return Unsupported;
}

Result
BufferDevice::SetRange(int32_t min, int32_t max)
{
    if (min > max)
    {
        return InvalidParam;
    }
    this->rangeMin = min;
    this->rangeMax = max;
    return Ok;
}

Result
BufferDevice::GetRange(int32_t* min, int32_t* max)
{
    if (!min || !max)
    {
        return BadPointer;
    }
    if (0 == this->caps.axes)
    {
        return NotFound;
    }
    *min = this->rangeMin;
    *max = this->rangeMax;
    return Ok;
}

void
BufferDevice::CheckForeground()
{
    // Only CoopForeground devices lose the acquisition; CoopBackground ones keep it behind other
    // windows.
    if (this->acquired && (this->coopFlags & CoopForeground) && !this->InForeground())
    {
        this->acquired = false;
        this->queue.clear();
    }
}

Result
BufferDevice::Acquire()
{
    if ((NoFormat == this->format) || (0 == this->window))
    {
        return InvalidParam;
    }
    // Must precede the test of acquired: a device whose window went behind is first released here
    // and then refused below, instead of being reported as still acquired.
    this->CheckForeground();
    if (this->acquired)
    {
        return BufferOverflow;
    }
    if ((this->coopFlags & CoopForeground) && !this->InForeground())
    {
        return HandleExists;
    }
    this->acquired = true;
    return Ok;
}

Result
BufferDevice::Unacquire()
{
    if (!this->acquired)
    {
        return BufferOverflow;
    }
    this->acquired = false;
    this->queue.clear();
    return Ok;
}

Result
BufferDevice::Poll()
{
    this->CheckForeground();
    return this->acquired ? BufferOverflow : NotAcquired;
}

Result
BufferDevice::GetDeviceData(Record* records, uint32_t* count, uint32_t /*flags*/)
{
    // Null records are accepted with a count of 0. Such a call takes nothing, yet still reports
    // and resets the overflow.
    if (!count || (!records && (*count > 0)))
    {
        return BadPointer;
    }
    this->CheckForeground();
    if (!this->acquired)
    {
        *count = 0;
        return NotAcquired;
    }
    if (0 == this->bufferSize)
    {
        *count = 0;
        return NotBuffered;
    }
    uint32_t n = 0;
    // With 5 records queued and a count of 3, the oldest 3 are taken and 2 stay for the next read.
    while ((n < *count) && !this->queue.empty())
    {
        records[n++] = this->queue.front();
        this->queue.pop_front();
    }
    *count = n;
    Result result = this->overflow ? BufferOverflow : Ok;
    // Reset on reading, so one loss is reported once, however many records were dropped.
    this->overflow = false;
    return result;
}

void
BufferDevice::Push(uint32_t offset, uint32_t data, uint32_t timeStamp)
{
    this->CheckForeground();
    if (!this->acquired)
    {
        return;
    }
    // When full, the new record is dropped and the older ones stay. It gets no sequence number, so
    // a loss leaves no gap in the numbering.
    if (this->queue.size() >= this->bufferSize)
    {
        this->overflow = true;
        return;
    }
    this->queue.push_back(Record{ offset, data, timeStamp, ++this->sequence, 0 });
}

uint32_t
BufferDevice::GetWindow() const
{
    return this->window;
}

bool
BufferDevice::IsAcquired() const
{
    // Returns the flag without testing the foreground, so it can stay true after the window went
    // behind until one of the checking calls runs.
    return this->acquired;
}
} // namespace Input
