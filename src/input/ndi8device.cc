//------------------------------------------------------------------------------
//  input/ndi8device.cc
//------------------------------------------------------------------------------
#include "input/ndi8device.h"
#include "input/device.h"

nDI8Device::nDI8Device(Input::Device* d, const char* inst, const char* prod, DeviceType type,
                       int axes, int buttons, int povs) :
    dev(d),
    instName(inst),
    prodName(prod),
    devType(type),
    rangeMin(0),
    rangeMax(0),
    numAxes(axes),
    numButtons(buttons),
    numPovs(povs)
{
    n_assert(this->dev);
    n_assert_text(axes >= 0, "num >= 0");
    n_assert_text(buttons >= 0, "num >= 0");
    n_assert_text(povs >= 0, "num >= 0");
}

nDI8Device::~nDI8Device()
{
    this->dev->Unacquire();
    delete this->dev;
    this->dev = nullptr;
}

Input::Device*
nDI8Device::GetDevice() const
{
    return this->dev;
}

const nString&
nDI8Device::GetInstanceName() const
{
    return this->instName;
}

const nString&
nDI8Device::GetProductName() const
{
    return this->prodName;
}

nDI8Device::DeviceType
nDI8Device::GetDeviceType() const
{
    return this->devType;
}

void
nDI8Device::SetRange(int min, int max)
{
    this->rangeMin = min;
    this->rangeMax = max;
}

int
nDI8Device::GetRangeMin() const
{
    return this->rangeMin;
}

int
nDI8Device::GetRangeMax() const
{
    return this->rangeMax;
}

int
nDI8Device::GetNumAxes() const
{
    return this->numAxes;
}

int
nDI8Device::GetNumButtons() const
{
    return this->numButtons;
}

int
nDI8Device::GetNumPovs() const
{
    return this->numPovs;
}
