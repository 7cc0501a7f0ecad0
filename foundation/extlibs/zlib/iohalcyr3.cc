//------------------------------------------------------------------------------
//  extlibs/zlib/iohalcyr3.cc
//------------------------------------------------------------------------------
#include "extlibs/zlib/iohalcyr3.h"
#include "core/debug.h"
#include "core/ptr.h"
#include "io/filestream.h"

#include <climits>
#include <cstdint>

// Lets the zip library read archives through IO::FileStream. fill_iostream_filefunc hands the
// callbacks to the library, which opens a file and passes the returned handle to the read, tell,
// seek and close functions. The handle is the bare stream pointer, kept alive by one reference
// that open takes and close gives back, so a handle must not be used after close. A null handle is
// answered with 0 or -1 by those four.
voidpf ZCALLBACK
halcyr3_open_file_func(voidpf /*opaque*/, const char* filename, int mode)
{
    n_assert(mode == (ZLIB_FILEFUNC_MODE_READ | ZLIB_FILEFUNC_MODE_EXISTING));
    if ((nullptr == filename) || (0 == filename[0]))
    {
        return nullptr;
    }
    // the name is a native path: set it as the local path, never parse it
    IO::URI uri;
    uri.SetScheme("file");
    uri.SetLocalPath(filename);
    Ptr<IO::FileStream> stream = IO::FileStream::Create();
    stream->SetAccessMode(IO::Stream::ReadAccess);
    stream->SetURI(uri);
    // On failure the local Ptr drops the stream as it goes out of scope, so no reference is left
    // behind.
    if (!stream->Open())
    {
        return nullptr;
    }
    // The local Ptr gives up its reference on return; this extra one keeps the stream alive for
    // the library.
    stream->AddRef();
    return stream.get();
}

uLong ZCALLBACK
halcyr3_read_file_func(voidpf /*opaque*/, voidpf stream, void* buf, uLong size)
{
    if ((nullptr == stream) || (0 == size))
    {
        return 0;
    }
    // Larger requests are cut to INT_MAX, so the library may get fewer bytes than it asked for.
    IO::Stream::Size numBytes = (size > (uLong)INT_MAX) ? INT_MAX : (IO::Stream::Size)size;
    IO::Stream::Size bytesRead = static_cast<IO::Stream*>(stream)->Read(buf, numBytes);
    return (bytesRead > 0) ? (uLong)bytesRead : 0;
}

uLong ZCALLBACK
halcyr3_write_file_func(voidpf /*opaque*/, voidpf /*stream*/, const void* /*buf*/, uLong /*size*/)
{
    n_error("halcyr3_write_file_func(): Writing to ZIP archives not supported!");
}

long ZCALLBACK
halcyr3_tell_file_func(voidpf /*opaque*/, voidpf stream)
{
    if (nullptr == stream)
    {
        return -1;
    }
    return static_cast<IO::Stream*>(stream)->GetPosition();
}

long ZCALLBACK
halcyr3_seek_file_func(voidpf /*opaque*/, voidpf stream, uLong offset, int origin)
{
    if (nullptr == stream)
    {
        return -1;
    }
    IO::Stream* ioStream = static_cast<IO::Stream*>(stream);
    int64_t target;
    switch (origin)
    {
        case ZLIB_FILEFUNC_SEEK_SET:
            // An offset above INT_MAX becomes -1 and is refused by the range check below.
            target = (offset > (uLong)INT_MAX) ? -1 : (int64_t)offset;
            break;
        case ZLIB_FILEFUNC_SEEK_CUR:
            target = (int64_t)ioStream->GetPosition() + (long)offset;
            break;
        case ZLIB_FILEFUNC_SEEK_END:
            // The cast to long brings back negative distances passed as unsigned: in a 1000-byte
            // file, -22 from the end gives 978. A target of 1000, the end itself, is still
            // accepted; 1001 is not, and the position then stays as it was.
            target = (int64_t)ioStream->GetSize() + (long)offset;
            break;
        default:
            return -1;
    }
    // offsets come from the archive: a target outside the file is refused, never clamped
    if ((target < 0) || (target > (int64_t)ioStream->GetSize()))
    {
        return -1;
    }
    ioStream->Seek((IO::Stream::Offset)target, IO::Stream::Begin);
    return 0;
}

int ZCALLBACK
halcyr3_close_file_func(voidpf /*opaque*/, voidpf stream)
{
    if (nullptr == stream)
    {
        return -1;
    }
    IO::Stream* ioStream = static_cast<IO::Stream*>(stream);
    // Close comes first because Release may destroy the stream.
    ioStream->Close();
    ioStream->Release();
    return 0;
}

int ZCALLBACK
halcyr3_testerror_file_func(voidpf /*opaque*/, voidpf /*stream*/)
{
    return 0;
}

void
fill_iostream_filefunc(zlib_filefunc_def* pzlib_filefunc_def)
{
    pzlib_filefunc_def->zopen_file = halcyr3_open_file_func;
    pzlib_filefunc_def->zread_file = halcyr3_read_file_func;
    pzlib_filefunc_def->zwrite_file = halcyr3_write_file_func;
    pzlib_filefunc_def->ztell_file = halcyr3_tell_file_func;
    pzlib_filefunc_def->zseek_file = halcyr3_seek_file_func;
    pzlib_filefunc_def->zclose_file = halcyr3_close_file_func;
    pzlib_filefunc_def->zerror_file = halcyr3_testerror_file_func;
    // The callbacks ignore this argument, so there is nothing to pass.
    pzlib_filefunc_def->opaque = nullptr;
}
