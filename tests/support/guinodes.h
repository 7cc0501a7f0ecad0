#pragma once
//------------------------------------------------------------------------------
//  GuiNodes
//
//  Parts of GUI resources built in code by tests and benchmarks: the
//  textured quad a label needs, the attributes a text label reads, plain
//  GUI nodes and a vertical slider.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "mathlib/bbox3.h"
#include "mathlib/vector2.h"
#include "mathlib/vector4.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"

namespace GuiNodes
{
/// a textured quad "normal/shape" below a node; returns the shape
inline nShapeNode*
AddQuad(nKernelServer* kernel, nTransformNode* node)
{
    kernel->PushCwd(node);
    kernel->PushCwd(kernel->New("ntransformnode", "normal"));
    nShapeNode* shape = static_cast<nShapeNode*>(kernel->New("nshapenode", "shape"));
    shape->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
    kernel->PopCwd();
    kernel->PopCwd();
    return shape;
}

/// an unlocalised 12-pixel white text without background or shadow, on a node with a quad
inline void
SetTextLabelAttrs(nTransformNode* node, const char* text, const char* hAlignment, const char* vAlignment, bool wordBreak)
{
    node->SetStringAttr("olGuiText", text);
    node->SetBoolAttr("olGuiLocalize", false);
    node->SetBoolAttr("olGuiWordBreak", wordBreak);
    node->SetBoolAttr("olGuiShowBackground", false);
    node->SetStringAttr("olGuiTypeFace", "Arial");
    node->SetStringAttr("olGuiFilePath", "");
    node->SetIntAttr("olGuiHeight", 12);
    node->SetStringAttr("olGuiWeight", "Normal");
    node->SetBoolAttr("olGuiItalic", false);
    node->SetBoolAttr("olGuiUnderline", false);
    node->SetBoolAttr("olGuiAntiAliased", true);
    node->SetStringAttr("olGuiHAlignment", hAlignment);
    node->SetStringAttr("olGuiVAlignment", vAlignment);
    node->SetVector4Attr("olGuiColor", vector4(1.0f, 1.0f, 1.0f, 0.0f));
    node->SetFloatAttr("olGuiAlpha", 1.0f);
    static_cast<nShapeNode*>(node->Find("normal")->Find("shape"))->SetFloat(nShaderState::MatTransparency, 1.0f);
}

/// a GUI node of a kind centred at a view position with half extents, with a textured quad when asked for
inline nTransformNode*
Node(nKernelServer* kernel, nRoot* parent, const char* name, const char* kind, const vector2& center,
     const vector2& half, bool quad = true)
{
    kernel->PushCwd(parent);
    nTransformNode* node = static_cast<nTransformNode*>(kernel->New("ntransformnode", name));
    kernel->PopCwd();
    if (quad)
    {
        AddQuad(kernel, node);
    }
    node->SetBoolAttr("olGui", true);
    node->SetStringAttr("olGuiType", kind);
    node->SetPosition(vector3(center.x, center.y, 0.0f));
    node->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(half.x, half.y, 0.0f)));
    return node;
}

/// a vertical slider 0.1 wide and 2 high at a view x: step buttons above and below, knob, range
inline nTransformNode*
SliderNode(nKernelServer* kernel, nRoot* parent, const char* name, float x)
{
    nTransformNode* slider = Node(kernel, parent, name, "VSlider", vector2(x, 0.0f), vector2(0.05f, 1.0f));
    Node(kernel, slider, "forward", "Button", vector2(0.0f, 1.1f), vector2(0.05f, 0.05f))
        ->SetStringAttr("olGuiEvent", "Forward");
    Node(kernel, slider, "backward", "Button", vector2(0.0f, -1.1f), vector2(0.05f, 0.05f))
        ->SetStringAttr("olGuiEvent", "Backward");
    Node(kernel, slider, "knob", "Icon", vector2(0.0f, 0.0f), vector2(0.05f, 0.2f));
    Node(kernel, slider, "range", "Label", vector2(0.0f, 0.0f), vector2(0.05f, 1.0f));
    return slider;
}
} // namespace GuiNodes
