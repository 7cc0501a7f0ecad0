//------------------------------------------------------------------------------
//  input/nkeyboarddevice.cc
//------------------------------------------------------------------------------
#include "input/nkeyboarddevice.h"
#include "core/debug.h"

nKeyboardDevice::nKeyboardDevice(nKernelServer* ks, nInputServer* is, nDI8Device* dev, int num,
                                 int axes, int buttons, int povs) :
    nInputDevice(ks, is, dev, num, axes, buttons, povs)
{
    n_assert(0 == this->numAxes);
    n_assert(0 == this->numPovs);
}

nKeyboardDevice::~nKeyboardDevice()
{
}

void
nKeyboardDevice::Export(nRoot* dir)
{
    n_assert(dir);
}

void
nKeyboardDevice::OnButton(int btn, bool /*pressed*/)
{
    n_assert((btn >= 0) && (btn < this->numButtons));
}
