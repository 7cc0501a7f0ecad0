//------------------------------------------------------------------------------
//  util/crc.cc
//------------------------------------------------------------------------------
#include "util/crc.h"
#include "core/debug.h"

namespace Util
{
uint32_t Crc::Table[256];
bool Crc::TableBuilt = false;

Crc::Crc() :
    inBegin(false),
    resultValid(false),
    checksum(0)
{
    if (!TableBuilt)
    {
        BuildTable();
    }
}

void
Crc::BuildTable()
{
    for (uint32_t i = 0; i < 256; i++)
    {
        uint32_t entry = i << 24;
        for (int bit = 0; bit < 8; bit++)
        {
            entry = (entry & 0x80000000) ? ((entry << 1) ^ Key) : (entry << 1);
        }
        Table[i] = entry;
    }
    TableBuilt = true;
}

void
Crc::Begin()
{
    n_assert(!this->inBegin);
    this->checksum = 0;
    this->resultValid = false;
    this->inBegin = true;
}

void
Crc::Compute(const unsigned char* buf, SizeT numBytes)
{
    n_assert(this->inBegin);
    for (IndexT i = 0; i < numBytes; i++)
    {
        this->checksum = (this->checksum << 8) ^ Table[buf[i] ^ (this->checksum >> 24)];
    }
}

void
Crc::End()
{
    n_assert(this->inBegin);
    this->inBegin = false;
    this->resultValid = true;
}

uint32_t
Crc::GetResult() const
{
    n_assert(!this->inBegin);
    n_assert(this->resultValid);
    return this->checksum;
}

} // namespace Util
