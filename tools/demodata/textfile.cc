//------------------------------------------------------------------------------
//  demodata/textfile.cc
//------------------------------------------------------------------------------
#include "textfile.h"

#include <cstdio>
#include <fstream>

namespace DemoData
{
namespace TextFile
{
// Creates the parent folders, then writes the bytes unchanged in binary mode and reports one
// result for all the steps.
bool
Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    // Closing flushes the buffer, so it comes before the test of the stream and late write errors
    // count too.
    out.close();
    if (error || !out)
    {
        std::fprintf(stderr, "demodata: cannot write '%s'\n", file.c_str());
        return false;
    }
    return true;
}
} // namespace TextFile
} // namespace DemoData
