//------------------------------------------------------------------------------
//  net/win360/win360socket.cc
//------------------------------------------------------------------------------
#include "net/win360/win360socket.h"
#include "net/socket.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Win360
{
// Wraps one IPv4 socket descriptor and reports failures in WinSock's terms on a POSIX system. A
// failed system call leaves errno, which is mapped to a WinSock number and then to an ErrorCode
// kept in the object. InitNetwork must run before the first object is made. A server then calls
// Open, Bind, Listen and Accept, and a client Open and Connect, with the address set beforehand.
// Data calls return a Result, so waiting and a closed peer are told apart from errors.
CoreImplementClass(Win360::Win360Socket, 'XSCK', Core::RefCounted);

// Shared by all sockets of the process; the constructor asserts that it is set.
bool Win360Socket::NetworkInitialized = false;

namespace
{
/// WinSock error numbers the socket code itself tests for
const int WSAEWOULDBLOCK = 10035;
const int WSAEALREADY = 10037;
const int WSAEMSGSIZE = 10040;
const int WSAENOPROTOOPT = 10042;
const int WSAEISCONN = 10056;

// The WinSock number is the search key; the position in the table is the ErrorCode, so entries
// must stay in the order of that enum.
struct ErrorEntry
{
    int wsaError;
    const char* text;
};

/// indexed by error code; the first two entries have no WinSock number
const ErrorEntry ErrorTable[Win360Socket::NumErrorCodes] = {
    { 0, "No error." },
    { 0, "Unknown error (not mapped by Win360Socket class)." },
    { 10004, "Interrupted function call." },
    { 10013, "Permission denied." },
    { 10014, "Bad address." },
    { 10022, "Invalid argument." },
    { 10024, "Too many open files (sockets)." },
    { 10035, "Operation would block." },
    { 10036, "Operation now in progress." },
    { 10037, "Operation already in progress." },
    { 10038, "Socket operation on non-socket." },
    { 10039, "Destination address required" },
    { 10040, "Message too long." },
    { 10041, "Protocol wrong type for socket." },
    { 10042, "Bad protocal option." },
    { 10043, "Protocol not supported." },
    { 10044, "Socket type not supported." },
    { 10045, "Operation not supported." },
    { 10046, "Protocol family not supported." },
    { 10047, "Address family not supported by protocol family." },
    { 10048, "Address already in use." },
    { 10049, "Cannot assign requested address." },
    { 10050, "Network is down." },
    { 10051, "Network is unreachable." },
    { 10052, "Network dropped connection on reset." },
    { 10053, "Software caused connection abort." },
    { 10054, "Connection reset by peer." },
    { 10055, "No buffer space available." },
    { 10056, "Socket is already connected." },
    { 10057, "Socket is not connected." },
    { 10058, "Cannot send after socket shutdown." },
    { 10060, "Connection timed out." },
    { 10061, "Connection refused." },
    { 10064, "Host is down." },
    { 10065, "No route to host." },
    { 10067, "Too many processes." },
    { 10091, "Network subsystem is unavailable." },
    { 10092, "Winsock.dll version out of range." },
    { 10093, "Successful WSAStartup not yet performed." },
    { 10101, "Graceful shutdown in progress." },
    { 10109, "Class type not found." },
    { 11001, "Host not found." },
    { 11002, "Nonauthoritative host not found." },
    { 11003, "This is a nonrecoverable error." },
    { 11004, "Valid name, no data record of requested type." },
};

// Several errno values may share a number, as EACCES and EPERM share 10013, so the mapping cannot
// be reversed.
struct ErrnoEntry
{
    int errnoValue;
    int wsaError;
};

/// the system's errno values and the WinSock numbers of the same failures
const ErrnoEntry ErrnoTable[] = {
    { EINTR, 10004 },
    { EACCES, 10013 },
    { EPERM, 10013 },
    { EFAULT, 10014 },
    { EINVAL, 10022 },
    { EMFILE, 10024 },
    { ENFILE, 10024 },
    { EWOULDBLOCK, 10035 },
    { EINPROGRESS, 10036 },
    { EALREADY, 10037 },
    { ENOTSOCK, 10038 },
    { EBADF, 10038 },
    { EDESTADDRREQ, 10039 },
    { EMSGSIZE, 10040 },
    { EPROTOTYPE, 10041 },
    { ENOPROTOOPT, 10042 },
    { EPROTONOSUPPORT, 10043 },
    { ESOCKTNOSUPPORT, 10044 },
    { EOPNOTSUPP, 10045 },
    { EPFNOSUPPORT, 10046 },
    { EAFNOSUPPORT, 10047 },
    { EADDRINUSE, 10048 },
    { EADDRNOTAVAIL, 10049 },
    { ENETDOWN, 10050 },
    { ENETUNREACH, 10051 },
    { ENETRESET, 10052 },
    { ECONNABORTED, 10053 },
    { ECONNRESET, 10054 },
    { ENOBUFS, 10055 },
    { ENOMEM, 10055 },
    { EISCONN, 10056 },
    { ENOTCONN, 10057 },
    { ESHUTDOWN, 10058 },
    { EPIPE, 10058 },
    { ETIMEDOUT, 10060 },
    { ECONNREFUSED, 10061 },
    { EHOSTDOWN, 10064 },
    { EHOSTUNREACH, 10065 },
};

// Links an option to its SOL_SOCKET name. NoDelay belongs to the TCP level and is handled in
// LookupOption instead.
struct OptionEntry
{
    Win360Socket::Option option;
    int name;
};

/// socket-level options by WinSock number
const OptionEntry SocketOptionTable[] = {
    { Win360Socket::AcceptConn, SO_ACCEPTCONN },
    { Win360Socket::ReUseAddr, SO_REUSEADDR },
    { Win360Socket::KeepAlive, SO_KEEPALIVE },
    { Win360Socket::DontRoute, SO_DONTROUTE },
    { Win360Socket::Broadcast, SO_BROADCAST },
    { Win360Socket::OobInline, SO_OOBINLINE },
    { Win360Socket::SendBufSize, SO_SNDBUF },
    { Win360Socket::RecvBufSize, SO_RCVBUF },
    { Win360Socket::SendLowAt, SO_SNDLOWAT },
    { Win360Socket::RecvLowAt, SO_RCVLOWAT },
    { Win360Socket::SocketError, SO_ERROR },
    { Win360Socket::SocketType, SO_TYPE },
};
} // namespace

Win360Socket::Win360Socket() :
    error(ErrorNone),
    sock(InvalidSocket),
    isBlocking(true),
    isBound(false)
{
    n_assert(NetworkInitialized);
}

Win360Socket::~Win360Socket()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

// Runs once per process, as a second call trips the assert. Ignoring SIGPIPE affects the whole
// process, ordinary pipes included.
void
Win360Socket::InitNetwork()
{
    n_assert(!NetworkInitialized);
    // a send to a closed connection reports EPIPE instead of ending the process
    signal(SIGPIPE, SIG_IGN);
    NetworkInitialized = true;
}

bool
Win360Socket::Open(Protocol protocol)
{
    n_assert(!this->IsOpen());
    this->ClearError();
    int sockType;
    int protocolType;
    switch (protocol)
    {
        case TCP:
            sockType = SOCK_STREAM;
            protocolType = IPPROTO_TCP;
            break;
        case UDP:
            sockType = SOCK_DGRAM;
            protocolType = IPPROTO_UDP;
            break;
        default:
            n_error("Invalid socket type!");
    }
    // SOCK_CLOEXEC keeps the descriptor from passing into programs started with exec, which would
    // otherwise hold the connection open.
    int s = socket(AF_INET, sockType | SOCK_CLOEXEC, protocolType);
    if (s < 0)
    {
        this->SetErrorFromLastError();
        return false;
    }
    this->sock = s;
    return true;
}

// Takes ownership of an already open descriptor. Its blocking mode is not queried, so a caller
// follows up with SetBlocking, as Accept does.
void
Win360Socket::Attach(int s)
{
    n_assert_text(InvalidSocket != s, "INVALID_SOCKET != s");
    n_assert(!this->IsOpen());
    this->sock = s;
}

void
Win360Socket::Close()
{
    n_assert(this->IsOpen());
    this->ClearError();

    // always shut down first: this wakes threads blocked in accept or recv;
    // an unconnected socket reports "not connected", which is not worth a message
    if (0 != shutdown(this->sock, SHUT_RDWR))
    {
        this->SetErrorFromLastError();
        if (ErrorNotConnected != this->error)
        {
            n_printf("Win360Socket::Close(): shutdown() failed with '%s'.\n", this->GetErrorString());
        }
    }
    if (0 != close(this->sock))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::Close(): closesocket() failed with '%s'.\n", this->GetErrorString());
    }
    // The descriptor is given up even when close fails: Linux has normally released the number by
    // then, and a second close could hit a descriptor opened elsewhere meanwhile.
    this->sock = InvalidSocket;
}

