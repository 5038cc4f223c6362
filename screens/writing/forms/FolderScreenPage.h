// The page of the folder selection screens (the diary's, the album's, the blog's): the title bar "폴더선택"
// with the cancel button, the prompt on its strip, and the folder list of the answer below it to
// the foot of the screen.
#pragma once

#include "screens/writing/forms/FolderList.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"

#include <functional>

class CApiRecord;

inline constexpr int kFolderScreenTitleBarId = 1;
inline constexpr int kFolderScreenListId = 2;
inline constexpr int kFolderScreenPromptHeight = 75;
// Where the prompt goes: right under the title bar, or at its own place 75 pixels from the top.
inline constexpr int kFolderScreenPromptUnderTitle = -1;
inline constexpr int kFolderScreenPromptAt75 = 75;

// The screen's children replaced by its title bar, prompt and list of the folders (of the list's
// kind) of the owner; the list starts under the prompt. The title bar's cancel button calls
// onCancel; a tapped folder calls onChosen with its record.
void BuildFolderScreenPage(CScreen& screen, CTitleBar& titleBar, std::function<void()> onCancel,
                           CLabel& prompt, CFolderList& list,
                           std::function<void(const CFolderEntry& folder)> onChosen,
                           const char16_t* promptText, EFolderListKind kind, const CApiRecord* folders,
                           const CString& ownerId, int promptTop = kFolderScreenPromptUnderTitle);
