//------------------------------------------------------------------------------
//  scene/nlightnode.cc
//------------------------------------------------------------------------------
#include "scene/nlightnode.h"
#include "kernel/nclassmodule.h"

// Registers nLightNode as a child class of nabstractshadernode and saves it by handing the persist
// server to nAbstractShaderNode.
nImplementEngineClass(nLightNode, "nabstractshadernode");

bool
nLightNode::SaveCmds(nPersistServer* ps)
{
    return nAbstractShaderNode::SaveCmds(ps);
}
