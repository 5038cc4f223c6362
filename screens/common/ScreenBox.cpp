#include "screens/common/ScreenBox.h"

#include "screens/common/ScreenCalls.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/MessageBoxes.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

// What hears a box shown and not yet answered: the message box's result (ui/MessageBox.h).
using TResultHeard = std::function<void(int result)>;

// The open boxes by number, the user value their message box reports with. Numbers are never
// reused.
std::unordered_map<std::uintptr_t, TResultHeard>& OpenBoxes()
{
    static std::unordered_map<std::uintptr_t, TResultHeard> boxes;
    return boxes;
}

std::uintptr_t g_nextBox = 1;

// The message box's result: 1 "예" or the self-close, 0 "아니오", -1 the one button.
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
    const TResultHeard heard = std::move(found->second);
    boxes.erase(found);
    heard(result);
}

// The message box's callback and user value for a box: the box's own number when something hears
// it, none otherwise.
struct SBoxListener
{
    MessageBoxCallback closed = nullptr;
    std::uintptr_t number = 0;

    explicit SBoxListener(TResultHeard heard)
    {
        if (heard) {
            number = g_nextBox++;
            OpenBoxes().emplace(number, std::move(heard));
            closed = &OnBoxClosed;
        }
    }
    void* GetUser() const { return reinterpret_cast<void*>(number); }
    // The box was not shown: nothing will report.
    void Forget() const
    {
        if (number != 0) {
            OpenBoxes().erase(number);
        }
    }
};

TResultHeard HearAnswer(EBoxButtons buttons, TBoxAnswer onAnswer)
{
    if (!onAnswer) {
        return {};
    }
    return [buttons, onAnswer = std::move(onAnswer)](int result) { onAnswer(ToAnswer(result, buttons)); };
}

int OpenBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer)
{
    const SBoxListener listener(HearAnswer(buttons, std::move(onAnswer)));
    const LPCWSTR title = texts.title != nullptr ? texts.title : u"알림";
    const int shown = buttons == EBoxButtons::TimedOk
                          ? ShowTimedMessageBox(listener.closed, listener.GetUser(), texts.text, title)
                          : ShowMessageBox(listener.closed, listener.GetUser(), texts.text, title,
                                           ToMessageBoxButtons(buttons));
    if (shown == 0) {
        listener.Forget();
    }
    return shown;
}

int OpenOverlayBox(CMessageBox* box, const SBoxListener& listener)
{
    const int shown = GetScreenManager()->OpenOverlay(box, nullptr);
    if (shown == 0) {
        listener.Forget();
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

int ShowFilledBox(CMessageBox* box, EBoxButtons buttons, TBoxAnswer onAnswer)
{
    const SBoxListener listener(HearAnswer(buttons, std::move(onAnswer)));
    box->SetButtons(ToMessageBoxButtons(buttons));
    box->SetCallback(listener.closed, listener.GetUser());
    return OpenOverlayBox(box, listener);
}

int CScreenBox::Show(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer)
{
    EndPendingTransition(EPending::Cancel);
    return OpenBox(texts, buttons, onAnswer ? Tie(std::move(onAnswer)) : TBoxAnswer{});
}

int CScreenBox::ShowItems(const char16_t* title, std::initializer_list<const char16_t*> items,
                          TItemChosen onChosen)
{
    EndPendingTransition(EPending::Cancel);
    const int count = static_cast<int>(items.size());
    // A row reports its place; a button reports -1.
    const SBoxListener listener(
        [life = std::weak_ptr<char>(m_life), count, onChosen = std::move(onChosen)](int result) {
            if (!life.expired() && result >= 0 && result < count) {
                onChosen(result);
            }
        });
    auto* popup = new CMessageBox;
    popup->SetLayout(MSGBOX_LAYOUT_ITEMS);
    popup->SetTitle(title);
    for (const char16_t* item : items) {
        popup->AddItem(item);
    }
    popup->SetCallback(listener.closed, listener.GetUser());
    return OpenOverlayBox(popup, listener);
}
