//------------------------------------------------------------------------------
//  tests/framework/navigation/navigationfixture.cc
//------------------------------------------------------------------------------
#include "navigationfixture.h"

#include "kernel/nkernelserver.h"
#include "support/python.h"

#include <fstream>

// Tests start with an open server that has no map yet; those that need one call SetMap.
void
NavigationFixture::SetUp()
{
    ASSERT_TRUE(this->temp.Enter("navigationtest"));
    this->kernel = new nKernelServer;
    this->timeSource = Game::GameTimeSource::Create();
    this->server = Navigation::NavigationServer::Create();
    this->server->Open();
}

void
NavigationFixture::TearDown()
{
    // Some tests close the server themselves, so Close runs only if it is still open. Both
    // references are dropped before the kernel is deleted.
    if (this->server->IsOpen())
    {
        this->server->Close();
    }
    this->server = nullptr;
    this->timeSource = nullptr;
    delete this->kernel;
    this->kernel = nullptr;
    this->temp.Leave();
}

std::string
NavigationFixture::Native(const std::string& name) const
{
    return (this->temp.Path() / name).string();
}

std::string
NavigationFixture::Python(const std::string& script) const
{
    const std::string file = this->Native("script.py");
    // The unnamed stream is destroyed at the end of this statement, which writes the file out
    // before python3 opens it. Each call overwrites the previous script.
    std::ofstream(file) << "import struct, os, math\nos.chdir('" << this->temp.Path().string() << "')\n" << script;
    return TestSupport::RunCommand("python3 " + file + " 2>&1");
}
