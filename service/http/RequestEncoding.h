// How values from outside (deep links, command lines, answers, what the member typed) are
// written into a request, so that no value can change the request's shape.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// A value for one path segment or one query value: every character but the unreserved ones
// (ASCII letters, digits, "-", ".", "_", "~") becomes "%XX" of its UTF-8 bytes, so a value can
// add no segment, query, fragment, blank or line. Null gives an empty text.
CString EncodePathValue(const WCHAR* value);

// A path of several segments from outside (a web address the service names, such as a blog's
// part of its address): each segment encoded as EncodePathValue does, joined by "/"; empty, "."
// and ".." segments are left out, so the path stays below the address it is put after. Null gives
// an empty text.
CString EncodePathSegments(const WCHAR* path);

// XML bodies never carry a character that XML cannot hold (the controls below U+0020 other
// than tab, LF and CR, and U+FFFE and U+FFFF): such a character has no visible form, so it is
// dropped, and what the member sees of the text goes out unchanged. Both functions below drop
// the same ones.

// Text for an XML element's content or an attribute value: "&", "<", ">", '"' and "'" become
// entities. Null gives an empty text.
CString EscapeXmlText(const WCHAR* value);

// The value inside "<![CDATA[" ... "]]>". A "]]>" in the value is split across two sections,
// so the value cannot end the section early. Null gives an empty section.
CString WrapCData(const WCHAR* value);
