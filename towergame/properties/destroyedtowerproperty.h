#pragma once
//------------------------------------------------------------------------------
//  Properties::DestroyedTowerProperty
//
//  The rubble of a destroyed tower: 30 s after it appeared it frees the
//  tower's slot, vanishes with an effect and is deleted.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class DestroyedTowerProperty : public Game::Property
{
    FrameworkDeclareClass(DestroyedTowerProperty);

public:
    /// constructor: created at the time server's time
    DestroyedTowerProperty();

    /// adds RubbleName to the categories
    void SetupCategoryAttrs() override;
    /// registers for the begin-frame callback
    void SetupCallbacks() override;
    /// vanishes once its time is up
    void OnBeginFrame() override;

private:
    double createTime;
};
FrameworkRegisterClass(DestroyedTowerProperty);
} // namespace Properties
