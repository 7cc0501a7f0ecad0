#pragma once
//------------------------------------------------------------------------------
//  Input::Backend
//
//  The entry to the input devices: open it, enumerate the attached devices
//  and create the ones to read. Devices are deleted by their creator, before
//  the backend is closed.
//------------------------------------------------------------------------------
#include "input/device.h"

namespace Input
{
/// device kinds, as enumerated
enum DeviceType : uint32_t
{
    MouseType = 18,
    KeyboardType = 19,
    JoystickType = 20,
    GamepadType = 21,
};

/// one attached device as the enumeration names it; the texts live during the callback
struct DeviceInstance
{
    uint32_t instance;
    uint32_t deviceType;
    const char* instanceName;
    const char* productName;
};

/// receives each enumerated device; false stops the enumeration
typedef bool (*EnumCallback)(const DeviceInstance& device, void* user);

class Backend
{
public:
    virtual ~Backend();

    /// start the backend
    virtual Result Open() = 0;
    /// stop the backend
    virtual void Close() = 0;
    /// call back for each attached device
    virtual Result EnumDevices(EnumCallback callback, void* user) = 0;
    /// a new device of an enumerated instance
    virtual Result CreateDevice(uint32_t instance, Device** device) = 0;
};
} // namespace Input
