#pragma once
//------------------------------------------------------------------------------
//  Win360::Win360Socket
//
//  Owns one BSD socket and wraps creation, options, bind, listen, accept,
//  connect, send, receive and the two zero-wait readiness tests. Failures are
//  kept as the codes of the socket error table, whose numbers are those of
//  the WinSock error list; the system's errno values are mapped onto them.
//  Options are named by their WinSock option numbers. Sends never raise
//  SIGPIPE; closing shuts the connection down first so blocked threads wake.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "net/ipaddress.h"

namespace Net
{
class Socket;
}

namespace Win360
{
class Win360Socket : public Core::RefCounted
{
    CoreDeclareClass(Win360Socket);

public:
    /// protocol selector of Open
    enum Protocol
    {
        TCP = 0,
        UDP = 1,
    };

    /// results of Connect, Send and Recv
    enum Result
    {
        Error = 0,
        Success = 1,
        WouldBlock = 2,
        Connecting = 2,
        Closed = 3,
    };

    /// option numbers; NoDelay is a TCP-level option, the others socket-level
    enum Option
    {
        NoDelay = 0x0001,
        AcceptConn = 0x0002,
        ReUseAddr = 0x0004,
        KeepAlive = 0x0008,
        DontRoute = 0x0010,
        Broadcast = 0x0020,
        OobInline = 0x0100,
        SendBufSize = 0x1001,
        RecvBufSize = 0x1002,
        SendLowAt = 0x1003,
        RecvLowAt = 0x1004,
        SocketError = 0x1007,
        SocketType = 0x1008,
    };

    /// socket error codes, the index into the error text table
    enum ErrorCode : int
    {
        ErrorNone = 0,
        ErrorUnknown,
        ErrorInterrupted,
        ErrorPermissionDenied,
        ErrorBadAddress,
        ErrorInvalidArgument,
        ErrorTooManyOpenFiles,
        ErrorWouldBlock,
        ErrorInProgress,
        ErrorAlreadyInProgress,
        ErrorNotASocket,
        ErrorDestAddrRequired,
        ErrorMsgTooLong,
        ErrorInvalidProtocol,
        ErrorBadProtocolOption,
        ErrorProtocolNotSupported,
        ErrorSocketTypeNotSupported,
        ErrorOperationNotSupported,
        ErrorProtFamilyNotSupported,
        ErrorAddrFamilyNotSupported,
        ErrorAddrInUse,
        ErrorAddrNotAvailable,
        ErrorNetDown,
        ErrorNetUnreachable,
        ErrorNetReset,
        ErrorConnectionAborted,
        ErrorConnectionReset,
        ErrorNoBufferSpace,
        ErrorIsConnected,
        ErrorNotConnected,
        ErrorIsShutdown,
        ErrorIsTimedOut,
        ErrorConnectionRefused,
        ErrorHostDown,
        ErrorHostUnreachable,
        ErrorTooManyProcesses,
        ErrorSystemNotReady,
        ErrorVersionNotSupported,
        ErrorNotInitialized,
        ErrorDisconnecting,
        ErrorTypeNotFound,
        ErrorHostNotFound,
        ErrorTryAgain,
        ErrorNoRecovery,
        ErrorNoData,

        NumErrorCodes
    };

    /// a closed socket; the network must be initialized
    Win360Socket();

    /// start the network once per process and ignore SIGPIPE
    static void InitNetwork();
    /// true after InitNetwork
    static bool IsNetworkInitialized();

    /// create the socket for a protocol selector
    bool Open(Protocol protocol);
    /// take over an open socket handle
    void Attach(int s);
    /// shut the connection down and close the socket
    void Close();
    /// true while a socket handle is held
    bool IsOpen() const;

    /// set the address to bind or connect to
    void SetAddress(const Net::IpAddress& a);
    /// the address; the peer's for an accepted socket
    const Net::IpAddress& GetAddress() const;

    /// set a boolean option
    void SetBoolOption(Option o, bool b);
    /// read a boolean option
    bool GetBoolOption(Option o);
    /// set an integer option at the socket level
    void SetIntOption(Option o, int val);
    /// read an integer option at the socket level
    int GetIntOption(Option o);
    /// allow binding an address in use by a closing socket
    void SetReUseAddr(bool b);
    /// send small blocks without delay
    void SetNoDelay(bool b);
    /// switch between blocking and non-blocking mode
    void SetBlocking(bool b);
    /// the mode last requested
    bool IsBlocking() const;

