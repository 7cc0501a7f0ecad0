#pragma once
//------------------------------------------------------------------------------
//  DemoData::RenderPath
//
//  The render path "dx9hdr_renderpath.xml" of the demo in its shader folder
//  (the "renderpath:" and "shaders:" folder "home:export/shaders"), with the
//  effect files it names: every profile variant of a source folder's
//  effects, "obsolete" among them. It declares the GUI layer targets
//  "GuiLayer1" to "GuiLayer3" (display-sized; the GUI layers draw into them
//  by name). Sections: "default" (the scene pass, then the compose passes:
//  "compose_gui" and "compose_gui_dof" lay the three layers over the frame
//  with a full-screen quad; only "compose_gui" starts switched on, so the
//  GUI shows also before the post effects choose a pass) and "guiOffscreen"
//  (pass "gui3d" drawing the "gui" and "guitext" shapes).
//------------------------------------------------------------------------------
#include <filesystem>
#include <string>

namespace DemoData
{
class RenderPath
{
public:
    /// the text of the render path
    static std::string Xml();
    /// write the render path and copy the effect files into a shader folder; false when one fails
    static bool Write(const std::filesystem::path& shaderFolder, const std::filesystem::path& shaderSource);
};
} // namespace DemoData
