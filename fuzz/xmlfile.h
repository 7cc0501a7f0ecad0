#pragma once
//------------------------------------------------------------------------------
//  XmlFile
//
//  Writes a harness's input as an XML file and tells whether the XML
//  reader takes it, for parsers to whom an unreadable file is fatal.
//------------------------------------------------------------------------------
#include <cstddef>
#include <cstdint>
#include <string>

class XmlFile
{
public:
    /// write the bytes as the file of a name in the fuzz folder; its path, or empty when IO::XmlDocument refuses it
    static std::string WriteReadable(const char* name, const uint8_t* data, size_t size);
};
