#pragma once
//------------------------------------------------------------------------------
//  TarnholdProjectTest
//
//  A fixture project beside the program, in a temporary folder that is also
//  HOME and holds the documents folder: the databases of a small world with
//  the menu's start level, the standard materials, the fixture GUI resources, the game's two fonts, the cursor images
//  and the test render path. The call journal is on. TarnholdProjectApp is
//  the game application pointed at the render path.
//------------------------------------------------------------------------------
#include "application/statehandler.h"
#include "framework/world/worlddata.h"
#include "support/tempfolder.h"
#include "tarnholdapp.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class TarnholdProjectApp : public TarnholdApp
{
public:
    /// an application with the argument list "-renderpath <renderPath>"
    explicit TarnholdProjectApp(const std::string& renderPath);

private:
    std::string renderPath;
    const char* pointers[3];
};

class TarnholdProjectTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// write the settings file
    void WriteSettings(const std::string& bytes) const;
    /// the settings file's bytes
    std::string SettingsBytes() const;
    /// the journal entries that begin with one of the prefixes
    static std::vector<std::string> Journal(const std::vector<std::string>& prefixes);
    /// write the databases and blueprints of `world` into the project
    void WriteWorld() const;

    TempFolder folder;
    std::filesystem::path documents;
    std::filesystem::path game;
    std::string renderPath;
    /// the standard test world with the start screen level "startscreen_level", which holds the
    /// entity "menu_maincamera" (category "MenuCamera", Transform M(1, 2, 3))
    WorldTest::WorldData world;

private:
    /// write the project beside the program
    void WriteProject();
};
