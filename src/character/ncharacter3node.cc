//------------------------------------------------------------------------------
//  character/ncharacter3node.cc
//------------------------------------------------------------------------------
#include "character/ncharacter3node.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nCharacter3Node, "ntransformnode");

bool
nCharacter3Node::SaveCmds(nPersistServer* ps)
{
    return nTransformNode::SaveCmds(ps);
}
