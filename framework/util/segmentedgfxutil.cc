//------------------------------------------------------------------------------
//  util/segmentedgfxutil.cc
//------------------------------------------------------------------------------
#include "util/segmentedgfxutil.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "kernel/nkernelserver.h"
#include "scene/nscenenode.h"

namespace Util
{
// Splits a resource into graphics entities by looking at its node tree. The resource is loaded for
// the time of the search, the marked children of its "model" node are collected, and each becomes
// an entity whose resource name is the path of that child. If the search finds nothing, a single
// entity gets the plain resource name. All entities of one call share the same world transform.
nString
SegmentedGfxUtil::ChildResourceName(const nString& resourceName, const char* separator, const char* nodeName)
{
    nString name = resourceName;
    // Trimming first avoids a doubled slash, as separators begin with one: "a/b/" with "/model/"
    // and "door" gives "a/b/model/door".
    name.TrimRight("/");
    name.Append(separator);
    name.Append(nodeName);
    return name;
}

Util::Array<nRoot*>
SegmentedGfxUtil::FindSegments(nRoot* modelNode)
{
    Util::Array<nRoot*> segments;
    nClass* tformNodeClass = nKernelServer::Instance()->FindClass("ntransformnode");
    n_assert(tformNodeClass);
    for (nRoot* child = modelNode->GetHead(); 0 != child; child = child->GetSucc())
    {
        // Only direct children are looked at. The class test comes first because it makes the cast
        // to nSceneNode valid for the hint test.
        if (child->IsA(tformNodeClass) && static_cast<nSceneNode*>(child)->HasHints(SegmentHint))
        {
            segments.Append(child);
        }
    }
    return segments;
}

Ptr<Graphics::Entity>
SegmentedGfxUtil::MakeEntity(const nString& resourceName, const nString& shadowResourceName,
    const matrix44& worldMatrix, bool attach)
{
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    entity->SetResourceName(resourceName);
    entity->SetShadowResourceName(shadowResourceName);
    entity->SetTransform(worldMatrix);
    // Names and transform are set before attaching, so the level receives a complete entity.
    if (attach)
    {
        Graphics::Server::Instance()->GetLevel()->AttachEntity(entity);
    }
    return entity;
}

Util::Array<Ptr<Graphics::Entity>>
SegmentedGfxUtil::CreateGraphicsEntities(const nString& resourceName, const matrix44& worldMatrix, bool attach)
{
    // The level is required even when attach is false.
    n_assert(Graphics::Server::Instance()->GetLevel());
    Graphics::ResourceManager* resourceManager = Graphics::ResourceManager::Instance();
    Ptr<Graphics::Resource> resource = resourceManager->LoadResource(resourceName);
    nSceneNode* rootNode = resource->GetNode();

    Util::Array<Ptr<Graphics::Entity>> entities;
    nRoot* modelNode = rootNode ? rootNode->Find("model") : 0;
    // A resource without a root or "model" node gives an empty list and so takes the same path as
    // one without segments.
    Util::Array<nRoot*> segments = modelNode ? FindSegments(modelNode) : Util::Array<nRoot*>();
    if (!segments.IsEmpty())
    {
        nRoot* shadowNode = rootNode->Find("shadow");
        for (IndexT i = 0; i < segments.Size(); i++)
        {
            const char* segmentName = segments[i]->GetName();
            nString shadowName;
            // A shadow is matched by name: segment "door" gets one only if "door" is also found
            // from the "shadow" node. Otherwise the shadow name stays empty.
            if (shadowNode && shadowNode->Find(segmentName))
            {
                shadowName = ChildResourceName(resourceName, "/shadow/", segmentName);
            }
            entities.Append(MakeEntity(ChildResourceName(resourceName, "/model/", segmentName), shadowName,
                worldMatrix, attach));
        }
    }
    else
    {
        entities.Append(MakeEntity(resourceName, nString(), worldMatrix, attach));
    }
    // The segment pointers and their names belong to the loaded node tree, so the resource is
    // given back only after the last of them has been used.
    resourceManager->UnloadResource(resource);
    return entities;
}
} // namespace Util
