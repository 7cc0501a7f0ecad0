#pragma once
//------------------------------------------------------------------------------
//  Properties::AbstractGraphicsProperty
//
//  The common base of the properties that show an entity: they know the
//  graphics resource from the entity's Graphics attribute.
//------------------------------------------------------------------------------
#include "game/property.h"
#include "util/nstring.h"

namespace Properties
{
class AbstractGraphicsProperty : public Game::Property
{
    FrameworkDeclareClass(AbstractGraphicsProperty);

public:
    /// constructor
    AbstractGraphicsProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;

    /// the entity's Graphics attribute
    virtual nString GetGraphicsResource() const;

protected:
    /// destructor
    virtual ~AbstractGraphicsProperty();
};
FrameworkRegisterClass(AbstractGraphicsProperty);
} // namespace Properties
