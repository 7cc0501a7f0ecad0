#pragma once
//------------------------------------------------------------------------------
//  nInputDevice
//
//  Base of the input devices read from the platform's devices: it describes
//  its channels under the devices directory and turns the device's axis,
//  button and pov changes into input events. Keeps one value per value
//  channel. The base does nothing with the changes.
//------------------------------------------------------------------------------
#include "util/fixedarray.h"
#include "util/nnode.h"

class nDI8Device;
class nInputServer;
class nKernelServer;
class nRoot;

class nInputDevice : public nNode
{
public:
    /// a device with its counts, bound to a platform device
    nInputDevice(nKernelServer* kernelServer, nInputServer* inputServer, nDI8Device* dev, int devNum,
                 int numAxes, int numButtons, int numPovs);
    virtual ~nInputDevice();

    /// describe the channels under the devices directory
    virtual void Export(nRoot* dir);
    /// a frame's reading begins
    virtual void BeginFrame();
    /// an axis changed
    virtual void OnAxis(int axis, int value);
    /// a button went down or up
    virtual void OnButton(int btn, bool pressed);
    /// a pov changed
    virtual void OnPov(int pov, int value);
    /// a frame's reading ends
    virtual void EndFrame();

    /// the platform device read
    nDI8Device* GetDI8Device() const;
    /// the number per kind
    int GetDeviceNumber() const;
    /// set the range of the axes
    void SetRange(int min, int max);
    int GetNumAxes() const;
    int GetNumButtons() const;
    int GetNumPovs() const;
    /// the value of a value channel
    float GetValue(int index) const;

protected:
    /// an axis channel "devid=%d type=4 axis=%d" in the current object
    void ExportAxis(int devId, const char* chnName, int axis);
    /// a button channel "devid=%d type=5 btn=%d" in the current object
    void ExportButton(int devId, const char* chnName, int btn);
    /// append an AxisMove event
    void PutAxisEvent(int devId, int axis, float value);
    /// append a ButtonDown event
    void PutButtonDownEvent(int devId, int btn);
    /// append a ButtonUp event
    void PutButtonUpEvent(int devId, int btn);
    /// a ButtonDown when a value leaves 0 upwards, a ButtonUp when it falls back
    void PutSliderButtonEvents(int devId, int btn, float oldVal, float newVal);
    /// make the value store, once
    void SetValueStoreSize(int s);
    /// set the value of a value channel
    void SetValue(int index, float value);

    nKernelServer* kernelServer;
    nInputServer* inputServer;
    nDI8Device* di8Dev;
    int devNum;
    int rangeMin;
    int rangeMax;
    int numAxes;
    int numButtons;
    int numPovs;

private:
    /// append an event of a type, channel and value
    void PutEvent(int type, int devId, int value, float axisValue);

    Util::FixedArray<float> valueStore;
};
