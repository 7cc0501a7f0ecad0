//------------------------------------------------------------------------------
//  tests/framework/remote/commandhandlertest.cc
//
//  The registration state of the two handler bases.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/factory.h"
#include "remote/commandhandler.h"
#include "remote/xmlcommandhandler.h"
#include "util/cmdlineargs.h"
#include "xml/nstream.h"

#include <gtest/gtest.h>

namespace
{
/// register, handle and unregister a handler of either base, checking the misuse assertions on the way
template<class HANDLER, class ARG>
void
CheckRegistration(ARG& arg)
{
    Ptr<HANDLER> handler = HANDLER::Create();
    EXPECT_FALSE(handler->IsRegistered());
    // EXPECT_DEATH runs its statement in a child process, so the calls that die leave this
    // process's handler untouched and the sequence can go on with the same object.
    EXPECT_DEATH(handler->HandleCommand(arg), "this->isRegistered");
    EXPECT_DEATH(handler->OnUnregister(), "this->isRegistered");
    handler->OnRegister();
    EXPECT_TRUE(handler->IsRegistered());
    EXPECT_DEATH(handler->OnRegister(), "!this->isRegistered");
    EXPECT_TRUE(handler->HandleCommand(arg));
    // The assignment drops the handler's reference while it is still registered, which has to
    // assert. It happens in the child process; here the handler stays set, which the OnUnregister
    // call below relies on.
    EXPECT_DEATH(handler = nullptr, "!this->isRegistered");
    handler->OnUnregister();
    EXPECT_FALSE(handler->IsRegistered());

    // Compares addresses of the RTTI objects, so HANDLER has to derive from RefCounted directly. A
    // class put in between would fail here.
    EXPECT_EQ(HANDLER::RTTI.GetParent(), &Foundation::RefCounted::RTTI);
    EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(HANDLER::RTTI.GetName())) << "made with Create only";
}
} // namespace

TEST(CommandHandlerDeathTest, TextHandlerIsRegisteredAtMostOnce)
{
    CmdLineArgs args("togglepause");
    CheckRegistration<Remote::CommandHandler>(args);
    EXPECT_EQ(std::string(Remote::CommandHandler::RTTI.GetName().Get()), "Remote::CommandHandler");
}

TEST(CommandHandlerDeathTest, XmlHandlerIsRegisteredAtMostOnce)
{
    nStream stream;
    // ASSERT instead of EXPECT, because the handler checks are pointless on a stream that did not
    // open.
    ASSERT_TRUE(stream.OpenFromString("<?xml version=\"1.0\"?><Command name=\"x\"/>"));
    CheckRegistration<Remote::XmlCommandHandler>(stream);
    EXPECT_EQ(std::string(Remote::XmlCommandHandler::RTTI.GetName().Get()), "Remote::XmlCommandHandler");
}
