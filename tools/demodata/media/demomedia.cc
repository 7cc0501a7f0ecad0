//------------------------------------------------------------------------------
//  demomedia.cc
//------------------------------------------------------------------------------
#include "demomedia.h"
#include "demofontwriter.h"
#include "demosoundwriter.h"
#include "demovideowriter.h"

namespace Tools
{
namespace
{
// Runs the sound, video and font writers, each in its own subfolder of the export folder, and
// lists the files they produce. Writing and listing use the same folder names, so the list matches
// the disk as long as both get the same number of how-to pages.
const char* const AudioFolder = "audio";
const char* const VideoFolder = "videos";
const char* const FontFolder = "fonts";

/// append names under a folder
void
AppendIn(std::vector<std::string>& out, const char* folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        out.push_back(std::string(folder) + "/" + name);
    }
}
} // namespace

bool
DemoMedia::Write(const std::string& exportFolder, int howToPages)
{
    const std::string root = exportFolder + "/";
    // The writers run in this order and the first failure stops the rest; files already written
    // stay.
    return DemoSoundWriter::Write(root + AudioFolder) && DemoVideoWriter::Write(root + VideoFolder, howToPages) &&
           DemoFontWriter::Write(root + FontFolder);
}

std::vector<std::string>
DemoMedia::FileNames(int howToPages)
{
    std::vector<std::string> names;
    AppendIn(names, AudioFolder, DemoSoundWriter::FileNames());
    AppendIn(names, VideoFolder, DemoVideoWriter::FileNames(howToPages));
    AppendIn(names, FontFolder, DemoFontWriter::FileNames());
    return names;
}
} // namespace Tools
