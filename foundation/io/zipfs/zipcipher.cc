//------------------------------------------------------------------------------
//  io/zipfs/zipcipher.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipcipher.h"

#include <zlib.h>

namespace IO
{
namespace
{
// Recovers the plain bytes of an encrypted entry by XORing them with a key stream drawn from three
// keys. Init seeds the keys from the password, and Decrypt advances them with each byte it
// recovers. The keys carry over between calls, so an entry's bytes must pass through once and in
// order, header first, though they may be split over any number of calls.
const uint32_t InitialKeys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
const uint32_t KeyMultiplier = 134775813u;

/// one byte through the CRC-32 table, without the pre- and post-inversion of crc32()
uint32_t
CrcStep(uint32_t crc, uint8_t byte)
{
    static const z_crc_t* table = get_crc_table();
    return (crc >> 8) ^ (uint32_t)table[(crc ^ byte) & 0xffu];
}
} // namespace

ZipCipher::ZipCipher()
{
    this->Init(Util::String());
}

void
ZipCipher::Init(const Util::String& password)
{
    for (int i = 0; i < 3; i++)
    {
        this->keys[i] = InitialKeys[i];
    }
    for (SizeT i = 0; i < password.Length(); i++)
    {
        this->UpdateKeys((uint8_t)password[i]);
    }
}

void
ZipCipher::Decrypt(uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; i++)
    {
        data[i] ^= this->StreamByte();
        // data[i] is already plain here; stirring in the encrypted byte instead would spoil the
        // rest of the stream.
        this->UpdateKeys(data[i]);
    }
}

void
ZipCipher::UpdateKeys(uint8_t plain)
{
    this->keys[0] = CrcStep(this->keys[0], plain);
    // Each key feeds the next, so this must use the new keys[0], and the line below the new
    // keys[1].
    this->keys[1] = (this->keys[1] + (this->keys[0] & 0xffu)) * KeyMultiplier + 1u;
    this->keys[2] = CrcStep(this->keys[2], (uint8_t)(this->keys[1] >> 24));
}

uint8_t
ZipCipher::StreamByte() const
{
    // Sixteen bits keep the product below 2^32. A low word of 0x7890 gives 0x7892 * 0x7893 =
    // 0x38C9ABD6, so the stream byte is 0xAB.
    uint32_t temp = (this->keys[2] | 2u) & 0xffffu;
    return (uint8_t)((temp * (temp ^ 1u)) >> 8);
}
} // namespace IO
