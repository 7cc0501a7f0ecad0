#pragma once
//------------------------------------------------------------------------------
//  IO::ZipFileEntry
//
//  One file of a zip archive: its name, where the zip library finds it and
//  its uncompressed size. Opening an entry takes the archive's lock until
//  the entry is closed, because the archive's zip handle has one current
//  entry. Reading checks the data against the entry's checksum when the
//  last byte is delivered. Stored and deflated entries can be read, the
//  encrypted ones with the traditional zip encryption and their password.
//------------------------------------------------------------------------------
#include "core/types.h"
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
class ZipEncryptedReader;

class ZipFileEntry
{
public:
    /// general purpose flag of an encrypted entry
    static const uLong EncryptedFlag = 1;
    /// general purpose flag of an entry whose sizes and checksum follow its data
    static const uLong DataDescriptorFlag = 8;
    /// general purpose flag of an entry with strong encryption
    static const uLong StrongEncryptionFlag = 0x40;
    /// compression method of an entry stored as it is
    static const uLong StoredMethod = 0;
    /// compression method of a deflated entry
    static const uLong DeflatedMethod = 8;

    /// an entry without archive
    ZipFileEntry();
    /// forgets the zip handle
    ~ZipFileEntry();

    /// bind to the zip library's current entry of an archive's handle, with its uncompressed size;
    /// the encrypted reader is the archive's, guarded by its lock
    void Setup(const Util::StringAtom& name, unzFile zipFileHandle, Win360::Win360CriticalSection* critSect,
               ZipEncryptedReader* encryptedReader, uint uncompressedSize);
    /// the file's name without its directories
    const Util::StringAtom& GetName() const;
    /// the uncompressed size in bytes
    uint GetFileSize() const;
    /// forget the archive's handle once the archive has closed it
    void ClearZipFileHandle();

    /// take the archive's lock and open the entry; false, unlocked, on failure
    /// (an encrypted entry needs the password, any other entry ignores it; an entry
    /// compressed with another method than stored or deflated is refused)
    bool Open(const Util::String& password);
    /// read exactly numBytes bytes; false when the data is damaged
    bool Read(void* buf, uint numBytes);
    /// close the entry and release the archive's lock
    void Close();

private:
    /// why the entry cannot be opened with a password, or null when it can
    const char* CheckOpen(const Util::String& password) const;
    /// open the entry at the zip handle's current position
    bool OpenCurrent(const Util::String& password);
    /// the plain byte that ends the encryption header
    uint8_t CheckByte() const;

    Win360::Win360CriticalSection* archiveCritSect;
    ZipEncryptedReader* encryptedReader;
    Util::StringAtom name;
    unzFile zipFileHandle;
    unz_file_pos filePos;
    uint uncompressedSize;
    bool isEncrypted;
    uint flags;
    uint method;
    uint dosDate;
    uint crc;
    uint readCrc;
    uint readBytes;
};
} // namespace IO
