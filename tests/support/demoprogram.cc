//------------------------------------------------------------------------------
//  support/demoprogram.cc
//------------------------------------------------------------------------------
#include "support/demoprogram.h"
#include "core/sysfunc.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nwin32windowhandler.h"
#include "support/python.h"

#include <fstream>

// Opening enters a temporary folder, fills its "game" subfolder by generator or by copy, and only
// then lets PointEngine redirect the engine. The engine is given pointers to members of this
// object, so they must be taken back before it dies. Close does that, and the destructor runs it.
DemoProgram::~DemoProgram()
{
    this->Close();
}

int
DemoProgram::Generate(const std::filesystem::path& folder, const std::string& options, std::string* output)
{
    int status = -1;
    *output = TestSupport::RunCommand(std::string(DEMODATA_TOOL) + " " + folder.string() + " " TEST_DATA_DIR
                                      "/shaders " + options + " 2>&1",
                                      &status);
    return status;
}

bool
DemoProgram::Open(const char* prefix, int width, int height, std::string* error)
{
    if (!this->folder.Enter(prefix))
    {
        *error = "no temporary folder";
        return false;
    }
    // Any output counts as failure, even with exit status 0: stderr is merged into it, so a good
    // run must be silent.
    if ((0 != Generate(this->Game(), "", error)) || !error->empty())
    {
        return false;
    }
    this->PointEngine(width, height);
    return true;
}

bool
DemoProgram::OpenCopy(const std::filesystem::path& set, const char* prefix, int width, int height, std::string* error)
{
    if (!this->folder.Enter(prefix))
    {
        *error = "no temporary folder";
        return false;
    }
    // With an error code, a failed copy comes back as a reason instead of an exception.
    std::error_code failure;
    std::filesystem::copy(set, this->Game(), std::filesystem::copy_options::recursive, failure);
    if (failure)
    {
        *error = "cannot copy " + set.string() + ": " + failure.message();
        return false;
    }
    this->PointEngine(width, height);
    return true;
}

void
DemoProgram::PointEngine(int width, int height)
{
    this->documents = this->folder.Path() / "docs";
    this->folder.SetVariable("XDG_DOCUMENTS_DIR", this->documents.c_str());
    std::filesystem::create_directories(this->documents / "Tarnhold");
    // The temporary stream closes at the end of the statement, so the settings are on disk before
    // the engine is redirected.
    std::ofstream(this->documents / "Tarnhold/settings.cfg") << "ResolX = " << width << "\nResolY = " << height
                                                            << "\n";
    Core::SysFunc::SetProgramPath((this->Game() / "tarnhold").c_str());
    nD3D9Server::SetSystem(&this->system);
    nWin32WindowHandler::SetBackend(&this->windows);
    this->isOpen = true;
}

void
DemoProgram::Close()
{
    // False after an Open that failed before PointEngine, or on a second Close; the engine's
    // settings are then left alone.
    if (this->isOpen)
    {
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
        Core::SysFunc::SetProgramPath(nullptr);
        this->isOpen = false;
    }
    // Outside the condition because a failed Open may already have entered the folder.
    this->folder.Leave();
}

const std::filesystem::path&
DemoProgram::Documents() const
{
    return this->documents;
}

std::filesystem::path
DemoProgram::Game() const
{
    return this->folder.Path() / "game";
}
