//------------------------------------------------------------------------------
//  shadow2/nshadowskinshapenode.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadowskinshapenode.h"
#include "kernel/nclassmodule.h"

// Registers a transform node class whose SaveCmds writes nothing of its own and returns the result
// of nTransformNode.
nImplementEngineClass(nShadowSkinShapeNode, "ntransformnode");

bool
nShadowSkinShapeNode::SaveCmds(nPersistServer* ps)
{
    return nTransformNode::SaveCmds(ps);
}
