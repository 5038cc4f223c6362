// The counts of the blog's photo list answer (its total and its pages), sent as decimal texts.
#pragma once

#include "platform/CString.h"

#include <limits>

// The count the text holds; 0 for an empty text, one that is not a plain decimal number, or one
// too large for an int.
inline int ReadPhotoCount(const CString& text)
{
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return 0;
        }
        value = value * 10 + (text[i] - u'0');
        if (value > std::numeric_limits<int>::max()) {
            return 0;
        }
    }
    return static_cast<int>(value);
}
