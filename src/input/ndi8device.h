#pragma once
//------------------------------------------------------------------------------
//  nDI8Device
//
//  One enumerated platform device as the DirectInput server keeps it: the
//  device (owned), its names, its kind, its axis range and its counts of
//  axes, buttons and povs.
//------------------------------------------------------------------------------
#include "util/nnode.h"
#include "util/nstring.h"

namespace Input
{
class Device;
}

class nDI8Device : public nNode
{
public:
    /// device kinds
    enum DeviceType
    {
        InvalidDevice = 0,
        Keyboard = 1,
        Mouse = 2,
        Joystick = 3,
    };

    /// a device, owned from now on
    nDI8Device(Input::Device* dev, const char* instName, const char* prodName, DeviceType type,
               int numAxes, int numButtons, int numPovs);
    /// unacquires and deletes the device
    ~nDI8Device();

    /// the platform device
    Input::Device* GetDevice() const;
    const nString& GetInstanceName() const;
    const nString& GetProductName() const;
    DeviceType GetDeviceType() const;
    /// set the axis range
    void SetRange(int min, int max);
    int GetRangeMin() const;
    int GetRangeMax() const;
    int GetNumAxes() const;
    int GetNumButtons() const;
    int GetNumPovs() const;

private:
    Input::Device* dev;
    nString instName;
    nString prodName;
    DeviceType devType;
    int rangeMin;
    int rangeMax;
    int numAxes;
    int numButtons;
    int numPovs;
};
