// Code pages: the phone's ANSI page (CP_ACP) is the Korean page 949; CP_UTF8 is UTF-8.
//
// Both directions follow the platform's rules: a source length of -1 converts up to and
// including the terminating zero; an output length of 0 asks for the needed length; an output
// that is too short fails with ERROR_INSUFFICIENT_BUFFER. Output is written in whole
// characters only, so a failed or short conversion never leaves half a character behind.
#pragma once

#include "platform/Types.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_UTF8 65001
#define CP_949 949

#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400
#define WC_ERR_INVALID_CHARS 0x00000080

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR out,
                        int outLength);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR out,
                        int outLength, LPCSTR defaultChar, BOOL* usedDefaultChar);

namespace platform {

// This platform's own addition: length bytes of UTF-8 converted to the ANSI page in one pass,
// exactly as MultiByteToWideChar from CP_UTF8 and then WideCharToMultiByte to CP_ACP (with the
// default "?") would convert them: malformed parts and characters the page lacks become "?". No
// character takes more bytes in the ANSI page than in UTF-8, so out needs room for length bytes.
// Returns the bytes written.
int ConvertUtf8ToAnsi(const char* source, int length, char* out);

} // namespace platform
