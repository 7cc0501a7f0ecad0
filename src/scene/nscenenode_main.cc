//------------------------------------------------------------------------------
//  scene/nscenenode_main.cc
//------------------------------------------------------------------------------
#include "scene/nscenenode.h"
#include "gfx2/nlight.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nanimator.h"

#include <cmath>

// Gives a scene node its default behaviour and its saved state. Preloading, render context notices
// and attaching walk down the child list, while the Has queries answer false and the drawing hooks
// draw nothing until a subclass overrides them. Animators are heap-allocated references that
// AddAnimator creates, InvokeAnimators resolves and runs, and the destructor deletes. Attributes
// of every type share one dictionary, filled through SetAttr. SaveCmds turns what differs from a
// new node into commands that must match the registered script commands in code and argument
// order.
nImplementEngineClassWithCmds(nSceneNode, "nroot");

namespace
{
/// true when a corner lies more than 1e-6 from the origin on some axis
bool
IsOffOrigin(const vector3& v)
{
    return (std::fabs(v.x) > 1e-6f) || (std::fabs(v.y) > 1e-6f) || (std::fabs(v.z) > 1e-6f);
}
} // namespace

nSceneNode::nSceneNode() :
    animatorArray(1, 4),
    renderPri(0),
    useCount(0),
    resourcesValid(false),
    hints(0)
{
    // A box with both corners at the origin is the state that SaveCmds treats as unset and does
    // not write.
    this->localBox.vmin = vector3(0.0f, 0.0f, 0.0f);
    this->localBox.vmax = vector3(0.0f, 0.0f, 0.0f);
}

nSceneNode::~nSceneNode()
{
    this->attributes.Clear();
    for (nAutoRef<nAnimator>* ref : this->animatorArray)
    {
        // The array owns the reference objects that AddAnimator allocated, so they are deleted
        // before the pointers are dropped.
        delete ref;
    }
    this->animatorArray.Clear();
}

bool
nSceneNode::Release()
{
    // A count of 1 means that this call gives up the last reference. Unloading has to happen here
    // and not in the destructor, where a virtual call would no longer reach a subclass's
    // UnloadResources. With a count of 2 the resources stay loaded.
    if (1 == this->GetRefCount())
    {
        this->UnloadResources();
    }
    return nRoot::Release();
}

// The base has nothing to load and cannot fail. An override has to set resourcesValid too, by
// calling this or directly, or PreloadResources will load the node again on each call.
bool
nSceneNode::LoadResources()
{
    this->resourcesValid = true;
    return true;
}

void
nSceneNode::UnloadResources()
{
    this->resourcesValid = false;
}

void
nSceneNode::PreloadResources()
{
    if (!this->resourcesValid)
    {
        this->LoadResources();
    }
    // The walk goes on even when this node was already loaded, so children added later are still
    // reached. The result of LoadResources is not looked at, so a failed load does not stop it.
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        // The cast is unchecked: every child object of a scene node must itself be a scene node.
        static_cast<nSceneNode*>(child)->PreloadResources();
    }
}

void
nSceneNode::RenderContextCreated(nRenderContext* renderContext)
{
    n_assert(renderContext);
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        static_cast<nSceneNode*>(child)->RenderContextCreated(renderContext);
    }
}

void
nSceneNode::RenderContextDestroyed(nRenderContext* renderContext)
{
    n_assert(renderContext);
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        static_cast<nSceneNode*>(child)->RenderContextDestroyed(renderContext);
    }
}

// Opens no group for the node itself; it only passes the call on. The children's results are
// ignored, so one child returning false does not keep its siblings from attaching.
bool
nSceneNode::Attach(nSceneServer* sceneServer, nRenderContext* renderContext)
{
    n_assert(sceneServer);
    n_assert(renderContext);
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        static_cast<nSceneNode*>(child)->Attach(sceneServer, renderContext);
    }
    return true;
}

bool
nSceneNode::HasTransform() const
{
    return false;
}

bool
nSceneNode::HasGeometry() const
{
    return false;
}

bool
nSceneNode::KeepsGeometryInBox() const
{
    return false;
}

bool
nSceneNode::HasShader() const
{
    return false;
}

bool
nSceneNode::HasLight() const
{
    return false;
}

bool
nSceneNode::HasShadow() const
{
    return false;
}

bool
nSceneNode::HasScissorRect() const
{
    return false;
}

