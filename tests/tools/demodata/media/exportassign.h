#pragma once
//------------------------------------------------------------------------------
//  tests/tools/demodata/media/exportassign.h
//
//  Points the assign "export" of both the engine file server and the
//  foundation's registry at a folder, as the game's project setup does.
//------------------------------------------------------------------------------
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"

#include <filesystem>

/// make "export:" name a folder
inline void
PointExportAt(const std::filesystem::path& folder)
{
    nFileServer2::Instance()->SetAssign("export", (folder.string() + "/").c_str());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("export", ("file:///" + folder.string()).c_str()));
}
