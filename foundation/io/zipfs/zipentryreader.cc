//------------------------------------------------------------------------------
//  io/zipfs/zipentryreader.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipentryreader.h"
#include "core/debug.h"
#include "io/stream.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace IO
{
// Turns a range of raw archive bytes into the plain bytes of one entry. Open sets the range,
// Decrypt must follow at once if the entry is encrypted, and Read then delivers the data strictly
// forward until Close. Raw bytes enter through ReadRaw, which decrypts them; from there they go
// through the input buffer to ReadStored or Inflate, or straight to the caller for large stored
// reads. Read keeps a running checksum, which HasBadChecksum judges once the full size has been
// delivered.
ZipEntryReader::ZipEntryReader() :
    archiveStream(nullptr),
    rawPosition(0),
    rawBytesLeft(0),
    isDeflated(false),
    isInflating(false),
    isDecrypting(false),
    uncompressedSize(0),
    crc(0),
    readCrc(0),
    readBytes(0),
    inputStart(0),
    inputEnd(0)
{
    memset(&this->zStream, 0, sizeof(this->zStream));
}

ZipEntryReader::~ZipEntryReader()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
ZipEntryReader::Open(Stream* stream, int64_t dataOffset, uint dataSize, bool deflated, uint size, uint dataCrc)
{
    n_assert(!this->IsOpen());
    n_assert(0 != stream);
    // The whole range has to end within INT_MAX, so each position ReadRaw later seeks to does as
    // well.
    n_assert((dataOffset >= 0) && (dataOffset + dataSize <= INT_MAX));
    this->archiveStream = stream;
    this->rawPosition = dataOffset;
    this->rawBytesLeft = dataSize;
    this->isDeflated = deflated;
    this->isDecrypting = false;
    this->uncompressedSize = size;
    this->crc = dataCrc;
    this->readCrc = (uint)crc32(0L, Z_NULL, 0);
    this->readBytes = 0;
    this->inputStart = 0;
    this->inputEnd = 0;
    if (deflated)
    {
        memset(&this->zStream, 0, sizeof(this->zStream));
        // Negative window bits select raw deflate data without a zlib header or trailer, which is
        // how zip entries store it.
        if (Z_OK != inflateInit2(&this->zStream, -MAX_WBITS))
        {
            // With the stream cleared, IsOpen is false again, so neither the caller nor the
            // destructor has to close after a failed Open.
            this->archiveStream = nullptr;
            return false;
        }
        this->isInflating = true;
    }
    return true;
}

bool
ZipEntryReader::Decrypt(const Util::String& password, uint8_t checkByte)
{
    n_assert(this->IsOpen());
    n_assert(!this->isDecrypting);
    // Bytes already in the buffer would have been fetched without decryption, so this must come
    // before the first Read.
    n_assert(this->inputStart == this->inputEnd);
    uint8_t header[ZipCipher::HeaderSize];
    // The header counts as raw data: an entry of 112 raw bytes has 100 left for Read afterwards.
    if (ZipCipher::HeaderSize != this->ReadRaw(header, ZipCipher::HeaderSize))
    {
        return false;
    }
    this->cipher.Init(password);
    this->cipher.Decrypt(header, ZipCipher::HeaderSize);
    // Set only after the header was read; otherwise ReadRaw would decrypt the header too, and the
    // call above would do it a second time.
    this->isDecrypting = true;
    return checkByte == header[ZipCipher::HeaderSize - 1];
}

bool
ZipEntryReader::Read(void* buf, uint numBytes)
{
    n_assert(this->IsOpen());
    n_assert(0 != buf);
    bool delivered = this->isDeflated ? this->Inflate(buf, numBytes) : this->ReadStored(buf, numBytes);
    if (delivered)
    {
        // Only a complete read enters the checksum and the count. After a failed one, buf may be
        // partly filled, but neither value moves.
        this->readCrc = (uint)crc32(this->readCrc, (const Bytef*)buf, numBytes);
        this->readBytes += numBytes;
    }
    return delivered;
}

bool
ZipEntryReader::HasBadChecksum() const
{
    // Before the last byte the running checksum covers only part of the data, so a difference
    // means nothing yet.
    return (this->readBytes == this->uncompressedSize) && (this->readCrc != this->crc);
}

void
ZipEntryReader::Close()
{
    n_assert(this->IsOpen());
    // isInflating is true only after inflateInit2 succeeded, so inflateEnd is not called for a
    // stored entry.
    if (this->isInflating)
    {
        inflateEnd(&this->zStream);
        this->isInflating = false;
    }
    this->archiveStream = nullptr;
}

bool
ZipEntryReader::IsOpen() const
{
    return 0 != this->archiveStream;
}

uint
ZipEntryReader::ReadRaw(void* buf, uint numBytes)
{
    // other readers of the archive move its position between calls
    uint wanted = std::min(numBytes, this->rawBytesLeft);
    if (0 == wanted)
    {
        return 0;
    }
    this->archiveStream->Seek((Stream::Offset)this->rawPosition, Stream::Begin);
    Stream::Size bytesRead = this->archiveStream->Read(buf, (Stream::Size)wanted);
    if (bytesRead <= 0)
    {
        return 0;
    }
    // The stream may return less than wanted. Only what arrived is counted, and the callers either
    // loop for the rest or fail.
    this->rawPosition += bytesRead;
    this->rawBytesLeft -= (uint)bytesRead;
    if (this->isDecrypting)
    {
        // Every raw byte passes here once and in archive order, which keeps the cipher's keys in
        // step with the data.
        this->cipher.Decrypt((uint8_t*)buf, (size_t)bytesRead);
    }
    return (uint)bytesRead;
}

bool
ZipEntryReader::ReadStored(void* buf, uint numBytes)
{
    uint8_t* dst = (uint8_t*)buf;
    uint done = 0;
    while (done < numBytes)
    {
        if (this->inputStart == this->inputEnd)
        {
            // A read of 40000 bytes with an empty buffer goes directly to dst. If 30000 arrive,
            // the remaining 10000 are less than InputBufferSize and come through the buffer.
            if (numBytes - done >= InputBufferSize)
            {
                // a large read skips the copy through the buffer
                uint bytesRead = this->ReadRaw(dst + done, numBytes - done);
                if (0 == bytesRead)
                {
                    return false;
                }
                done += bytesRead;
                continue;
            }
            if (!this->FillInput())
            {
                return false;
            }
        }
        uint take = std::min(this->inputEnd - this->inputStart, numBytes - done);
        memcpy(dst + done, this->inputBuffer + this->inputStart, take);
        // What is not taken stays buffered for the next Read.
        this->inputStart += take;
        done += take;
    }
    return true;
}

bool
ZipEntryReader::Inflate(void* buf, uint numBytes)
{
    this->zStream.next_out = (Bytef*)buf;
    this->zStream.avail_out = numBytes;
    while (this->zStream.avail_out > 0)
    {
        // inflate may still hold output when the raw data is used up
        if ((this->inputStart == this->inputEnd) && (this->rawBytesLeft > 0) && !this->FillInput())
        {
            return false;
        }
        this->zStream.next_in = this->inputBuffer + this->inputStart;
        this->zStream.avail_in = this->inputEnd - this->inputStart;
        int res = inflate(&this->zStream, Z_NO_FLUSH);
        // inflate lowers avail_in by what it consumed: with inputEnd at 16384 and 384 bytes left
        // over, inputStart becomes 16000.
        this->inputStart = this->inputEnd - this->zStream.avail_in;
        if (Z_STREAM_END == res)
        {
            // The deflate data may end exactly with the request; if it ends earlier, the entry is
            // shorter than the caller was promised.
            return 0 == this->zStream.avail_out;
        }
        // This also ends the loop for truncated data: with no input left and no progress possible,
        // inflate returns Z_BUF_ERROR.
        if (Z_OK != res)
        {
            return false;
        }
    }
    return true;
}

bool
ZipEntryReader::FillInput()
{
    // The new block overwrites the buffer from its start, so unread bytes would be lost.
    n_assert(this->inputStart == this->inputEnd);
    uint bytesRead = this->ReadRaw(this->inputBuffer, InputBufferSize);
    if (0 == bytesRead)
    {
        return false;
    }
    this->inputStart = 0;
    this->inputEnd = bytesRead;
    return true;
}
} // namespace IO
