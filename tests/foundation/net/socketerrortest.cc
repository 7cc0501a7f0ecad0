//------------------------------------------------------------------------------
//  socketerrortest.cc
//------------------------------------------------------------------------------
#include "net/socket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using Net::Socket;

namespace
{
// Checks the chain that turns a system error into a message: errno to WinSock number, number to
// the socket's error code, code to text. Two tables drive the parameterized tests, one for each
// mapping, and the last tests follow the chain on a Socket object. For example, ECONNRESET becomes
// 10054, then code 26, then "Connection reset by peer."
struct ErrorCase
{
    int code;
    int wsaError;
    const char* text;
};

// Names a failing row by its numbers; GoogleTest would otherwise print the raw bytes of the
// struct.
void
PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.wsaError << " -> " << c.code;
}

class SocketErrorTableTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(SocketErrorTableTest, MapsWinSockNumberToCodeAndText)
{
    const ErrorCase& c = GetParam();
    EXPECT_EQ(c.code, Socket::WSAErrorToErrorCode(c.wsaError));
    // The table holds plain integers, so the code is cast to the enum. This also pins the enum's
    // numeric values.
    EXPECT_STREQ(c.text, Socket::ErrorAsString((Socket::ErrorCode)c.code));
    // The direct way from number to text must agree with the way through the code.
    EXPECT_STREQ(c.text, Socket::WSAErrorToString(c.wsaError));
}

// Codes rise by one per row while the WinSock numbers have gaps: 10058 is code 30 and 10060 is
// code 31. Inserting an enum value in the middle shifts all later codes and fails their rows.
// Texts are compared letter by letter, including the final period.
INSTANTIATE_TEST_SUITE_P(Codes, SocketErrorTableTest, testing::Values(
    ErrorCase{2, 10004, "Interrupted function call."},
    ErrorCase{3, 10013, "Permission denied."},
    ErrorCase{4, 10014, "Bad address."},
    ErrorCase{5, 10022, "Invalid argument."},
    ErrorCase{6, 10024, "Too many open files (sockets)."},
    ErrorCase{7, 10035, "Operation would block."},
    ErrorCase{8, 10036, "Operation now in progress."},
    ErrorCase{9, 10037, "Operation already in progress."},
    ErrorCase{10, 10038, "Socket operation on non-socket."},
    ErrorCase{11, 10039, "Destination address required"},
    ErrorCase{12, 10040, "Message too long."},
    ErrorCase{13, 10041, "Protocol wrong type for socket."},
    ErrorCase{14, 10042, "Bad protocal option."},
    ErrorCase{15, 10043, "Protocol not supported."},
    ErrorCase{16, 10044, "Socket type not supported."},
    ErrorCase{17, 10045, "Operation not supported."},
    ErrorCase{18, 10046, "Protocol family not supported."},
    ErrorCase{19, 10047, "Address family not supported by protocol family."},
    ErrorCase{20, 10048, "Address already in use."},
    ErrorCase{21, 10049, "Cannot assign requested address."},
    ErrorCase{22, 10050, "Network is down."},
    ErrorCase{23, 10051, "Network is unreachable."},
    ErrorCase{24, 10052, "Network dropped connection on reset."},
    ErrorCase{25, 10053, "Software caused connection abort."},
    ErrorCase{26, 10054, "Connection reset by peer."},
    ErrorCase{27, 10055, "No buffer space available."},
    ErrorCase{28, 10056, "Socket is already connected."},
    ErrorCase{29, 10057, "Socket is not connected."},
    ErrorCase{30, 10058, "Cannot send after socket shutdown."},
    ErrorCase{31, 10060, "Connection timed out."},
    ErrorCase{32, 10061, "Connection refused."},
    ErrorCase{33, 10064, "Host is down."},
    ErrorCase{34, 10065, "No route to host."},
    ErrorCase{35, 10067, "Too many processes."},
    ErrorCase{36, 10091, "Network subsystem is unavailable."},
    ErrorCase{37, 10092, "Winsock.dll version out of range."},
    ErrorCase{38, 10093, "Successful WSAStartup not yet performed."},
    ErrorCase{39, 10101, "Graceful shutdown in progress."},
    ErrorCase{40, 10109, "Class type not found."},
    ErrorCase{41, 11001, "Host not found."},
    ErrorCase{42, 11002, "Nonauthoritative host not found."},
    ErrorCase{43, 11003, "This is a nonrecoverable error."},
    ErrorCase{44, 11004, "Valid name, no data record of requested type."},
    // numbers without an entry, among them the gap at 10059
    ErrorCase{1, 10059, "Unknown error (not mapped by Win360Socket class)."},
    ErrorCase{1, 0, "Unknown error (not mapped by Win360Socket class)."},
    ErrorCase{1, 12345, "Unknown error (not mapped by Win360Socket class)."}));

