#pragma once
//------------------------------------------------------------------------------
//  IO::ZipCipher
//
//  The traditional zip encryption: three 32-bit keys seeded from the
//  password and stirred with every plain byte through the CRC-32 table.
//  An encrypted entry starts with a 12-byte header whose last plain byte
//  checks the password.
//------------------------------------------------------------------------------
#include "util/string.h"

#include <cstddef>
#include <cstdint>

namespace IO
{
class ZipCipher
{
public:
    /// bytes of the encryption header in front of an entry's data
    static const int HeaderSize = 12;

    /// keys of the empty password
    ZipCipher();

    /// seed the keys from a password
    void Init(const Util::String& password);
    /// decrypt bytes in place, advancing the keys
    void Decrypt(uint8_t* data, size_t size);

private:
    /// stir one plain byte into the keys
    void UpdateKeys(uint8_t plain);
    /// the key stream byte of the current keys
    uint8_t StreamByte() const;

    uint32_t keys[3];
};
} // namespace IO
