//------------------------------------------------------------------------------
//  privatenetwork.cc
//------------------------------------------------------------------------------
#include "privatenetwork.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

//------------------------------------------------------------------------------
PrivateNetwork::PrivateNetwork() :
    origin(-1)
{
}

//------------------------------------------------------------------------------
PrivateNetwork::~PrivateNetwork()
{
    // Set only while the thread is away from its first network, which includes an Enter that
    // failed while configuring. setns moves the calling thread, so the object must be destroyed on
    // the thread that entered.
    if (this->origin >= 0)
    {
        ::setns(this->origin, CLONE_NEWNET);
        ::close(this->origin);
    }
}

//------------------------------------------------------------------------------
bool
PrivateNetwork::IsPossible()
{
    // Root can still lack the right to make namespaces, inside a container for instance, so a
    // caller has to check what Enter returns too.
    return 0 == ::geteuid();
}

//------------------------------------------------------------------------------
bool
PrivateNetwork::Enter(std::string* error)
{
    // Opened before unshare, after which the same path would name the new namespace. thread-self
    // matters when the caller isn't the main thread, as /proc/self speaks for the process.
    this->origin = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (this->origin < 0)
    {
        *error = std::string("cannot open the thread's network namespace: ") + std::strerror(errno);
        return false;
    }
    // Moves this thread alone; threads already running keep the old network.
    if (0 != ::unshare(CLONE_NEWNET))
    {
        *error = std::string("cannot make a network namespace: ") + std::strerror(errno);
        ::close(this->origin);
        // Keeps the destructor from using the closed descriptor.
        this->origin = -1;
        return false;
    }
    // A socket belongs to the namespace it was made in, so it has to come after unshare. It only
    // carries the ioctl calls and sends nothing.
    int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
    {
        *error = std::string("cannot make a socket to configure the network: ") + std::strerror(errno);
    }
    // Stops at the first failure, so error keeps that step's reason. The labels lo:1 and lo:2 add
    // addresses beside the one lo has.
    bool configured = (socket >= 0) && BringUp(socket, "lo", error) && AddAddress(socket, "lo:1", Near, error) &&
                      AddAddress(socket, "lo:2", Far, error);
    if (socket >= 0)
    {
        ::close(socket);
    }
    return configured;
}

//------------------------------------------------------------------------------
bool
PrivateNetwork::BringUp(int socket, const char* name, std::string* error)
{
    ifreq request = {};
    std::snprintf(request.ifr_name, IFNAMSIZ, "%s", name);
    // The flags are written back as a whole, so they are read first to keep the others.
    if (0 == ::ioctl(socket, SIOCGIFFLAGS, &request))
    {
        request.ifr_flags |= IFF_UP;
        if (0 == ::ioctl(socket, SIOCSIFFLAGS, &request))
        {
            return true;
        }
    }
    *error = std::string("cannot bring ") + name + " up: " + std::strerror(errno);
    return false;
}

//------------------------------------------------------------------------------
bool
PrivateNetwork::AddAddress(int socket, const char* label, const char* address, std::string* error)
{
    ifreq request = {};
    std::snprintf(request.ifr_name, IFNAMSIZ, "%s", label);
    // ifr_addr is a generic sockaddr, filled in here through its IPv4 form.
    sockaddr_in* in = (sockaddr_in*)&request.ifr_addr;
    in->sin_family = AF_INET;
    if ((1 == ::inet_pton(AF_INET, address, &in->sin_addr)) && (0 == ::ioctl(socket, SIOCSIFADDR, &request)))
    {
        return true;
    }
    *error = std::string("cannot give ") + label + " the address " + address + ": " + std::strerror(errno);
    return false;
}
