// Text handed to and read from the database library: wide text as bytes of a code page
// (CP_UTF8 for SQL and paths, CP_ACP for the URL cache's keys and times), and back.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <string>

// The bytes of the text in the code page, without a terminator; empty for null. Characters the
// page lacks become '?'.
std::string WideToCodePage(const WCHAR* text, UINT codePage);
// The wide text of length bytes (up to the first zero byte when length is -1); empty for null.
CString CodePageToWide(const char* text, int length, UINT codePage);