// Finds the level and name that setsockopt and getsockopt expect. The bool calls pass tcpLevel
// true and so reach NoDelay; the int calls pass false, find no NoDelay entry in the table and fail
// with "no such option".
bool
Win360Socket::LookupOption(Option o, bool tcpLevel, int& level, int& name)
{
    if (tcpLevel && (NoDelay == o))
    {
        level = IPPROTO_TCP;
        name = TCP_NODELAY;
        return true;
    }
    for (const OptionEntry& entry : SocketOptionTable)
    {
        if (entry.option == o)
        {
            level = SOL_SOCKET;
            name = entry.name;
            return true;
        }
    }
    return false;
}

void
Win360Socket::SetBoolOption(Option o, bool b)
{
    n_assert(this->IsOpen());
    this->ClearError();
    int level = 0;
    int name = 0;
    int optVal = b ? 1 : 0;
    if (!LookupOption(o, true, level, name))
    {
        this->SetWSAError(WSAENOPROTOOPT);
        n_printf("Win360Socket::SetBoolOption(): setsockopt() failed with '%s'.\n", this->GetErrorString());
    }
    else if (0 != setsockopt(this->sock, level, name, &optVal, sizeof(optVal)))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::SetBoolOption(): setsockopt() failed with '%s'.\n", this->GetErrorString());
    }
}

