#pragma once
//------------------------------------------------------------------------------
//  FuzzFolder
//
//  A temporary folder of the fuzzing process for harnesses whose parser
//  reads files: made on first use, removed when the process exits.
//------------------------------------------------------------------------------
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzFolder
{
public:
    /// the folder, without a trailing "/"
    static const std::string& Path();
    /// replace the file of a name inside the folder by the bytes; its absolute path
    static std::string WriteFile(const char* name, const uint8_t* data, size_t size);
};
