// How a screen answers a finished web-service call, written as data: a table of rows, each naming
// the statuses it covers and what they lead to. The first row that covers the answer's status
// applies; an answer no row covers ends a pending transition and shows nothing, so no table can
// leave the member in front of a screen that waits for ever.
//
// A typical table, for the call that fills a list when the screen opens:
//
//   constexpr SAnswerRow kListAnswers[] = {
//       {.statuses = ANSWER_200, .step = EAnswerStep::Content},
//       {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
//       {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .pending = EPending::Complete,
//        .close = EBoxClose::GoesBack},
//   };
//
// The content steps hand the answer to the screen, which builds from it and then completes the
// transition itself (it may send a further call first). Every other step is the kit's (see
// CScreenCalls): the blocked member, a message box, or a quiet end.
#pragma once

#include "screens/common/ScreenBox.h"

#include "platform/Types.h"

#include <array>
#include <cstddef>
#include <span>

class CApiRequest;
class CString;

// The shared texts of failed calls. The screens' wordings differ in the space between the two
// sentences, and some add the status.
inline constexpr const char16_t* kServiceUnavailableText =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.";
inline constexpr const char16_t* kServiceUnavailableSpacedText =
    u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";
inline constexpr const char16_t* kServiceUnavailableTabbedText =
    u"일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";
inline constexpr const char16_t* kServiceUnavailableTwoLineText =
    u"일시적으로 서비스를 이용하실 수 없습니다.\n잠시 후 다시 시도해 주십시오.";
// With the status before it, and with the status after it.
inline constexpr const char16_t* kServiceUnavailableStatusFirstText =
    u"%d 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";
inline constexpr const char16_t* kServiceUnavailableStatusLastText =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[%d]";
inline constexpr const char16_t* kServiceDelayedText =
    u"일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주세요.";
inline constexpr const char16_t* kNoticeTitle = u"알림";

// The statuses a row covers; a row ORs them together.
enum EAnswerStatus : unsigned
{
    ANSWER_200 = 1U << 0,
    ANSWER_204 = 1U << 1,
    ANSWER_306 = 1U << 2,
    ANSWER_400 = 1U << 3,
    ANSWER_401 = 1U << 4,
    ANSWER_403 = 1U << 5,
    ANSWER_409 = 1U << 6,
    ANSWER_410 = 1U << 7,
    ANSWER_500 = 1U << 8,
    ANSWER_503 = 1U << 9,
    // Any other status: other HTTP statuses, no data connection (-999), no answer (-1000), and a
    // 200 whose body did not read as a whole document.
    ANSWER_OTHER = 1U << 10,
    // The service's own refusals, whose error answer it means the member to read.
    ANSWER_SERVICE = ANSWER_306 | ANSWER_400 | ANSWER_403 | ANSWER_409 | ANSWER_500 | ANSWER_503,
    ANSWER_FAILED = ((1U << 11) - 1) & ~ANSWER_200,
    ANSWER_ANY = (1U << 11) - 1,
    // No answer at all: the request manager refused the submit (another call still ran after five
    // seconds). Only a row that names it covers it; without one the kit ends a pending transition
    // and shows the generic notice.
    ANSWER_REFUSED = 1U << 11,
};

enum class EAnswerStep : unsigned char
{
    Content, // the screen builds from the result
    Empty,   // the screen builds its page for nothing written yet
    Closed,  // the screen builds its page for a closed board
    Quiet,   // nothing is shown
    Box,     // a message box
};

// What happens to a pending transition before a box, a quiet end or the blocked screen.
enum class EPending : unsigned char
{
    Cancel,   // the opening ends and the screen below stays
    Complete, // the screen is shown (empty when its opening failed) under what follows
};

enum class EBoxText : unsigned char
{
    DescriptionFirst, // the service's description when it gave one, else the row's text
    RowText,          // the row's text whatever the service said
    // The row's text as a format of the status (%d); the generic text for a 200 whose body did
    // not read, whose status tells the member nothing of what went wrong.
    RowTextWithStatus,
};

enum class EBoxClose : unsigned char
{
    Stays,    // closing the box changes nothing
    GoesBack, // closing the box goes back (the call that failed was the screen's opening)
    Reports,  // the screen is told (the call's boxClosed hook, else IAnswerReceiver::OnAnswerBoxClosed)
};

