// CTouchContentScreen ("내용 보기"): shows a content picture the composer made, read-only, scaled to
// the page's width. The left title button goes back with nothing; the right one opens a new, empty
// compose view screen to make the content again, whose result skips this screen on its way back.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/ComposedPictureResult.h"

#include "ui/ControlList.h"
#include "ui/ImagePreviewRow.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"

class CScrollView;

class CTouchContentScreen : public CTypedScreen<CScreen, STouchContentOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kPreviewRowId = 2;
    static constexpr int kPictureWidth = 400;

    explicit CTouchContentScreen(STouchContentOpening opening);
    ~CTouchContentScreen() override;

    void Release() override;

    const CString& GetPicturePath() const { return m_picturePath; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CScrollView* GetScrollView() const { return m_scrollView; }
    CImagePreviewRow& GetPreviewRow() { return m_previewRow; }

protected:
    // The opening names the picture; shown again, the screen keeps it.
    void OnOpening(const STouchContentOpening& opening) override;
    void OnShownAgain() override;

private:
    void BuildPage();

    CControlList m_ownedControls;        // owned: the title bar and the scroll view
    CTitleBar* m_titleBar = nullptr;     // not owned: in the owned controls
    CScrollView* m_scrollView = nullptr; // not owned: in the owned controls
    CImagePreviewRow m_previewRow;
    CString m_picturePath;
};
