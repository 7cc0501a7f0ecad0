//------------------------------------------------------------------------------
//  io/zipfs/zipfileentry.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipfileentry.h"
#include "core/debug.h"
#include "io/stream.h"
#include "io/zipfs/zipbytes.h"
#include "io/zipfs/zipentryreader.h"
#include "threading/win360/win360criticalsection.h"

namespace IO
{
namespace
{
/// the signature of a local header
const uint32_t LocalHeaderSignature = 0x04034b50;
} // namespace

// Until Setup supplies a lock, Open, Read and Close stop at their asserts.
ZipFileEntry::ZipFileEntry() :
    archiveCritSect(nullptr),
    zipFileHandle(nullptr),
    archiveStream(nullptr)
{
}

ZipFileEntry::~ZipFileEntry()
{
    this->zipFileHandle = nullptr;
}

void
ZipFileEntry::Setup(const Util::StringAtom& entryName, unzFile h, Stream* stream, Win360::Win360CriticalSection* critSect,
                    const ZipEntryInfo& entryInfo)
{
    n_assert(0 != h);
    // An entry can be bound again only after ClearZipFileHandle has dropped the earlier handle.
    n_assert(0 == this->zipFileHandle);
    n_assert(0 != stream);
    n_assert(0 != critSect);
    this->name = entryName;
    this->zipFileHandle = h;
    this->archiveStream = stream;
    this->archiveCritSect = critSect;
    this->info = entryInfo;
}

const Util::StringAtom&
ZipFileEntry::GetName() const
{
    return this->name;
}

uint
ZipFileEntry::GetFileSize() const
{
    return (uint)this->info.uncompressedSize;
}

void
ZipFileEntry::ClearZipFileHandle()
{
    // The lock pointer stays, so a later Open can still enter the lock, find no handle and return
    // false.
    this->zipFileHandle = nullptr;
    this->archiveStream = nullptr;
}

bool
ZipFileEntry::Open(const Util::String& password, ZipEntryReader& reader)
{
    n_assert(0 != this->archiveCritSect);
    // The lock is taken before the handle is tested, so the handle is read under the lock. On
    // success it stays held, and each Open that returned true needs exactly one Close.
    this->archiveCritSect->Enter();
    if (0 != this->zipFileHandle)
    {
        // This check looks only at the stored info and the password, so an entry that cannot be
        // read is refused before the archive file is touched.
        const char* reason = this->CheckOpen(password);
        if (0 != reason)
        {
            n_printf("IO::ZipFileEntry::Open(): cannot open '%s': %s!\n", this->name.Value(), reason);
        }
        else if (this->OpenReader(password, reader))
        {
            return true;
        }
    }
    // Both failures and a missing handle end here; the caller must not call Close after false.
    this->archiveCritSect->Leave();
    return false;
}

const char*
ZipFileEntry::CheckOpen(const Util::String& password) const
{
    bool encrypted = (0 != (this->info.flags & EncryptedFlag));
    if ((StoredMethod != this->info.method) && (DeflatedMethod != this->info.method))
    {
        return "compressed with a method other than stored or deflated";
    }
    // The strong encryption flag counts only together with the encrypted flag; alone it does not
    // refuse the entry.
    if (encrypted && (0 != (this->info.flags & StrongEncryptionFlag)))
    {
        return "strong encryption is not supported";
    }
    if (encrypted && password.IsEmpty())
    {
        return "encrypted, and no password was given";
    }
    return 0;
}

int64_t
ZipFileEntry::LocateData() const
{
    uint8_t header[LocalHeaderSize];
    int64_t archiveSize = this->archiveStream->GetSize();
    const char* reason = 0;
    if ((int64_t)(this->info.localHeaderOffset + LocalHeaderSize) > archiveSize)
    {
        reason = "its local header lies past the end of the archive";
    }
    else
    {
        this->archiveStream->Seek((Stream::Offset)this->info.localHeaderOffset, Stream::Begin);
        // A short read and a wrong signature are treated alike, since in both cases the lengths
        // further on in the header cannot be used.
        if ((LocalHeaderSize != (uint)this->archiveStream->Read(header, LocalHeaderSize))
            || (LocalHeaderSignature != ZipBytes::ReadLittleEndian(header, 4)))
        {
            reason = "no local header at its offset";
        }
    }
    int64_t dataOffset = -1;
    if (0 == reason)
    {
        // The lengths come from the local header because its extra field may differ from the one
        // in the central directory. A header at 1000 with a name of 8 and an extra field of 20
        // bytes puts the data at 1000 + 30 + 8 + 20 = 1058.
        const int64_t nameLength = (int64_t)ZipBytes::ReadLittleEndian(header + 26, 2);
        const int64_t extraLength = (int64_t)ZipBytes::ReadLittleEndian(header + 28, 2);
        dataOffset = (int64_t)this->info.localHeaderOffset + LocalHeaderSize + nameLength + extraLength;
        if (dataOffset + (int64_t)this->info.compressedSize > archiveSize)
        {
            reason = "its data lies past the end of the archive";
            // The offset was already computed, so it has to be reset for OpenReader to see the
            // failure.
            dataOffset = -1;
        }
    }
    if (0 != reason)
    {
        n_printf("IO::ZipFileEntry::Open(): cannot open '%s': %s!\n", this->name.Value(), reason);
    }
    return dataOffset;
}

bool
ZipFileEntry::OpenReader(const Util::String& password, ZipEntryReader& reader)
{
    int64_t dataOffset = this->LocateData();
    // The order matters: a negative offset must end the test before reader.Open, which asserts on
    // it.
    if ((dataOffset < 0)
        || !reader.Open(this->archiveStream, dataOffset, (uint)this->info.compressedSize,
                        DeflatedMethod == this->info.method, (uint)this->info.uncompressedSize, this->info.crc))
    {
        return false;
    }
    // Decrypt has to run before any Read, as it consumes the encryption header in front of the
    // data.
    if ((0 != (this->info.flags & EncryptedFlag)) && !reader.Decrypt(password, this->CheckByte()))
    {
        n_printf("IO::ZipFileEntry::Open(): wrong password for '%s', or its encryption header is damaged!\n",
                 this->name.Value());
        // Decrypt leaves the reader open when it fails. It is closed here, since Open only
        // releases the lock on this path.
        reader.Close();
        return false;
    }
    return true;
}

uint8_t
ZipFileEntry::CheckByte() const
{
    // an entry written before its checksum was known is checked against its time instead
    if (0 != (this->info.flags & DataDescriptorFlag))
    {
        // This takes the second lowest byte of the time, 0x7C for 0x5A8B7C3D, whereas the checksum
        // below gives its highest byte, 0xA1 for 0xA1B2C3D4.
        return (uint8_t)(this->info.modTime >> 8);
    }
    return (uint8_t)(this->info.crc >> 24);
}

bool
ZipFileEntry::Read(ZipEntryReader& reader, void* buf, uint numBytes)
{
    n_assert(0 != this->zipFileHandle);
    n_assert(0 != buf);
    n_assert(0 != this->archiveCritSect);
    // No lock is taken here; the one held since Open covers the reader's seek and read on the
    // shared archive stream.
    if (!reader.Read(buf, numBytes))
    {
        return false;
    }
    // A mismatch shows only in the read that completes the entry. That read returns false although
    // buf is filled, and earlier reads have already returned true.
    if (reader.HasBadChecksum())
    {
        n_printf("IO::ZipFileEntry::Read(): checksum mismatch in '%s'!\n", this->name.Value());
        return false;
    }
    return true;
}

void
ZipFileEntry::Close(ZipEntryReader& reader)
{
    n_assert(0 != this->archiveCritSect);
    if (reader.IsOpen())
    {
        // The reader is closed while the lock is still held, because leaving it lets other threads
        // in.
        reader.Close();
    }
    this->archiveCritSect->Leave();
}
} // namespace IO
