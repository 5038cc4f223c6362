// CThumbnailCell: one cell of the photo grid: a picture of the phone as a thumbnail, or a
// sub-folder (a path ending with "\") as a folder picture with its name. A tap toggles the cell
// (CCheckBox); in check mode the cell shows a check mark.
//
// A picture is decoded and scaled to at most 138 x 103, keeping its shape, by the program's
// thumbnail decoder (ThumbnailDecoder.h) on a worker thread; the thumbnail (or none, when the file
// holds no picture) reaches the cell on the UI thread through a one-shot timer of the cell (base
// kHandOverTimerBase). A new path, and the cell's end, withdraw the decoding under way without
// waiting for it, so a grid can go while its pictures are still being decoded.
#pragma once

#include "ui/CheckBox.h"
#include "ui/Image.h"
#include "ui/ThumbnailDecoder.h"

#include "platform/CString.h"

#include <memory>

class CThumbnailCell : public CCheckBox
{
public:
    static constexpr UINT kHandOverTimerBase = 40;
    static constexpr UINT kHandOverMilliseconds = CThumbnailDecoder::kHandOverMilliseconds;
    static constexpr COLORREF kPictureBackground = 0x474747;
    static constexpr COLORREF kPictureOutline = 0xEEEEEE;
    static constexpr int kPressedFrameWidth = 3;
    static constexpr int kFolderNameWidth = 120;
    static constexpr POINT kCheckMarkOffset{98, 63};

    CThumbnailCell() = default;
    // Withdraws a decoding under way.
    ~CThumbnailCell() override;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;

    // A picture path starts its decoding; a folder path is only stored; an empty path drops the
    // picture and redraws the cell.
    void SetPath(const CString& path);
    const CString& GetPath() const { return m_path; }

    // Whether a path names a folder (it ends with "\").
    static bool IsFolder(const CString& path);
    // The last component of a folder path.
    static CString GetFolderName(const CString& path);

    // Whether a decoding has been started and its thumbnail not yet handed over.
    bool IsLoading() const { return m_job != nullptr; }
    CImage* GetPicture() const { return m_picture.get(); }

    COLORREF m_frameColor = 0;
    int m_checkMark = 0; // 1: the check mark is shown on a picture cell

private:
    void StartLoading();
    // Withdraws the decoding under way, if any, without waiting for it.
    void StopLoading();
    void PaintFolder(CDC* dc, const RECT& area) const;
    void PaintCheckMark(CDC* dc, const RECT& area);

    CString m_path;
    std::unique_ptr<CImage> m_picture; // owned: the thumbnail shown
    CThumbnailDecoder::JobPtr m_job;   // the decoding of m_path, until its thumbnail is taken
};
