#pragma once
//------------------------------------------------------------------------------
//  NetMessageHeader
//
//  The first 12 bytes of every match record: type, size of the whole record
//  and the sender's client id, each a 32-bit little-endian integer. Records
//  travel as plain byte images of their layouts, so the layouts assume a
//  little-endian host.
//------------------------------------------------------------------------------
#include "net/netmessagetype.h"

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "match records are little-endian byte images");

struct NetMessageHeader
{
    /// a header-only record: type ClientDisconnected, size 12, client id -1
    NetMessageHeader() = default;
    /// header of a record of a type and size, client id -1
    NetMessageHeader(int32_t recordType, int32_t recordSize);

    int32_t type = NetMessageType::ClientDisconnected;
    int32_t size = 12;
    int32_t clientId = -1;
};

static_assert(sizeof(NetMessageHeader) == 12);

//------------------------------------------------------------------------------
inline
NetMessageHeader::NetMessageHeader(int32_t recordType, int32_t recordSize) :
    type(recordType),
    size(recordSize)
{
}
