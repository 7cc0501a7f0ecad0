#pragma once
//------------------------------------------------------------------------------
//  GuiNodes
//
//  Parts of GUI resources built in code by tests and benchmarks: the
//  textured quad a label needs and the attributes a text label reads.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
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
} // namespace GuiNodes
