// The failure rows the blog's board screens share (the post list, the folder selection): the
// service's description for 306, 400, 401 and 503 (else the generic text), a menu switched off
// (403) its own text, every other failure the generic text; and the joining of a screen's own
// rows before them.
#pragma once

#include "screens/common/AnswerPolicy.h"

#include <array>
#include <cstddef>

inline constexpr const char16_t* kBlogMenuOffText =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";

// A menu switched off, and a call that failed: the rows the blog screens' calls end with.
inline constexpr SAnswerRow kBlogMenuOffRow = {.statuses = ANSWER_403,
                                               .step = EAnswerStep::Box,
                                               .text = kBlogMenuOffText,
                                               .textChoice = EBoxText::RowText};
inline constexpr SAnswerRow kBlogCallFailedRow = {.statuses = ANSWER_FAILED,
                                                  .step = EAnswerStep::Box,
                                                  .text = kServiceUnavailableTabbedText,
                                                  .textChoice = EBoxText::RowText};

inline constexpr SAnswerRow kBlogFailureRows[] = {
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableTabbedText},
    kBlogMenuOffRow,
    kBlogCallFailedRow,
};

template <std::size_t N, std::size_t M>
constexpr std::array<SAnswerRow, N + M> JoinRows(const SAnswerRow (&first)[N], const SAnswerRow (&then)[M])
{
    std::array<SAnswerRow, N + M> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = first[i];
    }
    for (std::size_t i = 0; i < M; ++i) {
        rows[N + i] = then[i];
    }
    return rows;
}
