#pragma once
//------------------------------------------------------------------------------
//  Gfx::Program
//
//  A linked pair of GLSL 3.30 shaders. Uniforms are addressed by the
//  location FindUniform gives and set through the device while the program
//  is current.
//------------------------------------------------------------------------------
#include "gfx/resource.h"

namespace Gfx
{
class Program : public Resource
{
public:
    /// location of a uniform, -1 when the program does not use it
    virtual int FindUniform(const char* name) const = 0;

protected:
    explicit Program(Device* device);
};
} // namespace Gfx
