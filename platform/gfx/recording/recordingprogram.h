#pragma once
//------------------------------------------------------------------------------
//  Gfx::RecordingProgram
//
//  A program that is kept as text, not compiled. Every uniform name it is
//  asked for gets a location of its own, in the order asked.
//------------------------------------------------------------------------------
#include "gfx/program.h"

#include <string>
#include <vector>

namespace Gfx
{
class RecordingDevice;

class RecordingProgram : public Program
{
public:
    explicit RecordingProgram(RecordingDevice* device);

    int FindUniform(const char* name) const override;
    /// the name of a location FindUniform gave, "?" for others
    const char* GetUniformName(int location) const;

private:
    mutable std::vector<std::string> uniforms;
};
} // namespace Gfx
