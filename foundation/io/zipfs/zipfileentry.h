#pragma once
//------------------------------------------------------------------------------
//  IO::ZipFileEntry
//
//  One file of a zip archive: its name, where the zip library finds it and
//  its uncompressed size. Opening an entry takes the archive's lock until
//  the entry is closed, because the archive's zip handle has one current
//  entry. Reading checks the data against the entry's checksum when the
//  last byte is delivered.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/string.h"
#include "util/stringatom.h"

#include <unzip.h>

namespace Win360
{
class Win360CriticalSection;
}

namespace IO
{
class ZipFileEntry
{
public:
    /// general purpose flag of an encrypted entry
    static const uLong EncryptedFlag = 1;

    /// an entry without archive
    ZipFileEntry();
    /// forgets the zip handle
    ~ZipFileEntry();

    /// bind to the zip library's current entry of an archive's handle
    void Setup(const Util::StringAtom& name, unzFile zipFileHandle, Win360::Win360CriticalSection* critSect);
    /// the file's name without its directories
    const Util::StringAtom& GetName() const;
    /// the uncompressed size in bytes
    uint GetFileSize() const;
    /// forget the archive's handle once the archive has closed it
    void ClearZipFileHandle();

    /// take the archive's lock and open the entry; false, unlocked, on failure
    /// (an encrypted entry needs the password, any other entry ignores it)
    bool Open(const Util::String& password);
    /// read exactly numBytes bytes; false when the data is damaged
    bool Read(void* buf, uint numBytes);
    /// close the entry and release the archive's lock
    void Close();

private:
    Win360::Win360CriticalSection* archiveCritSect;
    Util::StringAtom name;
    unzFile zipFileHandle;
    unz_file_pos filePos;
    uint uncompressedSize;
    bool isEncrypted;
    uint crc;
    uint readCrc;
    uint readBytes;
};
} // namespace IO
