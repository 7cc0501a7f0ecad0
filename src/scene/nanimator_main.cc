//------------------------------------------------------------------------------
//  scene/nanimator_main.cc
//------------------------------------------------------------------------------
#include "scene/nanimator.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nrendercontext.h"
#include "variable/nvariableserver.h"

#include <cstring>

// Links an animator to the variable that supplies its time. The channel name is turned into a
// handle when set, and derived animators use that handle to read the time from the render context
// on each Animate call. SaveCmds turns the handle back into a name.
nImplementEngineClassWithCmds(nAnimator, "nscenenode");

nAnimator::nAnimator() :
    loopType(Loop),
    channelVarHandle(nVariableServer::Instance()->GetVariableHandleByName("time"))
{
}

nAnimator::Type
nAnimator::GetAnimatorType() const
{
    return InvalidType;
}

void
nAnimator::Animate(nSceneNode* /*sceneNode*/, nRenderContext* /*renderContext*/)
{
}

void
nAnimator::SetChannel(const char* name)
{
    n_assert(name);
    this->channelVarHandle = nVariableServer::Instance()->GetVariableHandleByName(name);
}

const char*
nAnimator::GetChannel() const
{
    // SaveCmds relies on this null to leave out the channel command.
    if (nVariable::InvalidHandle == this->channelVarHandle)
    {
        return nullptr;
    }
    return nVariableServer::Instance()->GetVariableName(this->channelVarHandle);
}

nAnimator::LoopType
nAnimator::StringToLoopType(const char* str)
{
    // The match is exact and case-sensitive, so "Loop" gives Clamp. The text must not be null, as
    // strcmp reads it directly.
    return (0 == strcmp(str, "loop")) ? Loop : Clamp;
}

const char*
nAnimator::LoopTypeToString(LoopType t)
{
    return (Loop == t) ? "loop" : "clamp";
}

bool
nAnimator::GetChannelTime(nSceneNode* sceneNode, nRenderContext* renderContext, float& time) const
{
    n_assert(sceneNode);
    n_assert(renderContext);
    n_assert(nVariable::InvalidHandle != this->channelVarHandle);
    const nVariable* var = renderContext->GetVariable(this->channelVarHandle);
    // On this path time is left untouched, so the caller must have set it beforehand.
    if (!var)
    {
        return false;
    }
    time = var->GetFloat();
    return true;
}

float
nAnimator::GetChannelTimeOrZero(nSceneNode* sceneNode, nRenderContext* renderContext) const
{
    // This start value is what remains when the variable is missing; the animator then samples its
    // keys at 0, and the warning is printed on every such call.
    float time = 0.0f;
    if (!this->GetChannelTime(sceneNode, renderContext, time))
    {
        n_printf("Warning: %s::Animate() ChannelVariable '%s' not found!\n", this->GetClass()->GetProperName(),
                 this->GetChannel());
    }
    return time;
}

bool
nAnimator::SaveCmds(nPersistServer* ps)
{
    if (!nSceneNode::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd;
    const char* channel = this->GetChannel();
    if (channel)
    {
        cmd = ps->GetCmd(this, 'SCHN');
        cmd->In()->SetString(channel);
        ps->PutCmd(cmd);
    }
    // Unlike the channel, the loop type is always written, even at its default.
    cmd = ps->GetCmd(this, 'SLPT');
    cmd->In()->SetString(LoopTypeToString(this->loopType));
    ps->PutCmd(cmd);
    return true;
}
