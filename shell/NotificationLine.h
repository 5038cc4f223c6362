// CNotificationLine: a command line of the service's notification application, taken apart and
// checked. Fields are separated by "|" (at least five; more are ignored):
//   0 service "HY" (home page), "BL" (blog) or "IE" (friends)
//   1 kind, optionally ";" and the reply mark "R"
//   2 the item's ids, separated by ";"
//   3 the sender: id ";" name (no ";": the whole field is the name)
//   4 the recipient's member id, of which the first 8 characters count
// When the line comes straight from the process command line it still carries the sender's
// 16-character prefix, which only lengthens field 0.
//
// What the line asks and opens is decided by one table (service, kind, reply): the question, the
// ids it needs, and the screen with its argument.
#pragma once

#include "shell/LaunchArgs.h"
#include "shell/LaunchScreen.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CNotificationLine
{
public:
    static constexpr int kFieldCount = 5;
    static constexpr int kRecipientLength = 8;

    // 1 when the line holds the five fields and passes the checks of shell/LaunchText.h (its
    // length, every id, the sender's name); else 0. Fields taken before a missing one stay.
    int Parse(const CString& line);

    // The question for the member, formatted with the sender's name; false when the line does
    // not qualify: no row of the table for it, or fewer ids (or an empty id) than its target needs.
    bool GetQuestion(CString* question) const;
    // Fills the argument the line's screen is opened with and names the screen; None when the
    // line does not qualify. year is the current local year (a birthday opens that guestbook page).
    CLaunchTarget Resolve(CLaunchArgs& args, int year) const;

    const CString& GetService() const { return m_service; }
    const CString& GetKind() const { return m_kind; }
    bool IsReply() const { return m_reply; }
    const CSimpleArray<CString>& GetIds() const { return m_ids; }
    const CString& GetSenderId() const { return m_senderId; }
    const CString& GetSenderName() const { return m_senderName; }
    const CString& GetRecipientId() const { return m_recipientId; }
    int GetFieldCount() const { return m_fields.GetSize(); }

    struct CRow;

private:
    void TakeKind(const CString& field);
    void TakeSender(const CString& field);
    bool CheckTexts() const;
    const CRow* FindRow() const;
    bool HasIdsFor(const CRow& row) const;
    const CString& GetId(int index) const;

    CSimpleArray<CString> m_fields;
    CString m_service;
    CString m_kind;
    bool m_reply = false;
    CSimpleArray<CString> m_ids;
    CString m_senderId;
    CString m_senderName;
    CString m_recipientId;
};
