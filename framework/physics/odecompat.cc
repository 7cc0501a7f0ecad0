//------------------------------------------------------------------------------
//  physics/odecompat.cc
//------------------------------------------------------------------------------
#include "physics/odecompat.h"
#include "core/debug.h"
#include "memory/memory.h"

#include <cstdarg>
#include <cstdio>

namespace
{
// Brings ODE up and down by count and converts its matrices and vectors. Init installs the hooks
// ahead of dInitODE2, so that the library's memory comes from the physics heap from the start.
// Each Init needs one Close. HooksInstalled is not reset by Close, so a later Init keeps the same
// hooks.
bool HooksInstalled = false;
int InitCount = 0;

void*
OdeAlloc(dsizeint size)
{
    return Memory::Alloc(Memory::PhysicsHeap, size);
}

void*
OdeRealloc(void* ptr, dsizeint /*oldSize*/, dsizeint newSize)
{
    return Memory::Realloc(Memory::PhysicsHeap, ptr, newSize);
}

void
OdeFree(void* ptr, dsizeint /*size*/)
{
    Memory::Free(Memory::PhysicsHeap, ptr);
}

void
OdeError(int errnum, const char* msg, va_list ap)
{
    char buf[1024];
    // Cuts a message after 1023 characters and always ends it with a null.
    vsnprintf(buf, sizeof(buf), msg, ap);
    n_error("ODE error %d: %s", errnum, buf);
}

void
OdeMessage(int errnum, const char* msg, va_list ap)
{
    char buf[1024];
    vsnprintf(buf, sizeof(buf), msg, ap);
    n_warning("ODE message %d: %s\n", errnum, buf);
}

/// point the library's memory and message hooks at ours, once
void
InstallHooks()
{
    if (!HooksInstalled)
    {
        dSetAllocHandler(OdeAlloc);
        dSetReallocHandler(OdeRealloc);
        dSetFreeHandler(OdeFree);
        dSetErrorHandler(OdeError);
        // ODE's debug handler receives failed internal checks, so these are reported as errors
        // too.
        dSetDebugHandler(OdeError);
        dSetMessageHandler(OdeMessage);
        HooksInstalled = true;
    }
}
} // namespace

namespace Physics
{
namespace OdeCompat
{
void
Init()
{
    InstallHooks();
    int initialised = dInitODE2(0);
    n_assert(initialised);
    // This data belongs to the calling thread, and ODE needs it there before that thread collides
    // anything. It can be allocated only once the library is initialised.
    int allocated = dAllocateODEDataForThread(dAllocateMaskAll);
    n_assert(allocated);
    InitCount++;
}

void
Close()
{
    n_assert(InitCount > 0);
    InitCount--;
    dCloseODE();
}

int
GetInitCount()
{
    return InitCount;
}

void
ToOdeRotation(const matrix44& m, dMatrix3 rotation)
{
    for (int i = 0; i < 3; i++)
    {
        for (int j = 0; j < 3; j++)
        {
            // ODE stores a row as four values, hence i * 4. For i = 1 and j = 2, element 6 takes
            // m.m[2][1]; the fourth value of each row is padding.
            rotation[i * 4 + j] = m.m[j][i];
        }
        rotation[i * 4 + 3] = 0.0;
    }
}

matrix44
FromOde(const dReal* rotation, const dReal* position)
{
    matrix44 m;
    for (int i = 0; i < 3; i++)
    {
        for (int j = 0; j < 3; j++)
        {
            m.m[j][i] = (float)rotation[i * 4 + j];
        }
    }
    m.SetPosition(ToVector3(position));
    return m;
}

vector3
ToVector3(const dReal* v)
{
    return vector3((float)v[0], (float)v[1], (float)v[2]);
}

dGeomID
CreateCapsule(dSpaceID space, dReal radius, dReal length)
{
    return dCreateCapsule(space, radius, length);
}

void
MassSetCapsule(dMass* mass, dReal density, dReal radius, dReal length)
{
    // Direction 3 is the z axis, along which dCreateCapsule also lays its geom. The length leaves
    // out the two round caps.
    dMassSetCapsule(mass, density, 3, radius, length);
}
} // namespace OdeCompat
} // namespace Physics
