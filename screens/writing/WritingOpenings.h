// The openings of the writing tools that other areas open: the text and line input screens, the
// photo decoration, the date picker, the handwriting composer's view and the touch content screen.
// Each is made through the registry (screens/common/ScreenFactory.h):
//
//   m_results.OpenForResult(STextInputOpening{.handBack = EHandBack::ToOpener, .title = u"방명록쓰기"},
//                           [this](const CInputResult& input) { ... });
#pragma once

#include "screens/common/TypedOpening.h"

#include "shell/DateStamp.h"

#include "platform/CString.h"

class CInputResult;
struct SDatePicked;
struct SComposedPicture;
struct SPhotoPath;
class CImage;
class CLineInputScreen;
class CScreen;
class CTextInputScreen;

// The input screens' field: lines that grow with the text (or a fixed page of them), or one line.
enum class EInputLines : unsigned char
{
    Several,
    One,
};
// The input panel's language as the field opens (ui/EditField.h's input modes, in their order).
enum class EInputLanguage : unsigned char
{
    Default,
    Korean,
    English,
};
// Whether the form offers the "   비밀로 하기" check box.
enum class ESecretOption : unsigned char
{
    Hidden,
    Shown,
};
// Whether confirming an empty text is refused with a notice.
enum class ETextRequired : unsigned char
{
    Required,
    Optional,
};

// Whether a writing tool hands the member's answer back to the screen that opened it (an input
// screen's title bar buttons, the address picker's rows), or its buttons and rows do nothing.
enum class EHandBack
{
    Nothing,
    ToOpener,
};
// The way an opening says it, with no default: a tool whose opening does not say would open with
// buttons that do nothing.
class CHandBackChoice
{
public:
    template <class TUnsaid = void>
    CHandBackChoice()
    {
        static_assert(sizeof(TUnsaid*) == 0, "an input opening says what its buttons do: .handBack = "
                                             "EHandBack::ToOpener (or EHandBack::Nothing)");
    }
    constexpr CHandBackChoice(EHandBack way) : m_way(way) {}
    constexpr operator EHandBack() const { return m_way; }

private:
    EHandBack m_way;
};

// What the text input screen (TScreen CTextInputScreen) or the line input screen (CLineInputScreen)
// opens with. Both hand back a CInputResult (screens/writing/forms/InputResult.h).
template <class TScreen>
struct SInputOpening
{
    CHandBackChoice handBack; // what the title bar's buttons do
    CString title{};
    EInputLines lines = EInputLines::Several;
    EInputLanguage language = EInputLanguage::Default;
    CString initialText{};
    int maxChars = 0; // above 0: the field's limit in characters
    ESecretOption secret = ESecretOption::Hidden;
    ETextRequired required = ETextRequired::Required;

    using TResults = SResultList<CInputResult>;
};
using STextInputOpening = SInputOpening<CTextInputScreen>;
using SLineInputOpening = SInputOpening<CLineInputScreen>;

// The photo the decorator draws over: its picture (the opener's, not owned; may be null) and path.
// The decorator hands back the decorated picture's file (SPhotoPath,
// screens/writing/compose/PhotoPathResult.h).
struct SPhotoDecorateOpening
{
    CImage* photo = nullptr;
    CString photoPath;

    using TResults = SResultList<SPhotoPath>;
};

// The date picker: the date it starts from (a stamp that is not set starts it at today, solar), its
// calendar, and whether the solar/lunar switch is offered.
enum class ECalendar : unsigned char
{
    Solar,
    Lunar,
};
enum class ELunarSwitch : unsigned char
{
    Shown,
    Hidden, // a plain frame stands in its place
};
struct SDatePickOpening
{
    CDateStamp date{};
    ECalendar calendar = ECalendar::Solar;
    ELunarSwitch lunarSwitch = ELunarSwitch::Shown;

    using TResults = SResultList<SDatePicked>;
};

// Who opened the composer's view: a write form, or the touch content screen (the result then skips
// that screen on its way back).
enum class EComposeViewKind : int
{
    FromWriteForm = 0,
    FromTouchContent = 500,
};
struct SComposeViewOpening
{
    EComposeViewKind kind = EComposeViewKind::FromWriteForm;

    using TResults = SResultList<SComposedPicture>;
};

// The content picture the touch content screen shows (the composer's JPEG).
struct STouchContentOpening
{
    CString picturePath;

    using TResults = SResultList<SComposedPicture>;
};

// A picture shown whole, the album's photo detail screen: a picture file of the phone (the phone
// album picker in album mode) or a downloaded one. Its opening is published here, not in the album
// area's, because the phone album picker opens it and the writing tools may include no member area.
// Its saved selection (an SPhotoPath) goes to the screen registered under
// kPhotoSelectionReceiverId: the first phone album picker in album mode registers itself and hands
// the path on to the screen that opened it; in the photo-album launch the screen that began the
// launch (CAlbumLaunchScreen) takes it.
enum class EPhotoDetailKind : int
{
    PhoneFile = 100,
    Downloaded = 102,
};
struct SPhotoDetailOpening
{
    CString path{};
    EPhotoDetailKind kind = EPhotoDetailKind::PhoneFile;
};
struct SPhotoSelectionReceiver
{
    static constexpr int kId = 100;

    using TResults = SResultList<SPhotoPath>;
};
inline constexpr int kPhotoSelectionReceiverId = SPhotoSelectionReceiver::kId;
