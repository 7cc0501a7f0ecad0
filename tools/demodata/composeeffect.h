#pragma once
//------------------------------------------------------------------------------
//  DemoData::ComposeEffect
//
//  The demo's "composescene" effect, which lays the frame together from the
//  scene target, with the depth of field blurred at a quarter of the
//  display's size ("tDofBlur") and blended in by each pixel's blur radius,
//  the fog server's two layers over it, the bloom effect's glow added and
//  the colour graded by saturation and balance; then it lays each GUI layer
//  target that holds something over it ("tLayer").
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
