//------------------------------------------------------------------------------
//  scene/nmaterialnode.cc
//------------------------------------------------------------------------------
#include "scene/nmaterialnode.h"
#include "kernel/nclassmodule.h"

// Registers nMaterialNode as a subclass of nabstractshadernode; saving is left to the parent
// class, whose result is returned unchanged.
nImplementEngineClass(nMaterialNode, "nabstractshadernode");

bool
nMaterialNode::SaveCmds(nPersistServer* ps)
{
    return nAbstractShaderNode::SaveCmds(ps);
}