    /// bind to the address
    bool Bind();
    /// true after a successful Bind
    bool IsBound() const;
    /// listen for connections
    bool Listen();
    /// take the next connection into a new socket
    bool Accept(Ptr<Net::Socket>& outSocket);
    /// connect to the address: Error, Success or Connecting
    Result Connect();
    /// true when the socket is connected and ready for writing at once
    bool IsConnected();
    /// send bytes in one call: Error, Success or WouldBlock
    Result Send(const void* buf, SizeT numBytes, SizeT& bytesSent);
    /// true when a receive would not wait
    bool HasRecvData();
    /// true when a receive would not wait, waiting for that up to milliseconds
    bool WaitForRecvData(int milliseconds);
    /// receive bytes in one call: Error, Success, WouldBlock or Closed
    Result Recv(void* buf, SizeT bufSize, SizeT& bytesReceived);
    /// datagram send, not provided
    Result SendTo(const void* buf, SizeT numBytes, uint addr, ushort port, SizeT& bytesSent);
    /// datagram receive, not provided
    Result RecvFrom(void* buf, SizeT bufSize, uint addr, ushort port, SizeT& bytesReceived);
    /// the largest block handed to one Send
    SizeT GetMaxMsgSize() const;

    /// reset the error to ErrorNone
    void ClearError();
    /// take the error from the calling thread's last errno
    void SetErrorFromLastError();
    /// take the error from a WinSock error number
    void SetWSAError(int wsaError);
    /// the current error code
    ErrorCode GetError() const;
    /// the text of the current error code
    const char* GetErrorString() const;

    /// map a WinSock error number to an error code
    static ErrorCode WSAErrorToErrorCode(int wsaError);
    /// the text of an error code
    static const char* ErrorAsString(ErrorCode err);
    /// the text of a WinSock error number
    static const char* WSAErrorToString(int wsaError);
    /// map an errno value to its WinSock error number; unknown values pass unchanged
    static int ErrnoToWSAError(int errnoValue);

protected:
    /// closes the socket when it is open
    virtual ~Win360Socket();

private:
    /// the level and name of an option, false when the option is not known here
    static bool LookupOption(Option o, bool tcpLevel, int& level, int& name);
    /// poll of one handle waiting up to milliseconds, returns the events or -1 on failure
    int PollEvents(short events, int milliseconds = 0);

    static bool NetworkInitialized;
    static const SizeT MaxMsgSize = 8192;
    /// the handle of a closed socket; 0 is a valid descriptor here
    static const int InvalidSocket = -1;

    ErrorCode error;
    int sock;
    Net::IpAddress addr;
    bool isBlocking;
    bool isBound;
};

//------------------------------------------------------------------------------
inline bool
Win360Socket::IsNetworkInitialized()
{
    return NetworkInitialized;
}

inline bool
Win360Socket::IsOpen() const
{
    return InvalidSocket != this->sock;
}

inline void
Win360Socket::SetAddress(const Net::IpAddress& a)
{
    this->addr = a;
}

inline const Net::IpAddress&
Win360Socket::GetAddress() const
{
    return this->addr;
}

inline void
Win360Socket::SetReUseAddr(bool b)
{
    this->SetBoolOption(ReUseAddr, b);
}

inline void
Win360Socket::SetNoDelay(bool b)
{
    this->SetBoolOption(NoDelay, b);
}

inline bool
Win360Socket::IsBlocking() const
{
    return this->isBlocking;
}

inline bool
Win360Socket::IsBound() const
{
    return this->isBound;
}

inline SizeT
Win360Socket::GetMaxMsgSize() const
{
    return MaxMsgSize;
}

inline void
Win360Socket::ClearError()
{
    this->error = ErrorNone;
}

inline Win360Socket::ErrorCode
Win360Socket::GetError() const
{
    return this->error;
}

inline const char*
Win360Socket::GetErrorString() const
{
    return ErrorAsString(this->error);
}
} // namespace Win360
