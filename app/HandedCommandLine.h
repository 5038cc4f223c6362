// A command line that another program hands to the running copy with WM_COPYDATA: either a deep
// link, UTF-16 text beginning with "~", or a notification line in the ANSI code page behind a
// 16-character prefix of the sender's. Only the cbData bytes of the block are read; the text
// ends at the block's end or at its first zero, whichever comes first.
#pragma once

#include "platform/CString.h"
#include "platform/Messages.h"

enum class EHandedLineKind
{
    None,         // no block, or an empty one
    DeepLink,     // the UTF-16 text, unchanged
    Notification, // the ANSI text converted, without its first 16 characters
};

struct CHandedCommandLine
{
    EHandedLineKind kind = EHandedLineKind::None;
    CString line;
};

inline constexpr int kNotificationPrefixLength = 16;

CHandedCommandLine ReadHandedCommandLine(const COPYDATASTRUCT* copy);
