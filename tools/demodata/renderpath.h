#pragma once
//------------------------------------------------------------------------------
//  DemoData::RenderPath
//
//  The render path "dx9hdr_renderpath.xml" of the demo in its shader folder
//  (the "renderpath:" and "shaders:" folder "home:export/shaders"), with the
//  effect files it names: every profile variant of a source folder's
//  effects, "obsolete" among them. Sections: "default" (the scene pass,
//  then "compose", "compose_gui", "compose_dof" and "compose_gui_dof") and
//  "guiOffscreen" (pass "gui3d").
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
