#pragma once
//------------------------------------------------------------------------------
//  Input::Device
//
//  One input device: its capabilities, the data format and cooperative
//  level it is read with, its properties and a buffer of data records that
//  fills while the device is acquired. Mice report axes at offsets 0, 4 and
//  8 (x, y, wheel) and button n at 12 + n with data 0x80 when pressed;
//  keyboards report key n at offset n.
//------------------------------------------------------------------------------
#include "input/result.h"

#include <cstdint>

namespace Input
{
/// one buffered change of a device
struct Record
{
    uint32_t offset;
    uint32_t data;
    uint32_t timeStamp;
    uint32_t sequence;
    uintptr_t appData;
};

/// what a device has
struct Capabilities
{
    int32_t axes;
    int32_t buttons;
    int32_t povs;
};

/// the layouts a device's records are read in
enum DataFormat
{
    NoFormat = 0,
    KeyboardFormat,
    MouseFormat,
    JoystickFormat,
};

/// cooperative level flags
enum : uint32_t
{
    CoopExclusive = 1,
    CoopNonExclusive = 2,
    CoopForeground = 4,
    CoopBackground = 8,
    CoopNoWinKey = 16,
};

/// device properties
enum Property
{
    BufferSizeProperty,
    AxisModeProperty,
    DeadZoneProperty,
    SaturationProperty,
};

/// values of the axis mode
enum : int32_t
{
    AbsoluteAxes = 0,
    RelativeAxes = 1,
};

/// mouse record offsets
enum : uint32_t
{
    MouseX = 0,
    MouseY = 4,
    MouseWheel = 8,
    MouseButton0 = 12,
};

/// data of a pressed button
const uint32_t ButtonPressed = 0x80;

class Device
{
public:
    virtual ~Device();

    /// the counts of axes, buttons and povs
    virtual Result GetCapabilities(Capabilities* caps) = 0;
    /// choose the layout of the records
    virtual Result SetDataFormat(DataFormat format) = 0;
    /// bind to a window with CoopForeground/Background and CoopExclusive/NonExclusive flags
    virtual Result SetCooperativeLevel(uint32_t window, uint32_t flags) = 0;
    /// set an integer property of the whole device
    virtual Result SetProperty(Property property, int32_t value) = 0;
    /// set the range of every axis
    virtual Result SetRange(int32_t min, int32_t max) = 0;
    /// the range of the first axis
    virtual Result GetRange(int32_t* min, int32_t* max) = 0;
    /// start receiving records; BufferOverflow (1) when already acquired
    virtual Result Acquire() = 0;
    /// stop receiving records
    virtual Result Unacquire() = 0;
    /// let a polled device update; nothing to do for buffered ones
    virtual Result Poll() = 0;
    /// take up to *count records, oldest first; *count becomes the number taken
    virtual Result GetDeviceData(Record* records, uint32_t* count, uint32_t flags) = 0;
};
} // namespace Input
