// CWebImageCell: a pressable cell showing one picture fetched by URL. Every cell has a download of
// its own (ui/PictureDownload.h), which the program runs side by side with the other cells' on a
// few shared request managers. Until its picture is there the cell shows a placeholder image.
//
// How a picture arrives (thread in brackets):
//  1. [UI] SetUrl starts the download; a download still running for an earlier URL is cancelled
//     first. The cell is loading: it shows its thin frame only.
//  2. [worker or cache] OnResponse decodes the bytes straight to the size shown (the cell, or
//     within 138 x 103 keeping its shape in thumbnail mode; a JPEG at the decoder's smallest
//     scale that covers it, never whole), keeps no copy of the bytes, keeps it as the pending
//     picture and starts a one-shot timer of the cell (base id kHandOverTimerBase). Bytes that
//     do not decode leave no pending picture.
//  3. [UI] OnTimer takes the pending picture in place of the old one, the load ends, and the cell
//     is redrawn: the picture, or the placeholder again when none came.
// Release cancels the download (no callback afterwards), stops the hand-over and drops a pending
// picture, so a cell released or deleted mid-download is never called back.
#pragma once

#include "ui/Button.h"
#include "ui/PictureDownload.h"

#include "platform/CString.h"

#include <memory>
#include <mutex>

class CImage;

enum EWebImageLoadState
{
    WEB_IMAGE_IDLE = 0,
    WEB_IMAGE_LOADING = 1,
    WEB_IMAGE_DONE = 2, // also after a failure
};

class CWebImageCell : public CButton, private IPictureSink
{
public:
    static constexpr int kThumbnailMaxWidth = 138;
    static constexpr int kThumbnailMaxHeight = 103;
    static constexpr COLORREF kThinFrameColor = 0x898988;
    static constexpr int kFrameWidth = 3;
    static constexpr UINT kHandOverTimerBase = 16;
    static constexpr UINT kHandOverMilliseconds = 1;

    CWebImageCell();
    ~CWebImageCell() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;

    // Stores the size and frame colour; with a placeholder id other than 0 takes that image of
    // the image source (on colour 0) at width x height and returns true, else false.
    bool Setup(int width, int height, int placeholderId, COLORREF frameColor);
    // A URL starts its download; an empty one drops the picture and redraws. Either way the cell
    // stands for an item from here on. Returns 1.
    int SetUrl(const CString& url);
    void SetThumbnailMode(int on) { m_thumbnailMode = on; }
    void SetSelected(int on) { m_selected = on; }
    void SetHasContent(int on) { m_hasContent = on; }
    void DropImage();
    // Loading until the answer is handed over; done at once when the download cannot start.
    void StartDownload();

    int GetLoadState() const { return m_loadState; }
    bool HasImage() const { return m_image != nullptr; }
    CImage* GetImage() const { return m_image.get(); }
    CImage* GetPlaceholder() const { return m_placeholder; }
    int HasContent() const { return m_hasContent; }
    int IsSelected() const { return m_selected; }
    const CString& GetUrl() const { return m_url; }

    // The size a picture of that size is shown at in thumbnail mode.
    static SIZE FitThumbnail(SIZE picture);

private:
    // Worker or cache thread.
    void OnResponse(int status, const BYTE* bytes, int length) override;
    // The picture decoded and scaled, or null when the bytes hold none.
    std::unique_ptr<CImage> DecodeImage(const BYTE* bytes, int length) const;
    // UI thread: ends a hand-over that has not happened yet.
    void StopHandOver();
    void DrawCentredOrAt(CImage* image, CDC* dc, const RECT& area) const;
    void DrawFrame(CDC* dc, const RECT& area) const;

    std::unique_ptr<CImage> m_image;              // owned: the picture shown
    CImage* m_placeholder = nullptr;              // not owned: the source's image or m_ownPlaceholder
    std::unique_ptr<CImage> m_ownPlaceholder;     // owned: the source's image scaled to the cell
    std::unique_ptr<IPictureDownload> m_download; // owned: the cell's download
    COLORREF m_frameColor = 0;
    CString m_url;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_hasContent = 0;
    int m_thumbnailMode = 0;
    int m_selected = 0;
    int m_loadState = WEB_IMAGE_IDLE; // UI thread only

    std::mutex m_pendingLock;          // guards the three fields below
    std::unique_ptr<CImage> m_pending; // owned: decoded on the worker, not yet shown
    int m_answered = 0;                // an answer waits to be handed over
    UINT m_handOverTimer = 0;          // the running hand-over timer, 0 when none
};
