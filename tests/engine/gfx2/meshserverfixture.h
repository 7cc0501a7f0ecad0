#pragma once
//------------------------------------------------------------------------------
//  MeshServerTest
//
//  A device server on the recording device system and the null window
//  backend, with the test effects, for tests of meshes and their drawing.
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9mesh.h"
#include "gfx2/nd3d9server.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

class MeshServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AssignTestShaders();
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->resources = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
    }

    void TearDown() override
    {
        if (this->gfx)
        {
            this->gfx->Release();
        }
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// create the server with the script as it stands and open its display
    nD3D9Server* Open()
    {
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        EXPECT_TRUE(this->gfx->OpenDisplay());
        return this->gfx;
    }

    /// a loaded mesh without file: its counts, mask and usages as given
    nD3D9Mesh* EmptyMesh(const char* name, int mask, int numVertices, int numIndices, int vertexUsage = nMesh2::Static, int indexUsage = nMesh2::Static)
    {
        nD3D9Mesh* mesh = static_cast<nD3D9Mesh*>(this->gfx->NewMesh(name));
        mesh->SetVertexComponents(mask);
        mesh->SetNumVertices(numVertices);
        mesh->SetNumIndices(numIndices);
        mesh->SetVertexUsage(vertexUsage);
        mesh->SetIndexUsage(indexUsage);
        EXPECT_TRUE(mesh->Load());
        return mesh;
    }

    Gfx::RecordingDevice* Device() const { return static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device()); }
    Gfx::CallLog& Log() { return this->system.GetLog(); }
    int Count(const char* pattern) { return this->system.GetLog().Count(pattern); }

    Gfx::RecordingSystem system;
    Window::NullBackend windows;
    nKernelServer kernel;
    nResourceServer* resources = nullptr;
    nD3D9Server* gfx = nullptr;
};
