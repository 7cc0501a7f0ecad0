#pragma once
//------------------------------------------------------------------------------
//  PrivateNetwork
//
//  A network of its own for a test that needs peers on other addresses:
//  Enter moves the calling thread into a new network namespace whose
//  loopback is up and carries two more addresses, Near and Far, as if a
//  second computer shared the link. Sockets the thread makes from then on,
//  and threads it starts, live in that namespace; the destructor moves the
//  thread back, and the namespace goes when its last socket closes.
//------------------------------------------------------------------------------
#include <string>

class PrivateNetwork
{
public:
    /// the address that plays this computer's
    static constexpr const char* Near = "10.77.0.1";
    /// the address that plays another computer's
    static constexpr const char* Far = "10.77.0.2";

    /// not entered
    PrivateNetwork();
    /// back to the network the thread came from
    ~PrivateNetwork();

    /// true when the test may make namespaces (it runs as root)
    static bool IsPossible();
    /// enter the new network; false with the reason when that failed
    bool Enter(std::string* error);

private:
    /// bring an interface up; false with the reason on failure
    static bool BringUp(int socket, const char* name, std::string* error);
    /// give an interface label an address; false with the reason on failure
    static bool AddAddress(int socket, const char* label, const char* address, std::string* error);

    int origin;
};