TEST(SocketErrorTest, CodeZeroIsNoError)
{
    // This is the code 0, not the WinSock number 0, which the table above maps to code 1, the
    // unknown error.
    EXPECT_STREQ("No error.", Socket::ErrorAsString(Socket::ErrorNone));
}

// One row of the first step in the chain, from the platform's errno to the WinSock number.
struct ErrnoCase
{
    int errnoValue;
    int wsaError;
};

// Prints the platform's errno value, since the macro's name is not available at run time.
void
PrintTo(const ErrnoCase& c, std::ostream* os)
{
    *os << "errno " << c.errnoValue << " -> " << c.wsaError;
}

class SocketErrnoTest : public testing::TestWithParam<ErrnoCase> {};

TEST_P(SocketErrnoTest, MapsSystemErrorToWinSockNumber)
{
    EXPECT_EQ(GetParam().wsaError, Socket::ErrnoToWSAError(GetParam().errnoValue));
}

// The mapping can't be reversed: ENOTSOCK and EBADF both give 10038.
INSTANTIATE_TEST_SUITE_P(Errnos, SocketErrnoTest, testing::Values(
    ErrnoCase{EINTR, 10004},
    ErrnoCase{EACCES, 10013},
    ErrnoCase{EINVAL, 10022},
    ErrnoCase{EMFILE, 10024},
    ErrnoCase{EAGAIN, 10035},
    ErrnoCase{EINPROGRESS, 10036},
    ErrnoCase{EALREADY, 10037},
    ErrnoCase{ENOTSOCK, 10038},
    ErrnoCase{EBADF, 10038},
    ErrnoCase{EMSGSIZE, 10040},
    ErrnoCase{ENOPROTOOPT, 10042},
    ErrnoCase{EOPNOTSUPP, 10045},
    ErrnoCase{EAFNOSUPPORT, 10047},
    ErrnoCase{EADDRINUSE, 10048},
    ErrnoCase{EADDRNOTAVAIL, 10049},
    ErrnoCase{ENETUNREACH, 10051},
    ErrnoCase{ECONNABORTED, 10053},
    ErrnoCase{ECONNRESET, 10054},
    ErrnoCase{ENOBUFS, 10055},
    ErrnoCase{EISCONN, 10056},
    ErrnoCase{ENOTCONN, 10057},
    ErrnoCase{EPIPE, 10058},
    ErrnoCase{ETIMEDOUT, 10060},
    ErrnoCase{ECONNREFUSED, 10061},
    ErrnoCase{EHOSTUNREACH, 10065},
    // a value without an entry passes unchanged and so maps to the unknown code
    ErrnoCase{ENOENT, ENOENT}));

TEST(SocketErrorTest, SetErrorFromLastErrorUsesErrno)
{
    Ptr<Socket> sock = Socket::Create();
    // Set after the socket is created and right before it is read, because a library call in
    // between may change errno.
    errno = ECONNRESET;
    sock->SetErrorFromLastError();
    EXPECT_EQ(Socket::ErrorConnectionReset, sock->GetError());
    EXPECT_STREQ("Connection reset by peer.", sock->GetErrorString());
    // Clearing brings the code back to ErrorNone, so the next check can't pass on the old error.
    sock->ClearError();
    EXPECT_EQ(Socket::ErrorNone, sock->GetError());
    // Takes a WinSock number, not an errno value; 10048 is the address in use row of the table.
    sock->SetWSAError(10048);
    EXPECT_EQ(Socket::ErrorAddrInUse, sock->GetError());
}

TEST(SocketErrorDeathTest, CodeWithoutTextIsFatal)
{
    // 45 is one past the last code in the table, 44. A new code with a text of its own would need
    // this number raised.
    EXPECT_DEATH(Socket::ErrorAsString((Socket::ErrorCode)45), "Win360Socket::ErrorAsString\\(\\): unhandled error code!");
}
} // namespace
