#include "service/api/GuestbookListRequest.h"
#include "service/api/LoginRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "support/Printers.h"

#include <gtest/gtest.h>


namespace {

// The byte-exact calls are in the call tables (CallWireTest).
TEST(RequestBuild, RefusesNothingToFill)
{
    CMainIdRequest request;
    EXPECT_FALSE(request.Build(nullptr));
    CLoginRequest login;
    EXPECT_FALSE(login.Build(nullptr));
}

TEST(RequestPlaces, SettersReachTheirPlaces)
{
    CGuestbookListRequest list;
    EXPECT_TRUE(list.SetParam1(u"o"));
    EXPECT_FALSE(list.SetParam1(nullptr));
    EXPECT_TRUE(list.SetParam2OrEmpty(nullptr));
    // Sets the text, still answers false.
    EXPECT_FALSE(list.SetParam2IfGiven(u"2010"));
    EXPECT_TRUE(list.TakeParam5NonEmpty(CString()));
    EXPECT_FALSE(list.SetIntParam5(1));
    EXPECT_FALSE(list.SetPage(-1));
    EXPECT_EQ(&list, &list.SetIntParam3(1));
    // A place the class does not have.
    EXPECT_FALSE(list.SetParam8(u"x"));
    EXPECT_FALSE(list.SetParam11OrDefault(nullptr));
    EXPECT_EQ(list.GetResult(), list.GetResultAtParam6());
    EXPECT_EQ(nullptr, list.GetResultAtParam1());

    CHttpRequest message;
    ASSERT_TRUE(list.Build(&message));
    EXPECT_EQ(CString(u"hmyd.svc/o/visitbook/year/2010/withreply"), message.GetPathAndQuery());

    CMemberMainIdRequest member;
    EXPECT_EQ(member.GetResult(), member.GetResultAtParam1());
    EXPECT_TRUE(member.TakeParam3(CString(u"m3")));
    ASSERT_TRUE(member.Build(&message));
    EXPECT_EQ(CString(u"vidiziv.azi/mainid/m3"), message.GetPathAndQuery());

    CLoginRequest login;
    EXPECT_FALSE(login.SetCredentials(u"id", nullptr));
    EXPECT_TRUE(login.SetCredentials(u"id", u"pw"));
}

} // namespace
