// The checks every command line from another program passes before any of it is used, and the
// split of its fields. Another program may hand over anything, so a line is refused whole when
// it is too long or when an id in it could be more than an id: ids go into request paths and
// settings comparisons, names into questions shown to the member.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

inline constexpr int kMaxLaunchLineLength = 512;
inline constexpr int kMaxLaunchIdLength = 64;
inline constexpr int kMaxLaunchNameLength = 64;

// An id of the service: 1 to 64 ASCII letters, digits, "_" or "-". Nothing that could end a path
// segment, start a query, climb a folder or break a request line.
bool IsLaunchId(const CString& text);
// A whole command line: at most 512 characters, plain text as IsLaunchName asks. Checked before
// the line is split, since the split goes through the ANSI code page, where a character that was
// not text becomes an ordinary "?".
bool IsLaunchLine(const CString& text);
// Empty, or an id.
bool IsLaunchIdOrEmpty(const CString& text);
// A name shown to the member: at most 64 characters, no control characters, no lone surrogate
// and no replacement character (a text that was not in the encoding it claimed).
bool IsLaunchName(const CString& text);

// The pieces of the text between separators, split in the ANSI code page as the notification
// application writes them: empty pieces are kept, and a separator that is the very last character
// stays in the last piece. An empty text has no pieces.
CSimpleArray<CString> SplitLaunchField(const CString& text, WCHAR separator);