// False means either that the option is off or that the query failed; the error tells them apart.
bool
Win360Socket::GetBoolOption(Option o)
{
    n_assert(this->IsOpen());
    this->ClearError();
    int level = 0;
    int name = 0;
    int optVal = 0;
    socklen_t optValSize = sizeof(optVal);
    if (!LookupOption(o, true, level, name))
    {
        this->SetWSAError(WSAENOPROTOOPT);
        n_printf("Win360Socket::GetBoolOption(): getsockopt() failed with '%s'.\n", this->GetErrorString());
        return false;
    }
    if (0 != getsockopt(this->sock, level, name, &optVal, &optValSize))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::GetBoolOption(): getsockopt() failed with '%s'.\n", this->GetErrorString());
        return false;
    }
    n_assert(sizeof(optVal) == optValSize);
    return 0 != optVal;
}

void
Win360Socket::SetIntOption(Option o, int val)
{
    n_assert(this->IsOpen());
    this->ClearError();
    int level = 0;
    int name = 0;
    if (!LookupOption(o, false, level, name))
    {
        this->SetWSAError(WSAENOPROTOOPT);
        n_printf("Win360Socket::SetIntOption(): setsockopt() failed with '%s'.\n", this->GetErrorString());
    }
    else if (0 != setsockopt(this->sock, level, name, &val, sizeof(val)))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::SetIntOption(): setsockopt() failed with '%s'.\n", this->GetErrorString());
    }
}

// A failure also returns 0. The value may differ from the one set: Linux doubles buffer sizes, so
// a SendBufSize of 8192 normally reads back as 16384.
int
Win360Socket::GetIntOption(Option o)
{
    n_assert(this->IsOpen());
    this->ClearError();
    int level = 0;
    int name = 0;
    int optVal = 0;
    socklen_t optValSize = sizeof(optVal);
    if (!LookupOption(o, false, level, name))
    {
        this->SetWSAError(WSAENOPROTOOPT);
        n_printf("Win360Socket::GetIntOption(): getsockopt() failed with '%s'.\n", this->GetErrorString());
        return 0;
    }
    if (0 != getsockopt(this->sock, level, name, &optVal, &optValSize))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::GetIntOption(): getsockopt() failed with '%s'.\n", this->GetErrorString());
        return 0;
    }
    n_assert(sizeof(optVal) == optValSize);
    return optVal;
}

// FIONBIO takes the opposite sense, 1 for non-blocking. The mode is remembered in isBlocking
// because Accept, Connect and Recv consult it.
void
Win360Socket::SetBlocking(bool b)
{
    n_assert(this->IsOpen());
    this->ClearError();
    int nonBlocking = b ? 0 : 1;
    if (0 != ioctl(this->sock, FIONBIO, &nonBlocking))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::SetBlocking(): ioctlsocket() failed with '%s'.\n", this->GetErrorString());
    }
    this->isBlocking = b;
}

// Needs the address to be set first. isBound is set only on success, so Bind may be tried again
// after a failure, for instance with another address.
bool
Win360Socket::Bind()
{
    n_assert(this->IsOpen());
    n_assert(!this->IsBound());
    this->ClearError();
    const sockaddr_in& sockAddr = this->addr.GetSockAddr();
    if (0 != bind(this->sock, (const sockaddr*)&sockAddr, sizeof(sockAddr)))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::Bind(): bind() failed with '%s'!\n", this->GetErrorString());
        return false;
    }
    this->isBound = true;
    return true;
}

