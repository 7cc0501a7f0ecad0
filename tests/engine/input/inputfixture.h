#pragma once
//------------------------------------------------------------------------------
//  InputFixture
//
//  A null window (200 × 100 client pixels, in front) and scripted input
//  devices, with the input server at /sys/servers/input once started.
//  Frames pump the window's messages, then trigger the input server; the
//  frame's events stay until the next frame begins.
//------------------------------------------------------------------------------
#include "gfx2/nwin32windowhandler.h"
#include "input/ndi8server.h"
#include "input/nullbackend.h"
#include "kernel/nkernelserver.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class InputFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// add the scripted keyboard (256 keys)
    uint32_t AddKeyboard();
    /// add a scripted mouse of 3 axes and some buttons
    uint32_t AddMouse(int buttons = 8);
    /// create the input server
    void CreateServer();
    /// create the input server and run its first frame, which binds the devices to the window
    void StartServer();

    /// post a window message
    void Send(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0);
    /// drop the last frame's events, pump the window and trigger the server
    void Frame();
    /// the frame's events as "type dev value axisValue" lines
    std::vector<std::string> Events() const;
    /// the frame's events of one device as "type value axisValue" lines
    std::vector<std::string> EventsOf(int devId) const;

    nKernelServer kernel;
    Window::NullBackend windows;
    Input::NullBackend devices;
    nWin32WindowHandler* window = nullptr;
    nDI8Server* input = nullptr;
};
