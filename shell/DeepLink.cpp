/*
 * Turns a launch line into a screen to open. Parse cuts the line into a code and ids separated by
 * ';', and Resolve maps the code to a screen and fills that screen's argument object. OpenDeepLink
 * does both for a code and argument held separately, while OpensScreen only tests whether a line
 * leads anywhere.
 */
#include "shell/DeepLink.h"
#include "shell/NavKinds.h"

#include "shell/LaunchText.h"

namespace {

// Must be exactly kPrefixLength characters long, or IsDeepLink could not match.
constexpr const WCHAR* kPrefix = u"~~OVLINK";

} // namespace

bool CDeepLink::IsDeepLink(const CString& commandLine)
{
    return commandLine.Left(kPrefixLength) == kPrefix;
}

bool CDeepLink::OpensScreen(const CString& commandLine)
{
    CDeepLink link;
    CLaunchArgs args;
    return link.Parse(commandLine) != 0 && link.Resolve(args).screen != ELaunchScreen::None;
}

int CDeepLink::Parse(const CString& line)
{
    m_code.Empty();
    m_argument.Empty();
    m_values.RemoveAll();
    if (!IsDeepLink(line) || !IsLaunchLine(line)) {
        return 0;
    }
    // A line too short for a code still parses, but with an empty code, for which Resolve finds no
    // screen.
    if (line.GetLength() >= kPrefixLength + kCodeLength) {
        m_code = line.Mid(kPrefixLength, kCodeLength);
        m_argument = line.Mid(kPrefixLength + kCodeLength);
        m_values = SplitLaunchField(m_argument, u';');
    }
    return 1;
}

bool CDeepLink::HasIds(int count) const
{
    // Only the first count values are checked; further ones are ignored.
    if (m_values.GetSize() < count) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!IsLaunchId(m_values[i])) {
            return false;
        }
    }
    return true;
}

CString CDeepLink::GetOwnerId() const
{
    return HasIds(1) ? m_values[0] : CString();
}

// The target points into args, so args must outlive it. An unknown code, or too few valid ids,
// gives an empty target.
CLaunchTarget CDeepLink::Resolve(CLaunchArgs& args) const
{
    if (m_code == u"01" && HasIds(1)) {
        args.home.m_kind = NAVKIND_HOME_DEEP_LINK;
        args.home.m_ownerId = m_values[0];
        return {ELaunchScreen::Home, &args.home};
    }
    if ((m_code == u"02" || m_code == u"03") && HasIds(3)) {
        if (m_code == u"02") {
            CBoardItemArg& item = args.boardItem;
            item.m_kind = NAVKIND_BY_ID;
            item.m_ownerId = m_values[0];
            item.m_folderNo = m_values[1];
            item.m_itemNo = m_values[2];
            return {ELaunchScreen::PhotoItem, &item};
        }
        CBoardListArg& list = args.boardList;
        list.m_kind = NAVKIND_DIARY_LIST;
        list.m_ownerId = m_values[0];
        list.m_folderNo = m_values[1];
        list.m_itemNo = m_values[2];
        // The argument objects are reused, so a name left by an earlier use must not show up with
        // the new owner.
        list.m_ownerName.Empty();
        return {ELaunchScreen::DiaryList, &list};
    }
    if (m_code == u"04" && HasIds(1)) {
        args.blogHome.m_kind = NAVKIND_BLOG;
        args.blogHome.m_ownerId = m_values[0];
        return {ELaunchScreen::BlogHome, &args.blogHome};
    }
    if ((m_code == u"05" || m_code == u"06") && HasIds(2)) {
        CBlogPostArg& post = args.blogPost;
        post.Clear();
        post.m_kind = NAVKIND_BLOG;
        post.m_ownerId = m_values[0];
        post.m_postNo = m_values[1];
        return {ELaunchScreen::BlogPost, &post};
    }
    return {};
}

CLaunchArgs& GetDeepLinkArgs()
{
    // Static, so the pointers in a target stay valid after OpenDeepLink returns; the next link
    // overwrites the same objects.
    static CLaunchArgs args;
    return args;
}

int OpenDeepLink(const CString& code, const CString& argument)
{
    if (code.IsEmpty()) {
        return 0;
    }
    CDeepLink link;
    // Comparing the codes rejects one of the wrong length: "021" would be read as "02" with the 1
    // moved into the argument.
    if (link.Parse(CString(kPrefix) + code + argument) && link.GetCode() == code) {
        OpenLaunchTarget(link.Resolve(GetDeepLinkArgs()));
    }
    return 1;
}
