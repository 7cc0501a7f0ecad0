#pragma once
//------------------------------------------------------------------------------
//  MatchBot::TraceWriter
//
//  The bot's trace: one line per event, "<frame> <kind> <text>", written
//  through at once so that a bot that dies leaves every line before it.
//------------------------------------------------------------------------------
#include <cstdio>
#include <string>

namespace MatchBot
{
class TraceWriter
{
public:
    /// a writer that writes nothing until opened
    TraceWriter() = default;
    /// close the file
    ~TraceWriter();

    /// create or truncate the trace file; false when it cannot be written
    bool Open(const std::string& path);
    /// the frame number the next lines carry
    void SetFrame(long frame);
    /// write one line
    void Write(const char* kind, const std::string& text);

private:
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    std::FILE* file = nullptr;
    long frame = 0;
};
} // namespace MatchBot
