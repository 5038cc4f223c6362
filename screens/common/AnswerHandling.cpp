/*
 * Cancels a pending transition before showing one notice, where a null or empty text becomes the
 * generic one.
 */
#include "screens/common/AnswerHandling.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"

void ShowErrorNotice(LPCWSTR text)
{
    EndPendingTransition(EPending::Cancel);
    const bool empty = text == nullptr || text[0] == 0;
    ShowNotice({empty ? kServiceUnavailableText : text, kNoticeTitle});
}
