// CDiaryPhotoRow: a diary entry's content: its text with the pictures named in it between "{{{"
// and "}}}", shown in order. LoadImages splits the content and downloads the pictures one after
// another on the program's request manager, without the busy indicator; it calls the screen back
// as each picture is in (a failed one as the "no picture" image) and at once when there are none,
// and the screen creates the row again to show it (a picture not in yet takes no place). A tap on
// picture k (child k + 3) calls m_pictureTapped with the picture (one that failed calls nothing).
//
// The downloads complete on a worker thread: the picture is kept under a lock and a control timer
// brings the hand-over to the UI thread. Releasing the row keeps its content and pictures, so that
// its owner can create it again in place; StopLoading and deleting the row cancel the row's own
// download in flight, never another call of the request manager.
#pragma once
#include "service/api/DownloadRequest.h"
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <mutex>

class CImage;

class CDiaryPhotoRow : public CContainer
{
public:
    using LoadedCallback = void (*)(void* user);

    enum EPartKind
    {
        PART_PICTURE = 0,
        PART_TEXT = 1,
    };
    static constexpr int kFirstPictureId = 3;
    static constexpr int kMaxPictureWidth = 400;
    static constexpr UINT kHandOverTimer = 1;
    static constexpr UINT kHandOverMilliseconds = 100;

    CDiaryPhotoRow() = default;
    ~CDiaryPhotoRow() override;
    // Lays out the parts (the pictures are in by now).
    bool OnCreate() override;
    void Release() override;
    void OnTimer(UINT id) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetContent(const CString& content) { m_content = content; }
    // Once per row: splits the content and loads its pictures; the callback comes as each picture
    // is in (at once when there are none).
    void LoadImages(LoadedCallback callback, void* user);
    // No more pictures are asked for; the one on its way is cancelled and never told.
    void StopLoading();
    // The parts of the content in order: text before, between and after the pictures. A "{{{"
    // without its "}}}" and whatever follows it stay text.
    void SplitContent();
    // No picture is to come any more: all are in, or the loading was stopped.
    bool IsDone() const { return m_done != 0; }

    // A tapped picture that came (one that failed calls nothing).
    CCommandCallback<CImage&> m_pictureTapped;
    CControlList m_created; // owned: the labels and picture buttons of the layout
    CTextStyle m_textStyle;
    CString m_content;
    CSimpleArray<int> m_partKinds; // EPartKind per part
    CSimpleArray<CString> m_texts;
    CSimpleArray<CString> m_urls;
    CSimpleArray<CImage*> m_pictures; // owned; null for a failed download
    int m_urlCount = 0;
    int m_currentDownload = 0;
    int m_partCount = 0;
    int m_arrived = 0; // guarded by m_pictureLock
    int m_done = 0;
    int m_ellipsis = 0;
    LoadedCallback m_callback = nullptr;
    void* m_callbackUser = nullptr; // not owned
    CDownloadRequest m_download;

private:
    void DownloadUrl(const CString& url);
    static int OnDiaryPhotoResponse(void* user, CApiRequest* request);
    void OnResponse(CApiRequest* request);
    // Keeps the picture (null: none) and starts the hand-over to the UI thread.
    void KeepPicture(CImage* picture);
    void Layout();
    int AddTextPart(const CString& text, int y);
    int AddPicturePart(int index, int y);
    void DeletePictures();

    std::mutex m_pictureLock;
};
