//------------------------------------------------------------------------------
//  scene/nabstractshadernode.cc
//------------------------------------------------------------------------------
#include "scene/nabstractshadernode.h"
#include "kernel/nclassmodule.h"

// Registers the class as a child of ntransformnode and passes SaveCmds straight on to it,
// returning its result unchanged.
nImplementEngineClass(nAbstractShaderNode, "ntransformnode");

bool
nAbstractShaderNode::SaveCmds(nPersistServer* ps)
{
    return nTransformNode::SaveCmds(ps);
}
