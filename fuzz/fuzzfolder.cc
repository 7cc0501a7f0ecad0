//------------------------------------------------------------------------------
//  fuzzfolder.cc
//------------------------------------------------------------------------------
#include "fuzzfolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{
// Empty until Path() has made the folder, so emptiness is what marks the first use.
std::string Folder;

void
RemoveFolder()
{
    std::error_code error;
    // The error_code overload reports failure without throwing; an exception leaving an exit
    // handler would call std::terminate.
    std::filesystem::remove_all(Folder, error);
}
} // namespace

const std::string&
FuzzFolder::Path()
{
    if (Folder.empty())
    {
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp overwrites the six X in place, hence a writable string; an unset or empty TMPDIR
        // gives "/tmp/fuzzXXXXXX".
        std::string pattern = std::string((tmp && tmp[0]) ? tmp : "/tmp") + "/fuzzXXXXXX";
        if (!mkdtemp(pattern.data()))
        {
            std::perror("FuzzFolder: mkdtemp");
            std::abort();
        }
        Folder = pattern;
        std::atexit(RemoveFolder);
    }
    return Folder;
}

std::string
FuzzFolder::WriteFile(const char* name, const uint8_t* data, size_t size)
{
    std::string path = Path() + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    // Zero bytes skip fwrite and leave an empty file; fclose is checked because buffered bytes may
    // fail only when flushed.
    if (!file || ((size > 0) && (std::fwrite(data, 1, size, file) != size)) || (0 != std::fclose(file)))
    {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}
