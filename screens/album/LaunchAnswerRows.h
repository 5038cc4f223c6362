// The failure rows of the photo-album launch's calls: a notice titled "알림" with the service's own
// explanation (else the row's text) or with the row's text alone; the pending opening ends first.
// The launch's answers are not looked into for a block notice.
#pragma once

#include "screens/common/AnswerPolicy.h"

constexpr SAnswerRow MakeLaunchFailureRow(unsigned statuses, EBoxText textChoice, const char16_t* text,
                                          void (*closed)(EBoxAnswer answer) = nullptr)
{
    return SAnswerRow{.statuses = statuses,
                      .step = EAnswerStep::Box,
                      .text = text,
                      .textChoice = textChoice,
                      .block = EBlockNotice::NotExamined,
                      .closedAnyway = closed};
}
