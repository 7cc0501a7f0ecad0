//------------------------------------------------------------------------------
//  gfx/font/faceregistry.cc
//------------------------------------------------------------------------------
#include "gfx/font/faceregistry.h"
#include "gfx/font/fontface.h"

#include <algorithm>
#include <cctype>

namespace Gfx
{
namespace
{
// Keeps one flat list of faces, built-in ones first, and a list of private files with their
// registration counts. A file's faces join on its first registration and leave with its last, tied
// to it by the path stored as their source. Lookups walk the face list, compare family names
// without case and score each match by style. The constructor adds the default family and nothing
// removes it, so a lookup can fall back on it.
const char* const BundledFolder = "/usr/share/fonts/truetype/dejavu/";
const char* const DefaultFamily = "DejaVu Sans";

/// case-insensitive equality of two names
bool
SameName(const std::string& a, const std::string& b)
{
    // Names of different length are unequal, as both ends are given. The casts are needed because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    });
}
} // namespace

//------------------------------------------------------------------------------
FaceRegistry::FaceRegistry()
{
    this->AddBuiltIn("Arial");
    this->AddBuiltIn(DefaultFamily);
}

//------------------------------------------------------------------------------
FaceRegistry&
FaceRegistry::Instance()
{
    static FaceRegistry registry;
    return registry;
}

//------------------------------------------------------------------------------
int32_t
FaceRegistry::AddPrivateFile(const std::string& path)
{
    // A known path only gains a registration and is not read again. Paths compare as exact text,
    // so two spellings of one file count separately.
    for (PrivateFile& file : this->files)
    {
        if (file.path == path)
        {
            file.registrations++;
            return file.numFaces;
        }
    }
    std::vector<FontFace::Style> styles;
    // A failed registration stores nothing, so it needs no removal. An empty path is refused,
    // which keeps the empty source for built-in faces.
    if (path.empty() || !FontFace::Describe(path, &styles) || styles.empty())
    {
        return 0;
    }
    for (size_t i = 0; i < styles.size(); i++)
    {
        this->faces.push_back(Face{styles[i].family, path, (int32_t)i, styles[i].bold, styles[i].italic, path});
    }
    this->files.push_back(PrivateFile{path, (int32_t)styles.size(), 1});
    return (int32_t)styles.size();
}

//------------------------------------------------------------------------------
bool
FaceRegistry::RemovePrivateFile(const std::string& path)
{
    auto file = std::find_if(this->files.begin(), this->files.end(), [&path](const PrivateFile& f) { return f.path == path; });
    if (file == this->files.end())
    {
        return false;
    }
    // A file registered twice keeps its faces after the first removal and loses them on the
    // second.
    if (--file->registrations == 0)
    {
        this->files.erase(file);
        // This moves the remaining faces, so a pointer from an earlier Find must not be used after
        // a removal, nor after an addition.
        std::erase_if(this->faces, [&path](const Face& face) { return face.source == path; });
    }
    return true;
}

//------------------------------------------------------------------------------
bool
FaceRegistry::HasFamily(const std::string& family) const
{
    // The style passed is irrelevant, since a known family yields a face even when no style
    // matches. The default family is not tried here.
    return nullptr != this->FindInFamily(family, false, false);
}

//------------------------------------------------------------------------------
const FaceRegistry::Face*
FaceRegistry::Find(const std::string& family, bool bold, bool italic) const
{
    const Face* face = this->FindInFamily(family, bold, italic);
    // The fallback keeps the requested style, so an unknown family asked for in bold gives the
    // bold default face.
    return face ? face : this->FindInFamily(DefaultFamily, bold, italic);
}

//------------------------------------------------------------------------------
void
FaceRegistry::AddBuiltIn(const char* family)
{
    const std::string folder = BundledFolder;
    this->faces.push_back(Face{family, folder + "DejaVuSans.ttf", 0, false, false, ""});
    this->faces.push_back(Face{family, folder + "DejaVuSans-Bold.ttf", 0, true, false, ""});
    this->faces.push_back(Face{family, folder + "DejaVuSans-Oblique.ttf", 0, false, true, ""});
    this->faces.push_back(Face{family, folder + "DejaVuSans-BoldOblique.ttf", 0, true, true, ""});
}

//------------------------------------------------------------------------------
/**
    A face matching the weight scores 2, one matching the slant 1; the
    first face with the best score wins.
*/
const FaceRegistry::Face*
FaceRegistry::FindInFamily(const std::string& family, bool bold, bool italic) const
{
    const Face* best = nullptr;
    int bestScore = -1;
    for (const Face& face : this->faces)
    {
        if (!SameName(face.family, family))
        {
            continue;
        }
        // Weight outranks slant: for bold italic, a bold upright face scores 2 and a regular
        // italic one 1.
        int score = (face.bold == bold ? 2 : 0) + (face.italic == italic ? 1 : 0);
        // Starting from -1 lets a face with score 0 win when there is nothing closer; the strict
        // comparison keeps the earlier face on a tie.
        if (score > bestScore)
        {
            best = &face;
            bestScore = score;
        }
    }
    return best;
}
} // namespace Gfx
