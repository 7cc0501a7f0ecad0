#pragma once
//------------------------------------------------------------------------------
//  PrintCapture
//
//  Collects the texts the foundation prints with Core::Print while an object
//  of this class lives, on any thread. The test executable is linked with
//  Core::Print wrapped (-Wl,--wrap), so the network classes' messages can be
//  checked before a console exists; without a live capture every print goes
//  on to the real Core::Print.
//------------------------------------------------------------------------------
#include <string>

class PrintCapture
{
public:
    /// start collecting
    PrintCapture();
    /// stop collecting
    ~PrintCapture();

    /// everything printed so far
    std::string Text() const;
    /// true when some printed text contains the part
    bool Contains(const std::string& part) const;
    /// forget what was printed
    void Clear();
};
