// Blocked members. A block holds a captcha: a code the block answer carries and the digits its
// picture shows; the member is released by sending that code with those digits. Every wrong
// answer draws a new captcha.
#pragma once

#include "Answer.h"
#include "CallContext.h"

#include <optional>
#include <string>
#include <string_view>

namespace devservice {

struct BlockState
{
    std::string code;
    std::string answer;
};

// Blocks the member (or draws a new captcha for a blocked one).
// The status that tells a right captcha answer: 202 (with ReturnType "1") unless the admin path
// set another success status.
int GetCaptchaReleaseStatus(CDatabase& db);
void SetCaptchaReleaseStatus(CDatabase& db, int status);

BlockState BlockMember(CDatabase& db, std::string_view member, std::string_view stamp);
std::optional<BlockState> GetBlock(CDatabase& db, std::string_view member);
// The digits of the captcha with this code; nothing when no block has it.
std::optional<std::string> GetCaptchaDigits(CDatabase& db, std::string_view code);
void ReleaseMember(CDatabase& db, std::string_view member);

// The block answer (403) for the block: its code and the address of its captcha picture.
CAnswer MakeBlockAnswer(const CCallContext& call, const BlockState& block, std::string_view description);

} // namespace devservice
