//------------------------------------------------------------------------------
//  ui/label.cc
//------------------------------------------------------------------------------
#include "ui/label.h"
#include "kernel/nkernelserver.h"
#include "scene/nabstractshadernode.h"
#include "ui/server.h"
#include "ui/window.h"

namespace UI
{
// Mirrors the texture name and the diffuse and emissive colours of a node subtree in fields, and
// writes changes through to the shader nodes below gfxNode. Creation fills the fields by a
// depth-first search. The texture and colour setters compare a new value with the field, walk the
// subtree only when it differs, then store it and mark the element dirty. Blinking uses the same
// path: each frame works out the pulse's colours from the server time and hands them to the colour
// setters. Those setters need a valid gfxNode and leave the fields alone once it has been
// released.
FrameworkImplementClass(UI::Label, UI::Control);

namespace
{
/// the value of a search that found no shader node
const vector4 NotFound(-1.0f, -1.0f, -1.0f, -1.0f);

/// the node as a shader node, null when it is none
nAbstractShaderNode*
AsShaderNode(nRoot* node)
{
    // The class is looked up by name on each call, and the cast happens only after IsA has
    // confirmed it. The node must not be null, since IsA is called on it.
    nClass* shaderNodeClass = nKernelServer::Instance()->FindClass("nabstractshadernode");
    return node->IsA(shaderNodeClass) ? static_cast<nAbstractShaderNode*>(node) : nullptr;
}

bool
SameVector(const vector4& a, const vector4& b)
{
    // Exact comparison without a tolerance: a difference in the last bit counts as a change, and a
    // vector holding NaN equals nothing, itself included.
    return (a.x == b.x) && (a.y == b.y) && (a.z == b.z) && (a.w == b.w);
}
} // namespace

Label::Label() :
    blinking(false),
    blinkStartTime(0.0),
    blinkPeriod((double)0.6f),
    color(0.0f, 0.0f, 0.0f, 0.0f),
    emissiveColor(0.0f, 0.0f, 0.0f, 0.0f)
{
}

Label::~Label()
{
}

void
Label::OnCreate(Element* parentElement)
{
    // The base call comes first, because the searches below dereference gfxNode, which must be
    // valid by then.
    Control::OnCreate(parentElement);
    this->textureName = FindTexture(this->gfxNode.get());
    this->color = FindVector(this->gfxNode.get(), nShaderState::MatDiffuse);
    this->emissiveColor = FindVector(this->gfxNode.get(), nShaderState::MatEmissive);
    n_assert(this->textureName.IsValid());
}

nString
Label::FindTexture(nRoot* node)
{
    nAbstractShaderNode* shaderNode = AsShaderNode(node);
    // An active shader node ends the descent on its branch: its children are not looked at, even
    // when it has no texture.
    if (shaderNode && shaderNode->IsActive())
    {
        const char* name = shaderNode->GetTexture(nShaderState::DiffMap0);
        return name ? nString(name) : nString();
    }
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        const nString name = FindTexture(child);
        // An empty name counts as not found, so an active node without a texture sends the search
        // on to its next sibling.
        if (name.IsValid())
        {
            return name;
        }
    }
    return nString();
}

vector4
Label::FindVector(nRoot* node, nShaderState::ParamId param)
{
    nAbstractShaderNode* shaderNode = AsShaderNode(node);
    if (shaderNode && shaderNode->IsActive())
    {
        // a node without the parameter reads as zeros
        const bool held = shaderNode->GetShaderParams().IsParameterValid(param);
        return held ? shaderNode->GetVector(param) : vector4(0.0f, 0.0f, 0.0f, 0.0f);
    }
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        const vector4 v = FindVector(child, param);
        // Zeros from a node without the parameter differ from NotFound and end the search. A node
        // that really holds (-1, -1, -1, -1) cannot be told from a miss, so the search goes past
        // it.
        if (!SameVector(v, NotFound))
        {
            return v;
        }
    }
    return NotFound;
}

void
Label::SetTexture(const nString& name)
{
    if (!this->gfxNode.isvalid())
    {
        n_printf("Texture could not be set, because gfxNode has already been released!\nThis might happen if the "
                 "gfxEntity has already been released (i.e. if this function is called during the OnDestroy "
                 "function)");
        return;
    }
    // The fallback is chosen before the comparison, so clearing a label that already shows white
    // returns early, and GetTexture reports the white texture's name.
    const nString texture = (name.IsEmpty() || (name == " ")) ? nString("textures:system/white.dds") : name;
    if (texture == this->textureName)
    {
        return;
    }
    ApplyTexture(this->gfxNode.get(), texture);
    this->textureName = texture;
    this->MarkDirty();
}

void
Label::ApplyTexture(nRoot* node, const nString& name)
{
    nAbstractShaderNode* shaderNode = AsShaderNode(node);
    if (shaderNode && shaderNode->IsActive())
    {
        const char* current = shaderNode->GetTexture(nShaderState::DiffMap0);
        // The name may be null, so that is tested before the string comparison.
        if (!current || !(name == current))
        {
            shaderNode->SetTexture(nShaderState::DiffMap0, name.Get());
        }
    }
    // The walk goes on below active shader nodes too, so nested ones also get the texture;
    // FindTexture stops at them.
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        ApplyTexture(child, name);
    }
}

