//------------------------------------------------------------------------------
//  demodata/renderpath.cc
//------------------------------------------------------------------------------
#include "renderpath.h"
#include "shaders.h"
#include "textfile.h"
#include "vegetationshaders.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace DemoData
{
namespace
{
/// the copied effects that light nothing
const char* const UnlitEffects[] = { "shape", "flat", "gui", "guitext", "composescene", "bloom" };

/// the post effects' values, as engine variables with the values that leave the frame as drawn, and the shader
/// states of the effects they are bound to: the bright pass's and the compose passes'
struct PostVariable
{
    // Serves as the element name in both the declaration and the binding, so the two agree on the
    // type.
    const char* type;
    // The variable's name in the render path; a binding refers to the declaration by it, so both
    // have to come from the same table entry.
    const char* name;
    const char* value;
    // The shader state that receives the variable inside a pass. It is left out of the
    // declaration.
    const char* state;
};
// Bound in the bright pass only. A scale of 0 adds no glow, whatever the thresholds let through.
const PostVariable BloomVariables[] = {
    { "Float", "HdrBrightPassThreshold", "1", "Intensity0" },
    { "Float", "SkyHdrBrightPassThreshold", "1", "Intensity1" },
    { "Float", "HdrBloomScale", "0", "Intensity2" },
    { "Float", "SkyHdrBloomScale", "0", "Intensity3" },
};
// Bound in each of the four compose passes. The state names Intensity0 and Intensity1 appear in
// the table above as well; they do not clash because the two tables are bound in different passes.
const PostVariable ComposeVariables[] = {
    { "Float", "Saturation", "1", "Intensity0" },
    { "Float", "SkyHdrBloomFade", "1", "Intensity1" },
    { "Float4", "Balance", "1 1 1 1", "Color0" },
    { "Float4", "HdrBloomColor", "1 1 1 1", "Color1" },
};

/// the declarations of variables with their values
template<size_t N> std::string
Declarations(const PostVariable (&variables)[N])
{
    // The array's length is deduced from the argument, so an entry added to a table is declared
    // and bound without further changes.
    std::string xml;
    for (const PostVariable& v : variables)
    {
        xml += std::string("    <") + v.type + " name=\"" + v.name + "\" value=\"" + v.value + "\"/>\n";
    }
    return xml;
}

/// the bindings of variables to their shader states inside a pass
template<size_t N> std::string
Bindings(const PostVariable (&variables)[N])
{
    std::string xml;
    for (const PostVariable& v : variables)
    {
        // Here the name attribute holds the shader state and the variable attribute the variable,
        // while in a declaration the name attribute is the variable itself. Saturation is thus
        // declared under its own name and bound as Intensity0.
        xml += std::string("            <") + v.type + " name=\"" + v.state + "\" variable=\"" + v.name + "\"/>\n";
    }
    return xml;
}

/// a compose pass: its name, whether it blends in the depth of field and whether it starts switched on
std::string
ComposePass(const char* name, bool depthOfField, bool enabled)
{
    // The enabled attribute is written only to switch a pass off; a pass without it starts on. No
    // render target is named, unlike in the passes that fill SceneColor and the small targets.
    std::string xml = std::string("        <Pass name=\"") + name + "\" shader=\"composescene\" technique=\"" +
                      (depthOfField ? "tDof" : "tScene") + "\" drawQuad=\"true\"" + (enabled ? "" : " enabled=\"false\"") +
                      ">\n"
                      "            <Texture name=\"DiffMap3\" value=\"SceneColor\"/>\n"
                      "            <Texture name=\"DiffMap5\" value=\"Bloom\"/>\n";
    // Only the depth of field technique gets the blurred copy and its distances; the other
    // variants leave both unbound.
    if (depthOfField)
    {
        xml += "            <Texture name=\"DiffMap4\" value=\"DofBlur\"/>\n"
               "            <Float4 name=\"DOFDistances\" variable=\"DOFDistances\"/>\n";
    }
    // Colour grading is bound for all variants, so switching from one compose pass to another
    // keeps the same values.
    return xml + Bindings(ComposeVariables) + "        </Pass>\n";
}
} // namespace

std::string
RenderPath::Xml()
{
    // The text is joined from raw pieces with the generated parts between them. Targets and
    // variables are declared ahead of the sections that refer to them. Pass order carries the
    // data: the scene, shadow and particle passes fill SceneColor, the blur and bright passes read
    // it, bloom_blur reads BloomBright, and the compose passes read the results. On a 1920 by 1080
    // display DofBlur and BloomBright are 480 by 270 and Bloom is 240 by 135. A shader used by a
    // phase, sequence or pass needs its entry in the list at the top; "obsolete" and "shape" share
    // one file.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="dx9hdr" shaderPath="home:export/shaders">
    <Shaders>
        <Shader name="obsolete" file="shaders:shape.fx"/>
        <Shader name="static" file="shaders:static.fx"/>
        <Shader name="skinned" file="shaders:skinned.fx"/>
        <Shader name="tree" file="shaders:tree.fx"/>
        <Shader name="treebillboard" file="shaders:treebillboard.fx"/>
        <Shader name="grass" file="shaders:grass.fx"/>
        <Shader name="grassground" file="shaders:grassground.fx"/>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="particle" file="shaders:particle.fx"/>
        <Shader name="shadowdarken" file="shaders:shadowdarken.fx"/>
        <Shader name="sky" file="shaders:sky.fx"/>
        <Shader name="gui" file="shaders:gui.fx"/>
        <Shader name="guitext" file="shaders:guitext.fx"/>
        <Shader name="composescene" file="shaders:composescene.fx"/>
        <Shader name="bloom" file="shaders:bloom.fx"/>
    </Shaders>
    <RenderTarget name="SceneColor" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer1" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer2" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer3" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="DofBlur" format="A8R8G8B8" relSize="0.25"/>
    <RenderTarget name="BloomBright" format="A8R8G8B8" relSize="0.25"/>
    <RenderTarget name="Bloom" format="A8R8G8B8" relSize="0.125"/>
    <Float4 name="DOFDistances" value="0 0 0 0"/>
)" + Declarations(BloomVariables) + Declarations(ComposeVariables) + R"(    <Section name="default">
        <Pass name="scene" renderTarget="SceneColor" clearColor="0.1 0.12 0.2 1" clearDepth="1" clearStencil="0">
            <Phase name="sky" shader="shape" sort="None" lightMode="Off">
                <Sequence shader="sky"/>
            </Phase>
            <Phase name="opaque" shader="shape" sort="FrontToBack" lightMode="Shader">
                <Sequence shader="static"/>
                <Sequence shader="skinned"/>
                <Sequence shader="tree"/>
                <Sequence shader="treebillboard"/>
                <Sequence shader="grass"/>
            </Phase>
        </Pass>
        <Pass name="shadow" renderTarget="SceneColor" drawShadows="Simple"/>
        <Pass name="shadowdarken" renderTarget="SceneColor" shader="shadowdarken" drawQuad="true" shadowBounds="true"/>
        <Pass name="alpha" renderTarget="SceneColor">
            <Phase name="particles" shader="shape" sort="BackToFront" lightMode="Off">
                <Sequence shader="particle"/>
            </Phase>
        </Pass>
        <Pass name="dof_blur" renderTarget="DofBlur" clearColor="0 0 0 0" shader="composescene" technique="tDofBlur" drawQuad="true">
            <Texture name="DiffMap3" value="SceneColor"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
        <Pass name="bloom_bright" renderTarget="BloomBright" shader="bloom" technique="tBright" drawQuad="true">
            <Texture name="DiffMap3" value="SceneColor"/>
)" + Bindings(BloomVariables) + R"(        </Pass>
        <Pass name="bloom_blur" renderTarget="Bloom" shader="bloom" technique="tBlur" drawQuad="true">
            <Texture name="DiffMap0" value="BloomBright"/>
        </Pass>
)" + ComposePass("compose", false, false) + ComposePass("compose_gui", false, true) +
           ComposePass("compose_dof", true, false) + ComposePass("compose_gui_dof", true, false) + R"(        <Pass name="GuiLayer1" shader="composescene" technique="tLayer" drawQuad="true" enabled="false">
            <Texture name="DiffMap0" value="GuiLayer1"/>
        </Pass>
        <Pass name="GuiLayer2" shader="composescene" technique="tLayer" drawQuad="true" enabled="false">
            <Texture name="DiffMap0" value="GuiLayer2"/>
        </Pass>
        <Pass name="GuiLayer3" shader="composescene" technique="tLayer" drawQuad="true" enabled="false">
            <Texture name="DiffMap0" value="GuiLayer3"/>
        </Pass>
    </Section>
)" + VegetationShaders::GrassSections() + R"(    <Section name="guiOffscreen" mainRenderTarget="gui">
        <Pass name="gui3d" renderTarget="gui" clearColor="0 0 0 0">
            <Phase name="gui" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="gui"/>
                <Sequence shader="guitext"/>
            </Phase>
        </Pass>
    </Section>
</RenderPath>
)";
}

