#pragma once
//------------------------------------------------------------------------------
//  MatchPeer
//
//  A scripted match player for the tests: a plain blocking socket, on
//  127.0.0.1 unless given other addresses, with its own framing, so the network layer under test is not
//  used to check itself. Receives wait at most a time-out.
//------------------------------------------------------------------------------
#include "net/netmessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class MatchPeer
{
public:
    /// not connected
    MatchPeer();
    /// closes the socket
    ~MatchPeer();

    /// connect to 127.0.0.1 at a port, with a receive buffer of a size (0: the system's)
    bool Connect(int port, int receiveBufferBytes = 0);
    /// connect from one dotted address of this computer to another at a port
    bool ConnectFrom(const char* from, const char* to, int port);
    /// a listening socket on 127.0.0.1 at a free port, which it returns; -1 on failure
    static int Listen(int* port);
    /// take the next connection of a listening socket within the time-out, playing the host
    bool Accept(int listener, int timeoutMs = 5000);
    /// send raw bytes
    void SendBytes(const std::string& bytes);
    /// frame and send a record's size bytes
    void SendRecord(const void* record);
    /// frame and send a record
    template<class RECORD> void Send(const RECORD& record) { this->SendRecord(&record); }
    /// the next record, or an empty one when none arrived within the time-out
    std::vector<uint8_t> Receive(int timeoutMs = 5000);
    /// the next record as a layout, failing the test when its type differs
    template<class RECORD> RECORD Expect(int type);
    /// true when the host closed the connection within the time-out
    bool WaitClosed(int timeoutMs = 5000);
    /// close the socket
    void Close();

    /// a frame of record bytes, encoded here independently of the code under test
    static std::string Frame(const void* record, int size);

private:
    /// read more bytes; false on time-out or end of stream
    bool Fill(int timeoutMs);

    int socket;
    std::string pending;
    bool closed;
};

//------------------------------------------------------------------------------
template<class RECORD> RECORD
MatchPeer::Expect(int type)
{
    RECORD record;
    std::vector<uint8_t> bytes = this->Receive();
    if ((bytes.size() < sizeof(RECORD)) || (NetMessage::Read<NetMessageHeader>(bytes.data()).type != type))
    {
        ADD_FAILURE() << "expected record type " << type << ", got "
                      << (bytes.size() >= 12 ? NetMessage::Read<NetMessageHeader>(bytes.data()).type : -1);
        return record;
    }
    return NetMessage::Read<RECORD>(bytes.data());
}
