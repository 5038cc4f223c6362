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

void AskLogout(const SLogoutTexts& texts);
// The logout once confirmed, without the notice.
void LogOutAndStartOver();
// Whether a logout question is open (its answer not given yet).
bool IsLogoutQuestionOpen();
