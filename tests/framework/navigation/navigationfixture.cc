//------------------------------------------------------------------------------
//  tests/framework/navigation/navigationfixture.cc
//------------------------------------------------------------------------------
#include "navigationfixture.h"

#include "kernel/nkernelserver.h"
#include "support/python.h"

#include <fstream>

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

Ptr<Navigation::Map>
NavigationFixture::GridMap(int w, int h, float weight)
{
    Ptr<Navigation::Map> map = Navigation::Map::Create();
    for (int z = 0; z < h; z++)
    {
        for (int x = 0; x < w; x++)
        {
            Util::Array<int32_t> neighbors;
            for (int dz = -1; dz <= 1; dz++)
            {
                for (int dx = -1; dx <= 1; dx++)
                {
                    const int nx = x + dx;
                    const int nz = z + dz;
                    if ((dx || dz) && (nx >= 0) && (nx < w) && (nz >= 0) && (nz < h))
                    {
                        neighbors.Append(GridIndex(w, nx, nz));
                    }
                }
            }
            map->AddNode(vector3((float)x, 0.0f, (float)z), neighbors, weight, false);
        }
    }
    return map;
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
    std::ofstream(file) << "import struct, os, math\nos.chdir('" << this->temp.Path().string() << "')\n" << script;
    return TestSupport::RunCommand("python3 " + file + " 2>&1");
}
