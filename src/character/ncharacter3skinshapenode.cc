//------------------------------------------------------------------------------
//  character/ncharacter3skinshapenode.cc
//------------------------------------------------------------------------------
#include "character/ncharacter3skinshapenode.h"
#include "kernel/nclassmodule.h"

// Registers the class under the name "nskinshapenode"; saving is left wholly to nSkinShapeNode,
// whose result SaveCmds passes on unchanged.
nImplementEngineClass(nCharacter3SkinShapeNode, "nskinshapenode");

bool
nCharacter3SkinShapeNode::SaveCmds(nPersistServer* ps)
{
    return nSkinShapeNode::SaveCmds(ps);
}
