#pragma once
//------------------------------------------------------------------------------
//  DemoData::ComposeEffect
//
//  The demo's "composescene" effect, which lays the frame together from the
//  scene target and the GUI layer targets, with the depth of field blurred
//  at a quarter of the display's size ("tDofBlur") and blended in by each
//  pixel's blur radius.
//------------------------------------------------------------------------------
#include <string>

namespace DemoData
{
class ComposeEffect
{
public:
    /// the effect's text
    static std::string Text();
};
} // namespace DemoData
