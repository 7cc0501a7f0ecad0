//------------------------------------------------------------------------------
//  gfx/recording/recordingprogram.cc
//------------------------------------------------------------------------------
#include "gfx/recording/recordingprogram.h"
#include "gfx/recording/recordingdevice.h"

namespace Gfx
{
//------------------------------------------------------------------------------
RecordingProgram::RecordingProgram(RecordingDevice* device) :
    Program(device)
{
    device->AssignName(this, "prog");
}

//------------------------------------------------------------------------------
int
RecordingProgram::FindUniform(const char* name) const
{
    // Names are compared as whole strings, so a name asked for again gives back its first
    // location.
    for (size_t i = 0; i < this->uniforms.size(); i++)
    {
        if (this->uniforms[i] == name)
        {
            return (int)i;
        }
    }
    // A new name takes the next free index: the first gets 0, the second 1. Entries are never
    // removed, so a location stays good for the program's life, and no name is ever refused.
    this->uniforms.push_back(name);
    return (int)this->uniforms.size() - 1;
}

//------------------------------------------------------------------------------
const char*
RecordingProgram::GetUniformName(int location) const
{
    // The text belongs to the vector's string, so a later FindUniform that adds a name can leave
    // the pointer dangling.
    return (location >= 0) && (location < (int)this->uniforms.size()) ? this->uniforms[location].c_str() : "?";
}
} // namespace Gfx
