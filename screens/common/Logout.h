// The member's logout. The screens ask with their own words (SLogoutTexts); on Yes the automatic
// login is forgotten (the settings file saved at once); then, where the screen's texts have one,
// the notice "로그아웃이 되었습니다." follows, and when it is closed (or at once without it) the
// store is marked logged out and a start screen without automatic login and without a command
// line becomes the only screen (it opens the login form). No answers nothing.
#pragma once

struct SLogoutTexts
{
    const char16_t* question;
    const char16_t* title;
    bool noticeAfter; // "로그아웃이 되었습니다." before the start screen
};

// The options menus' logout.
inline constexpr SLogoutTexts kMenuLogout{u"로그아웃 하시겠습니까?", u"로그아웃", true};
// The questions that say the automatic login goes too: the member's own logout, and the one that
// names the family's other programs.
inline constexpr const char16_t* kLogoutAutoLoginQuestion =
    u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.";
inline constexpr const char16_t* kAutoLoginOffQuestion =
    u"자동 로그인을 해제하시겠습니까? 자동 로그인을 해제하시면, VI-VUZI 에서 제공되는 다른 APP도 자동 "
    u"로그인이 해제됩니다.";
// Asked titled "알림", the start screen at once after Yes.
inline constexpr SLogoutTexts kAutoLoginOffLogout{kAutoLoginOffQuestion, u"알림", false};

void AskLogout(const SLogoutTexts& texts);
// The logout once confirmed, without the notice.
void LogOutAndStartOver();
// Whether a logout question is open (its answer not given yet).
bool IsLogoutQuestionOpen();