// From here the system completes connections by itself and queues them until Accept takes them.
bool
Win360Socket::Listen()
{
    n_assert(this->IsOpen());
    n_assert(this->IsBound());
    this->ClearError();
    if (0 != listen(this->sock, SOMAXCONN))
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::Listen(): listen() failed with '%s'!\n", this->GetErrorString());
        return false;
    }
    return true;
}

// Wraps one queued connection in a new Net::Socket carrying the peer's address. A blocking
// listener waits here for a client; a non-blocking one with an empty queue takes the failure path.
// outSocket is null after a failure.
bool
Win360Socket::Accept(Ptr<Net::Socket>& outSocket)
{
    n_assert(this->IsOpen());
    n_assert(this->IsBound());
    this->ClearError();
    outSocket = nullptr;

    sockaddr_in peerAddr;
    socklen_t peerAddrSize = sizeof(peerAddr);
    int s = accept4(this->sock, (sockaddr*)&peerAddr, &peerAddrSize, SOCK_CLOEXEC);
    if (s < 0)
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::Accept(): accept() failed with '%s'!\n", this->GetErrorString());
        return false;
    }
    outSocket = Net::Socket::Create();
    outSocket->SetAddress(Net::IpAddress(peerAddr));
    outSocket->Attach(s);
    // Linux does not pass the listener's non-blocking flag on to accepted sockets, so the mode is
    // copied, after Attach has supplied the descriptor.
    outSocket->SetBlocking(this->isBlocking);
    return true;
}

// A non-blocking socket can call this repeatedly: the first call normally gives EINPROGRESS and
// returns Connecting, a call while the handshake runs gives EALREADY and again Connecting, and one
// after it has finished returns Success. On a blocking socket the call waits, and connecting a
// second time is an Error.
Win360Socket::Result
Win360Socket::Connect()
{
    n_assert(this->IsOpen());
    n_assert(!this->IsBound());
    this->ClearError();
    const sockaddr_in& sockAddr = this->addr.GetSockAddr();
    if (0 == connect(this->sock, (const sockaddr*)&sockAddr, sizeof(sockAddr)))
    {
        return Success;
    }

    // a non-blocking connect that has started is "would block" in WinSock's terms
    int wsaError = (EINPROGRESS == errno) ? WSAEWOULDBLOCK : ErrnoToWSAError(errno);
    if (!this->isBlocking)
    {
        if ((WSAEWOULDBLOCK == wsaError) || (WSAEALREADY == wsaError))
        {
            return Connecting;
        }
        if (WSAEISCONN == wsaError)
        {
            return Success;
        }
    }
    this->SetWSAError(wsaError);
    n_printf("Win360Socket::Connect(): connect() failed with '%s'!\n", this->GetErrorString());
    return Error;
}

// Waits on this one socket and returns -1 on failure, 0 on timeout, otherwise the poll flags.
// errno is left as poll set it, so callers can record it straight after.
int
Win360Socket::PollEvents(short events, int milliseconds)
{
    pollfd pfd;
    pfd.fd = this->sock;
    pfd.events = events;
    pfd.revents = 0;
    int res = 0;
    // A signal can interrupt poll before any event, so it is called again; each retry starts with
    // the full timeout.
    do
    {
        res = poll(&pfd, 1, milliseconds);
    }
    while ((res < 0) && (EINTR == errno));
    if (res < 0)
    {
        return -1;
    }
    return (0 == res) ? 0 : pfd.revents;
}

// Tests whether the socket is writable. While a connect is pending POLLOUT is missing, and after a
// refused one an error or hang-up flag is set, so both give false.
bool
Win360Socket::IsConnected()
{
    n_assert(this->IsOpen());
    int revents = this->PollEvents(POLLOUT);
    if (revents < 0)
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::IsConnected(): select() failed with '%s'!\n", this->GetErrorString());
        return false;
    }
    // an unconnected or reset socket polls writable with a hang-up here
    return (0 != (revents & POLLOUT)) && (0 == (revents & (POLLHUP | POLLERR)));
}

// Success does not mean that everything went out: with 10000 bytes and room for 4096 in a
// non-blocking socket's buffer, bytesSent may be 4096, and the caller sends the rest. After
// WouldBlock nothing was taken.
Win360Socket::Result
Win360Socket::Send(const void* buf, SizeT numBytes, SizeT& bytesSent)
{
    n_assert(this->IsOpen());
    n_assert(0 != buf);
    this->ClearError();
    bytesSent = 0;
    // MSG_NOSIGNAL suppresses SIGPIPE for this call, whatever handler is installed; a broken
    // connection then appears as EPIPE, which maps to 10058.
    ssize_t res = send(this->sock, buf, (size_t)numBytes, MSG_NOSIGNAL);
    if (res >= 0)
    {
        bytesSent = (SizeT)res;
        return Success;
    }
    int wsaError = ErrnoToWSAError(errno);
    if (WSAEWOULDBLOCK == wsaError)
    {
        return WouldBlock;
    }
    this->SetWSAError(wsaError);
    n_printf("Win360Socket::Send(): send() failed with '%s'\n", this->GetErrorString());
    return Error;
}

