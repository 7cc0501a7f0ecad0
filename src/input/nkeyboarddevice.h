#pragma once
//------------------------------------------------------------------------------
//  nKeyboardDevice
//
//  A keyboard read from the platform: keys reach the input server as window
//  messages, so its changes give no events and it describes no channels.
//------------------------------------------------------------------------------
#include "input/ninputdevice.h"

class nKeyboardDevice : public nInputDevice
{
public:
    /// a keyboard of a number of keys, without axes or povs
    nKeyboardDevice(nKernelServer* kernelServer, nInputServer* inputServer, nDI8Device* dev, int devNum,
                    int numAxes, int numButtons, int numPovs);
    ~nKeyboardDevice() override;

    void Export(nRoot* dir) override;
    void OnButton(int btn, bool pressed) override;
};
