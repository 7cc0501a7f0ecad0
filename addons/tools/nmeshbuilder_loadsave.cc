//------------------------------------------------------------------------------
//  nmeshbuilder_loadsave.cc
//
//  Writing a mesh builder as a mesh file.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"
#include "tools/nwin32meshsaver.h"

//------------------------------------------------------------------------------
/**
    All vertices are given the same components first, as the file's vertices
    share one component mask.
*/
bool
nMeshBuilder::Save(const char* filename)
{
    n_assert(filename);
    this->ExtendVertexComponents();
    nWin32MeshSaver saver;
    saver.SetMeshBuilder(this);
    return saver.Save(Util::String(filename));
}
