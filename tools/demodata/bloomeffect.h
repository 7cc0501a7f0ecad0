#pragma once
//------------------------------------------------------------------------------
//  DemoData::BloomEffect
//
//  The demo's "bloom" effect: the glow of the scene's bright parts, drawn
//  small so that it costs little. "tBright" keeps what the scene target
//  holds above the bright-pass thresholds, scaled by the bloom scales, in a
//  target of a quarter of the display's size; "tBlur" spreads that into a
//  target of an eighth, which the compose pass adds to the frame.
//------------------------------------------------------------------------------
#include <string>

namespace DemoData
{
class BloomEffect
{
public:
    /// the effect's text
    static std::string Text();
};
} // namespace DemoData
