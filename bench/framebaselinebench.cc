//------------------------------------------------------------------------------
//  bench/framebaselinebench.cc
//
//  The trivial frame a battle frame is measured against: a plain SDL2 window
//  with an OpenGL 3.3 core context that clears colour and depth, draws a
//  number of draws holding a number of triangles in all (textured, lit by
//  one directional light, depth tested) in layers from back to front, each
//  layer covering the whole window, so every pixel is shaded as often as the
//  overdraw asks, then swaps and waits for the rasteriser. A layer's draws
//  are bands across the window, each a grid of near-square cells. Its own options
//  come before the benchmark's:
//      --draws=N --triangles=N --overdraw=N --size=WIDTHxHEIGHT
//  (defaults 18, 206, 2, 1280x720).
//------------------------------------------------------------------------------
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
/// what the frame holds
struct FrameShape
{
    int draws = 18;
    int triangles = 206;
    int overdraw = 2;
    int width = 1280;
    int height = 720;
};

FrameShape Shape;

const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv0;
uniform mat4 modelViewProjection;
out vec3 worldNormal;
out vec2 uv;
void main()
{
    gl_Position = modelViewProjection * vec4(position, 1.0);
    worldNormal = normal;
    uv = uv0;
}
)";

const char* const PixelSource = R"(#version 330 core
in vec3 worldNormal;
in vec2 uv;
uniform sampler2D diffuse;
uniform vec3 lightDirection;
out vec4 color;
void main()
{
    vec4 albedo = texture(diffuse, uv);
    float light = 0.2 + max(dot(normalize(worldNormal), -lightDirection), 0.0);
    color = vec4(albedo.rgb * light, 1.0);
}
)";

/// read "--name=value" into a number; false when the argument is another one
bool
ReadOption(const char* argument, const char* name, int* value)
{
    const size_t length = std::strlen(name);
    if (0 != std::strncmp(argument, name, length))
    {
        return false;
    }
    *value = std::atoi(argument + length);
    return true;
}

/// take the frame's own options out of the arguments, leave the benchmark's
void
ReadOptions(int* argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < *argc; i++)
    {
        const char* a = argv[i];
        if (!ReadOption(a, "--draws=", &Shape.draws) && !ReadOption(a, "--triangles=", &Shape.triangles) &&
            !ReadOption(a, "--overdraw=", &Shape.overdraw))
        {
            if (0 == std::strncmp(a, "--size=", 7))
            {
                std::sscanf(a + 7, "%dx%d", &Shape.width, &Shape.height);
            }
            else
            {
                argv[kept++] = argv[i];
            }
        }
    }
    *argc = kept;
    Shape.overdraw = std::max(Shape.overdraw, 1);
    Shape.draws = std::max(Shape.draws, Shape.overdraw);
    Shape.triangles = std::max(Shape.triangles, Shape.draws);
    Shape.width = std::clamp(Shape.width, 16, 8192);
    Shape.height = std::clamp(Shape.height, 16, 8192);
}

/// one vertex: position, normal, texture coordinate
struct Vertex
{
    float x, y, z, nx, ny, nz, u, v;
};

/// a band of a layer, y0..y1 in clip space at depth z, as a grid of near-square cells of two triangles each
/// across the window (the last cell may hold one)
void
AppendBand(std::vector<Vertex>& out, int triangles, float y0, float y1, float z)
{
    const int cells = (triangles + 1) / 2;
    const double aspect = ((double)(y1 - y0) * Shape.height) / (2.0 * Shape.width);
    const int rows = std::max(1, (int)std::lround(std::sqrt((double)cells * aspect)));
    const int columns = (cells + rows - 1) / rows;
    int left = triangles;
    for (int c = 0; left > 0; c++)
    {
        const int row = c / columns, column = c % columns;
        const float x0 = -1.0f + 2.0f * (float)column / (float)columns;
        const float x1 = -1.0f + 2.0f * (float)(column + 1) / (float)columns;
        const float v0 = y0 + (y1 - y0) * (float)row / (float)rows;
        const float v1 = y0 + (y1 - y0) * (float)(row + 1) / (float)rows;
        const Vertex a{ x0, v0, z, 0.3f, 0.9f, 0.3f, x0 * 4.0f, v0 * 4.0f };
        const Vertex b{ x1, v0, z, 0.3f, 0.9f, 0.3f, x1 * 4.0f, v0 * 4.0f };
        const Vertex d{ x0, v1, z, 0.3f, 0.9f, 0.3f, x0 * 4.0f, v1 * 4.0f };
        const Vertex e{ x1, v1, z, 0.3f, 0.9f, 0.3f, x1 * 4.0f, v1 * 4.0f };
        out.insert(out.end(), { a, b, e });
        if (--left > 0)
        {
            out.insert(out.end(), { a, e, d });
            left--;
        }
    }
}

