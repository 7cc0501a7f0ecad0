#pragma once
//------------------------------------------------------------------------------
//  IO::ZipEntryReader
//
//  Reads the data of one zip entry from the archive file: a range of raw
//  bytes, decrypted with the traditional zip encryption when the entry is
//  encrypted and inflated when it is deflated. Raw bytes come through an
//  input buffer for stored and deflated entries alike; a stored read of at
//  least a buffer's size that finds the buffer empty goes straight into the
//  caller's memory. Each reader keeps
//  its own position, so several entries of one archive can be read in
//  turns; the caller holds the archive's lock around every call. A wrong
//  password fails at Decrypt with a chance of 255 in 256; otherwise the data
//  comes out damaged and the checksum catches it.
//------------------------------------------------------------------------------
#include "io/zipfs/zipcipher.h"

#include <cstdint>
#include <zlib.h>

namespace IO
{
class Stream;

class ZipEntryReader
{
public:
    /// raw bytes read from the archive at once
    static const uint InputBufferSize = 16384;

    /// a reader without entry
    ZipEntryReader();
    /// ends what is still open
    ~ZipEntryReader();

    /// start on dataSize raw bytes at dataOffset of the archive, inflating them when deflated;
    /// the plain data has uncompressedSize bytes with the checksum crc
    bool Open(Stream* archiveStream, int64_t dataOffset, uint dataSize, bool deflated, uint uncompressedSize, uint crc);
    /// read the encryption header and decrypt from there on; false when the header does not check
    bool Decrypt(const Util::String& password, uint8_t checkByte);
    /// deliver exactly numBytes plain bytes; false when the data is damaged or ends early
    bool Read(void* buf, uint numBytes);
    /// true when every byte was delivered and they do not match the checksum
    bool HasBadChecksum() const;
    /// end reading
    void Close();
    /// true between Open and Close
    bool IsOpen() const;

private:
    /// read raw bytes at the reader's position, decrypted; the number of bytes read
    uint ReadRaw(void* buf, uint numBytes);
    /// deliver stored bytes
    bool ReadStored(void* buf, uint numBytes);
    /// deliver deflated bytes
    bool Inflate(void* buf, uint numBytes);
    /// read and decrypt the next block of raw data into the empty input buffer
    bool FillInput();

    Stream* archiveStream;
    int64_t rawPosition;
    uint rawBytesLeft;
    bool isDeflated;
    bool isInflating;
    bool isDecrypting;
    ZipCipher cipher;
    z_stream zStream;
    uint uncompressedSize;
    uint crc;
    uint readCrc;
    uint readBytes;
    uint inputStart;
    uint inputEnd;
    uint8_t inputBuffer[InputBufferSize];
};
} // namespace IO
