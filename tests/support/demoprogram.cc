//------------------------------------------------------------------------------
//  support/demoprogram.cc
//------------------------------------------------------------------------------
#include "support/demoprogram.h"
#include "core/sysfunc.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nwin32windowhandler.h"
#include "support/python.h"

#include <fstream>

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
    this->documents = this->folder.Path() / "docs";
    this->folder.SetVariable("XDG_DOCUMENTS_DIR", this->documents.c_str());
    const std::filesystem::path game = this->folder.Path() / "game";
    if ((0 != Generate(game, "", error)) || !error->empty())
    {
        return false;
    }
    std::filesystem::create_directories(this->documents / "Tarnhold");
    std::ofstream(this->documents / "Tarnhold/settings.cfg") << "ResolX = " << width << "\nResolY = " << height
                                                            << "\n";
    Core::SysFunc::SetProgramPath((game / "tarnhold").c_str());
    nD3D9Server::SetSystem(&this->system);
    nWin32WindowHandler::SetBackend(&this->windows);
    this->isOpen = true;
    return true;
}

void
DemoProgram::Close()
{
    if (this->isOpen)
    {
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
        Core::SysFunc::SetProgramPath(nullptr);
        this->isOpen = false;
    }
    this->folder.Leave();
}

const std::filesystem::path&
DemoProgram::Documents() const
{
    return this->documents;
}
