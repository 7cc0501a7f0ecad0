//------------------------------------------------------------------------------
//  input/ninputdevice.cc
//------------------------------------------------------------------------------
#include "input/ninputdevice.h"
#include "input/ninputserver.h"
#include "kernel/nkernelserver.h"

nInputDevice::nInputDevice(nKernelServer* ks, nInputServer* is, nDI8Device* dev, int num,
                           int axes, int buttons, int povs) :
    kernelServer(ks),
    inputServer(is),
    di8Dev(dev),
    devNum(num),
    rangeMin(0),
    rangeMax(10),
    numAxes(axes),
    numButtons(buttons),
    numPovs(povs)
{
    n_assert(this->kernelServer);
    n_assert(this->inputServer);
}

nInputDevice::~nInputDevice()
{
}

void
nInputDevice::Export(nRoot* /*dir*/)
{
}

void
nInputDevice::BeginFrame()
{
}

void
nInputDevice::OnAxis(int /*axis*/, int /*value*/)
{
}

void
nInputDevice::OnButton(int /*btn*/, bool /*pressed*/)
{
}

void
nInputDevice::OnPov(int /*pov*/, int /*value*/)
{
}

void
nInputDevice::EndFrame()
{
}

nDI8Device*
nInputDevice::GetDI8Device() const
{
    return this->di8Dev;
}

int
nInputDevice::GetDeviceNumber() const
{
    return this->devNum;
}

void
nInputDevice::SetRange(int min, int max)
{
    this->rangeMin = min;
    this->rangeMax = max;
}

int
nInputDevice::GetNumAxes() const
{
    return this->numAxes;
}

int
nInputDevice::GetNumButtons() const
{
    return this->numButtons;
}

int
nInputDevice::GetNumPovs() const
{
    return this->numPovs;
}

void
nInputDevice::SetValueStoreSize(int s)
{
    n_assert(s > 0);
    n_assert_text(this->valueStore.IsEmpty(), "0 == this->valueStore");
    this->valueStore.SetSize(s);
    this->valueStore.Fill(0.0f);
}

float
nInputDevice::GetValue(int index) const
{
    n_assert((index >= 0) && (index < this->valueStore.Size()));
    return this->valueStore[index];
}

void
nInputDevice::SetValue(int index, float value)
{
    n_assert((index >= 0) && (index < this->valueStore.Size()));
    this->valueStore[index] = value;
}

void
nInputDevice::ExportAxis(int devId, const char* chnName, int axis)
{
    n_assert(chnName);
    nInputServer::ExportChannel(chnName, devId, nInputEvent::AxisMove, "axis", axis);
}

void
nInputDevice::ExportButton(int devId, const char* chnName, int btn)
{
    n_assert(chnName);
    nInputServer::ExportChannel(chnName, devId, nInputEvent::ButtonDown, "btn", btn);
}

void
nInputDevice::PutEvent(int type, int devId, int value, float axisValue)
{
    nInputEvent* ie = this->inputServer->NewEvent();
    n_assert(ie);
    ie->type = (nInputEvent::Type)type;
    ie->deviceId = devId;
    ie->value = value;
    ie->axisValue = axisValue;
    this->inputServer->LinkEvent(ie);
}

void
nInputDevice::PutAxisEvent(int devId, int axis, float value)
{
    this->PutEvent(nInputEvent::AxisMove, devId, axis, value);
}

void
nInputDevice::PutButtonDownEvent(int devId, int btn)
{
    this->PutEvent(nInputEvent::ButtonDown, devId, btn, 0.0f);
}

void
nInputDevice::PutButtonUpEvent(int devId, int btn)
{
    this->PutEvent(nInputEvent::ButtonUp, devId, btn, 0.0f);
}

void
nInputDevice::PutSliderButtonEvents(int devId, int btn, float oldVal, float newVal)
{
    if ((newVal > 0.0f) && (0.0f == oldVal))
    {
        this->PutButtonDownEvent(devId, btn);
    }
    else if ((newVal <= 0.0f) && (oldVal > 0.0f))
    {
        this->PutButtonUpEvent(devId, btn);
    }
}
