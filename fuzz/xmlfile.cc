//------------------------------------------------------------------------------
//  xmlfile.cc
//------------------------------------------------------------------------------
#include "xmlfile.h"
#include "fuzzfolder.h"
#include "io/xmldocument.h"

std::string
XmlFile::WriteReadable(const char* name, const uint8_t* data, size_t size)
{
    // The file is written first because the XML reader loads from a path. A refused document still
    // leaves its file in the folder.
    const std::string path = FuzzFolder::WriteFile(name, data, size);
    IO::XmlDocument document;
    return document.LoadDocumentFromPath(path.c_str()) ? path : std::string();
}
