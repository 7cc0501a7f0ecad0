//------------------------------------------------------------------------------
//  character/nskinshapenode.cc
//------------------------------------------------------------------------------
#include "character/nskinshapenode.h"
#include "kernel/nclassmodule.h"

// Registers nSkinShapeNode with nshapenode as its parent class and passes SaveCmds straight on,
// returning the parent's result unchanged.
nImplementEngineClass(nSkinShapeNode, "nshapenode");

bool
nSkinShapeNode::SaveCmds(nPersistServer* ps)
{
    return nShapeNode::SaveCmds(ps);
}
