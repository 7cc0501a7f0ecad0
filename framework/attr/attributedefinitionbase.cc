//------------------------------------------------------------------------------
//  attr/attributedefinitionbase.cc
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "foundation/calllog.h"

namespace Attr
{
void
AttributeDefinitionBase::DestroyRegistry()
{
    Foundation::CallLog::Record("Attr::AttributeDefinitionBase::DestroyRegistry");
}
} // namespace Attr
