//------------------------------------------------------------------------------
//  input/nrelmousedevice.cc
//------------------------------------------------------------------------------
#include "input/nrelmousedevice.h"
#include "core/debug.h"
#include "input/ninputserver.h"
#include "kernel/nkernelserver.h"

#include <cstdio>

namespace
{
/// the axis names; axes from the tenth on get no channels
const char* const AxisNames[] = { "x", "y", "z", "r", "s", "t", "u", "v", "w" };
const int NumAxisNames = (int)(sizeof(AxisNames) / sizeof(AxisNames[0]));

/// the wheel axis and its button channels, counted from the first direction button
const int WheelAxis = 2;
const int WheelDownButton = 4;
const int WheelUpButton = 5;
/// counts per value unit
const float CountScale = 0.1f;
} // namespace

nRelMouseDevice::nRelMouseDevice(nKernelServer* ks, nInputServer* is, nDI8Device* dev, int num,
                                 int axes, int buttons, int povs) :
    nInputDevice(ks, is, dev, num, axes, buttons, povs),
    xMoved(false),
    yMoved(false)
{
    this->xFilter.SetHistorySize(FilterSize);
    this->yFilter.SetHistorySize(FilterSize);
    if (this->numAxes > 0)
    {
        this->SetValueStoreSize(2 * this->numAxes);
    }
}

nRelMouseDevice::~nRelMouseDevice()
{
}

int
nRelMouseDevice::GetDeviceId() const
{
    return nInputEvent::RelMouseDevice + this->devNum;
}

void
nRelMouseDevice::Export(nRoot* dir)
{
    n_assert(dir);
    char name[32];
    snprintf(name, sizeof(name), "relmouse%d", this->devNum);
    this->kernelServer->PushCwd(dir);
    nRoot* devDir = this->kernelServer->New("nroot", name);
    this->kernelServer->PushCwd(devDir);
    nRoot* devChannels = this->kernelServer->New("nroot", "channels");
    n_assert(devChannels);
    this->kernelServer->PushCwd(devChannels);
    int devId = this->GetDeviceId();
    for (int i = 0; (i < this->numAxes) && (i < NumAxisNames); i++)
    {
        snprintf(name, sizeof(name), "-%s", AxisNames[i]);
        this->ExportAxis(devId, name, 2 * i);
        snprintf(name, sizeof(name), "+%s", AxisNames[i]);
        this->ExportAxis(devId, name, 2 * i + 1);
        snprintf(name, sizeof(name), "-%sbtn", AxisNames[i]);
        this->ExportButton(devId, name, this->numButtons + 2 * i);
        snprintf(name, sizeof(name), "+%sbtn", AxisNames[i]);
        this->ExportButton(devId, name, this->numButtons + 2 * i + 1);
    }
    for (int i = 0; i < this->numButtons; i++)
    {
        snprintf(name, sizeof(name), "btn%d", i);
        this->ExportButton(devId, name, i);
    }
    this->kernelServer->PopCwd();
    this->kernelServer->PopCwd();
    this->kernelServer->PopCwd();
}

void
nRelMouseDevice::BeginFrame()
{
    this->xMoved = false;
    this->yMoved = false;
}

void
nRelMouseDevice::OnAxis(int axis, int value)
{
    int devId = this->GetDeviceId();
    float d = (float)value * CountScale;
    if (0 == axis)
    {
        this->xMoved = true;
        this->xFilter.Push(d);
        d = this->xFilter.GetValue();
    }
    else if (1 == axis)
    {
        this->yMoved = true;
        this->yFilter.Push(d);
        d = this->yFilter.GetValue();
    }
    else if (WheelAxis == axis)
    {
        int btn = this->numButtons + ((value > 0) ? WheelUpButton : WheelDownButton);
        this->PutButtonDownEvent(devId, btn);
        this->PutButtonUpEvent(devId, btn);
        return;
    }
    if ((axis < 0) || (axis >= this->numAxes))
    {
        return;
    }
    float f = this->inputServer->GetMouseFactor();
    if (this->inputServer->GetInvertMouse() && (1 == axis))
    {
        d = -d;
    }
    float neg = f * ((d < 0.0f) ? -d : 0.0f);
    float pos = f * ((d > 0.0f) ? d : 0.0f);
    this->PutAxisValues(axis, neg, pos);
}

void
nRelMouseDevice::PutAxisValues(int axis, float neg, float pos)
{
    int devId = this->GetDeviceId();
    this->PutAxisEvent(devId, 2 * axis, neg);
    this->PutAxisEvent(devId, 2 * axis + 1, pos);
    this->PutSliderButtonEvents(devId, this->numButtons + 2 * axis, this->GetValue(2 * axis), neg);
    this->PutSliderButtonEvents(devId, this->numButtons + 2 * axis + 1, this->GetValue(2 * axis + 1), pos);
    this->SetValue(2 * axis, neg);
    this->SetValue(2 * axis + 1, pos);
}

void
nRelMouseDevice::OnButton(int btn, bool pressed)
{
    n_assert((btn >= 0) && (btn < this->numButtons));
    if (pressed)
    {
        this->PutButtonDownEvent(this->GetDeviceId(), btn);
    }
    else
    {
        this->PutButtonUpEvent(this->GetDeviceId(), btn);
    }
}

void
nRelMouseDevice::ResetAxis(int axis)
{
    nAxisFilter& filter = (0 == axis) ? this->xFilter : this->yFilter;
    filter.Push(0.0f);
    if ((0.0f != this->GetValue(2 * axis)) || (0.0f != this->GetValue(2 * axis + 1)))
    {
        this->PutAxisValues(axis, 0.0f, 0.0f);
    }
}

void
nRelMouseDevice::EndFrame()
{
    if ((this->numAxes >= 1) && !this->xMoved)
    {
        this->ResetAxis(0);
    }
    if ((this->numAxes >= 2) && !this->yMoved)
    {
        this->ResetAxis(1);
    }
}
