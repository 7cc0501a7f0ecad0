#pragma once
//------------------------------------------------------------------------------
//  IO::FileReplacer
//
//  Rewrites a file without ever leaving it half written: the new bytes go to
//  a file beside it (".~" before the name), are flushed to the disk and the
//  new file is renamed over the old one. When any step fails the old file
//  stays as it was, the new one is removed and the reason is returned.
//------------------------------------------------------------------------------
#include "io/stream.h"
#include "util/string.h"

namespace IO
{
class FileReplacer
{
public:
    /// write the bytes as the file's new content; false with the reason when the old file stays
    static bool Replace(const Util::String& path, const void* data, Stream::Size numBytes, Util::String& outError);
    /// the name of the new file written beside a path
    static Util::String GetTempPath(const Util::String& path);
};
} // namespace IO
