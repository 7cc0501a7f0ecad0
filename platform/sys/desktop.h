#pragma once
//------------------------------------------------------------------------------
//  Sys::Desktop
//
//  Whether SDL's video shows a desktop. Its headless drivers ("offscreen",
//  "dummy") make up a display of their own that no screen stands behind:
//  nothing is bounded by it, and no mode of it is offered.
//------------------------------------------------------------------------------
namespace Sys
{
class Desktop
{
public:
    /// true when SDL's video is up on a driver that is not a headless one and reports a display
    static bool Exists();
    /// true for the names of SDL's headless video drivers
    static bool IsHeadlessDriver(const char* driver);
};
} // namespace Sys
