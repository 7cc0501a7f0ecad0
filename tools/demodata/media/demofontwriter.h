#pragma once
//------------------------------------------------------------------------------
//  Tools::DemoFontWriter
//
//  The demo's fonts: free DejaVu faces copied unchanged under the names the
//  game loads, "FGBunnigirlshand.ttf" (DejaVu Serif Italic) and "arial.ttf"
//  (DejaVu Sans), with the faces' copyright and licence beside them as
//  "dejavu-copyright.txt".
//------------------------------------------------------------------------------
#include <string>
#include <vector>

namespace Tools
{
class DemoFontWriter
{
public:
    /// where the DejaVu faces are installed
    static constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu";
    /// the faces' copyright and licence file
    static constexpr const char* CopyrightFile = "/usr/share/doc/fonts-dejavu-core/copyright";
    /// the licence file written beside the fonts
    static constexpr const char* LicenceName = "dejavu-copyright.txt";

    /// copy the fonts and their licence into a folder (made when missing); false with a message on failure
    static bool Write(const std::string& folder);
    /// the names of the files written, without folder
    static std::vector<std::string> FileNames();
};
} // namespace Tools
