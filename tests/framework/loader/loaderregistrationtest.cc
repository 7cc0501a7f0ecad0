//------------------------------------------------------------------------------
//  tests/framework/loader/loaderregistrationtest.cc
//
//  The type records of the loader classes: names and parents.
//------------------------------------------------------------------------------
#include "forest2/treeloader.h"
#include "loader/characterprofile.h"
#include "loader/entityloader.h"
#include "loader/environmentloader.h"
#include "loader/loaderserver.h"
#include "loader/userprofile.h"
#include "loader/visibilityboxloader.h"
#include "loader/visibilityclusterloader.h"

#include <gtest/gtest.h>

// Builds a table with one row per loader class, holding its type record, the expected full name
// and the expected parent record, and checks each row in a loop. The rows form two levels below
// Foundation::RefCounted: the concrete entity loaders hang under EntityLoaderBase and
// CharacterProfile under UserProfile. No object is created and no server is opened, because the
// static records are enough. A new loader class is covered once it has a row here.
TEST(LoaderRegistrationTest, TypeRecordsNameTheClassAndItsParent)
{
    struct Record
    {
        const Foundation::Rtti* rtti;
        const char* name;
        const Foundation::Rtti* parent;
    };
    const Record records[] = {
        { &Loader::LoaderServer::RTTI, "Loader::LoaderServer", &Foundation::RefCounted::RTTI },
        { &Loader::EntityLoaderBase::RTTI, "Loader::EntityLoaderBase", &Foundation::RefCounted::RTTI },
        { &Loader::UserProfile::RTTI, "Loader::UserProfile", &Foundation::RefCounted::RTTI },
        { &Loader::EntityLoader::RTTI, "Loader::EntityLoader", &Loader::EntityLoaderBase::RTTI },
        { &Loader::EnvironmentLoader::RTTI, "Loader::EnvironmentLoader", &Loader::EntityLoaderBase::RTTI },
        { &Loader::VisibilityBoxLoader::RTTI, "Loader::VisibilityBoxLoader", &Loader::EntityLoaderBase::RTTI },
        { &Loader::VisibilityClusterLoader::RTTI, "Loader::VisibilityClusterLoader", &Loader::EntityLoaderBase::RTTI },
        { &Forest2::TreeLoader::RTTI, "Forest2::TreeLoader", &Loader::EntityLoaderBase::RTTI },
        { &Loader::CharacterProfile::RTTI, "Loader::CharacterProfile", &Loader::UserProfile::RTTI },
    };
    for (const Record& record : records)
    {
        // Wrapped in std::string so that the texts are compared; two char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(record.rtti->GetName().Get()), record.name);
        // Parents are compared by address, so a different record with the same name would not
        // pass.
        EXPECT_EQ(record.rtti->GetParent(), record.parent) << record.name;
    }
}
