//------------------------------------------------------------------------------
//  gfx/gl/glcontext.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glcontext.h"
#include "gfx/gl/glheaders.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include <cstring>

namespace Gfx
{
namespace
{
/// the process's surfaceless display, initialized on first use
EGLDisplay
SurfacelessDisplay(std::string* error)
{
    // The display is stored only after it initialized, so a failed attempt leaves this empty and
    // the next call tries again. Later calls return the stored display and do not touch error.
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (EGL_NO_DISPLAY != display)
    {
        return display;
    }
    // This is an extension function, so it has to be looked up at run time rather than linked.
    auto getPlatformDisplay = (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    if (!getPlatformDisplay)
    {
        *error = "EGL has no eglGetPlatformDisplayEXT (libegl-mesa0 missing?)";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if ((EGL_NO_DISPLAY == d) || !eglInitialize(d, &major, &minor))
    {
        *error = "no EGL surfaceless display (Mesa's EGL and DRI drivers, libegl-mesa0 and libgl1-mesa-dri, are needed)";
        return EGL_NO_DISPLAY;
    }
    display = d;
    return display;
}
} // namespace

//------------------------------------------------------------------------------
GLContext::GLContext() :
    eglContext(nullptr),
    window(nullptr),
    sdlContext(nullptr)
{
}

//------------------------------------------------------------------------------
GLContext::~GLContext()
{
    // Either member may be null: Create also deletes contexts that failed halfway. The SDL window
    // is not destroyed here, as it was looked up and not made by this class.
    if (this->sdlContext)
    {
        SDL_GL_DeleteContext((SDL_GLContext)this->sdlContext);
    }
    if (this->eglContext)
    {
        std::string error;
        EGLDisplay display = SurfacelessDisplay(&error);
        // A context that is current is only marked for deletion by EGL, so it is released from
        // this thread before it is destroyed.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, (EGLContext)this->eglContext);
    }
}

//------------------------------------------------------------------------------
GLContext*
GLContext::Create(uint32_t windowId, std::string* error)
{
    GLContext* context = new GLContext();
    // Id 0 can stand for "no window" because SDL numbers its windows from 1.
    bool created = windowId ? context->CreateOnWindow(windowId, error) : context->CreateSurfaceless(error);
    // CheckVersion asks whichever context is current. Both creation paths leave the new one
    // current when they succeed, and the check is skipped when they fail.
    if (!created || !CheckVersion(error))
    {
        delete context;
        return nullptr;
    }
    return context;
}

//------------------------------------------------------------------------------
bool
GLContext::CreateSurfaceless(std::string* error)
{
    EGLDisplay display = SurfacelessDisplay(error);
    if (EGL_NO_DISPLAY == display)
    {
        return false;
    }
    // EGL creates OpenGL ES contexts unless told otherwise, and this choice holds per thread, so
    // it must come before eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API))
    {
        *error = "EGL cannot bind the OpenGL API";
        return false;
    }
    // a context without a config where the display allows it; it never draws to an EGL surface
    EGLConfig config = EGL_NO_CONFIG_KHR;
    // Without the extension a context needs a real config, so the first one that can render
    // desktop OpenGL is taken.
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_KHR_no_config_context"))
    {
        const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLint numConfigs = 0;
        if (!eglChooseConfig(display, configAttribs, &config, 1, &numConfigs) || (numConfigs < 1))
        {
            *error = "EGL has no OpenGL config on the surfaceless display";
            return false;
        }
    }
    const EGLint contextAttribs[] = {
        EGL_CONTEXT_MAJOR_VERSION, 3,
        EGL_CONTEXT_MINOR_VERSION, 3,
        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (EGL_NO_CONTEXT == context)
    {
        *error = "EGL cannot create an OpenGL 3.3 core context";
        return false;
    }
    // Stored before it is made current, so that if the next step fails, the delete in Create still
    // destroys it.
    this->eglContext = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    {
        *error = "EGL cannot make a context current without a surface";
        return false;
    }
    return true;
}

//------------------------------------------------------------------------------
bool
GLContext::CreateOnWindow(uint32_t windowId, std::string* error)
{
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w)
    {
        *error = "no SDL window with id " + std::to_string(windowId);
        return false;
    }
    // SDL reads these attributes when it creates the context, so they must be set before that
    // call. The new context is also made current by it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext context = SDL_GL_CreateContext(w);
    if (!context)
    {
        *error = std::string("SDL cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // The two members are set together and only on success, so a window here implies a context
    // that can present to it.
    this->window = w;
    this->sdlContext = context;
    return true;
}

//------------------------------------------------------------------------------
bool
GLContext::CheckVersion(std::string* error)
{
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // The minor version counts only for major version 3: 3.2 is refused, 3.3 and 4.0 pass.
    if ((major < 3) || ((3 == major) && (minor < 3)))
    {
        *error = "OpenGL 3.3 is needed, the context has " + std::to_string(major) + "." + std::to_string(minor);
        return false;
    }
    // Clip control is part of the core from OpenGL 4.5 on, so the extension list is searched for
    // older contexts only. A core profile gives its extensions one by one through glGetStringi,
    // and the loop stops at the first match.
    bool clipControl = (major > 4) || ((4 == major) && (minor >= 5));
    GLint numExtensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &numExtensions);
    for (GLint i = 0; !clipControl && (i < numExtensions); i++)
    {
        clipControl = 0 == std::strcmp((const char*)glGetStringi(GL_EXTENSIONS, i), "GL_ARB_clip_control");
    }
    if (!clipControl)
    {
        *error = std::string("OpenGL lacks ARB_clip_control (needed for the upper-left origin and 0..1 depth); renderer: ") + (const char*)glGetString(GL_RENDERER);
        return false;
    }
    return true;
}

//------------------------------------------------------------------------------
void
GLContext::MakeCurrent()
{
    // The SDL context decides the path: a context made on a window has no EGL context of its own
    // here, and a surfaceless one has no SDL context.
    if (this->sdlContext)
    {
        SDL_GL_MakeCurrent((SDL_Window*)this->window, (SDL_GLContext)this->sdlContext);
    }
    else
    {
        std::string error;
        eglMakeCurrent(SurfacelessDisplay(&error), EGL_NO_SURFACE, EGL_NO_SURFACE, (EGLContext)this->eglContext);
    }
}

//------------------------------------------------------------------------------
bool
GLContext::HasWindow() const
{
    return nullptr != this->window;
}

//------------------------------------------------------------------------------
void*
GLContext::GetWindow() const
{
    return this->window;
}

//------------------------------------------------------------------------------
void
GLContext::GetDrawableSize(int* width, int* height) const
{
    *width = 0;
    *height = 0;
    // A surfaceless context reports 0 by 0 instead of leaving the caller's variables unset.
    if (this->window)
    {
        SDL_GL_GetDrawableSize((SDL_Window*)this->window, width, height);
    }
}

//------------------------------------------------------------------------------
void
GLContext::SwapWindow()
{
    if (this->window)
    {
        SDL_GL_SwapWindow((SDL_Window*)this->window);
    }
}

//------------------------------------------------------------------------------
void
GLContext::SetSwapInterval(int interval)
{
    if (this->window)
    {
        // SDL applies the interval to the context that is current, so this one has to be current
        // when the method is called.
        SDL_GL_SetSwapInterval(interval);
    }
}
} // namespace Gfx
