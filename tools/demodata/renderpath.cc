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
const char* const UnlitEffects[] = { "shape", "flat", "gui", "guitext", "composescene" };
} // namespace

std::string
RenderPath::Xml()
{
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
    </Shaders>
    <RenderTarget name="SceneColor" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer1" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer2" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer3" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="DofBlur" format="A8R8G8B8" relSize="0.25"/>
    <Float4 name="DOFDistances" value="0 0 0 0"/>
    <Section name="default">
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
        <Pass name="shadow" drawShadows="Simple"/>
        <Pass name="shadowdarken" renderTarget="SceneColor" shader="shadowdarken" drawQuad="true"/>
        <Pass name="alpha" renderTarget="SceneColor">
            <Phase name="particles" shader="shape" sort="BackToFront" lightMode="Off">
                <Sequence shader="particle"/>
            </Phase>
        </Pass>
        <Pass name="dof_blur" renderTarget="DofBlur" clearColor="0 0 0 0" shader="composescene" technique="tDofBlur" drawQuad="true">
            <Texture name="DiffMap3" value="SceneColor"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
        <Pass name="compose" shader="composescene" technique="tScene" drawQuad="true" enabled="false">
            <Texture name="DiffMap3" value="SceneColor"/>
        </Pass>
        <Pass name="compose_gui" shader="composescene" technique="tScene" drawQuad="true">
            <Texture name="DiffMap3" value="SceneColor"/>
        </Pass>
        <Pass name="compose_dof" shader="composescene" technique="tDof" drawQuad="true" enabled="false">
            <Texture name="DiffMap3" value="SceneColor"/>
            <Texture name="DiffMap4" value="DofBlur"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
        <Pass name="compose_gui_dof" shader="composescene" technique="tDof" drawQuad="true" enabled="false">
            <Texture name="DiffMap3" value="SceneColor"/>
            <Texture name="DiffMap4" value="DofBlur"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
        <Pass name="GuiLayer1" shader="composescene" technique="tLayer" drawQuad="true" enabled="false">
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
    if (!TextFile::Write(shaderFolder / "dx9hdr_renderpath.xml", Xml()))
    {
        return false;
    }
    std::error_code error;
    std::vector<std::filesystem::path> effects;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(shaderSource, error))
    {
        if (entry.is_regular_file())
        {
            effects.push_back(entry.path());
        }
    }
    std::sort(effects.begin(), effects.end());
    for (const std::filesystem::path& effect : effects)
    {
        std::filesystem::copy_file(effect, shaderFolder / effect.filename(),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
        {
            break;
        }
    }
    if (error || effects.empty())
    {
        std::fprintf(stderr, "demodata: cannot copy the effect files of '%s'\n", shaderSource.c_str());
        return false;
    }
    return WriteOwnEffects(shaderFolder);
}

bool
RenderPath::WriteOwnEffects(const std::filesystem::path& shaderFolder)
{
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
        for (const std::string& suffix : Shaders::VariantSuffixes())
        {
            const std::filesystem::path variant = Shaders::File(shaderFolder, name + suffix);
            if (!std::filesystem::exists(variant))
            {
                std::filesystem::copy_file(Shaders::File(shaderFolder, name), variant, error);
            }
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