bool
RenderPath::Write(const std::filesystem::path& shaderFolder, const std::filesystem::path& shaderSource)
{
    // The render path goes first; if it cannot be written, no effect is copied.
    if (!TextFile::Write(shaderFolder / "dx9hdr_renderpath.xml", Xml()))
    {
        return false;
    }
    std::error_code error;
    std::vector<std::filesystem::path> effects;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the empty list is then reported below.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(shaderSource, error))
    {
        // Only files directly in the folder are taken; subfolders are passed over.
        if (entry.is_regular_file())
        {
            effects.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order. Sorting makes the copies run in the same sequence
    // each time, so the same file is the first to fail.
    std::sort(effects.begin(), effects.end());
    for (const std::filesystem::path& effect : effects)
    {
        // Files from an earlier run are overwritten, so the folder can be filled again in place.
        std::filesystem::copy_file(effect, shaderFolder / effect.filename(),
                                   std::filesystem::copy_options::overwrite_existing, error);
        // Leaving at once matters, because the next successful copy would clear the error code and
        // hide the failure.
        if (error)
        {
            break;
        }
    }
    // An empty source counts as a failure too: without its effect files the render path would name
    // shaders that are not there.
    if (error || effects.empty())
    {
        std::fprintf(stderr, "demodata: cannot copy the effect files of '%s'\n", shaderSource.c_str());
        return false;
    }
    // This has to follow the copying, since the light variants are made from base effects already
    // in the shader folder.
    return WriteOwnEffects(shaderFolder);
}

bool
RenderPath::WriteOwnEffects(const std::filesystem::path& shaderFolder)
{
    // The demo's own effects are written before the variants are filled in, so a variant among
    // them is found there and kept.
    for (const Shaders::Effect& effect : Shaders::Own())
    {
        if (!TextFile::Write(Shaders::File(shaderFolder, effect.name), effect.text))
        {
            return false;
        }
    }
    // an unlit effect draws the same under every light
    std::error_code error;
    for (const char* name : UnlitEffects)
    {
        // For each unlit effect the whole set of suffixes is gone through, so a lookup by light
        // variant finds a file for these effects as well.
        for (const std::string& suffix : Shaders::VariantSuffixes())
        {
            const std::filesystem::path variant = Shaders::File(shaderFolder, name + suffix);
            // A variant already in the folder is left alone; only a missing one is filled with a
            // plain copy of the base effect.
            if (!std::filesystem::exists(variant))
            {
                std::filesystem::copy_file(Shaders::File(shaderFolder, name), variant, error);
            }
            // If the variant was there, no copy ran and the code is still clear from before, as an
            // earlier failure would have returned already.
            if (error)
            {
                std::fprintf(stderr, "demodata: cannot write the effect '%s'\n", variant.c_str());
                return false;
            }
        }
    }
    return true;
}
} // namespace DemoData
