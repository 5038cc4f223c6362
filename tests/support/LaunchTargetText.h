// A launch target written as one line of text for table tests: the screen's name, then the
// argument's type, kind and the fields a launch fills.
#pragma once

#include "shell/LaunchArgs.h"
#include "shell/LaunchScreen.h"

#include "support/Printers.h"

#include <string>
#include <typeinfo>

// Builds the line by trying the argument against one class after another; the first cast that
// succeeds decides the word and fields, so if a class is ever derived from another listed here,
// the derived one must be tried first. A home argument of kind 2 with owner "abc" gives the
// screen's name followed by " home kind=2 owner=abc".
inline std::string DescribeLaunchTarget(const CLaunchTarget& target)
{
    std::string text = ToUtf8(GetLaunchScreenName(target.screen));
    // An empty value still writes its label, as in " owner=", and nothing is quoted or escaped, so
    // expected texts must carry the empty fields too.
    const auto field = [&text](const char* name, const CString& value) {
        text += std::string(" ") + name + "=" + ToUtf8(value.Str());
    };
    const auto number = [&text](const char* name, int value) {
        text += std::string(" ") + name + "=" + std::to_string(value);
    };
    if (auto* home = dynamic_cast<CHmydHomeArg*>(target.argument)) {
        text += " home";
        number("kind", home->m_kind);
        field("owner", home->m_ownerId);
    } else if (auto* item = dynamic_cast<CBoardItemArg*>(target.argument)) {
        text += " item";
        number("kind", item->m_kind);
        field("owner", item->m_ownerId);
        field("folder", item->m_folderNo);
        field("item", item->m_itemNo);
    } else if (auto* list = dynamic_cast<CBoardListArg*>(target.argument)) {
        text += " list";
        number("kind", list->m_kind);
        field("owner", list->m_ownerId);
        field("name", list->m_ownerName);
        field("folder", list->m_folderNo);
        field("item", list->m_itemNo);
    } else if (auto* diary = dynamic_cast<CDiaryItemArg*>(target.argument)) {
        // The kind is not written for a diary argument, so a table cannot tell two kinds apart
        // here.
        text += " diary";
        field("owner", diary->m_ownerId);
        field("folder", diary->m_folderNo);
        field("item", diary->m_itemNo);
        field("page", diary->m_commentPage);
        field("date", diary->m_diaryDate);
    } else if (auto* blog = dynamic_cast<CBlogHomeArg*>(target.argument)) {
        text += " blog";
        number("kind", blog->m_kind);
        field("owner", blog->m_ownerId);
    } else if (auto* post = dynamic_cast<CBlogPostArg*>(target.argument)) {
        text += " post";
        number("kind", post->m_kind);
        field("owner", post->m_ownerId);
        field("post", post->m_postNo);
        // This label is "text3", not the "name" that the list and guestbook branches use for their
        // m_ownerName; expected lines have to match it.
        field("text3", post->m_ownerName);
    } else if (auto* guestbook = dynamic_cast<CGuestbookArg*>(target.argument)) {
        text += " guestbook";
        number("kind", guestbook->m_kind);
        field("owner", guestbook->m_ownerId);
        field("name", guestbook->m_ownerName);
        number("year", guestbook->m_year);
    } else if (target.argument != nullptr && typeid(*target.argument) == typeid(CNavArg)) {
        // The typeid test accepts the base class alone, and no word stands before its kind. The
        // null check must come first, because typeid on a dereferenced null pointer throws.
        number("kind", target.argument->m_kind);
    } else if (target.argument != nullptr) {
        // A class derived from CNavArg without a branch above lands here, so it shows up in a
        // comparison. A null argument adds nothing: the line is the screen's name alone.
        text += " unknown";
    }
    return text;
}
