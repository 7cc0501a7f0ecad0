#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLProgram
//
//  A linked GL program. It knows where its "ClipPlanes" uniform is, so the
//  device can feed it the user clip planes. Matrix arrays live in uniform
//  blocks, each with a buffer of the program's; their locations start at
//  BlockLocation and the device writes them through SetBlockMatrices.
//------------------------------------------------------------------------------
#include "gfx/program.h"

#include <string>
#include <vector>

namespace Gfx
{
class GLProgram : public Program
{
public:
    /// compile and link; IsLinked tells whether it worked, log holds the compiler's text
    GLProgram(Device* device, const char* vertexSource, const char* pixelSource, std::string* log);
    ~GLProgram() override;

    /// the first location of a uniform block's member
    static constexpr int BlockLocation = 0x40000000;

    int FindUniform(const char* name) const override;
    /// bind the buffers of the uniform blocks to their binding points
    void BindBlocks() const;
    /// write matrices into the buffer of the block a location names
    void SetBlockMatrices(int location, const float* values, uint32_t matrixCount);

    /// true when compiling and linking worked
    bool IsLinked() const;
    /// the GL program object
    uint32_t GetName() const;
    /// location of "ClipPlanes", -1 without
    int GetClipPlanesLocation() const;

private:
    /// a uniform block holding one array, with its buffer
    struct Block
    {
        std::string member;
        uint32_t buffer;
        int size;
    };

    /// compile one stage, 0 on failure with the text appended to log
    static uint32_t Compile(uint32_t stage, const char* source, std::string* log);
    /// give every uniform block of the effect a buffer and a binding point
    void SetupBlocks();

    uint32_t name;
    bool linked;
    int clipPlanesLocation;
    std::vector<Block> blocks;
};
} // namespace Gfx
