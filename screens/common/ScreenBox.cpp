#include "screens/common/ScreenBox.h"

#include "screens/common/ScreenCalls.h"
#include "ui/MessageBoxes.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

// A box shown and not yet answered.
struct SOpenBox
{
    EBoxButtons buttons;
    TBoxAnswer onAnswer;
};

// The open boxes by number, the user value their message box reports with. Numbers are never
// reused.
std::unordered_map<std::uintptr_t, SOpenBox>& OpenBoxes()
{
    static std::unordered_map<std::uintptr_t, SOpenBox> boxes;
    return boxes;
}

std::uintptr_t g_nextBox = 1;

// The message box's result (ui/MessageBox.h): 1 "예" or the self-close, 0 "아니오", -1 the one button.
EBoxAnswer ToAnswer(int result, EBoxButtons buttons)
{
    if (result == 1) {
        return buttons == EBoxButtons::TimedOk ? EBoxAnswer::TimedOut : EBoxAnswer::Yes;
    }
    return result == 0 ? EBoxAnswer::No : EBoxAnswer::OkOrCancel;
}

int ToMessageBoxButtons(EBoxButtons buttons)
{
    switch (buttons) {
    case EBoxButtons::Cancel:
        return MSGBOX_BUTTONS_CANCEL;
    case EBoxButtons::YesNo:
        return MSGBOX_BUTTONS_YES_NO;
    case EBoxButtons::Ok:
    case EBoxButtons::TimedOk:
        break;
    }
    return MSGBOX_BUTTONS_OK;
}

void OnBoxClosed(int result, void* user)
{
    auto& boxes = OpenBoxes();
    const auto found = boxes.find(reinterpret_cast<std::uintptr_t>(user));
    if (found == boxes.end()) {
        return;
    }
    // Taken out first: the function may show the next box.
    const SOpenBox box = std::move(found->second);
    boxes.erase(found);
    if (box.onAnswer) {
        box.onAnswer(ToAnswer(result, box.buttons));
    }
}

int OpenBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer)
{
    MessageBoxCallback closed = nullptr;
    void* user = nullptr;
    std::uintptr_t number = 0;
    if (onAnswer) {
        number = g_nextBox++;
        OpenBoxes().emplace(number, SOpenBox{buttons, std::move(onAnswer)});
        closed = &OnBoxClosed;
        user = reinterpret_cast<void*>(number);
    }
    const LPCWSTR title = texts.title != nullptr ? texts.title : u"알림";
    const int shown = buttons == EBoxButtons::TimedOk
                          ? ShowTimedMessageBox(closed, user, texts.text, title)
                          : ShowMessageBox(closed, user, texts.text, title, ToMessageBoxButtons(buttons));
    if (shown == 0 && number != 0) {
        OpenBoxes().erase(number);
    }
    return shown;
}

} // namespace

int ShowBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer)
{
    return OpenBox(texts, buttons, std::move(onAnswer));
}

int ShowNotice(const SBoxTexts& texts, EBoxButtons buttons)
{
    return OpenBox(texts, buttons, {});
}

int CScreenBox::Show(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer)
{
    EndPendingTransition(EPending::Cancel);
    return OpenBox(texts, buttons, onAnswer ? Tie(std::move(onAnswer)) : TBoxAnswer{});
}
