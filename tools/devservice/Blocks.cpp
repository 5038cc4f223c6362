/*
 * Keeps member blocks in the database, so a block lasts until its row is deleted. Blocking draws a
 * code and digits, stores them under the member and returns them, ready for MakeBlockAnswer to
 * turn into a 403. Comparing the digits a member sends is left to the caller, who reads them with
 * GetBlock or GetCaptchaDigits and then calls ReleaseMember or blocks again.
 */
#include "Blocks.h"

#include "Secrets.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace devservice {

namespace {

constexpr int kCaptchaDigits = 5;

std::string MakeDigits()
{
    const std::string random = MakeRandomHex(kCaptchaDigits);
    std::string digits;
    for (int i = 0; i < kCaptchaDigits; ++i) {
        // Reads every second character, so the text must hold at least nine, with its hex letters
        // in lower case. The remainder folds 10 to 15 onto 0 to 5: 'c' is 12 and gives '2', while
        // '7' stays '7'.
        const int high = std::isdigit(static_cast<unsigned char>(random[static_cast<std::size_t>(2 * i)]))
                             ? random[static_cast<std::size_t>(2 * i)] - '0'
                             : random[static_cast<std::size_t>(2 * i)] - 'a' + 10;
        digits += static_cast<char>('0' + high % 10);
    }
    return digits;
}

std::string MakeCode()
{
    std::string code = "SP" + MakeRandomHex(6);
    for (char& c : code) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

} // namespace

int GetCaptchaReleaseStatus(CDatabase& db)
{
    const CRow row = db.QueryRow("SELECT value FROM meta WHERE name = 'captcha_release_status'", {});
    // Without a stored row the status is 202; a stored text that does not start with a number
    // reads as 0.
    return row.IsEmpty() ? 202 : std::atoi(row.Get("value").c_str());
}

void SetCaptchaReleaseStatus(CDatabase& db, int status)
{
    db.Run("INSERT OR REPLACE INTO meta(name, value) VALUES('captcha_release_status', ?)",
           {std::to_string(status)});
}

BlockState BlockMember(CDatabase& db, std::string_view member, std::string_view stamp)
{
    BlockState block{MakeCode(), MakeDigits()};
    db.Run("INSERT OR REPLACE INTO blocks(member, code, answer, blocked) VALUES(?, ?, ?, ?)",
           {std::string(member), block.code, block.answer, std::string(stamp)});
    return block;
}

std::optional<BlockState> GetBlock(CDatabase& db, std::string_view member)
{
    const CRow row = db.QueryRow("SELECT code, answer FROM blocks WHERE member = ?", {std::string(member)});
    if (row.IsEmpty()) {
        return std::nullopt;
    }
    return BlockState{row.Get("code"), row.Get("answer")};
}

std::optional<std::string> GetCaptchaDigits(CDatabase& db, std::string_view code)
{
    // Searches by code alone, because the picture address made in MakeBlockAnswer names the code
    // and not the member.
    const CRow row = db.QueryRow("SELECT answer FROM blocks WHERE code = ?", {std::string(code)});
    if (row.IsEmpty()) {
        return std::nullopt;
    }
    return row.Get("answer");
}

void ReleaseMember(CDatabase& db, std::string_view member)
{
    // Deletes the code and digits along with the block; a member without a block is left as is.
    db.Run("DELETE FROM blocks WHERE member = ?", {std::string(member)});
}

CAnswer MakeBlockAnswer(const CCallContext& call, const BlockState& block, std::string_view description)
{
    return SpamAnswer(403, block.code, call.GetPictureUrl("captcha/" + block.code + ".jpg"), description,
                      "0");
}

} // namespace devservice
