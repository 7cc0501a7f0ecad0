#pragma once
//------------------------------------------------------------------------------
//  NetPrint
//
//  The diagnostics of the match network layer: lines on the standard output,
//  from any thread. They can be switched off where their volume matters.
//------------------------------------------------------------------------------

namespace NetPrint
{
/// print a formatted text to the standard output when printing is on
void Printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
/// switch the diagnostics on or off (on at start)
void SetEnabled(bool enabled);
/// true when the diagnostics are printed
bool IsEnabled();
} // namespace NetPrint
