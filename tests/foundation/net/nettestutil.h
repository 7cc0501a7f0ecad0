#pragma once
//------------------------------------------------------------------------------
//  Helpers of the network tests: free loopback ports and bounded waits.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/stream.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace NetTest
{
/// a TCP port on 127.0.0.1 that was free a moment ago
uint16_t FindFreePort();
/// poll a condition every millisecond until it holds or the time-out passes
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeOut = std::chrono::seconds(10));
/// replace a closed stream's content with a text
void WriteText(const Ptr<IO::Stream>& stream, const std::string& text);
/// the whole content of a closed stream
std::string ReadText(const Ptr<IO::Stream>& stream);
/// a new memory stream holding a text
Ptr<IO::Stream> StreamOf(const std::string& text);
} // namespace NetTest
