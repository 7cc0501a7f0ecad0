#pragma once
//------------------------------------------------------------------------------
//  IO::ZipFileEntry
//
//  One file of a zip archive: its name, where its data lies in the archive
//  file and how it is packed. Opening an entry takes the archive's lock until
//  the entry is closed and sets up a reader of the caller's, which reads the
//  data straight from the archive file; the lock is recursive, so one thread
//  may hold several entries of an archive open and read them in turns.
//  Reading checks the data against the entry's checksum when the last byte
//  is delivered. Stored and deflated entries can be read, the encrypted ones
//  with the traditional zip encryption and their password.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "io/zipfs/zipentryinfo.h"
#include "util/string.h"
#include "util/stringatom.h"

#include <cstdint>

#include <unzip.h>

namespace Win360
{
class Win360CriticalSection;
}

namespace IO
{
class Stream;
class ZipEntryReader;

class ZipFileEntry
{
public:
    /// general purpose flag of an encrypted entry
    static const uint EncryptedFlag = 1;
    /// general purpose flag of an entry whose sizes and checksum follow its data
    static const uint DataDescriptorFlag = 8;
    /// general purpose flag of an entry with strong encryption
    static const uint StrongEncryptionFlag = 0x40;
    /// compression method of an entry stored as it is
    static const uint StoredMethod = 0;
    /// compression method of a deflated entry
    static const uint DeflatedMethod = 8;
    /// bytes of a local header without its name and extra field
    static const uint LocalHeaderSize = 30;

    /// an entry without archive
    ZipFileEntry();
    /// forgets the zip handle
    ~ZipFileEntry();

    /// bind to an archive's zip handle and file stream, guarded by its lock, with what the
    /// central directory says about the entry
    void Setup(const Util::StringAtom& name, unzFile zipFileHandle, Stream* archiveStream,
               Win360::Win360CriticalSection* critSect, const ZipEntryInfo& info);
    /// the file's name without its directories
    const Util::StringAtom& GetName() const;
    /// the uncompressed size in bytes
    uint GetFileSize() const;
    /// forget the archive's handle and stream once the archive has closed them
    void ClearZipFileHandle();

    /// take the archive's lock and set up a reader of the entry; false, unlocked, on failure
    /// (an encrypted entry needs the password, any other entry ignores it; an entry
    /// compressed with another method than stored or deflated is refused)
    bool Open(const Util::String& password, ZipEntryReader& reader);
    /// read exactly numBytes bytes through the reader; false when the data is damaged
    bool Read(ZipEntryReader& reader, void* buf, uint numBytes);
    /// close the reader and release the archive's lock
    void Close(ZipEntryReader& reader);

private:
    /// why the entry cannot be opened with a password, or null when it can
    const char* CheckOpen(const Util::String& password) const;
    /// where the entry's data starts in the archive file, -1 with a message when it cannot be found
    int64_t LocateData() const;
    /// set up the reader on the entry's data
    bool OpenReader(const Util::String& password, ZipEntryReader& reader);
    /// the plain byte that ends the encryption header
    uint8_t CheckByte() const;

    Win360::Win360CriticalSection* archiveCritSect;
    Util::StringAtom name;
    unzFile zipFileHandle;
    Stream* archiveStream;
    ZipEntryInfo info;
};
} // namespace IO
