// CGuestbookListParser: a guestbook page into CGuestbookListResult.
//
// Entries begin with "is_secret": every "is_secret" after the first of a document closes the
// entry before it, and the end of "vi" closes the last one. A reply is closed by the end of
// its "reply_voice_flag" and goes to the entry being read.
#pragma once

#include "service/xml/GuestbookEntryItem.h"
#include "service/xml/GuestbookReplyItem.h"
#include "service/xml/XmlResponseParser.h"

class CGuestbookListParser : public CXmlResponseParser
{
public:
    CGuestbookListParser();

protected:
    void OnBeginDocument() override;
    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override;

private:
    CGuestbookEntryItem m_entry;
    CGuestbookReplyItem m_reply;
    int m_entrySlot = 0;
    bool m_entryBegun = false;
};
