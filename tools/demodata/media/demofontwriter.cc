//------------------------------------------------------------------------------
//  demofontwriter.cc
//------------------------------------------------------------------------------
#include "demofontwriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tools
{
namespace
{
// Copies installed fonts into a folder under other names and writes a licence text beside them.
// One table pairs each target name with its source face, and the copying, the licence text and the
// list of file names all run through it, so a new font needs just one new row. The licence is
// written last, once all copies have worked.
struct FontCopy
{
    const char* target;
    const char* source;
};

const FontCopy Fonts[] = {
    { "FGBunnigirlshand.ttf", "DejaVuSerif-Italic.ttf" },
    { "arial.ttf", "DejaVuSans.ttf" },
};

/// the licence file: which face each font is, then the faces' copyright file
bool
WriteLicence(const std::filesystem::path& path)
{
    // A file that cannot be opened leaves the stream not good; the check for empty text also
    // catches one that opens but holds nothing.
    std::ifstream in(DemoFontWriter::CopyrightFile, std::ios::binary);
    std::ostringstream copyright;
    copyright << in.rdbuf();
    if (!in.good() || copyright.str().empty())
    {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "The fonts in this folder are unmodified copies of DejaVu fonts (Debian package fonts-dejavu-core):\n";
    for (const FontCopy& font : Fonts)
    {
        out << "  " << font.target << " is " << font.source << "\n";
    }
    out << "Their copyright and licence follow.\n\n" << copyright.str();
    // Closing flushes the buffer first, so a late write error still shows in the result.
    out.close();
    return out.good();
}
} // namespace

bool
DemoFontWriter::Write(const std::string& folder)
{
    const std::filesystem::path dir(folder);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const FontCopy& font : Fonts)
    {
        // After a failure the remaining copies are skipped, since a later successful copy would
        // clear the error code and hide it.
        if (!error)
        {
            std::filesystem::copy_file(std::filesystem::path(FontFolder) / font.source, dir / font.target,
                                       std::filesystem::copy_options::overwrite_existing, error);
        }
    }
    const bool ok = !error && WriteLicence(dir / LicenceName);
    if (!ok)
    {
        std::fprintf(stderr, "Tools::DemoFontWriter::Write(): cannot copy the fonts from '%s' into '%s'\n", FontFolder,
                     folder.c_str());
    }
    return ok;
}

std::vector<std::string>
DemoFontWriter::FileNames()
{
    std::vector<std::string> names;
    for (const FontCopy& font : Fonts)
    {
        names.push_back(font.target);
    }
    names.push_back(LicenceName);
    return names;
}
} // namespace Tools
