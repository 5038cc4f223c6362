#include "screens/common/AnswerHandling.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenCalls.h"
#include "ui/MessageBoxes.h"

void ShowErrorNotice(LPCWSTR text, MessageBoxCallback closed, void* user)
{
    EndPendingTransition(EPending::Cancel);
    const bool empty = text == nullptr || text[0] == 0;
    ShowMessageBox(closed, user, empty ? kServiceUnavailableText : text, kNoticeTitle, MSGBOX_BUTTONS_OK);
}
