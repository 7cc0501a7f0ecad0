//------------------------------------------------------------------------------
//  remote/commands/createentity.cc
//------------------------------------------------------------------------------
#include "remote/commands/createentity.h"
#include "forest2/treeinstance.h"
#include "forest2/treeserver.h"
#include "game/entity.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/enventitymanager.h"
#include "managers/factorymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "util/cmdlineargs.h"
#include "util/stringtools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Remote
{
// Turns one text command into a placed object. HandleCommand first reads the transform and
// attributes and checks the resource names, and only then picks a path by category, so a refusal
// up to that point leaves the world untouched. "_Environment" goes to the environment manager,
// "Tree" to the tree server and every other category to the entity manager. Each path looks the id
// up first, so a known object is moved or updated instead of made twice. Only the entity path
// applies attributes to an object that already exists.
FrameworkImplementClass(Remote::CreateEntity, Remote::CommandHandler);

namespace
{
/// read count finite numbers of a text; false when it holds another count or "nan" or "inf" among them
bool
ReadFloats(const nString& text, float* values, int count)
{
    // The count is tested first, so the finite test below never looks at elements that were not
    // filled. Two numbers for a Vector3 fail here.
    if (Util::StringTools::ParseFloats(text.Get(), text.Length(), values, count) != count)
    {
        return false;
    }
    return std::all_of(values, values + count, [](float v) { return std::isfinite(v); });
}

/// the attribute of an id from a value text; false when the text does not fit the type
bool
ConvertAttr(const Attr::AttrId& id, const nString& text, Attr::Attribute& attr, bool& skip)
{
    float f[16];
    skip = false;
    switch (id.GetValueType())
    {
        // atoi reports no failure: "12abc" gives 12 and a text without a number gives 0, so
        // neither is refused.
        case Attr::IntType: attr = Attr::Attribute(id, atoi(text.Get())); return true;
        case Attr::FloatType:
            // A text without a number gives 0 and passes, while "1e99" exceeds the float range,
            // becomes infinite and is refused.
            f[0] = strtof(text.Get(), nullptr);
            attr = Attr::Attribute(id, f[0]);
            return std::isfinite(f[0]);
        case Attr::BoolType: attr = Attr::Attribute(id, text != "0"); return true;
        case Attr::StringType: attr = Attr::Attribute(id, text); return true;
        case Attr::Vector3Type:
            attr = Attr::Attribute(id, vector3(f[0], f[1], f[2]));
            return ReadFloats(text, f, 3) && (attr = Attr::Attribute(id, vector3(f[0], f[1], f[2])), true);
        case Attr::Vector4Type:
            // The comma expression assigns attr only after a successful read and then yields true;
            // after a failed read attr stays as it was. The matrix case works the same way.
            return ReadFloats(text, f, 4) && (attr = Attr::Attribute(id, vector4(f[0], f[1], f[2], f[3])), true);
        case Attr::Matrix44Type:
            return ReadFloats(text, f, 16) &&
                   (attr = Attr::Attribute(id, matrix44(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                                        f[10], f[11], f[12], f[13], f[14], f[15])),
                    true);
        // Types without a text form here are no error: skip tells ReadAttrs to leave the attribute
        // out and go on.
        default: skip = true; return true;
    }
}
} // namespace

bool
CreateEntity::ReadAttrs(const CmdLineArgs& args, Attr::AttributeContainer& attrs)
{
    for (int i = 0; i < args.GetNumArgs(); i++)
    {
        if (args.GetArgName(i) != "attr")
        {
            continue;
        }
        Util::Array<nString> tokens = args.GetStringArg(i).Tokenize("#");
        // Tested before an AttrId is made from the name. A pair whose name is rejected is passed
        // over and does not fail the command.
        if (tokens.IsEmpty() || !Attr::AttrId::IsValidName(tokens[0]))
        {
            continue;
        }
        // "Health#50" splits into the name Health and the text 50. A bare "Health" gives an empty
        // text, which a string attribute takes as it is, an integer reads as 0 and a vector
        // refuses.
        const nString text = tokens.Size() > 1 ? tokens[1] : nString();
        Attr::Attribute attr;
        bool skip = false;
        if (!ConvertAttr(Attr::AttrId(tokens[0]), text, attr, skip))
        {
            n_printf("CreateEntity: '%s' is no value of attribute '%s'!\n", text.Get(), tokens[0].Get());
            return false;
        }
        if (!skip)
        {
            attrs.SetAttr(attr);
        }
    }
    return true;
}

bool
CreateEntity::PlaceEnvironmentObject(const nString& templateName, const nString& id, const matrix44& transform,
                                     Attr::AttributeContainer& attrs)
{
    static const nString category("_Environment");
    Managers::EnvEntityManager* environment = Managers::EnvEntityManager::Instance();
    // For a known id the template and attributes are ignored and just the transform is applied.
    if (!environment->ExistsEnvironmentObject(id))
    {
        // environment objects are rows of the category, made without a blueprint
        Managers::CategoryManager* categories = Managers::CategoryManager::Instance();
        if (!categories->HasCategory(category) || !categories->GetCategory(category).HasInstanceDataset())
        {
            n_printf("Remote: no entities of category '%s' can be made!\n", category.Get());
            return false;
        }
        // the template names the graphics resource and, where its file exists, the physics resource
        if (!IsGraphicsResource(templateName))
        {
            return false;
        }
        static const Attr::StringAttrId graphics("Graphics");
        static const Attr::StringAttrId physics("Physics");
        static const Attr::StringAttrId idAttr("_ID");
        static const Attr::Matrix44AttrId transformAttr("Transform");
        // Set after the command's own attributes, so the template name, id and transform win over
        // "attr" pairs of the same names.
        attrs.SetAttr(Attr::Attribute(graphics, templateName));
        attrs.SetAttr(Attr::Attribute(physics, templateName));
        attrs.SetAttr(Attr::Attribute(idAttr, id));
        attrs.SetAttr(Attr::Attribute(transformAttr, transform));
        Managers::CategoryManager::Entry entry =
            Managers::CategoryManager::Instance()->CreateNewInstance(category, attrs.GetAttrs().Values());
        environment->CreateEnvironmentObject(entry.GetValues(), entry.GetRowIndex());
    }
    environment->SetEnvironmentObjectTransform(id, transform);
    return true;
}

bool
CreateEntity::PlaceTree(const nString& templateName, const nString& id, const matrix44& transform)
{
    Forest2::TreeServer* trees = Forest2::TreeServer::Instance();
    if (!trees->IsLevelOpen())
    {
        n_printf("CreateEntity: no tree level is open!\n");
        return false;
    }
    Ptr<Forest2::TreeInstance> tree;
    if (trees->HasTreeInstance(id.Get()))
    {
        tree = trees->GetTreeInstance(id.Get());
    }
    else
    {
        static const nString category("Tree");
        Managers::CategoryManager* categories = Managers::CategoryManager::Instance();
        if (!categories->HasInstanceTable(category))
        {
            n_printf("CreateEntity: no category 'Tree'!\n");
            return false;
        }
        // Unlike in CanCreateEntity, the template name is looked up here as the id of an instance
        // row, not in a template table.
        Managers::CategoryManager::Entry row = categories->GetInstanceById(category, templateName);
        if (!row.IsValid())
        {
            // A name without a row makes no tree, yet the command is still answered with true.
            return true;
        }
        static const Attr::StringAttrId graphics("Graphics");
        const Ptr<Db2::ValueTable>& values = row.GetValues();
        if (!values->HasColumn(graphics) || !values->GetString(graphics, row.GetRowIndex()).IsValid())
        {
            n_printf("Missing Graphics entry!\n");
            return false;
        }
        tree = trees->CreateTreeInstance(values->GetString(graphics, row.GetRowIndex()).Get(), id.Get(), transform, "");
    }
    // A new tree gets the transform a second time here, so one test covers new and known trees
    // alike; a transform the tree refuses fails the command.
    if (!tree.isvalid() || !tree->SetTransform(transform))
    {
        n_printf("CreateEntity: tree '%s' has %s!\n", id.Get(), Forest2::TreeInstance::CheckTransform(transform));
        return false;
    }
    return true;
}

bool
CreateEntity::PlaceEntity(const nString& category, const nString& templateName, const nString& id,
                          const matrix44& transform, const Attr::AttributeContainer& attrs)
{
    static const Attr::StringAttrId idAttr("_ID");
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    const Attr::Attribute key(idAttr, id);
    Game::Entity* entity = nullptr;
    const bool exists = entityManager->ExistsEntityByAttr(key);
    if (exists)
    {
        entity = entityManager->GetEntityByAttr(key);
    }
    else
    {
        // Asked only for a new entity; for a known id the category and template are not looked at.
        if (!CanCreateEntity(category, templateName))
        {
            return false;
        }
        Managers::FactoryManager* factory = Managers::FactoryManager::Instance();
        entity = templateName.IsValid()
                     ? factory->CreateEntityByTemplate(category, templateName, Game::Entity::LivePool)
                     : factory->CreateEntityByAttrs(category, attrs.GetAttrs().Values(), Game::Entity::LivePool);
    }
    // Holds a reference to the entity through the steps below, since a new one is not attached to
    // the manager until the end.
    Ptr<Game::Entity> keep = entity;
    const Util::Dictionary<Attr::AttrId, Attr::Attribute>& all = attrs.GetAttrs();
    for (IndexT i = 0; i < all.Size(); i++)
    {
        entity->SetAttr(all.ValueAtIndex(i));
    }
    // Comes after the loop, so that an "_ID" among the attributes cannot replace the id by which
    // the entity is looked up.
    entity->SetString(idAttr, id);
    SendTransform(entity, transform);
    // A new entity is attached last, when its attributes, id and transform have been handed over;
    // a known one is told of the changed attributes instead.
    if (exists)
    {
        Ptr<Message::AttributesUpdated> updated = Message::AttributesUpdated::Create();
        entity->GetDispatcher()->HandleMessage(updated);
    }
    else
    {
        entityManager->AttachEntity(entity);
    }
    return true;
}

bool
CreateEntity::HasValidResources(const Attr::AttributeContainer& attrs)
{
    const Util::Dictionary<Attr::AttrId, Attr::Attribute>& all = attrs.GetAttrs();
    for (IndexT i = 0; i < all.Size(); i++)
    {
        const Attr::Attribute& attr = all.ValueAtIndex(i);
        // Empty texts pass, so an entity may go without graphics or physics.
        if ((Attr::StringType != attr.GetValueType()) || attr.GetString().IsEmpty())
        {
            continue;
        }
        const nString& name = attr.GetAttrId().GetName();
        if (((name == "Graphics") && !IsGraphicsResource(attr.GetString())) ||
            ((name == "Physics") && !IsPhysicsResource(attr.GetString())))
        {
            return false;
        }
    }
    return true;
}

bool
CreateEntity::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "createentity");
    const nString category = args.GetStringArg("category");
    const nString templateName = args.GetStringArg("template");
    const nString id = args.GetStringArg("id");
    matrix44 transform;
    Attr::AttributeContainer attrs;
    // Stops at the first failure. The three texts are read before this so that the HasErrors test
    // in ReadTransform covers them too.
    if (!ReadTransform(args, transform) || !ReadAttrs(args, attrs) || !HasValidResources(attrs))
    {
        return false;
    }
    if (category == "_Environment")
    {
        return PlaceEnvironmentObject(templateName, id, transform, attrs);
    }
    if (category == "Tree")
    {
        return PlaceTree(templateName, id, transform);
    }
    return PlaceEntity(category, templateName, id, transform, attrs);
}
} // namespace Remote