/// the window, its context and the geometry of the frame
class BaselineFrame
{
public:
    BaselineFrame()
    {
        if (0 != SDL_Init(SDL_INIT_VIDEO))
        {
            this->error = SDL_GetError();
            return;
        }
        // Loaded once more than the window loads it and never unloaded, nor is SDL quit, as the game's window
        // does: unloading Mesa's driver would lose the allocations it keeps for the process.
        if (0 != SDL_GL_LoadLibrary(nullptr))
        {
            this->error = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        this->window = SDL_CreateWindow("framebaselinebench", 0, 0, Shape.width, Shape.height, SDL_WINDOW_OPENGL);
        this->context = this->window ? SDL_GL_CreateContext(this->window) : nullptr;
        if (!this->context)
        {
            this->error = SDL_GetError();
            return;
        }
        SDL_GL_SetSwapInterval(0);
        this->Build();
    }

    ~BaselineFrame()
    {
        if (this->context)
        {
            glDeleteBuffers(1, &this->buffer);
            glDeleteVertexArrays(1, &this->vertexArray);
            glDeleteTextures(1, &this->texture);
            glDeleteProgram(this->program);
            SDL_GL_DeleteContext(this->context);
        }
        if (this->window)
        {
            SDL_DestroyWindow(this->window);
        }
    }

    /// why the frame cannot be drawn, empty when it can
    const std::string& Error() const
    {
        return this->error;
    }

    /// clear, draw every draw, swap and wait until the picture is done
    void Draw()
    {
        glViewport(0, 0, Shape.width, Shape.height);
        glClearColor(0.1f, 0.12f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(this->program);
        glBindVertexArray(this->vertexArray);
        glBindTexture(GL_TEXTURE_2D, this->texture);
        for (size_t i = 0; i < this->firsts.size(); i++)
        {
            // a transform per draw, as a scene sets one per shape
            const float m[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
            glUniformMatrix4fv(this->mvpLocation, 1, GL_FALSE, m);
            glDrawArrays(GL_TRIANGLES, this->firsts[i], this->counts[i]);
        }
        SDL_GL_SwapWindow(this->window);
        glFinish();
    }

private:
    /// the program, the texture and the layers' bands
    void Build()
    {
        this->program = glCreateProgram();
        for (auto [type, source] : { std::pair<GLenum, const char*>{ GL_VERTEX_SHADER, VertexSource },
                                     std::pair<GLenum, const char*>{ GL_FRAGMENT_SHADER, PixelSource } })
        {
            GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(this->program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(this->program);
        GLint linked = 0;
        glGetProgramiv(this->program, GL_LINK_STATUS, &linked);
        if (!linked)
        {
            this->error = "the baseline program does not link";
            return;
        }
        this->mvpLocation = glGetUniformLocation(this->program, "modelViewProjection");
        glUseProgram(this->program);
        glUniform1i(glGetUniformLocation(this->program, "diffuse"), 0);
        const float light[3] = { -0.4f, -0.8f, -0.45f };
        glUniform3fv(glGetUniformLocation(this->program, "lightDirection"), 1, light);
        this->BuildTexture();
        this->BuildGeometry();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
    }

    /// a 256 × 256 checked texture with mipmaps
    void BuildTexture()
    {
        std::vector<uint8_t> pixels(256 * 256 * 4);
        for (int y = 0; y < 256; y++)
        {
            for (int x = 0; x < 256; x++)
            {
                const uint8_t shade = (((x / 16) + (y / 16)) & 1) ? 200 : 90;
                uint8_t* p = &pixels[(y * 256 + x) * 4];
                p[0] = shade;
                p[1] = (uint8_t)(shade - 30);
                p[2] = (uint8_t)(x);
                p[3] = 255;
            }
        }
        glGenTextures(1, &this->texture);
        glBindTexture(GL_TEXTURE_2D, this->texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    /// the draws shared out over the layers, the triangles over the draws; the farthest layer first
    void BuildGeometry()
    {
        std::vector<Vertex> vertices;
        for (int layer = 0; layer < Shape.overdraw; layer++)
        {
            const int layerDraws = Shape.draws / Shape.overdraw + ((layer < (Shape.draws % Shape.overdraw)) ? 1 : 0);
            const float z = 0.9f - 0.8f * (float)layer / (float)Shape.overdraw;
            for (int band = 0; band < layerDraws; band++)
            {
                const int draw = (int)this->firsts.size();
                const int triangles = Shape.triangles / Shape.draws + ((draw < (Shape.triangles % Shape.draws)) ? 1 : 0);
                const float y0 = -1.0f + 2.0f * (float)band / (float)layerDraws;
                const float y1 = -1.0f + 2.0f * (float)(band + 1) / (float)layerDraws;
                this->firsts.push_back((GLint)vertices.size());
                AppendBand(vertices, triangles, y0, y1, z);
                this->counts.push_back((GLsizei)vertices.size() - this->firsts.back());
            }
        }
        glGenVertexArrays(1, &this->vertexArray);
        glBindVertexArray(this->vertexArray);
        glGenBuffers(1, &this->buffer);
        glBindBuffer(GL_ARRAY_BUFFER, this->buffer);
        glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
        const GLint sizes[3] = { 3, 3, 2 };
        const size_t offsets[3] = { 0, 3 * sizeof(float), 6 * sizeof(float) };
        for (GLuint a = 0; a < 3; a++)
        {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, sizeof(Vertex), (const void*)offsets[a]);
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    GLuint program = 0;
    GLint mvpLocation = -1;
    GLuint texture = 0;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    std::vector<GLint> firsts;
    std::vector<GLsizei> counts;
};

void
BM_BaselineFrame(benchmark::State& state)
{
    BaselineFrame frame;
    if (!frame.Error().empty())
    {
        state.SkipWithError(frame.Error().c_str());
        return;
    }
    frame.Draw();
    for (auto _ : state)
    {
        frame.Draw();
    }
    state.counters["draws"] = Shape.draws;
    state.counters["triangles"] = Shape.triangles;
    state.counters["overdraw"] = Shape.overdraw;
}
} // namespace

BENCHMARK(BM_BaselineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

int
main(int argc, char** argv)
{
    ReadOptions(&argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
