// The phone's own functions as the screens reach them: a voice call, a text message, an e-mail
// through the portal's mobile mail page, and a picture from the camera.
#pragma once

#include "platform/Types.h"

// How long the program waits for the message composer it started; the member's screen comes
// back after it even when the composer stays open.
inline constexpr DWORD kComposerWaitLimit = 30000;

// A non-empty number is dialled, only the characters of a phone number passed on (true when the
// dialler took it; false when none was left); an empty number with the dialler flag 1 opens the
// dial pad ("\Windows\vtkey.exe"); otherwise false.
bool MakePhoneCall(LPCWSTR number, int openDialler);
// With a number and the with-number flag: the message composer for that number (only the
// characters of a phone number are passed on), waited for at most kComposerWaitLimit; true
// when it started. Otherwise, with the composer flag 1, the composer without a number.
bool ComposeTextMessage(LPCWSTR number, int withNumber, int openComposer);
// With an address and the with-address flag: the mail page for that address in the browser,
// not waited for. Otherwise, with the composer flag 1, the plain browser. True when the browser
// started.
bool ComposeEmail(LPCWSTR address, int withAddress, int openComposer);
// The service's guide page of the notifier settings in the browser, not waited for; true when the
// browser started.
bool OpenGuidePage();
// Runs the camera for a still picture and writes the saved picture's path into path (260
// characters); false when the member left the camera or it failed.
bool CapturePhoto(HWND owner, WCHAR* path);
