//------------------------------------------------------------------------------
//  scene/nmultilayerednode.cc
//------------------------------------------------------------------------------
#include "scene/nmultilayerednode.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nMultiLayeredNode, "nshapenode");

bool
nMultiLayeredNode::SaveCmds(nPersistServer* ps)
{
    return nShapeNode::SaveCmds(ps);
}
