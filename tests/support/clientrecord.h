#pragma once
//------------------------------------------------------------------------------
//  tests/support/clientrecord.h
//
//  A game protocol record as a client sends it: its header names the client.
//------------------------------------------------------------------------------

namespace TestSupport
{
/// a default record from the client
template<class RECORD> RECORD
From(int clientId)
{
    RECORD record;
    record.header.clientId = clientId;
    return record;
}
} // namespace TestSupport
