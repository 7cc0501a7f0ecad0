//------------------------------------------------------------------------------
//  fxcheck FILE [--glsl DIR]
//
//  Parses an effect file and lists its parameters, samplers, techniques and
//  passes. With --glsl it writes each pass's stage sources to DIR as
//  <technique>.<pass>.vert and .frag for a GLSL validator. Exits 1 with
//  "FILE:line:column: message" when the effect does not parse.
//------------------------------------------------------------------------------
#include "gfx/effectcompiler.h"
#include "gfx/effectparser.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
//------------------------------------------------------------------------------
bool
WriteFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps the generated line ends from being translated.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes the buffered text, so a late write error, such as a full disk, is caught by
    // the test that follows.
    out.close();
    if (!out)
    {
        std::fprintf(stderr, "fxcheck: cannot write '%s'\n", path.c_str());
        return false;
    }
    return true;
}

//------------------------------------------------------------------------------
void
List(const Gfx::EffectDesc& desc)
{
    for (const Gfx::EffectParamDesc& p : desc.params)
    {
        std::printf("parameter %s%s %s", p.shared ? "shared " : "", Gfx::EffectTypeName(p.type), p.name.c_str());
        // A count of 0 means the parameter is not an array; the spare argument is then ignored by
        // printf.
        std::printf(p.count ? "[%u]\n" : "\n", p.count);
    }
    for (const Gfx::EffectSamplerDesc& s : desc.samplers)
    {
        // A sampler names its texture by index into the parameter list.
        std::printf("sampler %s texture %s\n", s.name.c_str(), desc.params[s.texture].name.c_str());
    }
    for (const Gfx::EffectTechniqueDesc& t : desc.techniques)
    {
        std::printf("technique %s\n", t.name.c_str());
        for (const Gfx::EffectPassDesc& p : t.passes)
        {
            // Passes hold indices into the shared code list, so several passes can show the same
            // shader name.
            std::printf("  pass %s: vertex %s, pixel %s, %zu states\n", p.name.c_str(), desc.code[p.vertexShader].name.c_str(),
                        desc.code[p.pixelShader].name.c_str(), p.states.size());
        }
    }
}

//------------------------------------------------------------------------------
bool
WriteSources(const Gfx::EffectDesc& desc, const std::string& dir)
{
    for (const Gfx::EffectTechniqueDesc& t : desc.techniques)
    {
        for (const Gfx::EffectPassDesc& p : t.passes)
        {
            std::string vertex, pixel;
            Gfx::EffectCompiler::Compile(desc, p, &vertex, &pixel);
            // Technique "T" with pass "P" gives DIR/T.P.vert and DIR/T.P.frag. The directory must
            // already exist, because opening a stream does not create one.
            std::string base = dir + "/" + t.name + "." + p.name;
            if (!WriteFile(base + ".vert", vertex) || !WriteFile(base + ".frag", pixel))
            {
                // The first failed write stops the run; files written before it stay on disk.
                return false;
            }
        }
    }
    return true;
}
} // namespace

//------------------------------------------------------------------------------
int
main(int argc, char** argv)
{
    // The argc test comes first so that argv[2] is read only when it exists.
    bool glsl = (4 == argc) && (0 == std::strcmp(argv[2], "--glsl"));
    if ((2 != argc) && !glsl)
    {
        std::fprintf(stderr, "usage: fxcheck FILE [--glsl DIR]\n");
        // Wrong usage exits with 2, which scripts can tell from the 1 of a file or parse failure.
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "fxcheck: cannot read '%s'\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    Gfx::EffectDesc desc;
    std::string error;
    if (!Gfx::EffectParser::Parse(source.data(), source.size(), &desc, &error))
    {
        // The parser's message supplies the text after the file name.
        std::fprintf(stderr, "%s:%s\n", argv[1], error.c_str());
        return 1;
    }
    List(desc);
    // Sources are written after the listing, so the listing appears even when writing fails.
    return (glsl && !WriteSources(desc, argv[3])) ? 1 : 0;
}
