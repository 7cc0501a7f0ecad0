#pragma once
//------------------------------------------------------------------------------
//  DemoProgram
//
//  The surroundings of the game program on a freshly generated demo set: a
//  temporary folder holding the set where the program's path points, a
//  documents folder whose settings ask for a small display, and a headless
//  OpenGL system drawing into no window. While it is open the engine takes
//  its graphics system, window backend and program path from here.
//  Users define DEMODATA_TOOL (the generator) and TEST_DATA_DIR.
//------------------------------------------------------------------------------
#include "support/headlessglsystem.h"
#include "support/tempfolder.h"
#include "window/nullbackend.h"

#include <filesystem>
#include <string>

class DemoProgram
{
public:
    /// closes
    ~DemoProgram();

    /// write the set into a folder with the generator, options after the folders; its exit status and its output
    static int Generate(const std::filesystem::path& folder, const std::string& options, std::string* output);

    /// generate the set below a new temporary folder of a prefix for a display of a size and point the engine at
    /// it; false with the reason when that failed
    bool Open(const char* prefix, int width, int height, std::string* error);
    /// the same over a copy of a set generated before
    bool OpenCopy(const std::filesystem::path& set, const char* prefix, int width, int height, std::string* error);
    /// give the engine its defaults back and remove the folder
    void Close();
    /// the documents folder ("Tarnhold" below it holds the settings and screenshots)
    const std::filesystem::path& Documents() const;
    /// the folder of the set, where the program's path points
    std::filesystem::path Game() const;

private:
    /// the settings for a display of a size and the engine pointed at the set in "game"
    void PointEngine(int width, int height);

    TempFolder folder;
    std::filesystem::path documents;
    HeadlessGLSystem system;
    Window::NullBackend windows;
    bool isOpen = false;
};
