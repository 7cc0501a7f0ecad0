#pragma once
//------------------------------------------------------------------------------
//  Gfx::FaceRegistry
//
//  Maps typeface names to font files, as the system's font table does.
//  Built in: "Arial" and "DejaVu Sans", both the bundled DejaVu Sans faces.
//  A private font file adds the families of its faces while it is
//  registered; registering it again counts, and it goes when every
//  registration is removed. Names compare without regard to case. Main
//  thread only.
//------------------------------------------------------------------------------
#include <cstdint>
#include <string>
#include <vector>

namespace Gfx
{
class FaceRegistry
{
public:
    /// one face of a family
    struct Face
    {
        std::string family;
        std::string file;
        int32_t index;
        bool bold;
        bool italic;
        /// the private file that added the face, empty for built-in faces
        std::string source;
    };

    /// a registry with the built-in faces
    FaceRegistry();

    /// the process's registry, made on first use
    static FaceRegistry& Instance();

    /// register the faces of a private font file; the number of faces it holds, 0 when none can be read
    int32_t AddPrivateFile(const std::string& path);
    /// remove one registration of a private font file; false when it is not registered
    bool RemovePrivateFile(const std::string& path);
    /// true when a family is known
    bool HasFamily(const std::string& family) const;
    /// the face of a family closest to a style; unknown and empty names give the default family
    const Face* Find(const std::string& family, bool bold, bool italic) const;

private:
    /// a registered private file
    struct PrivateFile
    {
        std::string path;
        int32_t numFaces;
        int32_t registrations;
    };

    /// add the four built-in faces under a family name
    void AddBuiltIn(const char* family);
    /// the closest face of a family, null when the family is unknown
    const Face* FindInFamily(const std::string& family, bool bold, bool italic) const;

    std::vector<Face> faces;
    std::vector<PrivateFile> files;
};
} // namespace Gfx
