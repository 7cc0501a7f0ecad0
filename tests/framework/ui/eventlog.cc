//------------------------------------------------------------------------------
//  tests/framework/ui/eventlog.cc
//------------------------------------------------------------------------------
#include "eventlog.h"

// Supplies the class definitions that FrameworkDeclareClass asks for, with UI::EventHandler as the
// parent.
FrameworkImplementClass(EventLog, UI::EventHandler);
