//------------------------------------------------------------------------------
//  tests/framework/foundation/testclasses.cc
//
//  Records of the children before those of their parents.
//------------------------------------------------------------------------------
#include "testclasses.h"

namespace Test
{
int Animal::NumDestroyed = 0;

FrameworkImplementClass(Test::Puppy, Test::Dog);
FrameworkImplementClass(Test::Dog, Test::Animal);
FrameworkImplementClass(Test::Cat, Test::Animal);
FrameworkImplementClass(Test::Animal, Foundation::RefCounted);

void
Animal::PostCreate()
{
    this->numPostCreates++;
}

Animal::~Animal()
{
    NumDestroyed++;
}

bool
DogRegisteredInTestClassesUnit()
{
    return Dog_Registered;
}
} // namespace Test
