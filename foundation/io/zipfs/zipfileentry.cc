//------------------------------------------------------------------------------
//  io/zipfs/zipfileentry.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipfileentry.h"
#include "core/debug.h"
#include "io/zipfs/zipencryptedreader.h"
#include "threading/win360/win360criticalsection.h"

#include <zlib.h>

namespace IO
{
ZipFileEntry::ZipFileEntry() :
    archiveCritSect(nullptr),
    encryptedReader(nullptr),
    zipFileHandle(nullptr),
    filePos{0, 0},
    uncompressedSize(0),
    isEncrypted(false),
    flags(0),
    method(0),
    dosDate(0),
    crc(0),
    readCrc(0),
    readBytes(0)
{
}

ZipFileEntry::~ZipFileEntry()
{
    this->zipFileHandle = nullptr;
}

void
ZipFileEntry::Setup(const Util::StringAtom& entryName, unzFile h, Win360::Win360CriticalSection* critSect,
                    ZipEncryptedReader* reader, uint size)
{
    n_assert(0 != h);
    n_assert(0 == this->zipFileHandle);
    n_assert(0 != critSect);
    n_assert(0 != reader);
    this->name = entryName;
    this->zipFileHandle = h;
    this->archiveCritSect = critSect;
    this->encryptedReader = reader;

    int res = unzGetFilePos(this->zipFileHandle, &this->filePos);
    n_assert(UNZ_OK == res);
    unz_file_info fileInfo;
    res = unzGetCurrentFileInfo(this->zipFileHandle, &fileInfo, nullptr, 0, nullptr, 0, nullptr, 0);
    n_assert(UNZ_OK == res);
    this->uncompressedSize = size;
    this->isEncrypted = (0 != (fileInfo.flag & EncryptedFlag));
    this->flags = (uint)fileInfo.flag;
    this->method = (uint)fileInfo.compression_method;
    this->dosDate = (uint)fileInfo.dosDate;
    this->crc = (uint)fileInfo.crc;
}

const Util::StringAtom&
ZipFileEntry::GetName() const
{
    return this->name;
}

uint
ZipFileEntry::GetFileSize() const
{
    return this->uncompressedSize;
}

void
ZipFileEntry::ClearZipFileHandle()
{
    this->zipFileHandle = nullptr;
}

bool
ZipFileEntry::Open(const Util::String& password)
{
    n_assert(0 != this->archiveCritSect);
    this->archiveCritSect->Enter();
    if (0 != this->zipFileHandle)
    {
        const char* reason = this->CheckOpen(password);
        if (0 != reason)
        {
            n_printf("IO::ZipFileEntry::Open(): cannot open '%s': %s!\n", this->name.Value(), reason);
        }
        else if ((UNZ_OK == unzGoToFilePos(this->zipFileHandle, &this->filePos)) && this->OpenCurrent(password))
        {
            this->readCrc = (uint)crc32(0L, Z_NULL, 0);
            this->readBytes = 0;
            return true;
        }
    }
    this->archiveCritSect->Leave();
    return false;
}

const char*
ZipFileEntry::CheckOpen(const Util::String& password) const
{
    if ((StoredMethod != this->method) && (DeflatedMethod != this->method))
    {
        return "compressed with a method other than stored or deflated";
    }
    if (this->isEncrypted && (0 != (this->flags & StrongEncryptionFlag)))
    {
        return "strong encryption is not supported";
    }
    if (this->isEncrypted && password.IsEmpty())
    {
        return "encrypted, and no password was given";
    }
    return 0;
}

bool
ZipFileEntry::OpenCurrent(const Util::String& password)
{
    if (!this->isEncrypted)
    {
        return UNZ_OK == unzOpenCurrentFile(this->zipFileHandle);
    }
    if (!this->encryptedReader->Open(this->zipFileHandle, password, this->CheckByte(), DeflatedMethod == this->method))
    {
        n_printf("IO::ZipFileEntry::Open(): wrong password for '%s', or its encryption header is damaged!\n", this->name.Value());
        return false;
    }
    return true;
}

uint8_t
ZipFileEntry::CheckByte() const
{
    // an entry written before its checksum was known is checked against its time instead
    if (0 != (this->flags & DataDescriptorFlag))
    {
        return (uint8_t)(this->dosDate >> 8);
    }
    return (uint8_t)(this->crc >> 24);
}

bool
ZipFileEntry::Read(void* buf, uint numBytes)
{
    n_assert(0 != this->zipFileHandle);
    n_assert(0 != buf);
    n_assert(0 != this->archiveCritSect);
    if (this->isEncrypted)
    {
        if (!this->encryptedReader->Read(buf, numBytes))
        {
            return false;
        }
    }
    else
    {
        int bytesRead = unzReadCurrentFile(this->zipFileHandle, buf, numBytes);
        if ((bytesRead < 0) || ((uint)bytesRead != numBytes))
        {
            return false;
        }
    }
    this->readCrc = (uint)crc32(this->readCrc, (const Bytef*)buf, numBytes);
    this->readBytes += numBytes;
    if ((this->readBytes == this->uncompressedSize) && (this->readCrc != this->crc))
    {
        n_printf("IO::ZipFileEntry::Read(): checksum mismatch in '%s'!\n", this->name.Value());
        return false;
    }
    return true;
}

void
ZipFileEntry::Close()
{
    n_assert(0 != this->archiveCritSect);
    if ((0 != this->zipFileHandle) && this->isEncrypted)
    {
        this->encryptedReader->Close();
    }
    else if (0 != this->zipFileHandle)
    {
        // a checksum failure was reported by Read; anything else is the library's state
        int res = unzCloseCurrentFile(this->zipFileHandle);
        if ((UNZ_OK != res) && (UNZ_CRCERROR != res))
        {
            n_printf("IO::ZipFileEntry::Close(): could not close '%s' (error %d)!\n", this->name.Value(), res);
        }
    }
    this->archiveCritSect->Leave();
}
} // namespace IO
