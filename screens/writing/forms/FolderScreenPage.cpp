/*
 * Fills a folder selection screen from top to bottom: title bar, prompt strip, folder list. The
 * caller owns the screen and the three controls; this function sets them up and adds them as
 * children. Each part's position comes from the one above it, so the order of the steps matters.
 */
#include "screens/writing/forms/FolderScreenPage.h"

#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"

#include <utility>

namespace {

constexpr int kPromptImage = 260;

} // namespace

void BuildFolderScreenPage(CScreen& screen, CTitleBar& titleBar, std::function<void()> onCancel,
                           CLabel& prompt, CFolderList& list,
                           std::function<void(const CFolderEntry& folder)> onChosen,
                           const char16_t* promptText, EFolderListKind kind, const CApiRecord* folders,
                           const CString& ownerId, int promptTop)
{
    // Clearing first lets the page be built again with the same controls without adding them
    // twice.
    screen.RemoveAllChildren();
    titleBar.Setup(kFolderScreenTitleBarId, u"폴더선택", &kCancelButtonImages, nullptr);
    titleBar.SetButtonActions(std::move(onCancel));
    screen.AddChild(&titleBar);

    // The title bar's bottom edge is read here, after Setup and before the prompt is placed.
    if (promptTop == kFolderScreenPromptUnderTitle) {
        promptTop = titleBar.m_rect.bottom;
    }
    prompt.m_text = promptText;
    prompt.m_transparent = 1;
    prompt.SetImage(GetSourceImage(kPromptImage, kScreenGrey));
    prompt.SetStyle(GetTableFont(&CFontTable::GetFont24), kPromptText, kCentredLine, 0, 0, 0, 0);
    prompt.CreateAutoId(0, promptTop, screen.GetWidth(), kFolderScreenPromptHeight);
    screen.AddChild(&prompt);

    list.SetEntries(kind, folders, ownerId);
    list.m_folderChosen.Set(std::move(onChosen));
    // The list takes what is left: with the prompt at 75 on a screen 800 high, it starts at 150
    // and is 650 high.
    const int listTop = promptTop + kFolderScreenPromptHeight;
    list.Create(kFolderScreenListId, 0, listTop, screen.GetWidth(), screen.GetHeight() - listTop);
    screen.AddChild(&list);
}
