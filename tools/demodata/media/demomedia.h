#pragma once
//------------------------------------------------------------------------------
//  Tools::DemoMedia
//
//  The demo data's media under an export folder: the sound banks in
//  "audio/", the how-to videos in "videos/" and the fonts in "fonts/".
//------------------------------------------------------------------------------
#include <string>
#include <vector>

namespace Tools
{
class DemoMedia
{
public:
    /// write everything, with videos for a number of how-to pages; false with a message on failure
    static bool Write(const std::string& exportFolder, int howToPages);
    /// the files written, relative to the export folder, "/" separated
    static std::vector<std::string> FileNames(int howToPages);
};
} // namespace Tools
