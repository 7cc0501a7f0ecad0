//------------------------------------------------------------------------------
//  shadow2/nshadownode.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadownode.h"
#include "kernel/nclassmodule.h"

// Ties nShadowNode to its parent class ntransformnode and leaves saving to the transform node.
nImplementEngineClass(nShadowNode, "ntransformnode");

bool
nShadowNode::SaveCmds(nPersistServer* ps)
{
    return nTransformNode::SaveCmds(ps);
}
