//------------------------------------------------------------------------------
//  tests/engine/shadow2/testshadowcaster.cc
//------------------------------------------------------------------------------
#include "testshadowcaster.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nclassmodule.h"
#include "shadow2/nshadowserver2.h"

nImplementEngineClass(nTestShadowCaster, "nshadowcaster2");
nImplementEngineClass(nTestShadowNode, "ntransformnode");

std::string nTestShadowNode::log;

// Keeps copies of both arguments, so a test can inspect them after the call.
void
nTestShadowCaster::PrepareVolume(const nLight& l, const matrix44& m)
{
    this->light = l;
    this->lightTransform = m;
    this->log += "prepare ";
}

void
nTestShadowCaster::DrawVolume()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The box lands wherever the graphics server's model transform stands at this moment, so that
    // transform must be set before the draw.
    gfx->DrawShapeNS(nGfxServer2::Box, gfx->GetTransform(nGfxServer2::Model));
    this->log += "draw ";
}

bool
nTestShadowNode::HasShadow() const
{
    return true;
}

bool
nTestShadowNode::RenderShadow(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& modelMatrix)
{
    // Logged before the caster is handed over, so the entries follow the order in which nodes are
    // asked for their shadow.
    log += std::string(this->GetName()) + " ";
    nShadowServer2::Instance()->RenderShadowCaster(this->caster, modelMatrix);
    return true;
}

void
RegisterShadowTestClasses()
{
    nRegisterEngineClass(nTestShadowCaster, "ntestshadowcaster");
    nRegisterEngineClass(nTestShadowNode, "ntestshadownode");
    // The node log is static and outlives the nodes, so without this a test would see entries from
    // an earlier one.
    nTestShadowNode::log.clear();
}
