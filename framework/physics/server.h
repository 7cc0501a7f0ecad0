// Minimal: open, close, time, the journaled frame step and debug drawing, the current level (only held) and mesh-shape creation; no entities or queries yet.
#pragma once
//------------------------------------------------------------------------------
//  Physics::Server
//
//  The physics server: steps the physics world of the current level and
//  answers queries against it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "util/nstring.h"

namespace Physics
{
class Level;
class MeshShape;

class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor
    Server();

    /// open the server
    virtual bool Open();
    /// close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// advance the physics world by one step
    virtual void Trigger();
    /// debug drawing of the current level
    virtual void RenderDebug();

    /// drop the current level and make a level (or none) current
    void SetLevel(Level* level);
    /// the current level, null when none
    Level* GetLevel() const;
    /// a new, unattached mesh shape for a mesh file
    MeshShape* CreateMeshShape(const matrix44& m, int matType, const nString& meshFilename, int meshGroupIndex,
                               int flags);

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

protected:
    /// destructor
    virtual ~Server();

private:
    bool isOpen;
    double time;
    Ptr<Level> curLevel;
};
} // namespace Physics
