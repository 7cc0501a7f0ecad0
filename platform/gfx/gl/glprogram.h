#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLProgram
//
//  A linked GL program. It knows where its "ClipPlanes" uniform is, so the
//  device can feed it the user clip planes.
//------------------------------------------------------------------------------
#include "gfx/program.h"

#include <string>

namespace Gfx
{
class GLProgram : public Program
{
public:
    /// compile and link; IsLinked tells whether it worked, log holds the compiler's text
    GLProgram(Device* device, const char* vertexSource, const char* pixelSource, std::string* log);
    ~GLProgram() override;

    int FindUniform(const char* name) const override;

    /// true when compiling and linking worked
    bool IsLinked() const;
    /// the GL program object
    uint32_t GetName() const;
    /// location of "ClipPlanes", -1 without
    int GetClipPlanesLocation() const;

private:
    /// compile one stage, 0 on failure with the text appended to log
    static uint32_t Compile(uint32_t stage, const char* source, std::string* log);

    uint32_t name;
    bool linked;
    int clipPlanesLocation;
};
} // namespace Gfx