// The service's block notice (an error answer with a code and a picture path).
enum class EBlockNotice : unsigned char
{
    CompleteThenOpen, // the pending transition completes, then the service-blocked screen opens
    CancelThenOpen,   // the pending transition is cancelled, then the service-blocked screen opens
    NotExamined,      // the row applies as for any other answer
    // The pending transition is cancelled, then the service-blocked screen takes the top screen's
    // place (a screen that has nothing left to show once its call was refused).
    CancelThenReplace,
};

struct SAnswerRow
{
    unsigned statuses = 0; // EAnswerStatus
    EAnswerStep step = EAnswerStep::Quiet;
    EPending pending = EPending::Cancel;
    const char16_t* text = nullptr; // null: kServiceUnavailableText
    EBoxText textChoice = EBoxText::DescriptionFirst;
    EBoxClose close = EBoxClose::Stays;
    EBlockNotice block = EBlockNotice::CompleteThenOpen; // not examined for the content steps
    const char16_t* title = nullptr;                     // null: kNoticeTitle
    // Null: the row applies whatever the description. Else it applies only when the service's
    // description begins with this text; the empty text asks for any description at all.
    const char16_t* descriptionPrefix = nullptr;
    // Null: the row applies whatever else the answer holds. Else it applies only when this holds
    // of the answer (a field of the error information, a value of the request's own result).
    bool (*when)(const CApiRequest& request) = nullptr;
    // The box closes itself after 3 seconds, as if OK were pressed.
    bool timed = false;
    // Called when the box closes, whatever became of the screen meanwhile (so it must not need
    // the screen: a screen whose opening was cancelled is gone); .close is then not examined.
    void (*closedAnyway)(EBoxAnswer answer) = nullptr;
};

using AnswerTable = std::span<const SAnswerRow>;

// The same table with every step but the content ones completing a pending transition first: for
// an opening that must show its screen whatever the answer (nothing below it can be used).
template <std::size_t N>
constexpr std::array<SAnswerRow, N> WithOpeningShown(const SAnswerRow (&rows)[N])
{
    std::array<SAnswerRow, N> shown{};
    for (std::size_t i = 0; i < N; ++i) {
        shown[i] = rows[i];
        shown[i].pending = EPending::Complete;
        if (shown[i].block == EBlockNotice::CancelThenOpen) {
            shown[i].block = EBlockNotice::CompleteThenOpen;
        }
    }
    return shown;
}

// The answers of a call that one of a screen's commands makes: 200 the content, 204 nothing, the
// service's own refusals with its description (else the generic text), any other failure the
// delayed text; a block notice opens the service-blocked screen over the screen.
inline constexpr SAnswerRow kCommandCallAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Quiet},
    {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText},
};

// The answer's status as one EAnswerStatus bit.
unsigned ClassifyAnswer(const CApiRequest& request);
// The row that applies to the answer, or null when none does.
const SAnswerRow* FindAnswerRow(const CApiRequest& request, AnswerTable table);
// The row that covers a refused submit, or null.
const SAnswerRow* FindRefusalRow(AnswerTable table);
// The text a box row shows for the answer.
CString ChooseBoxText(const SAnswerRow& row, const CApiRequest& request);
// Whether the row's step hands the answer to the screen.
bool IsContentStep(EAnswerStep step);

// A write form's registering (its post, and the pictures it uploads first): any failure is a
// failed registration, told as such; the form stays as it was. A block notice cancels first.
inline constexpr const char16_t* kRegisterFailedText = u"등록이 실패하였습니다.";
inline constexpr SAnswerRow kRegisterAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kRegisterFailedText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};
// The same for a picture upload, whose 200 fails as well when the function finds that the answer
// stored nothing: no post may name a picture that is not there.
template <bool (*StoredNothing)(const CApiRequest&)>
inline constexpr SAnswerRow kRegisterUploadAnswers[] = {
    {.statuses = ANSWER_200,
     .step = EAnswerStep::Box,
     .text = kRegisterFailedText,
     .textChoice = EBoxText::RowText,
     .when = StoredNothing},
    kRegisterAnswers[0],
    kRegisterAnswers[1],
};
