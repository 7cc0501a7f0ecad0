//------------------------------------------------------------------------------
//  io/zipfs/zipencryptedreader.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipencryptedreader.h"
#include "core/debug.h"

#include <cstring>

namespace IO
{
ZipEncryptedReader::ZipEncryptedReader() :
    zipFileHandle(nullptr),
    isDeflated(false),
    isInflating(false)
{
    memset(&this->zStream, 0, sizeof(this->zStream));
}

ZipEncryptedReader::~ZipEncryptedReader()
{
    if (0 != this->zipFileHandle)
    {
        this->Close();
    }
}

bool
ZipEncryptedReader::Open(unzFile h, const Util::String& password, uint8_t checkByte, bool deflated)
{
    n_assert(0 == this->zipFileHandle);
    n_assert(0 != h);
    int method = 0;
    int level = 0;
    if (UNZ_OK != unzOpenCurrentFile2(h, &method, &level, 1))
    {
        return false;
    }
    this->zipFileHandle = h;
    this->isDeflated = deflated;

    uint8_t header[ZipCipher::HeaderSize];
    this->cipher.Init(password);
    bool headerRead = (ZipCipher::HeaderSize == unzReadCurrentFile(h, header, ZipCipher::HeaderSize));
    if (headerRead)
    {
        this->cipher.Decrypt(header, ZipCipher::HeaderSize);
    }
    if (!headerRead || (checkByte != header[ZipCipher::HeaderSize - 1]))
    {
        this->Close();
        return false;
    }
    if (deflated)
    {
        memset(&this->zStream, 0, sizeof(this->zStream));
        if (Z_OK != inflateInit2(&this->zStream, -MAX_WBITS))
        {
            this->Close();
            return false;
        }
        this->isInflating = true;
    }
    return true;
}

bool
ZipEncryptedReader::Read(void* buf, uint numBytes)
{
    n_assert(0 != this->zipFileHandle);
    if (this->isDeflated)
    {
        return this->Inflate(buf, numBytes);
    }
    int bytesRead = unzReadCurrentFile(this->zipFileHandle, buf, numBytes);
    if ((bytesRead < 0) || ((uint)bytesRead != numBytes))
    {
        return false;
    }
    this->cipher.Decrypt((uint8_t*)buf, numBytes);
    return true;
}

bool
ZipEncryptedReader::Inflate(void* buf, uint numBytes)
{
    this->zStream.next_out = (Bytef*)buf;
    this->zStream.avail_out = numBytes;
    while (this->zStream.avail_out > 0)
    {
        if ((0 == this->zStream.avail_in) && !this->FillInput())
        {
            return false;
        }
        int res = inflate(&this->zStream, Z_NO_FLUSH);
        bool ended = (Z_STREAM_END == res);
        if ((Z_OK != res) && !ended)
        {
            return false;
        }
        if (ended && (this->zStream.avail_out > 0))
        {
            return false;
        }
    }
    return true;
}

bool
ZipEncryptedReader::FillInput()
{
    int bytesRead = unzReadCurrentFile(this->zipFileHandle, this->inputBuffer, InputBufferSize);
    if (bytesRead <= 0)
    {
        return false;
    }
    this->cipher.Decrypt(this->inputBuffer, (size_t)bytesRead);
    this->zStream.next_in = this->inputBuffer;
    this->zStream.avail_in = (uInt)bytesRead;
    return true;
}

void
ZipEncryptedReader::Close()
{
    n_assert(0 != this->zipFileHandle);
    if (this->isInflating)
    {
        inflateEnd(&this->zStream);
        this->isInflating = false;
    }
    unzCloseCurrentFile(this->zipFileHandle);
    this->zipFileHandle = nullptr;
}
} // namespace IO