bool
Win360Socket::HasRecvData()
{
    return this->WaitForRecvData(0);
}

// True means that Recv has something to report, not that bytes are there: a closed peer makes it
// true and Recv then returns Closed. A negative time waits without limit.
bool
Win360Socket::WaitForRecvData(int milliseconds)
{
    n_assert(this->IsOpen());
    int revents = this->PollEvents(POLLIN, milliseconds);
    if (revents < 0)
    {
        this->SetErrorFromLastError();
        n_printf("Win360Socket::HasRecvData(): select() failed with '%s'!\n", this->GetErrorString());
        return false;
    }
    // a closed or failed connection is readable too: the receive reports it
    return 0 != (revents & (POLLIN | POLLHUP | POLLERR));
}

// On TCP the bytes received may be part of a message or several. bufSize must be above 0, because
// a recv of no bytes returns 0, which here means that the peer closed the connection.
Win360Socket::Result
Win360Socket::Recv(void* buf, SizeT bufSize, SizeT& bytesReceived)
{
    n_assert(this->IsOpen());
    n_assert(0 != buf);
    this->ClearError();
    bytesReceived = 0;
    ssize_t res = recv(this->sock, buf, (size_t)bufSize, 0);
    if (0 == res)
    {
        return Closed;
    }
    if (res > 0)
    {
        bytesReceived = (SizeT)res;
        return Success;
    }
    int wsaError = ErrnoToWSAError(errno);
    if (WSAEMSGSIZE == wsaError)
    {
        bytesReceived = bufSize;
        return Success;
    }
    // Would-block is an ordinary result only on a non-blocking socket; on a blocking one, where a
    // receive timeout can cause it, it is recorded and returned as Error.
    if ((WSAEWOULDBLOCK == wsaError) && !this->isBlocking)
    {
        return WouldBlock;
    }
    this->SetWSAError(wsaError);
    n_printf("Win360Socket::Recv(): recv() failed with '%s'\n", this->GetErrorString());
    return Error;
}

Win360Socket::Result
Win360Socket::SendTo(const void*, SizeT, uint, ushort, SizeT&)
{
    n_error("Win360Socket::SendTo(): IMPLEMENT ME!");
}

Win360Socket::Result
Win360Socket::RecvFrom(void*, SizeT, uint, ushort, SizeT&)
{
    n_error("Win360Socket::RecvFrom(): IMPLEMENT ME!");
}

// Call this straight after the failing system call, since other library calls may overwrite errno.
// A refused connection goes from ECONNREFUSED to 10061 and then to the matching ErrorCode.
void
Win360Socket::SetErrorFromLastError()
{
    this->error = WSAErrorToErrorCode(ErrnoToWSAError(errno));
}

void
Win360Socket::SetWSAError(int wsaError)
{
    this->error = WSAErrorToErrorCode(wsaError);
}

// The search starts at ErrorInterrupted, past the two entries whose number is 0; a number the
// table lacks gives ErrorUnknown.
Win360Socket::ErrorCode
Win360Socket::WSAErrorToErrorCode(int wsaError)
{
    for (int code = ErrorInterrupted; code < NumErrorCodes; code++)
    {
        if (ErrorTable[code].wsaError == wsaError)
        {
            return (ErrorCode)code;
        }
    }
    return ErrorUnknown;
}

const char*
Win360Socket::ErrorAsString(ErrorCode err)
{
    if (((int)err < 0) || ((int)err >= NumErrorCodes))
    {
        n_error("Win360Socket::ErrorAsString(): unhandled error code!");
    }
    return ErrorTable[err].text;
}

const char*
Win360Socket::WSAErrorToString(int wsaError)
{
    return ErrorAsString(WSAErrorToErrorCode(wsaError));
}

// A value without an entry is returned unchanged. Linux errno values lie far below 10000, so it
// then matches nothing in ErrorTable and ends as ErrorUnknown.
int
Win360Socket::ErrnoToWSAError(int errnoValue)
{
    for (const ErrnoEntry& entry : ErrnoTable)
    {
        if (entry.errnoValue == errnoValue)
        {
            return entry.wsaError;
        }
    }
    return errnoValue;
}

} // namespace Win360
