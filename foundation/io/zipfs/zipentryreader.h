#pragma once
//------------------------------------------------------------------------------
//  IO::ZipEncryptedReader
//
//  Reads the current entry of a zip handle that is encrypted with the
//  traditional zip encryption: the entry is opened raw, its 12-byte header
//  decrypted and its check byte compared with the password's, then the data
//  is decrypted and, when deflated, inflated on the way out. A wrong
//  password fails at Open with a chance of 255 in 256; otherwise the data
//  comes out damaged and the entry's checksum catches it.
//------------------------------------------------------------------------------
#include "io/zipfs/zipcipher.h"

#include <cstdint>
#include <unzip.h>
#include <zlib.h>

namespace IO
{
class ZipEncryptedReader
{
public:
    /// bytes read from the archive at once
    static const uint InputBufferSize = 16384;

    /// a reader without entry
    ZipEncryptedReader();
    /// ends what is still open
    ~ZipEncryptedReader();

    /// open the current entry of a handle raw and check the password; false, closed, on failure
    bool Open(unzFile zipFileHandle, const Util::String& password, uint8_t checkByte, bool deflated);
    /// deliver exactly numBytes plain bytes; false when the data is damaged
    bool Read(void* buf, uint numBytes);
    /// close the raw entry
    void Close();

private:
    /// read and decrypt the next block of entry data; false at its end
    bool FillInput();
    /// deliver deflated bytes
    bool Inflate(void* buf, uint numBytes);

    unzFile zipFileHandle;
    ZipCipher cipher;
    z_stream zStream;
    bool isDeflated;
    bool isInflating;
    uint8_t inputBuffer[InputBufferSize];
};
} // namespace IO
