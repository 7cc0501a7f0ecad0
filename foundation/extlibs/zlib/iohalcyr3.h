#pragma once
//------------------------------------------------------------------------------
//  extlibs/zlib/iohalcyr3.h
//
//  File functions for the zip library that reach archive files through
//  IO::FileStream, so archives are read like every other file. Read only:
//  the library's file handle is the stream, holding one reference.
//------------------------------------------------------------------------------
#include <ioapi.h>

/// open an existing file for reading; the stream as handle, or null
voidpf ZCALLBACK halcyr3_open_file_func(voidpf opaque, const char* filename, int mode);
/// read up to size bytes, returns the number read
uLong ZCALLBACK halcyr3_read_file_func(voidpf opaque, voidpf stream, void* buf, uLong size);
/// writing is refused with a fatal error
uLong ZCALLBACK halcyr3_write_file_func(voidpf opaque, voidpf stream, const void* buf, uLong size);
/// the read position, -1 without a stream
long ZCALLBACK halcyr3_tell_file_func(voidpf opaque, voidpf stream);
/// move the read position within the file; 0 when done, -1 otherwise
long ZCALLBACK halcyr3_seek_file_func(voidpf opaque, voidpf stream, uLong offset, int origin);
/// close the stream and drop the handle's reference; 0 when done, -1 without a stream
int ZCALLBACK halcyr3_close_file_func(voidpf opaque, voidpf stream);
/// always 0: stream errors are reported through short reads and failed seeks
int ZCALLBACK halcyr3_testerror_file_func(voidpf opaque, voidpf stream);

/// fill the library's file-function table with the functions above
void fill_iostream_filefunc(zlib_filefunc_def* pzlib_filefunc_def);
