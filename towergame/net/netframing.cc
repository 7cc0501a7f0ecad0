//------------------------------------------------------------------------------
//  net/netframing.cc
//------------------------------------------------------------------------------
#include "net/netframing.h"

//------------------------------------------------------------------------------
void
FrameEncode(const void* record, int size, std::vector<uint8_t>& frame)
{
    const uint8_t* bytes = (const uint8_t*)record;
    frame.resize((size_t)NetFraming::FrameSize(size));
    uint8_t* out = frame.data();
    *out++ = NetFraming::STX;
    // Byte 0xA5 becomes 0xFA and 0x35: the sign-extended shift gives 0xFA, which OR 0x30 leaves as
    // it is, and the low nibble 5 gives 0x35.
    for (int i = 0; i < size; i++)
    {
        *out++ = (uint8_t)((((int8_t)bytes[i]) >> 4) | 0x30);
        *out++ = (uint8_t)((bytes[i] & 0x0F) | 0x30);
    }
    *out = NetFraming::ETX;
}

//------------------------------------------------------------------------------
bool
FrameDecode(const uint8_t* chars, int count, std::vector<uint8_t>& record)
{
    // An odd count cannot be whole pairs; record is then left as it was. A count of 0 succeeds
    // with an empty record.
    if ((count % 2) != 0)
    {
        return false;
    }
    record.resize((size_t)(count / 2));
    for (int i = 0; i < count / 2; i++)
    {
        // The cast drops the extended sign bits: 0xFA and 0x35 give 0xFA5, cut to 0xA5.
        record[(size_t)i] = (uint8_t)((chars[2 * i] << 4) | (chars[2 * i + 1] & 0x0F));
    }
    return true;
}
