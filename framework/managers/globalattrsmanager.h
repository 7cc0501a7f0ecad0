#pragma once
//------------------------------------------------------------------------------
//  Managers::GlobalAttrsManager
//
//  The game-wide attributes that belong to no entity (the current level
//  among them), kept in the game database as the single row of the table
//  "_Globals". Activation loads them when a game database is open; the
//  game server saves them after the managers and entities have saved.
//------------------------------------------------------------------------------
#include "attr/attributecontainer.h"
#include "core/singleton.h"
#include "game/manager.h"

namespace Db2
{
class Reader;
}

namespace Managers
{
class GlobalAttrsManager : public Game::Manager
{
    FrameworkDeclareClass(GlobalAttrsManager);
    DeclareSingleton(GlobalAttrsManager);

public:
    /// constructor
    GlobalAttrsManager();

    /// clear the attributes and load them when a game database is open
    void OnActivate() override;

    void SetInt(const Attr::AttrId& attrId, int val);
    void SetFloat(const Attr::AttrId& attrId, float val);
    void SetBool(const Attr::AttrId& attrId, bool val);
    void SetVector3(const Attr::AttrId& attrId, const vector3& val);
    void SetVector4(const Attr::AttrId& attrId, const vector4& val);
    void SetString(const Attr::AttrId& attrId, const nString& val);
    void SetMatrix44(const Attr::AttrId& attrId, const matrix44& val);
    void SetGuid(const Attr::AttrId& attrId, const nGuid& val);
    void SetBlob(const Attr::AttrId& attrId, const Util::Blob& val);

    /// true when the attribute is held
    bool HasAttr(const Attr::AttrId& attrId) const;
    /// the attribute of an id; a missing id is a fatal error
    const Attr::Attribute& GetAttr(const Attr::AttrId& attrId) const;

    /// replace the attributes by the row of "_Globals" in the game database
    void LoadAttributes();
    /// write the attributes as the only row of "_Globals" in the game database
    void SaveAttributes();

protected:
    /// destructor
    virtual ~GlobalAttrsManager();

private:
    /// store one value of the reader's current row
    void LoadValue(const Attr::AttrId& attrId, const Db2::Reader* reader);

    Attr::AttributeContainer attrs;
};
} // namespace Managers