// Writes no matrix into the current group. nSceneServer::BeginGroup hands this result back to its
// caller.
bool
nSceneNode::RenderTransform(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& /*parentMatrix*/)
{
    return false;
}

bool
nSceneNode::ApplyGeometry(nSceneServer* /*sceneServer*/)
{
    return false;
}

bool
nSceneNode::RenderGeometry(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/)
{
    return false;
}

void
nSceneNode::RenderDebug(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& /*modelMatrix*/)
{
}

bool
nSceneNode::ApplyShader(nSceneServer* /*sceneServer*/, nShader2* /*shader*/)
{
    return false;
}

bool
nSceneNode::RenderShader(nSceneServer* /*sceneServer*/, nShader2* /*shader*/, nRenderContext* /*renderContext*/)
{
    return false;
}

const nLight&
nSceneNode::ApplyLight(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& /*lightTransform*/,
                       const vector4& /*shadowLightMask*/)
{
    // A reference must refer to something, so one light, built on the first call, serves every
    // node without its own ApplyLight.
    static const nLight defaultLight;
    return defaultLight;
}

nLight&
nSceneNode::RenderLight(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& /*lightTransform*/)
{
    // This shared light is not const: a change made through the returned reference is seen by
    // every later caller.
    static nLight defaultLight;
    return defaultLight;
}

bool
nSceneNode::RenderShadow(nSceneServer* /*sceneServer*/, nRenderContext* /*renderContext*/, const matrix44& /*modelMatrix*/)
{
    return false;
}

bool
nSceneNode::ApplyScissorRect()
{
    return false;
}

// Only the path is stored, so the animator need not exist yet. Duplicates are not filtered: a path
// added twice runs twice.
void
nSceneNode::AddAnimator(const char* relPath)
{
    n_assert(relPath);
    this->animatorArray.Append(new nAutoRef<nAnimator>(relPath));
}

void
nSceneNode::InvokeAnimators(int type, nRenderContext* renderContext)
{
    // This comes before the assert, so a node without animators accepts a null render context.
    if (this->animatorArray.IsEmpty())
    {
        return;
    }
    n_assert(renderContext);
    // Animator paths are relative to this node, so it must be the current directory while get()
    // resolves them. The loop has no early exit, which keeps the push and the pop paired.
    kernelServer->PushCwd(this);
    for (nAutoRef<nAnimator>* ref : this->animatorArray)
    {
        // animators of the invalid type (the skin animators) are run by their nodes directly
        nAnimator* animator = ref->get();
        if ((animator->GetAnimatorType() == type) && (nAnimator::InvalidType != type))
        {
            animator->Animate(this, renderContext);
        }
    }
    kernelServer->PopCwd();
}

// Looking the name up first keeps one entry per name. The new value also brings its type: an int
// attribute set again as a float is a float from then on, and is to be read with GetFloatAttr.
void
nSceneNode::SetAttr(const nString& name, const nVariant& val)
{
    IndexT index = this->attributes.FindIndex(name);
    if (InvalidIndex == index)
    {
        this->attributes.Add(name, val);
    }
    else
    {
        this->attributes.ValueAtIndex(index) = val;
    }
}

bool
nSceneNode::HasAttr(const nString& name) const
{
    return this->attributes.Contains(name);
}

void
nSceneNode::SetIntAttr(const nString& name, int val)
{
    this->SetAttr(name, nVariant(val));
}

// The name must be present and last set as an int; use HasAttr when the name may be missing.
int
nSceneNode::GetIntAttr(const nString& name) const
{
    return this->attributes[name].GetInt();
}

void
nSceneNode::SetFloatAttr(const nString& name, float val)
{
    this->SetAttr(name, nVariant(val));
}

float
nSceneNode::GetFloatAttr(const nString& name) const
{
    return this->attributes[name].GetFloat();
}

void
nSceneNode::SetBoolAttr(const nString& name, bool val)
{
    this->SetAttr(name, nVariant(val));
}

bool
nSceneNode::GetBoolAttr(const nString& name) const
{
    return this->attributes[name].GetBool();
}

void
nSceneNode::SetStringAttr(const nString& name, const nString& val)
{
    this->SetAttr(name, nVariant(val));
}

nString
nSceneNode::GetStringAttr(const nString& name) const
{
    return this->attributes[name].GetString();
}

