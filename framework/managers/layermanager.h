#pragma once
//------------------------------------------------------------------------------
//  Managers::LayerManager
//
//  The active layers of the current level. Rows whose "_Layers" name no
//  active layer are not loaded. The list is read from the level's row in
//  "_Instance_Levels" when the game loads and written back when it saves
//  after a change; ApplyLayerChanges reloads the level so a change takes
//  effect. Layers that are always on or always off are applied to any
//  stored list by ApplyLayerLocks.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Managers
{
class LayerManager : public Game::Manager
{
    FrameworkDeclareClass(LayerManager);
    DeclareSingleton(LayerManager);

public:
    /// constructor
    LayerManager();

    /// read the active layers from the current level's row
    void OnLoad() override;
    /// write the active layers into the current level's row after a change
    void OnSave() override;
    /// the layers are written again at the next save
    void OnSaveRefused() override;

    /// true when the layer is active
    bool IsLayerActive(const nString& layerName) const;
    /// switch a layer on, unless it is on or always off
    void ActivateLayer(const nString& layerName);
    /// switch a layer off, unless it is off or always on
    void DeactivateLayer(const nString& layerName);
    /// switch the first list's layers on, then the second's off
    void ActivateAndDeactivateLayers(const Util::Array<nString>& activate, const Util::Array<nString>& deactivate);
    /// a stored list with the always-active layers added and the always-inactive ones removed
    Util::Array<nString> ApplyLayerLocks(const Util::Array<nString>& layers) const;
    /// reload the level of the current game state when the active layers changed
    void ApplyLayerChanges();
    /// the active layers in the order they were read or switched on
    const Util::Array<nString>& GetActiveLayers() const;

protected:
    /// destructor
    virtual ~LayerManager();

    Util::Array<nString> activeLayers;
    Util::Array<nString> alwaysActiveLayers;
    Util::Array<nString> alwaysInactiveLayers;
    bool isDirty;
};

//------------------------------------------------------------------------------
inline const Util::Array<nString>&
LayerManager::GetActiveLayers() const
{
    return this->activeLayers;
}
} // namespace Managers
