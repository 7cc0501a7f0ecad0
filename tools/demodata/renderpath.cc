//------------------------------------------------------------------------------
//  demodata/renderpath.cc
//------------------------------------------------------------------------------
#include "renderpath.h"
#include "textfile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace DemoData
{
std::string
RenderPath::Xml()
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="dx9hdr" shaderPath="home:export/shaders">
    <Shaders>
        <Shader name="obsolete" file="shaders:shape.fx"/>
        <Shader name="static" file="shaders:flatdepth.fx"/>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="gui" file="shaders:gui.fx"/>
        <Shader name="guitext" file="shaders:guitext.fx"/>
        <Shader name="composescene" file="shaders:composescene.fx"/>
    </Shaders>
    <RenderTarget name="SceneColor" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer1" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer2" format="A8R8G8B8" relSize="1"/>
    <RenderTarget name="GuiLayer3" format="A8R8G8B8" relSize="1"/>
    <Float4 name="DOFDistances" value="0 0 0 0"/>
    <Section name="default">
        <Pass name="scene" renderTarget="SceneColor" clearColor="0.1 0.12 0.2 1" clearDepth="1">
            <Phase name="opaque" shader="shape" sort="FrontToBack" lightMode="Off">
                <Sequence shader="static"/>
            </Phase>
        </Pass>
        <Pass name="compose" shader="composescene" technique="tScene" drawQuad="true" enabled="false">
            <Texture name="DiffMap3" value="SceneColor"/>
        </Pass>
        <Pass name="compose_gui" shader="composescene" technique="tSceneGui" drawQuad="true">
            <Texture name="DiffMap0" value="GuiLayer1"/>
            <Texture name="DiffMap1" value="GuiLayer2"/>
            <Texture name="DiffMap2" value="GuiLayer3"/>
            <Texture name="DiffMap3" value="SceneColor"/>
        </Pass>
        <Pass name="compose_dof" shader="composescene" technique="tDof" drawQuad="true" enabled="false">
            <Texture name="DiffMap3" value="SceneColor"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
        <Pass name="compose_gui_dof" shader="composescene" technique="tDofGui" drawQuad="true" enabled="false">
            <Texture name="DiffMap0" value="GuiLayer1"/>
            <Texture name="DiffMap1" value="GuiLayer2"/>
            <Texture name="DiffMap2" value="GuiLayer3"/>
            <Texture name="DiffMap3" value="SceneColor"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
    </Section>
    <Section name="guiOffscreen" mainRenderTarget="gui">
        <Pass name="gui3d" renderTarget="gui" clearColor="0 0 0 0" clearDepth="1">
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
    return true;
}
} // namespace DemoData
