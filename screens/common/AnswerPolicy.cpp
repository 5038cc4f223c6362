/*
 * Turns a finished call's status into one bit, finds the first table row that covers it, and
 * chooses the text a box shows for that row. The row functions walk the table from the top, so a
 * narrow row must stand above a broad one. Rows are returned as pointers into the caller's table,
 * which must outlive their use.
 */
#include "screens/common/AnswerPolicy.h"

#include "service/api/ApiRequest.h"

#include "platform/CString.h"

namespace {

struct SStatusBit
{
    int status;
    unsigned bit;
};

constexpr SStatusBit kNamedStatuses[] = {
    {200, ANSWER_200}, {204, ANSWER_204}, {306, ANSWER_306}, {400, ANSWER_400}, {401, ANSWER_401},
    {403, ANSWER_403}, {409, ANSWER_409}, {410, ANSWER_410}, {500, ANSWER_500}, {503, ANSWER_503},
};

bool DescriptionFits(const SAnswerRow& row, const CString& description)
{
    if (row.descriptionPrefix == nullptr) {
        return true;
    }
    // The empty prefix asks for any description at all. Without this test an empty description
    // would equal it and fit.
    if (description.IsEmpty()) {
        return false;
    }
    const CString prefix(row.descriptionPrefix);
    return description.Left(prefix.GetLength()) == prefix;
}

} // namespace

unsigned ClassifyAnswer(const CApiRequest& request)
{
    const int status = request.GetStatus();
    // A 200 that did not read must not reach a content row, since the screen would build from it.
    if (status == 200 && request.IsAnswerMalformed()) {
        return ANSWER_OTHER;
    }
    for (const SStatusBit& named : kNamedStatuses) {
        if (named.status == status) {
            return named.bit;
        }
    }
    // A status without a bit of its own, such as 404, lands here, so ANSWER_FAILED and ANSWER_ANY
    // cover it.
    return ANSWER_OTHER;
}

const SAnswerRow* FindAnswerRow(const CApiRequest& request, AnswerTable table)
{
    const unsigned bit = ClassifyAnswer(request);
    for (const SAnswerRow& row : table) {
        // The row's own condition runs last, once status and description fit. In
        // kCommandCallAnswers a 403 matches both box rows and takes the upper one.
        if ((row.statuses & bit) != 0 && DescriptionFits(row, request.GetErrorInfo().Description) &&
            (row.when == nullptr || row.when(request))) {
            return &row;
        }
    }
    return nullptr;
}

const SAnswerRow* FindRefusalRow(AnswerTable table)
{
    for (const SAnswerRow& row : table) {
        // ANSWER_ANY is 2047 and ANSWER_REFUSED is 2048, so a catch-all row does not cover a
        // refusal unless it names that bit too.
        if ((row.statuses & ANSWER_REFUSED) != 0) {
            return &row;
        }
    }
    return nullptr;
}

CString ChooseBoxText(const SAnswerRow& row, const CApiRequest& request)
{
    const CString& description = request.GetErrorInfo().Description;
    if (row.textChoice == EBoxText::DescriptionFirst && !description.IsEmpty()) {
        return description;
    }
    // A 200 that did not read is no status to show the member.
    if (row.textChoice == EBoxText::RowTextWithStatus && request.IsAnswerMalformed()) {
        return CString(kServiceUnavailableText);
    }
    const char16_t* text = row.text != nullptr ? row.text : kServiceUnavailableText;
    if (row.textChoice == EBoxText::RowTextWithStatus) {
        CString formatted;
        // The text serves as the format: kServiceUnavailableStatusLastText with status 500 ends in
        // "[500]".
        formatted.Format(text, request.GetStatus());
        return formatted;
    }
    return CString(text);
}

bool IsContentStep(EAnswerStep step)
{
    return step == EAnswerStep::Content || step == EAnswerStep::Empty || step == EAnswerStep::Closed;
}
