//------------------------------------------------------------------------------
//  io/filereplacer.cc
//------------------------------------------------------------------------------
#include "io/filereplacer.h"
#include "io/win360/win360fswrapper.h"

namespace IO
{
namespace
{
/// the failed step and the system's reason, then the new file removed
bool
Fail(const char* step, const Util::String& tempPath, Util::String& outError, Win360FSWrapper::Handle handle)
{
    outError = step;
    outError.Append(": ");
    // The reason is read before the close and delete below, since those calls can replace the
    // system's last error.
    outError.Append(Win360FSWrapper::GetLastErrorText());
    // The handle is 0 when the file could not be created or was closed already. An open handle can
    // keep Windows from deleting the file, so the close comes first.
    if (0 != handle)
    {
        Win360FSWrapper::CloseFile(handle);
    }
    Win360FSWrapper::DeleteFile(tempPath);
    return false;
}
} // namespace

// Turns "c:/data/a.txt" into "c:/data/.~a.txt". Staying in the same directory keeps the later
// rename on one volume. The name depends on the path alone, so two replacements of one path must
// not overlap.
Util::String
FileReplacer::GetTempPath(const Util::String& path)
{
    Util::String nativePath = path;
    nativePath.ConvertBackslashes();
    Util::String tempPath = nativePath.ExtractToLastSlash();
    tempPath.Append(".~");
    tempPath.Append(nativePath.ExtractFileName());
    return tempPath;
}

bool
FileReplacer::Replace(const Util::String& path, const void* data, Stream::Size numBytes, Util::String& outError)
{
    n_assert(path.IsValid());
    n_assert((0 != data) || (0 == numBytes));
    const Util::String tempPath = GetTempPath(path);
    Win360FSWrapper::Handle handle = Win360FSWrapper::OpenFile(tempPath, Stream::WriteAccess, Stream::Sequential);
    if (0 == handle)
    {
        return Fail("cannot create the file", tempPath, outError, handle);
    }
    // With 0 bytes the write is skipped and the file is replaced by an empty one.
    if ((numBytes > 0) && !Win360FSWrapper::Write(handle, data, numBytes))
    {
        return Fail("cannot write the file", tempPath, outError, handle);
    }
    // Flushing before the rename keeps a power loss from leaving the final name on content that
    // never reached the disk.
    if (!Win360FSWrapper::Flush(handle))
    {
        return Fail("cannot flush the file to the disk", tempPath, outError, handle);
    }
    Win360FSWrapper::CloseFile(handle);
    if (!Win360FSWrapper::RenameFile(tempPath, path))
    {
        return Fail("cannot replace the file", tempPath, outError, 0);
    }
    return true;
}
} // namespace IO
