#pragma once
//------------------------------------------------------------------------------
//  Remote::CreateEntity
//
//  The remote text command "createentity": creates or moves an environment
//  object, a tree, or an entity, which it creates or updates by its "_ID".
//  Attributes come as "attr" pairs of a name and a value text joined by "#".
//------------------------------------------------------------------------------
#include "attr/attributecontainer.h"
#include "mathlib/matrix44.h"
#include "remote/commandhandler.h"

namespace Remote
{
class CreateEntity : public CommandHandler
{
    FrameworkDeclareClass(CreateEntity);

public:
    /// carry out a "createentity" command
    bool HandleCommand(const CmdLineArgs& args) override;

private:
    /// the attributes of the "attr" pairs, later ones replacing earlier; false for an unreadable value
    static bool ReadAttrs(const CmdLineArgs& args, Attr::AttributeContainer& attrs);
    /// true when the set's "Graphics" and "Physics" texts, where given, name existing resources safely
    static bool HasValidResources(const Attr::AttributeContainer& attrs);
    /// an environment object, created when unknown and always moved
    static bool PlaceEnvironmentObject(const nString& templateName, const nString& id, const matrix44& transform,
                                       Attr::AttributeContainer& attrs);
    /// an existing tree instance, or a new one of the "Tree" row naming the template, moved to the transform
    static bool PlaceTree(const nString& templateName, const nString& id, const matrix44& transform);
    /// the live entity of the id updated, or a new one created and attached
    static bool PlaceEntity(const nString& category, const nString& templateName, const nString& id,
                            const matrix44& transform, const Attr::AttributeContainer& attrs);
};
} // namespace Remote
