//------------------------------------------------------------------------------
//  scene/nlodnode.cc
//------------------------------------------------------------------------------
#include "scene/nlodnode.h"
#include "kernel/nclassmodule.h"

// Registers nLodNode as a subclass of ntransformnode and passes saving straight on to the parent
// class.
nImplementEngineClass(nLodNode, "ntransformnode");

bool
nLodNode::SaveCmds(nPersistServer* ps)
{
    return nTransformNode::SaveCmds(ps);
}
