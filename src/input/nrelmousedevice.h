#pragma once
//------------------------------------------------------------------------------
//  nRelMouseDevice
//
//  A mouse read as relative movement. Each axis has two value channels,
//  "-x" and "+x" for the x axis, carrying the smoothed movement away from 0
//  in that direction times the input server's mouse factor, and two button
//  channels ("-xbtn", "+xbtn") that are down while their value is above 0.
//  The wheel turns "+zbtn" or "-zbtn" down and up at once per notch. An
//  axis that stops moving goes back to 0 once.
//------------------------------------------------------------------------------
#include "input/naxisfilter.h"
#include "input/ninputdevice.h"

class nRelMouseDevice : public nInputDevice
{
public:
    /// a mouse with its counts; two filters of 5 samples
    nRelMouseDevice(nKernelServer* kernelServer, nInputServer* inputServer, nDI8Device* dev, int devNum,
                    int numAxes, int numButtons, int numPovs);
    ~nRelMouseDevice() override;

    /// the device id of its events
    int GetDeviceId() const;

    void Export(nRoot* dir) override;
    void BeginFrame() override;
    void OnAxis(int axis, int value) override;
    void OnButton(int btn, bool pressed) override;
    void EndFrame() override;

    /// samples the movement filters average
    static const int FilterSize = 5;

private:
    /// put an axis's direction values and their button changes, then store them
    void PutAxisValues(int axis, float neg, float pos);
    /// a still axis: its filter drains, its values go back to 0 once
    void ResetAxis(int axis);

    bool xMoved;
    bool yMoved;
    nAxisFilter xFilter;
    nAxisFilter yFilter;
};
