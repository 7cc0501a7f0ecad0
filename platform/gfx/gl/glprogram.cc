//------------------------------------------------------------------------------
//  gfx/gl/glprogram.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glprogram.h"
#include "gfx/effectcompiler.h"
#include "gfx/gl/glheaders.h"

#include <cstring>

#include <vector>

namespace Gfx
{
//------------------------------------------------------------------------------
GLProgram::GLProgram(Device* device, const char* vertexSource, const char* pixelSource, std::string* log) :
    Program(device),
    name(0),
    linked(false),
    clipPlanesLocation(-1)
{
    // Both stages are compiled before either result is tested, so one attempt logs the errors of
    // both. If one fails, name stays 0, linked stays false and the clip plane location stays -1.
    uint32_t vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    uint32_t ps = Compile(GL_FRAGMENT_SHADER, pixelSource, log);
    if (vs && ps)
    {
        this->name = glCreateProgram();
        glAttachShader(this->name, vs);
        glAttachShader(this->name, ps);
        glLinkProgram(this->name);
        // detached, the compiled stages are freed now rather than kept beside the linked program
        glDetachShader(this->name, vs);
        glDetachShader(this->name, ps);
        GLint status = 0;
        glGetProgramiv(this->name, GL_LINK_STATUS, &status);
        this->linked = (GL_TRUE == status);
        if (!this->linked && log)
        {
            GLint length = 0;
            glGetProgramiv(this->name, GL_INFO_LOG_LENGTH, &length);
            // The extra zeroed character keeps the text terminated even when the reported length
            // is 0. The text is appended, so whatever the log already holds is kept.
            std::vector<char> text(length + 1, 0);
            glGetProgramInfoLog(this->name, length, nullptr, text.data());
            *log += text.data();
        }
        this->clipPlanesLocation = glGetUniformLocation(this->name, "ClipPlanes");
        // Blocks are set up only after a good link, because their indices and sizes come from the
        // linked program.
        if (this->linked)
        {
            this->SetupBlocks();
        }
    }
    // Deleting shader 0 does nothing, so these calls also cover a failed stage and free the one
    // that did compile.
    glDeleteShader(vs);
    glDeleteShader(ps);
}

//------------------------------------------------------------------------------
GLProgram::~GLProgram()
{
    // The buffers belong to this program alone and are freed with it, which needs the context
    // current. A program that never compiled has no blocks, and deleting name 0 is ignored.
    for (const Block& block : this->blocks)
    {
        glDeleteBuffers(1, &block.buffer);
    }
    glDeleteProgram(this->name);
}

//------------------------------------------------------------------------------
void
GLProgram::SetupBlocks()
{
    GLint numBlocks = 0;
    glGetProgramiv(this->name, GL_ACTIVE_UNIFORM_BLOCKS, &numBlocks);
    const size_t prefixLength = strlen(EffectCompiler::BlockPrefix);
    for (GLint i = 0; i < numBlocks; i++)
    {
        char blockName[256] = {0};
        glGetActiveUniformBlockName(this->name, (GLuint)i, (GLsizei)sizeof(blockName), nullptr, blockName);
        // Only blocks whose name starts with the effect compiler's prefix are managed here; the
        // rest of the name is the member that FindUniform looks for.
        if (0 != strncmp(blockName, EffectCompiler::BlockPrefix, prefixLength))
        {
            continue;
        }
        Block block{blockName + prefixLength, 0, 0};
        glGetActiveUniformBlockiv(this->name, (GLuint)i, GL_UNIFORM_BLOCK_DATA_SIZE, &block.size);
        // The binding point is the position the block is about to take in the list, not its GL
        // index, so skipped blocks leave no gaps. If GL block 0 is skipped, block 1 gets point 0.
        // BindBlocks and FindUniform rely on the same position, so the list must keep its order.
        glUniformBlockBinding(this->name, (GLuint)i, (GLuint)this->blocks.size());
        glGenBuffers(1, &block.buffer);
        glBindBuffer(GL_UNIFORM_BUFFER, block.buffer);
        // Zeros give the shader defined values until the first SetBlockMatrices.
        const std::vector<char> zeros((size_t)block.size, 0);
        glBufferData(GL_UNIFORM_BUFFER, block.size, zeros.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_UNIFORM_BUFFER, 0);
        this->blocks.push_back(block);
    }
}

//------------------------------------------------------------------------------
void
GLProgram::BindBlocks() const
{
    for (size_t i = 0; i < this->blocks.size(); i++)
    {
        // Binding points belong to the context, not to the program, so another program's
        // BindBlocks replaces these buffers and this has to run again before drawing with this
        // one.
        glBindBufferBase(GL_UNIFORM_BUFFER, (GLuint)i, this->blocks[i].buffer);
    }
}

//------------------------------------------------------------------------------
void
GLProgram::SetBlockMatrices(int location, const float* values, uint32_t matrixCount)
{
    // The location must come from this program's FindUniform and be at least BlockLocation, as
    // nothing is checked here: 0x40000002 means the third block.
    const Block& block = this->blocks[(size_t)(location - BlockLocation)];
    const GLsizeiptr bytes = (GLsizeiptr)matrixCount * 16 * (GLsizeiptr)sizeof(float);
    glBindBuffer(GL_UNIFORM_BUFFER, block.buffer);
    // Writing starts at the first matrix, and a shorter write leaves the later ones as they were.
    // The size is cut to the block, since GL rejects a write past the end as a whole: three
    // matrices are 192 bytes, and a 128-byte block takes the first two.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, (bytes < block.size) ? bytes : block.size, values);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

//------------------------------------------------------------------------------
uint32_t
GLProgram::Compile(uint32_t stage, const char* source, std::string* log)
{
    GLuint shader = glCreateShader(stage);
    // The null length array tells GL that the source ends at its terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (GL_TRUE == status)
    {
        return shader;
    }
    if (log)
    {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(length + 1, 0);
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        *log += (GL_VERTEX_SHADER == stage) ? "vertex shader: " : "pixel shader: ";
        *log += text.data();
    }
    // The failed shader is freed here, so the caller gets 0 and has nothing to clean up.
    glDeleteShader(shader);
    return 0;
}

//------------------------------------------------------------------------------
int
GLProgram::FindUniform(const char* uniformName) const
{
    // GL reports an error when asked for locations in a program that did not link, so such a
    // program answers -1 at once.
    if (!this->linked)
    {
        return -1;
    }
    const int location = glGetUniformLocation(this->name, uniformName);
    // Plain uniforms are tried first. Members of uniform blocks have no GL location and give -1,
    // which leads on to the search below.
    if (location >= 0)
    {
        return location;
    }
    for (size_t i = 0; i < this->blocks.size(); i++)
    {
        if (this->blocks[i].member == uniformName)
        {
            // The large offset sets block locations apart from GL's small ones, so one int serves
            // both kinds; the second block gives 0x40000001.
            return BlockLocation + (int)i;
        }
    }
    return -1;
}

//------------------------------------------------------------------------------
bool
GLProgram::IsLinked() const
{
    return this->linked;
}

//------------------------------------------------------------------------------
uint32_t
GLProgram::GetName() const
{
    return this->name;
}

//------------------------------------------------------------------------------
int
GLProgram::GetClipPlanesLocation() const
{
    return this->clipPlanesLocation;
}
} // namespace Gfx
