// What a screen does with the text the text input screen hands back (its function for
// OpenForResult): a text confirmed and not empty goes to onText, a form left without one
// (cancelled, or confirmed empty) to onLeft.
#pragma once

#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"

#include <functional>
#include <utility>

inline std::function<void(const CInputResult&)> TakeInputText(std::function<void(const CInputResult&)> onText,
                                                              std::function<void()> onLeft)
{
    return [onText = std::move(onText), onLeft = std::move(onLeft)](const CInputResult& input) {
        if (input.m_code != INPUT_RESULT_CONFIRMED || input.m_text.IsEmpty()) {
            onLeft();
        } else {
            onText(input);
        }
    };
}
