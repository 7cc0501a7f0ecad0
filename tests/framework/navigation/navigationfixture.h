#pragma once
//------------------------------------------------------------------------------
//  tests/framework/navigation/navigationfixture.h
//
//  A temporary folder, a kernel for the file server, the game time source
//  and an open navigation server. GridMap builds eight-connected grid maps;
//  Python runs a script with struct in the folder.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/gametimesource.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"
#include "support/navgridmap.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <string>

class nKernelServer;

class NavigationFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a map of w x h nodes one unit apart in x and z, linked to their eight neighbours, all of a weight
    static Ptr<Navigation::Map> GridMap(int w, int h, float weight = 0.0f) { return NavGridMap::Make(w, h, weight); }
    /// the index of grid node (x, z)
    static int GridIndex(int w, int x, int z) { return NavGridMap::Index(w, x, z); }
    /// the native path of a file in the folder
    std::string Native(const std::string& name) const;
    /// run a Python script (with struct imported) in the folder; return what it printed
    std::string Python(const std::string& script) const;

    TempFolder temp;
    nKernelServer* kernel = nullptr;
    Ptr<Game::GameTimeSource> timeSource;
    Ptr<Navigation::NavigationServer> server;
};
