#pragma once
//------------------------------------------------------------------------------
//  nDI8Server
//
//  The input server on the platform's input devices. It opens the input
//  backend, wraps every keyboard and mouse in an input device that describes
//  its channels under /sys/share/input/devs, and once a frame reads the
//  devices' buffered records into input events before the base server's
//  frame. The window of /sys/env/hwnd must exist before the server does.
//  Tests choose the backend before construction.
//------------------------------------------------------------------------------
#include "input/ninputserver.h"
#include "input/result.h"
#include "kernel/nautoref.h"

namespace Input
{
class Backend;
struct DeviceInstance;
struct Record;
}
class nDI8Device;
class nEnv;
class nInputDevice;

class nDI8Server : public nInputServer
{
public:
    /// open the backend and the devices; fatal when the backend cannot
    nDI8Server();
    /// close the devices and the backend
    ~nDI8Server() override;

    /// the input backend of new servers; null goes back to the built-in null backend
    static void SetBackend(Input::Backend* backend);
    /// the input backend in use
    static Input::Backend* GetBackend();
    /// the name of a result
    static const char* GetErrorName(Input::Result result);

    /// read the devices, then the base server's frame
    void Trigger() override;

    /// the first input device, null when none
    nInputDevice* FirstInputDevice() const;
    /// the input device after one, null at the end
    nInputDevice* NextInputDevice(const nInputDevice* dev) const;

    /// records read from a device at most per frame
    static const int InputBufferSize = 128;
    /// the cooperative level of every device: foreground, non-exclusive, no Windows key
    static const uint32_t CooperativeLevel = 22;

private:
    /// open the backend; false on failure
    bool OpenDirectInput();
    /// enumerate and open the devices; false on failure
    bool InitDevices();
    /// the enumeration callback
    static bool EnumDeviceCallback(const Input::DeviceInstance& inst, void* user);
    /// open one enumerated device
    void OpenDevice(const Input::DeviceInstance& inst);
    /// set a device's data format and properties by its kind
    void SetupDevice(nDI8Device* dev);
    /// wrap the keyboards and mice in input devices
    void CreateInputDevices();
    /// the window id of /sys/env/hwnd
    int GetWindowHandle();
    /// a new window: every device gets the cooperative level again
    void SetCooperativeLevels(int hwnd);
    /// read one device's records into its input devices
    void ReadDevice(nDI8Device* dev);
    /// hand one record to an input device by the device's kind
    void DispatchRecord(nDI8Device* dev, nInputDevice* inputDev, const Input::Record& rec);

    nAutoRef<nRoot> refDevices;
    nAutoRef<nEnv> refHwnd;
    Input::Backend* di8;
    nList di8DevList;
    nList inputDevList;
    int hwnd;
    int curKeyboard;
    int curMouse;
};
