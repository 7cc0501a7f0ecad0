#pragma once
//------------------------------------------------------------------------------
//  LoadingScreen
//
//  What the loader's loading window needs to open for real: the GUI
//  resource "gui/progressbar" (a canvas) saved below the program folder's
//  "export/gfxlib", where the loader looks for it, with the "gfxlib" assign
//  pointing there, the GUI time source and an open GUI server. Opens the
//  engine graphics servers and the framework graphics server itself when
//  no graphics server exists. Release it before the kernel goes.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/guitimesource.h"
#include "graphics/server.h"
#include "kernel/nkernelserver.h"
#include "support/enginegfxservers.h"
#include "ui/server.h"

#include <filesystem>
#include <memory>

class LoadingScreen
{
public:
    /// everything in place for a program folder
    LoadingScreen(nKernelServer* kernel, const std::filesystem::path& programFolder);
    /// close the GUI server and what was opened here
    ~LoadingScreen();

private:
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Graphics::Server> graphics;
    Ptr<Game::GuiTimeSource> guiTime;
    Ptr<UI::Server> ui;
};
