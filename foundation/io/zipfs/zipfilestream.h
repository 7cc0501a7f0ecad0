#pragma once
//------------------------------------------------------------------------------
//  IO::ZipFileStream
//
//  The read-only stream of the "zip" URI scheme: one file of a mounted zip
//  archive, named by the archive's URI with the query "file=<path inside the
//  archive>" and optionally "&pwd=<password>". Decompresses on demand, so it
//  only seeks forward; Map holds the whole entry in memory. An open stream
//  holds its archive's lock until it is closed; each stream reads with a
//  reader of its own, so one thread may read several entries at once.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/stream.h"
#include "io/zipfs/zipentryreader.h"

namespace IO
{
class Archive;
class ZipFileEntry;

class ZipFileStream : public Stream
{
    CoreDeclareClass(ZipFileStream);

public:
    /// bytes skipped per read when seeking forward
    static const Size SkipBufferSize = 65536;

    /// closed stream without an entry
    ZipFileStream();

    /// true
    virtual bool CanRead() const override;
    /// false
    virtual bool CanWrite() const override;
    /// true, forward only
    virtual bool CanSeek() const override;
    /// true
    virtual bool CanBeMapped() const override;
    /// the entry's uncompressed size, 0 while closed
    virtual Size GetSize() const override;
    /// the read position, 0 while closed
    virtual Position GetPosition() const override;
    /// open the entry named by the URI for reading; false when it cannot be opened
    virtual bool Open() override;
    /// close the entry, releasing the archive's lock
    virtual void Close() override;
    /// read up to numBytes bytes; 0 when the entry's data is damaged
    virtual Size Read(void* ptr, Size numBytes) override;
    /// move the position forward, clamped to the entry
    virtual void Seek(Offset offset, SeekOrigin origin) override;
    /// true at the end of the entry
    virtual bool Eof() const override;
    /// read the whole entry into memory, returns it; null when its data is damaged
    virtual void* Map() override;
    /// free the memory copy
    virtual void Unmap() override;

protected:
    /// asserts the stream is not mapped, closes it when still open
    virtual ~ZipFileStream();

private:
    /// forget the entry and its archive
    void ReleaseEntry();

    Size size;
    Position position;
    ZipFileEntry* zipFileEntry;
    void* mapBuffer;
    Ptr<Archive> archive;
    ZipEntryReader reader;
};
} // namespace IO