void
Label::ApplyVector(nRoot* node, nShaderState::ParamId param, const vector4& v)
{
    nAbstractShaderNode* shaderNode = AsShaderNode(node);
    // Inactive shader nodes are written as well, unlike in ApplyTexture, so a node activated later
    // already holds the current colour.
    if (shaderNode)
    {
        shaderNode->SetVector(param, v);
    }
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        ApplyVector(child, param, v);
    }
}

void
Label::ScaleToSize(const vector2& size)
{
    const rectangle& r = this->GetScreenRect();
    const float width = r.v1.x - r.v0.x;
    const float height = r.v1.y - r.v0.y;
    // The new scale is the current one times wanted size over current extent: scale 2 at a width
    // of 200, asked for 50, gives 2 * 50 / 200 = 0.5. The z scale becomes 1 whatever it was.
    const vector3 s = this->GetScale();
    // a collapsed side cannot be scaled to a size
    const float sx = (width != 0.0f) ? s.x * size.x / width : s.x;
    const float sy = (height != 0.0f) ? s.y * size.y / height : s.y;
    this->SetScale(vector3(sx, sy, 1.0f));
}

void
Label::SetColor(const vector4& c)
{
    if (!this->gfxNode.isvalid())
    {
        n_printf("Color could not be set, because gfxNode has already been released!\nThis might happen if the "
                 "gfxEntity has already been released (i.e. if this function is called during the OnDestroy "
                 "function)\n");
        return;
    }
    // The comparison is with the field, not with the nodes, so code that writes the field directly
    // decides whether the next call here reaches them.
    if (SameVector(c, this->color))
    {
        return;
    }
    ApplyVector(this->gfxNode.get(), nShaderState::MatDiffuse, c);
    this->color = c;
    this->MarkDirty();
}

void
Label::SetEmissiveColor(const vector4& c)
{
    if (!this->gfxNode.isvalid())
    {
        n_printf("EmissiveColor could not be set, because gfxNode has already been released!\nThis might happen if "
                 "the gfxEntity has already been released (i.e. if this function is called during the OnDestroy "
                 "function)\n");
        return;
    }
    if (SameVector(c, this->emissiveColor))
    {
        return;
    }
    ApplyVector(this->gfxNode.get(), nShaderState::MatEmissive, c);
    this->emissiveColor = c;
    this->MarkDirty();
}

void
Label::SetBlinking(bool on)
{
    // Asking for the state already held does nothing, so repeated calls do not restart a running
    // pulse.
    if (on == this->blinking)
    {
        return;
    }
    if (on)
    {
        // Only the fields change here; the nodes follow with the next Pulse. Its alpha is at least
        // 0.5, so the 0.3 stored below differs from it and the first SetColor gets through. The
        // emissive alpha of 1 lasts, since Pulse replaces only x, y and z.
        this->emissiveColor = vector4(0.0f, 0.0f, 0.0f, 1.0f);
        this->color.w = 0.3f;
        this->blinkStartTime = Server::Instance()->GetTime();
    }
    else
    {
        // Stopping uses the setters, so the nodes change at once: emissive becomes black with
        // alpha 1, whatever it was before blinking, and diffuse keeps its x, y and z.
        this->SetEmissiveColor(vector4(0.0f, 0.0f, 0.0f, 1.0f));
        this->SetColor(vector4(this->color.x, this->color.y, this->color.z, 1.0f));
    }
    this->blinking = on;
    this->MarkDirty();
}

void
Label::OnFrame()
{
    Control::OnFrame();
    Window* window = this->GetWindow();
    // A window fade pauses the pulse but not its clock: after a fade longer than the period, the
    // next Pulse begins a new cycle.
    if (window && window->IsFadeEnabled() && (window->IsFadingIn() || window->IsFadingOut()))
    {
        return;
    }
    if (this->blinking && this->IsVisible())
    {
        this->Pulse();
    }
}

void
Label::Pulse()
{
    const double t = Server::Instance()->GetTime();
    const double s = this->blinkStartTime;
    const double h = this->blinkPeriod / 2.0;
    vector4 emissive = this->emissiveColor;
    vector4 diffuse = this->color;
    float e = 0.0f;
    // e rises from 0 to 1 in the first half period and falls back in the second. With a start of
    // 10.0 and a period of 0.6, h is 0.3: at 10.15 e is 0.5 and alpha 1.0, at 10.375 both are
    // 0.75, and at 10.54 e is 0.2 while alpha stays at its floor of 0.5.
    if (t < s + h)
    {
        e = (float)((t - s) / h);
        diffuse.w = e + 0.5f;
    }
    else if (t < s + this->blinkPeriod)
    {
        e = (float)(1.0 - (t - (s + h)) / h);
        diffuse.w = (e > 0.5f) ? e : 0.5f;
    }
    else
    {
        // The new cycle starts at the current time, not at s plus the period, so a late frame
        // delays the pulse instead of landing in the middle of it.
        this->blinkStartTime = t;
        diffuse.w = 0.5f;
    }
    emissive.x = e;
    emissive.y = e;
    emissive.z = e;
    this->SetEmissiveColor(emissive);
    this->SetColor(diffuse);
}

void
Label::CopyTo(Element* target)
{
    Control::CopyTo(target);
    n_assert(target->IsA(UI::Label::RTTI));
    Label* label = static_cast<Label*>(target);
    // The target needs a valid gfxNode for this to take effect. The colours are not passed on, and
    // a target that starts blinking takes its own start time, so the two pulses can be out of
    // step.
    label->SetTexture(this->textureName);
    label->SetBlinking(this->blinking);
}
} // namespace UI
