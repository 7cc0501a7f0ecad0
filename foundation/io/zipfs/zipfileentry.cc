//------------------------------------------------------------------------------
//  io/zipfs/zipfileentry.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipfileentry.h"
#include "core/debug.h"
#include "threading/win360/win360criticalsection.h"

#include <zlib.h>

namespace IO
{
ZipFileEntry::ZipFileEntry() :
    archiveCritSect(nullptr),
    zipFileHandle(nullptr),
    filePos{0, 0},
    uncompressedSize(0),
    isEncrypted(false),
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
ZipFileEntry::Setup(const Util::StringAtom& entryName, unzFile h, Win360::Win360CriticalSection* critSect)
{
    n_assert(0 != h);
    n_assert(0 == this->zipFileHandle);
    n_assert(0 != critSect);
    this->name = entryName;
    this->zipFileHandle = h;
    this->archiveCritSect = critSect;

    int res = unzGetFilePos(this->zipFileHandle, &this->filePos);
    n_assert(UNZ_OK == res);
    unz_file_info fileInfo;
    res = unzGetCurrentFileInfo(this->zipFileHandle, &fileInfo, nullptr, 0, nullptr, 0, nullptr, 0);
    n_assert(UNZ_OK == res);
    this->uncompressedSize = (uint)fileInfo.uncompressed_size;
    this->isEncrypted = (0 != (fileInfo.flag & EncryptedFlag));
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
    // the library decrypts whenever it is given a password, so only an encrypted entry gets one
    bool canOpen = (0 != this->zipFileHandle) && (password.IsValid() || !this->isEncrypted);
    if (canOpen && (UNZ_OK == unzGoToFilePos(this->zipFileHandle, &this->filePos)))
    {
        int res = this->isEncrypted ? unzOpenCurrentFilePassword(this->zipFileHandle, password.AsCharPtr())
                                    : unzOpenCurrentFile(this->zipFileHandle);
        if (UNZ_OK == res)
        {
            this->readCrc = (uint)crc32(0L, Z_NULL, 0);
            this->readBytes = 0;
            return true;
        }
    }
    this->archiveCritSect->Leave();
    return false;
}

bool
ZipFileEntry::Read(void* buf, uint numBytes)
{
    n_assert(0 != this->zipFileHandle);
    n_assert(0 != buf);
    n_assert(0 != this->archiveCritSect);
    int bytesRead = unzReadCurrentFile(this->zipFileHandle, buf, numBytes);
    if ((bytesRead < 0) || ((uint)bytesRead != numBytes))
    {
        return false;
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
    if (0 != this->zipFileHandle)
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
