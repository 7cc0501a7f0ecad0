#pragma once
//------------------------------------------------------------------------------
//  TextLabelAttrs
//
//  Gives a GUI node every attribute a text label reads, for tests and
//  benchmarks that build text labels in code.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "scene/ntransformnode.h"

namespace TextLabelAttrs
{
/// an unlocalised 12-pixel white text without background or shadow
inline void
Set(nTransformNode* node, const char* text, const char* hAlignment, const char* vAlignment, bool wordBreak)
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
}
} // namespace TextLabelAttrs
