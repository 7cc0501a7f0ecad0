//------------------------------------------------------------------------------
//  navigation/map.cc
//------------------------------------------------------------------------------
#include "navigation/map.h"
#include "kernel/nfile.h"
#include "kernel/nfileserver2.h"

namespace Navigation
{
FrameworkImplementClass(Navigation::Map, Foundation::RefCounted);

Map::~Map()
{
}

bool
Map::Load(const nString& fname)
{
    n_assert(fname.IsValid());
    nFile* file = nFileServer2::Instance()->NewFileObject();
    bool success = file->Open(fname, "rb") && (file->GetSize() > 0);
    if (file->IsOpen())
    {
        file->Close();
    }
    file->Release();
    if (success)
    {
        this->filename = fname;
    }
    return success;
}

const nString&
Map::GetFilename() const
{
    return this->filename;
}
} // namespace Navigation
