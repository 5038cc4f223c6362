// CThumbnailCell: one cell of the photo grid: a picture of the phone as a thumbnail, or a
// sub-folder (a path ending with "\") as a folder picture with its name. A tap toggles the cell
// (CCheckBox); in check mode the cell shows a check mark.
//
// A picture is decoded and scaled on a loader thread of the cell's own (thread in brackets):
//  1. [UI] SetPath with a picture path waits for an earlier loader of the cell, then starts one.
//  2. [loader] the file is decoded and scaled to at most 138 x 103 keeping its shape; the
//     thumbnail (or none, when the file holds no picture) is left as the pending picture and a
//     one-shot timer of the cell (base kHandOverTimerBase) is started. The loader touches
//     nothing else of the cell, and never a control or the window.
//  3. [UI] OnTimer waits for the loader's end, closes its handle and shows the pending picture.
// The handle is closed only on the UI thread, once. SetPath and the destructor wait for a running
// loader first, so a cell never goes away under its loader and no hand-over reaches a deleted cell.
#pragma once

#include "ui/CheckBox.h"
#include "ui/Image.h"

#include "platform/CString.h"

#include <memory>
#include <mutex>

class CThumbnailCell : public CCheckBox
{
public:
    static constexpr UINT kHandOverTimerBase = 40;
    static constexpr UINT kHandOverMilliseconds = 1;
    static constexpr COLORREF kPictureBackground = 0x474747;
    static constexpr COLORREF kPictureOutline = 0xEEEEEE;
    static constexpr int kPressedFrameWidth = 3;
    static constexpr int kFolderNameWidth = 120;
    static constexpr POINT kCheckMarkOffset{98, 63};

    CThumbnailCell() = default;
    // Waits for a running loader.
    ~CThumbnailCell() override;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;

    // A picture path starts its loader; a folder path is only stored; an empty path drops the
    // picture and redraws the cell.
    void SetPath(const CString& path);
    const CString& GetPath() const { return m_path; }

    // Whether a path names a folder (it ends with "\").
    static bool IsFolder(const CString& path);
    // The last component of a folder path.
    static CString GetFolderName(const CString& path);

    // UI thread: whether a loader has been started and not yet handed over.
    bool IsLoading() const { return m_loader != nullptr; }
    CImage* GetPicture() const { return m_picture.get(); }

    COLORREF m_frameColor = 0;
    int m_checkMark = 0; // 1: the check mark is shown on a picture cell

private:
    static DWORD LoaderThread(LPVOID cell);
    // Loader thread: decodes m_loaderPath and hands the thumbnail over.
    void LoadThumbnail();
    void StartLoading();
    // UI thread: waits for a running loader, closes its handle, drops a hand-over not yet taken.
    void StopLoading();
    void JoinLoader();
    void PaintFolder(CDC* dc, const RECT& area) const;
    void PaintCheckMark(CDC* dc, const RECT& area);

    CString m_path;
    std::unique_ptr<CImage> m_picture; // owned: the thumbnail shown; UI thread only
    HANDLE m_loader = nullptr;         // owned: the running loader's thread; UI thread only
    CString m_loaderPath;              // written before a loader starts, read by it only

    std::mutex m_pendingLock;          // guards the two fields below
    std::unique_ptr<CImage> m_pending; // owned: the loader's thumbnail, not yet shown
    UINT m_handOverTimer = 0;          // the hand-over timer, 0 when none runs
};
