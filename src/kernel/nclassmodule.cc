//------------------------------------------------------------------------------
//  nclassmodule.cc
//------------------------------------------------------------------------------
#include "kernel/nclassmodule.h"

// Fills in a class in a fixed order: the superclass is linked before initCmds runs, because
// BeginCmds and EndCmds walk the superclass chain. A null superclass name or initCmds skips that
// step.
bool
nClassModule::Init(nClass* cl, nKernelServer* kernelServer, const char* properName, int instanceSize,
                   const char* superClassName, void (*initCmds)(nClass*))
{
    cl->SetProperName(properName);
    cl->SetInstanceSize(instanceSize);
    if (superClassName)
    {
        kernelServer->AddClass(superClassName, cl);
    }
    if (initCmds)
    {
        initCmds(cl);
    }
    return true;
}
