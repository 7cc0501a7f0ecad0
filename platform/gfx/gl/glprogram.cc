//------------------------------------------------------------------------------
//  gfx/gl/glprogram.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glprogram.h"
#include "gfx/gl/glheaders.h"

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
    uint32_t vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    uint32_t ps = Compile(GL_FRAGMENT_SHADER, pixelSource, log);
    if (vs && ps)
    {
        this->name = glCreateProgram();
        glAttachShader(this->name, vs);
        glAttachShader(this->name, ps);
        glLinkProgram(this->name);
        GLint status = 0;
        glGetProgramiv(this->name, GL_LINK_STATUS, &status);
        this->linked = (GL_TRUE == status);
        if (!this->linked && log)
        {
            GLint length = 0;
            glGetProgramiv(this->name, GL_INFO_LOG_LENGTH, &length);
            std::vector<char> text(length + 1, 0);
            glGetProgramInfoLog(this->name, length, nullptr, text.data());
            *log += text.data();
        }
        this->clipPlanesLocation = glGetUniformLocation(this->name, "ClipPlanes");
    }
    glDeleteShader(vs);
    glDeleteShader(ps);
}

//------------------------------------------------------------------------------
GLProgram::~GLProgram()
{
    glDeleteProgram(this->name);
}

//------------------------------------------------------------------------------
uint32_t
GLProgram::Compile(uint32_t stage, const char* source, std::string* log)
{
    GLuint shader = glCreateShader(stage);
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
    glDeleteShader(shader);
    return 0;
}

//------------------------------------------------------------------------------
int
GLProgram::FindUniform(const char* uniformName) const
{
    return this->linked ? glGetUniformLocation(this->name, uniformName) : -1;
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
