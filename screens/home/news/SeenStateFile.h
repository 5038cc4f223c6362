// CSeenStateFile: what the member has seen of the news, kept per member in "\Windows\" + member
// id + a suffix ("visit" for guestbook entries, "update" for comments). The file is UTF-16LE
// text without byte-order mark or terminator: one "key:value;" piece per entry, in order.
//
// The file is written whole: the new content takes the old one's place only once it is
// complete, so a failed write leaves the previous state. Reading takes whatever is there: a
// missing or empty file is an empty state, an odd last byte and anything after a NUL character
// or after the last ";" are dropped, and a piece without ":" comes back with an empty key.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleMap.h"

class CSeenStateFile
{
public:
    // The file of the member with the suffix; a member id that is not a plain id (letters,
    // digits, "_" and "-") names no file, so nothing is read or written.
    void SetMember(const CString& memberId, const WCHAR* suffix);
    const CString& GetPath() const { return m_path; }

    // Empties the entries, then reads the file's.
    void Load();
    // Writes every entry; false when there is no file to write or the write failed.
    bool Save() const;

    // The entry of the key gets the value; a new key is added at the end.
    void Mark(const CString& key, const CString& value);
    bool IsMarked(const CString& key) const { return m_entries.FindKey(key) >= 0; }
    const CSimpleMap<CString, CString>& GetEntries() const { return m_entries; }

    // The entries of the text (the file's content as characters), appended in order.
    static void ParseEntries(const CString& text, CSimpleMap<CString, CString>& entries);
    // The file's content for the entries.
    static CString JoinEntries(const CSimpleMap<CString, CString>& entries);

private:
    CString m_path;
    CSimpleMap<CString, CString> m_entries;
};
