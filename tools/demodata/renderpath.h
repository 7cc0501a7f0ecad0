#pragma once
//------------------------------------------------------------------------------
//  DemoData::RenderPath
//
//  The render path "dx9hdr_renderpath.xml" of the demo in its shader folder
//  (the "renderpath:" and "shaders:" folder "home:export/shaders"), with the
//  effect files it names: every profile variant of a source folder's
//  effects, "obsolete" among them, and the demo's own (Shaders), each with
//  its light variants. It declares the display-sized targets
//  "SceneColor" (the scene; its alpha carries the view distance, written by
//  the "static" shader) and "GuiLayer1" to "GuiLayer3" (the GUI layers draw
//  into them by name), the small targets "DofBlur", "BloomBright" and
//  "Bloom", and the variables the post effects write ("DOFDistances",
//  "Saturation", "Balance", the bloom's and the sky bloom's scales,
//  thresholds, colour and fade), declared with values that leave the frame
//  as drawn and bound to the shader states of the effects that read them.
//  Sections: "default" (the scene pass into "SceneColor" drawing the
//  level's sky behind everything and lighting the "static" shapes once per
//  light, the stencil shadow volumes of the first shadow light and the quad
//  darkening what they mark, the particles blended over the scene, the
//  blurred copy for the depth of field and the glow of the bright parts at
//  a quarter and an eighth of the display's size, then the compose passes,
//  each laying a whole frame into the back buffer with a full-screen quad,
//  fogged, with the glow and colour-graded: "compose" the scene,
//  "compose_gui" the scene under the three layers, "compose_dof" and
//  "compose_gui_dof" the same with the depth of field; only "compose_gui"
//  starts switched on, so the frame shows also before the post effects
//  choose a pass) and "guiOffscreen" (pass "gui3d" drawing the "gui" and
//  "guitext" shapes).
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

private:
    /// write the demo's own effects and the light variants of the copied unlit ones
    static bool WriteOwnEffects(const std::filesystem::path& shaderFolder);
};
} // namespace DemoData
