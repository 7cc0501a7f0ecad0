//------------------------------------------------------------------------------
//  gfxprobe
//
//  Prints what the headless OpenGL context of the graphics device offers:
//  version, renderer, limits and extensions. Exits 1 when no context can
//  be had, with the reason.
//------------------------------------------------------------------------------
#include "gfx/gl/glcontext.h"
#include "gfx/gl/glheaders.h"

#include <cstdio>
#include <string>

namespace
{
struct Limit
{
    const char* name;
    GLenum value;
};

// Names are kept as strings because the GL constants are bare numbers at run time. A limit added
// here must return at most two integers, the room main gives it.
const Limit limits[] = {
    {"GL_MAX_TEXTURE_SIZE", GL_MAX_TEXTURE_SIZE},
    {"GL_MAX_CUBE_MAP_TEXTURE_SIZE", GL_MAX_CUBE_MAP_TEXTURE_SIZE},
    {"GL_MAX_RENDERBUFFER_SIZE", GL_MAX_RENDERBUFFER_SIZE},
    {"GL_MAX_SAMPLES", GL_MAX_SAMPLES},
    {"GL_MAX_COLOR_ATTACHMENTS", GL_MAX_COLOR_ATTACHMENTS},
    {"GL_MAX_DRAW_BUFFERS", GL_MAX_DRAW_BUFFERS},
    {"GL_MAX_VERTEX_ATTRIBS", GL_MAX_VERTEX_ATTRIBS},
    {"GL_MAX_CLIP_DISTANCES", GL_MAX_CLIP_DISTANCES},
    {"GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS", GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS},
    {"GL_MAX_TEXTURE_IMAGE_UNITS", GL_MAX_TEXTURE_IMAGE_UNITS},
    {"GL_MAX_VERTEX_UNIFORM_COMPONENTS", GL_MAX_VERTEX_UNIFORM_COMPONENTS},
    {"GL_MAX_FRAGMENT_UNIFORM_COMPONENTS", GL_MAX_FRAGMENT_UNIFORM_COMPONENTS},
    {"GL_MAX_VIEWPORT_DIMS", GL_MAX_VIEWPORT_DIMS},
};
} // namespace

int
main()
{
    std::string error;
    // Nothing below makes the context current, so the GL calls rely on Create having done so.
    Gfx::GLContext* context = Gfx::GLContext::Create(0, &error);
    if (!context)
    {
        std::printf("gfxprobe: no OpenGL context: %s\n", error.c_str());
        return 1;
    }
    std::printf("gfxprobe: GL_VERSION %s\n", (const char*)glGetString(GL_VERSION));
    std::printf("gfxprobe: GL_RENDERER %s\n", (const char*)glGetString(GL_RENDERER));
    std::printf("gfxprobe: GL_VENDOR %s\n", (const char*)glGetString(GL_VENDOR));
    std::printf("gfxprobe: GL_SHADING_LANGUAGE_VERSION %s\n", (const char*)glGetString(GL_SHADING_LANGUAGE_VERSION));
    for (const Limit& limit : limits)
    {
        // Two slots are needed because GL_MAX_VIEWPORT_DIMS writes a width and a height, of which
        // the width is printed. Starting from zero means that a limit the driver rejects prints as
        // 0.
        GLint value[2] = {0, 0};
        glGetIntegerv(limit.value, value);
        std::printf("gfxprobe: %s %d\n", limit.name, value[0]);
    }
    GLint numExtensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &numExtensions);
    std::printf("gfxprobe: %d extensions:", numExtensions);
    for (GLint i = 0; i < numExtensions; i++)
    {
        // Extensions are fetched one by one, since core profiles no longer offer them as a single
        // string.
        std::printf(" %s", (const char*)glGetStringi(GL_EXTENSIONS, i));
    }
    std::printf("\n");
    // The context goes last because the GL queries and the strings they return depend on it.
    delete context;
    return 0;
}
