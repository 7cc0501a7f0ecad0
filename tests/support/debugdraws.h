#pragma once
//------------------------------------------------------------------------------
//  RecordedDebugDraws
//
//  Runs a drawing step inside a frame's debug shape batch of a graphics
//  server on the recording device and reads back the debug draws it made,
//  in order, as "mesh <r> <g> <b> <a>" for a shape mesh or "<primitive
//  type> <count> <r> <g> <b> <a>" for user primitives, with the colour
//  last uploaded.
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx2/ngfxserver2.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

inline std::vector<std::string>
RecordedDebugDraws(nGfxServer2* gfx, Gfx::CallLog& log, const std::function<void()>& step)
{
    gfx->BeginFrame();
    gfx->BeginScene();
    gfx->BeginShapes();
    log.Clear();
    step();
    gfx->EndShapes();
    gfx->EndScene();
    gfx->EndFrame();
    std::vector<std::string> drawn;
    char color[64] = "?";
    for (const std::string& line : log.GetLines())
    {
        int location = 0;
        float r = 0, g = 0, b = 0, a = 0;
        unsigned type = 0, count = 0;
        if (5 == sscanf(line.c_str(), "SetUniformFloats(%d, %g, %g, %g, %g", &location, &r, &g, &b, &a))
        {
            snprintf(color, sizeof(color), "%g %g %g %g", r, g, b, a);
        }
        else if (2 == sscanf(line.c_str(), "DrawPrimitiveUP(%u, %u,", &type, &count))
        {
            drawn.push_back(std::to_string(type) + " " + std::to_string(count) + " " + color);
        }
        else if (0 == strncmp(line.c_str(), "DrawIndexedPrimitive(", 21))
        {
            drawn.push_back(std::string("mesh ") + color);
        }
    }
    return drawn;
}
