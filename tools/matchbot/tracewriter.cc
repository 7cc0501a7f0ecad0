//------------------------------------------------------------------------------
//  tools/matchbot/tracewriter.cc
//------------------------------------------------------------------------------
#include "tracewriter.h"

namespace MatchBot
{
// Writes text lines to a file through the C library, each stamped with the number last given to
// SetFrame. A failed Open leaves the file pointer null, so Write then does nothing.
TraceWriter::~TraceWriter()
{
    if (this->file)
    {
        std::fclose(this->file);
    }
}

bool
TraceWriter::Open(const std::string& path)
{
    this->file = std::fopen(path.c_str(), "w");
    return nullptr != this->file;
}

void
TraceWriter::SetFrame(long f)
{
    this->frame = f;
}

void
TraceWriter::Write(const char* kind, const std::string& text)
{
    if (this->file)
    {
        std::fprintf(this->file, "%ld %s %s\n", this->frame, kind, text.c_str());
        std::fflush(this->file);
    }
}
} // namespace MatchBot
