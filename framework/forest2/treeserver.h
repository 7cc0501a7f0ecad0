// Minimal: set-up, discard, the level's box, the tree instance and collide shape requests and the billboard frame bracket, journaled; no trees, clusters or billboards yet.
#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeServer
//
//  The trees of the current level: their levels of detail, instances,
//  clusters and billboards. One per thread.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "core/singleton.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "util/stringatom.h"

namespace Forest2
{
class TreeServer : public Core::RefCounted
{
    CoreDeclareClass(TreeServer);
    DeclareThreadLocalSingleton(TreeServer);

public:
    /// constructor
    TreeServer();
    /// destructor
    virtual ~TreeServer();

    /// prepare the server
    void Setup();
    /// undo Setup
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// create the tree clusters over the level's box
    void OpenLevel(const bbox3& box);
    /// release the trees of the current level
    void CloseLevel();
    /// true while a level is open
    bool IsLevelOpen() const;
    /// place a tree of a graphics resource in the open level
    void CreateTreeInstance(const Util::StringAtom& resourceName, const Util::StringAtom& id,
                            const matrix44& transform, const Util::StringAtom& collideId);
    /// build the merged collision of the level's trees
    void CreateCollideShape();
    /// begin the frame of the tree billboard renderer
    void BeginRender();
    /// end the frame of the tree billboard renderer
    void EndRender();

private:
    bool isValid;
    bool isLevelOpen;
    bbox3 levelBox;
};
} // namespace Forest2