void
nSceneNode::SetVector3Attr(const nString& name, const vector3& val)
{
    this->SetAttr(name, nVariant(val));
}

vector3
nSceneNode::GetVector3Attr(const nString& name) const
{
    return this->attributes[name].GetVector3();
}

void
nSceneNode::SetVector4Attr(const nString& name, const vector4& val)
{
    this->SetAttr(name, nVariant(val));
}

vector4
nSceneNode::GetVector4Attr(const nString& name) const
{
    return this->attributes[name].GetVector4();
}

bool
nSceneNode::SaveCmds(nPersistServer* ps)
{
    if (!nRoot::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd;
    if (this->renderPri != 0)
    {
        cmd = ps->GetCmd(this, 'SRPR');
        cmd->In()->SetInt(this->renderPri);
        ps->PutCmd(cmd);
    }
    // Checking both corners also catches a box that has just one corner at the origin.
    if (IsOffOrigin(this->localBox.vmin) || IsOffOrigin(this->localBox.vmax))
    {
        const vector3 center = this->localBox.Center();
        const vector3 extents = this->localBox.Extents();
        cmd = ps->GetCmd(this, 'SLCB');
        cmd->In()->SetFloat(center.x);
        cmd->In()->SetFloat(center.y);
        cmd->In()->SetFloat(center.z);
        cmd->In()->SetFloat(extents.x);
        cmd->In()->SetFloat(extents.y);
        cmd->In()->SetFloat(extents.z);
        ps->PutCmd(cmd);
    }
    // The command ORs bits in, so it restores the exact value only on a node whose hints start at
    // 0: 0 | 5 gives 5.
    if (this->hints != 0)
    {
        cmd = ps->GetCmd(this, 'ADDH');
        cmd->In()->SetInt(this->hints);
        ps->PutCmd(cmd);
    }
    // Replaying these commands appends in the same order, so the animators also run in the same
    // order.
    for (nAutoRef<nAnimator>* ref : this->animatorArray)
    {
        cmd = ps->GetCmd(this, 'ADDA');
        cmd->In()->SetString(ref->GetName());
        ps->PutCmd(cmd);
    }
    this->SaveAttrs(ps);
    return true;
}

void
nSceneNode::SaveAttrs(nPersistServer* ps)
{
    for (IndexT i = 0; i < this->attributes.Size(); i++)
    {
        const nString& name = this->attributes.KeyAtIndex(i);
        const nVariant& val = this->attributes.ValueAtIndex(i);
        nCmd* cmd = nullptr;
        switch (val.GetType())
        {
        case nVariant::Int:
            cmd = ps->GetCmd(this, 'SINA');
            cmd->In()->SetString(name.Get());
            cmd->In()->SetInt(val.GetInt());
            break;
        case nVariant::Float:
            cmd = ps->GetCmd(this, 'SFLA');
            cmd->In()->SetString(name.Get());
            cmd->In()->SetFloat(val.GetFloat());
            break;
        case nVariant::Bool:
            cmd = ps->GetCmd(this, 'SBOA');
            cmd->In()->SetString(name.Get());
            cmd->In()->SetBool(val.GetBool());
            break;
        // The braces give the local its own scope; without them the later case labels would jump
        // past its initialization, which C++ forbids.
        case nVariant::Vector3:
        {
            const vector3 v = val.GetVector3();
            cmd = ps->GetCmd(this, 'SV3A');
            cmd->In()->SetString(name.Get());
            cmd->In()->SetFloat(v.x);
            cmd->In()->SetFloat(v.y);
            cmd->In()->SetFloat(v.z);
            break;
        }
        case nVariant::Vector4:
        {
            const vector4 v = val.GetVector4();
            cmd = ps->GetCmd(this, 'SV4A');
            cmd->In()->SetString(name.Get());
            cmd->In()->SetFloat(v.x);
            cmd->In()->SetFloat(v.y);
            cmd->In()->SetFloat(v.z);
            cmd->In()->SetFloat(v.w);
            break;
        }
        case nVariant::String:
            cmd = ps->GetCmd(this, 'SSTA');
            cmd->In()->SetString(name.Get());
            cmd->In()->SetString(val.GetString().Get());
            break;
        default:
            break;
        }
        // A value of a type without a case above leaves cmd null and is left out of the saved
        // state.
        if (cmd)
        {
            ps->PutCmd(cmd);
        }
    }
}
