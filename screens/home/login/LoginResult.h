// SLoginResult: what the login screens hand back to the screen below them in the contacts
// application's flows (the album and import launches): how the member left them.
#pragma once

enum class ELoginLeft : unsigned char
{
    Back,      // the back button, or the import bar's first tab
    SecondTab, // the import bar's second tab
    LoggedIn,
};

struct SLoginResult
{
    ELoginLeft left = ELoginLeft::Back;
    bool otherMember = false; // logged in: another member than the one before, or none was
};
