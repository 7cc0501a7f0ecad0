//------------------------------------------------------------------------------
//  objectfilefuzz.cc
//
//  Object files loaded by the kernel server through the loader their header
//  names. An input that does not start with the binary magic is the part
//  after a fixed header (binary loader, root class), so that the commands
//  are fuzzed apart from the header. The objects an input leaves under the
//  root are released after it.
//  Inputs holding the code of a command that writes, copies or deletes files
//  or changes assigns are skipped: their paths would reach the disk.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "kernel/nkernelserver.h"
#include "kernel/nroot.h"

#include <cstring>
#include <set>
#include <string>

namespace
{
/// codes of the commands that change files or assigns
const uint32_t DiskCommands[] = { 'SAVE', 'SVAS', 'CPFL', 'DLFL', 'SASS' };

/// magic and header of a binary object file of the root class
const char FixedHeader[] = "0BON\x27\x00$parser:nbinscriptserver$ $class:nroot$";

/// true when the input holds a disk command's code, as the loader reads codes (little-endian)
bool
HasDiskCommand(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i + 4 <= size; i++)
    {
        const uint32_t code = (uint32_t)data[i] | ((uint32_t)data[i + 1] << 8) | ((uint32_t)data[i + 2] << 16) |
                              ((uint32_t)data[i + 3] << 24);
        for (uint32_t diskCommand : DiskCommands)
        {
            if (code == diskCommand)
            {
                return true;
            }
        }
    }
    return false;
}

/// true when the header holds both tags; a file without them is a fatal error of the loader
bool
HasHeaderTags(const uint8_t* data, size_t size)
{
    std::string header((const char*)data, size < 127 ? size : 127);
    for (char& c : header)
    {
        c = (0 == c) ? ' ' : c;
    }
    return (header.find("$parser:") != std::string::npos) && (header.find("$class:") != std::string::npos);
}

/// the children of an object
std::set<nRoot*>
Children(nRoot* parent)
{
    std::set<nRoot*> children;
    for (nRoot* child = parent->GetHead(); child; child = child->GetSucc())
    {
        children.insert(child);
    }
    return children;
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static nKernelServer* kernel = nullptr;
    static nRoot* root = nullptr;
    static std::set<nRoot*> standardObjects;
    if (!kernel)
    {
        kernel = new nKernelServer;
        root = kernel->Lookup("/");
        standardObjects = Children(root);
    }
    std::string file((const char*)data, size);
    if (file.compare(0, 4, FixedHeader, 4) != 0)
    {
        file.insert(0, FixedHeader, sizeof(FixedHeader) - 1);
    }
    const uint8_t* bytes = (const uint8_t*)file.data();
    if (!HasHeaderTags(bytes, file.size()) || HasDiskCommand(bytes, file.size()))
    {
        return 0;
    }
    const std::string path = FuzzFolder::WriteFile("object.hx2", bytes, file.size());
    kernel->SetCwd(root);
    kernel->Load(path.c_str());
    kernel->SetCwd(root);
    for (nRoot* child : Children(root))
    {
        if (!standardObjects.count(child))
        {
            child->Release();
        }
    }
    return 0;
}
