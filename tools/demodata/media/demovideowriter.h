#pragma once
//------------------------------------------------------------------------------
//  Tools::DemoVideoWriter
//
//  The demo's how-to videos "howto_<n>.ogv": a few seconds of generated
//  frames each, a ball bouncing over a backdrop whose colour tells the
//  pages apart, with n + 1 marks along the top edge.
//------------------------------------------------------------------------------
#include <string>
#include <vector>

namespace Tools
{
class DemoVideoWriter
{
public:
    /// picture size; the texture a video plays into must be at least this large
    static constexpr int Width = 128;
    static constexpr int Height = 96;
    static constexpr int FramesPerSecond = 15;
    static constexpr int NumFrames = 45;

    /// write howto_0.ogv … howto_<count - 1>.ogv into a folder (made when missing); false with a message on failure
    static bool Write(const std::string& folder, int count);
    /// the names of the files written, without folder
    static std::vector<std::string> FileNames(int count);

private:
    /// write one page's video
    static bool WriteVideo(const std::string& path, int page);
};
} // namespace Tools
