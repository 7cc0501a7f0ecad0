//------------------------------------------------------------------------------
//  scene/nshapenode.cc
//------------------------------------------------------------------------------
#include "scene/nshapenode.h"
#include "kernel/nclassmodule.h"

// Registers the class with nmaterialnode as its parent and leaves saving to nMaterialNode, with no
// command added.
nImplementEngineClass(nShapeNode, "nmaterialnode");

bool
nShapeNode::SaveCmds(nPersistServer* ps)
{
    return nMaterialNode::SaveCmds(ps);
}
