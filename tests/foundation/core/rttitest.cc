//------------------------------------------------------------------------------
//  tests/foundation/core/rttitest.cc
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/rtti.h"

#include <gtest/gtest.h>
#include <new>

namespace RttiTest
{
// Builds a small class tree and checks the Core::Rtti record that belongs to each class. Ring
// derives from Circle and Circle from Shape, while Square is a second branch under Shape, so both
// true and false answers can be tested along the parent chain. The records also create instances
// and, through the class macros, make the classes known to the factory. The death tests cover
// abstract classes, bad record arguments and a derived class without its own declaration.
class Shape : public Core::RefCounted
{
    CoreDeclareClass(Shape);
};

class Circle : public Shape
{
    CoreDeclareClass(Circle);
};

class Ring : public Circle
{
    CoreDeclareClass(Ring);
};

class Square : public Shape
{
    CoreDeclareClass(Square);
};

// Draw is pure virtual, so no instance can be made; the abstract form of the macro below leaves
// its record without a creator.
class Abstract : public Core::RefCounted
{
    CoreDeclareClass(Abstract);

public:
    virtual void Draw() = 0;
};

/// a class that forgot its own declaration would get its parent's allocation
class Undeclared : public Circle
{
public:
    // Makes the class larger than Circle, so the size check in the allocation has a difference to
    // find.
    char extra[64];
};

// children before their parents
CoreImplementClass(RttiTest::Ring, 'RTRI', RttiTest::Circle);
// Statics of one file are initialised from top to bottom, so the record of Ring is built before
// this one. A record's constructor may therefore store the address of its parent's record but must
// not read from it.
CoreImplementClass(RttiTest::Circle, 'RTCI', RttiTest::Shape);
CoreImplementClass(RttiTest::Square, 'RTSQ', RttiTest::Shape);
CoreImplementClass(RttiTest::Shape, 'RTSH', Core::RefCounted);
CoreImplementAbstractClass(RttiTest::Abstract, 'RTAB', Core::RefCounted);
} // namespace RttiTest

using namespace RttiTest;

TEST(CoreRttiTest, RecordHoldsItsClassDescription)
{
    EXPECT_EQ(Ring::RTTI.GetName(), "RttiTest::Ring");
    EXPECT_EQ(Ring::RTTI.GetFourCC(), Util::FourCC('RTRI'));
    EXPECT_EQ(Ring::RTTI.GetParent(), &Circle::RTTI);
    EXPECT_EQ(Circle::RTTI.GetParent(), &Shape::RTTI);
    EXPECT_EQ(Ring::RTTI.GetInstanceSize(), (SizeT)sizeof(Ring));
    EXPECT_NE(Ring::RTTI.GetCreator(), nullptr);
    EXPECT_EQ(Abstract::RTTI.GetCreator(), nullptr);
    EXPECT_TRUE(Ring::RTTI == Ring::RTTI);
    EXPECT_TRUE(Ring::RTTI != Circle::RTTI);
}

TEST(CoreRttiTest, IsDerivedFromFollowsTheParentChainByRecordNameAndCode)
{
    const Core::Rtti& ring = Ring::RTTI;
    EXPECT_TRUE(ring.IsDerivedFrom(Ring::RTTI));
    EXPECT_TRUE(ring.IsDerivedFrom(Shape::RTTI));
    EXPECT_TRUE(ring.IsDerivedFrom(Core::RefCounted::RTTI));
    // Square and Ring meet only at Shape, and a common ancestor does not make one derive from the
    // other.
    EXPECT_FALSE(ring.IsDerivedFrom(Square::RTTI));
    EXPECT_FALSE(Shape::RTTI.IsDerivedFrom(Ring::RTTI));

    // Name and code lookups walk the same chain as the record version and find every ancestor up
    // to the root; names must match in case.
    EXPECT_TRUE(ring.IsDerivedFrom(Util::String("RttiTest::Circle")));
    EXPECT_TRUE(ring.IsDerivedFrom(Util::String("Core::RefCounted")));
    EXPECT_FALSE(ring.IsDerivedFrom(Util::String("RttiTest::Square")));
    EXPECT_FALSE(ring.IsDerivedFrom(Util::String("rttitest::circle")));

    EXPECT_TRUE(ring.IsDerivedFrom(Util::FourCC('RTSH')));
    EXPECT_TRUE(ring.IsDerivedFrom(Util::FourCC('REFC')));
    EXPECT_FALSE(ring.IsDerivedFrom(Util::FourCC('RTSQ')));
}

TEST(CoreRttiTest, CreateMakesAnInstanceOfTheClassWithCountZero)
{
    Core::RefCounted* obj = Square::RTTI.Create();
    EXPECT_EQ(obj->GetRtti(), &Square::RTTI);
    EXPECT_EQ(obj->GetRefCount(), 0);
    EXPECT_TRUE(obj->IsA(Shape::RTTI));
    EXPECT_FALSE(obj->IsA(Circle::RTTI));
    // Create returned an object with count 0 that nobody owned; this Ptr takes it over and frees
    // it at the end of the test.
    Ptr<Core::RefCounted> holder = obj;
}

TEST(CoreRttiTest, RecordWithAKnownCodeAndNewNameIsNotRegistered)
{
    // 'RTSH' already belongs to Shape. A record with a known code but a new name is left out of
    // the factory without stopping, whereas passing a known code to Factory::Register is fatal.
    Core::Rtti other("RttiTest::Other", 'RTSH', 0, &Core::RefCounted::RTTI, 8);
    Core::Factory* factory = Core::Factory::Instance();
    EXPECT_FALSE(factory->ClassExists(Util::String("RttiTest::Other")));
    EXPECT_EQ(factory->GetClassRtti(Util::FourCC('RTSH')), &Shape::RTTI);
}

TEST(CoreRttiDeathTest, CreatingAnAbstractClassIsFatal)
{
    EXPECT_DEATH(Abstract::RTTI.Create(), "Rtti::Create\\(\\): Trying to create instance of abstract class '.*'!");
}

TEST(CoreRttiDeathTest, RecordChecksItsArguments)
{
    // Each record has one bad argument: no name here, then no code, then itself as parent.
    EXPECT_DEATH(Core::Rtti(0, 'RTX1', 0, 0, 8), "0 != className");
    EXPECT_DEATH(Core::Rtti("RttiTest::NoCode", 0u, 0, 0, 8), "fourCC.IsValid\\(\\) != 0");
    // Raw storage gives the record an address before it is constructed, so that address can be
    // handed in as its own parent. A walk up such a chain would never reach an end.
    alignas(Core::Rtti) unsigned char place[sizeof(Core::Rtti)];
    const Core::Rtti* self = reinterpret_cast<const Core::Rtti*>(place);
    EXPECT_DEATH(new (place) Core::Rtti("RttiTest::Self", 'RTX2', 0, self, 8), "parentClass != this");
}

TEST(CoreRttiDeathTest, ClassWithoutItsOwnDeclarationIsRefusedItsParentsAllocation)
{
    // Undeclared inherits the operator new of Circle, which compares the requested size with the
    // instance size in Circle's record. The extra 64 bytes make the two differ.
    EXPECT_DEATH(new Undeclared, "size == \\(size_t\\)RTTI.GetInstanceSize\\(\\)");
}
