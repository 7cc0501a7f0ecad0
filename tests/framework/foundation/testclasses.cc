//------------------------------------------------------------------------------
//  tests/framework/foundation/testclasses.cc
//
//  Records of the children before those of their parents.
//------------------------------------------------------------------------------
#include "testclasses.h"

namespace Zoo
{
int Animal::NumDestroyed = 0;

// Statics of one unit are initialised in the order written, so each child's line comes before its
// parent's is reached. Sorting parents first would lose that case.
FrameworkImplementClass(Zoo::Puppy, Zoo::Dog);
FrameworkImplementClass(Zoo::Dog, Zoo::Animal);
FrameworkImplementClass(Zoo::Cat, Zoo::Animal);
FrameworkImplementClass(Zoo::Animal, Foundation::RefCounted);

void
Animal::PostCreate()
{
    this->numPostCreates++;
}

Animal::~Animal()
{
    // Runs for Dog, Puppy and Cat objects too.
    NumDestroyed++;
}

bool
DogRegisteredInTestClassesUnit()
{
    return Dog_Registered;
}
} // namespace Zoo
