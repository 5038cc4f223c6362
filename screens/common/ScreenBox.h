// Boxes: the one way a screen shows the member a question or a notice and hears the answer. A screen
// embeds a CScreenBox and names, where it shows the box, the function that hears the answer:
//
//   m_box.Show({u"정말 삭제하시겠습니까?", u"삭제"}, EBoxButtons::YesNo, [this](EBoxAnswer answer) {
//       if (answer == EBoxAnswer::Yes) {
//           DeleteChosen();
//       }
//   });
//
// A list of items to choose from (the write menu's "일반 다이어리" / "터치 다이어리") is shown the same way
// with ShowItems, whose function hears the item chosen. A notice whose answer changes nothing is
// shown with ShowNotice({u"내용을 입력하세요"}); what the kit
// asks for the program rather than for one screen (the logout, the end of the program) goes through
// ShowBox, whose function is heard whatever became of the screens meanwhile.
//
// In order, on the UI thread:
// 1. CScreenBox::Show ends the pending transition, when there is one, by cancelling it (the screen
//    below stays and the pen reaches the box); ShowBox and ShowNotice end nothing (a piece that
//    ends it its own way, as the answer tables do, shows its box with ShowBox and a function it
//    tied to its life with CScreenBox::Tie).
// 2. A message box (ui/MessageBox.h) with the texts and the buttons opens over the top page as an
//    overlay of the navigation manager, which owns it from then on.
// 3. The member presses a button (a timed box closes itself after three seconds); the box asks the
//    manager to close it and reports its result, which becomes an EBoxAnswer.
// 4. The function named with the box is called once with the answer: for CScreenBox::Show only while
//    the CScreenBox (so the screen that embeds it) lives; a box answered after its screen was deleted
//    calls nothing. Each box keeps its own function, so a box shown while another is open never
//    takes the other's answer. The function may show the next box.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class CMessageBox;

// What a box says: its text and its title (null: "알림").
struct SBoxTexts
{
    const char16_t* text = nullptr;
    const char16_t* title = nullptr;
};

// The buttons a box offers.
enum class EBoxButtons : unsigned char
{
    Ok,      // "확인"
    Cancel,  // "취소"
    YesNo,   // "예" and "아니오"
    TimedOk, // "확인", and the box closes itself after three seconds
};

// How the member left a box.
enum class EBoxAnswer : unsigned char
{
    Yes,
    No,
    OkOrCancel, // the only button of an Ok, Cancel or TimedOk box
    TimedOut,   // a TimedOk box closed itself
};

using TBoxAnswer = std::function<void(EBoxAnswer answer)>;
// The item the member chose, by its place in the list (0: the first). Leaving the list by its
// button chooses nothing and calls nothing.
using TItemChosen = std::function<void(int item)>;

// A box whose answer acts on the program, not on one screen: the function is called whatever
// became of the screens meanwhile; nothing pending is ended first. Returns what the navigation
// manager's OpenOverlay returns (0: nothing shown, and the function is never called).
int ShowBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer);
// A notice whose answer changes nothing; nothing pending is ended first.
int ShowNotice(const SBoxTexts& texts, EBoxButtons buttons = EBoxButtons::Ok);
// A box the caller made and filled itself (a layout of its own controls under its title), shown
// with the buttons as ShowBox shows its box; the navigation manager owns it from then on.
int ShowFilledBox(CMessageBox* box, EBoxButtons buttons, TBoxAnswer onAnswer);

// The boxes of one screen, which embeds this piece: their answers reach the screen only while it lives.
class CScreenBox
{
public:
    CScreenBox() = default;
    CScreenBox(const CScreenBox&) = delete;
    CScreenBox& operator=(const CScreenBox&) = delete;

    // Cancels the pending transition, then shows the box; onAnswer (may be empty: a notice) hears
    // the answer while this piece lives. Returns what ShowBox returns.
    int Show(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer = {});
    // The same for a list of items under the title, one row each, and under them the list's own
    // "취소", which every item list has and which chooses nothing: onChosen hears the item chosen
    // while this piece lives.
    int ShowItems(const char16_t* title, std::initializer_list<const char16_t*> items, TItemChosen onChosen);
    // The function, called only while this piece lives.
    TBoxAnswer Tie(TBoxAnswer onAnswer) const { return Tie<EBoxAnswer>(std::move(onAnswer)); }
    // The same for the answer of another kind of popup.
    template <class... TArgs>
    std::function<void(TArgs...)> Tie(std::function<void(TArgs...)> onAnswer) const
    {
        return [life = std::weak_ptr<char>(m_life), onAnswer = std::move(onAnswer)](TArgs... answer) {
            if (!life.expired()) {
                onAnswer(answer...);
            }
        };
    }

private:
    std::shared_ptr<char> m_life = std::make_shared<char>(); // what a tied function watches
};
