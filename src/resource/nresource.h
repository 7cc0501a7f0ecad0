// Minimal: the loading entry points only; no state, file name, type or loader yet.
#pragma once
//------------------------------------------------------------------------------
//  nResource
//
//  Base of every resource: data loaded from a file on demand, unloaded when
//  no longer needed, and rebuilt after the graphics device was lost.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nResource : public nRoot
{
public:
    /// load the resource's data
    virtual bool LoadResource();
    /// free the resource's data
    virtual void UnloadResource();
    /// bytes the loaded data uses
    virtual int GetByteSize();
    /// the graphics device was lost
    virtual void OnLost();
    /// the graphics device was restored
    virtual void OnRestored();
};
