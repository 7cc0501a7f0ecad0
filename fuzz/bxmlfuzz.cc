//------------------------------------------------------------------------------
//  bxmlfuzz.cc
//
//  Binary XML images through IO::BXmlLoaderUtil: set-up, then a walk over
//  every element and attribute and a path lookup of every element whose
//  path is made of plain names.
//------------------------------------------------------------------------------
#include "fuzzservers.h"
#include "io/util/bxmlloaderutil.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
/// little-endian 32 bits at an offset
uint32_t
Read32(const uint8_t* data, size_t offset)
{
    return (uint32_t)data[offset] | ((uint32_t)data[offset + 1] << 8) | ((uint32_t)data[offset + 2] << 16) |
           ((uint32_t)data[offset + 3] << 24);
}

/// true for an element name that is one part of a path; a path above the root is fatal to the lookup
bool
IsPlainName(const std::string& name)
{
    return !name.empty() && (name != ".") && (name != "..") && (name.find('/') == std::string::npos);
}

/// read every attribute of the current element, and look each name up again
void
VisitAttributes(const IO::BXmlLoaderUtil& loader)
{
    for (IndexT i = 0; i < loader.GetNumAttrs(); i++)
    {
        const char* name = loader.GetAttrName(i);
        (void)strlen(loader.GetAttrValue(i));
        (void)loader.FindAttrIndex(name);
    }
}

/// depth-first over the tree from the root, with the path of each element looked up
void
Walk(IO::BXmlLoaderUtil& loader)
{
    std::vector<std::string> path{ loader.GetCurrentNodeName() };
    VisitAttributes(loader);
    bool descend = true;
    while (!path.empty())
    {
        if (descend && loader.SetToFirstChild(""))
        {
            path.push_back(loader.GetCurrentNodeName());
        }
        else if ((path.size() > 1) && loader.SetToNextChild(""))
        {
            path.back() = loader.GetCurrentNodeName();
        }
        else
        {
            // the next-child step went up already, except at the root
            path.pop_back();
            descend = false;
            continue;
        }
        descend = true;
        VisitAttributes(loader);
        std::string absolute;
        bool plainNames = true;
        for (const std::string& part : path)
        {
            absolute += "/" + part;
            plainNames = plainNames && IsPlainName(part);
        }
        if (plainNames)
        {
            (void)loader.FindNode(absolute.c_str());
        }
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // a short image, another magic and an empty string table are assertions of the loader
    const size_t headerSize = 16;
    if ((size <= headerSize) || (size > 0x7fffffff) || (Read32(data, 0) != 'BXML') || (0 == Read32(data, 12)))
    {
        return 0;
    }
    FuzzServers::OpenCore();
    std::vector<uint8_t> image(data, data + size);
    IO::BXmlLoaderUtil loader;
    if (loader.SetupFromFileInMemory(image.data(), (SizeT)image.size()))
    {
        Walk(loader);
        loader.Discard();
    }
    return 0;
}
