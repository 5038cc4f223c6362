// IPictureDownload: how a web picture cell fetches its picture by URL without knowing the service
// client, which sits beside the toolkit. Each cell has a download object of its own; the shell
// makes them (shell/WebPictureDownload.h: tickets of a pool of a few request managers shared by
// every cell, so a download object holds no descriptor or thread) and installs its factory at
// start-up; without one a cell never downloads and keeps its placeholder.
//
// Threads: the four operations run on the UI thread. The sink is told on the thread that
// completed the download (a request worker, the URL cache's thread or the pool's own), never on
// the UI thread; after Cancel has returned it is not told of that download any more.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class IPictureSink
{
public:
    IPictureSink() = default;
    IPictureSink(const IPictureSink&) = delete;
    IPictureSink& operator=(const IPictureSink&) = delete;
    virtual ~IPictureSink() = default;

    // status: -1000 when nothing was answered, else the request's status; the bytes (null when
    // none came) are valid only during the call.
    virtual void OnResponse(int status, const BYTE* bytes, int length) = 0;
};

class IPictureDownload
{
public:
    IPictureDownload() = default;
    IPictureDownload(const IPictureDownload&) = delete;
    IPictureDownload& operator=(const IPictureDownload&) = delete;
    // Ends a download in flight and waits until nothing of it runs.
    virtual ~IPictureDownload() = default;

    // Each false when the download is still busy after its wait or the value is refused.
    virtual bool SetCallback(IPictureSink* sink) = 0;
    virtual bool SetRequestUrl(const CString& url) = 0;
    // With showBusy 1 the busy indicator runs while the picture comes from the network.
    virtual bool Submit(int showBusy) = 0;
    // False when nothing was in flight.
    virtual bool Cancel() = 0;
};

using PictureDownloadFactory = std::unique_ptr<IPictureDownload> (*)();

// Null uninstalls. Safe from any thread once installed.
void SetPictureDownloadFactory(PictureDownloadFactory factory);
// A new download from the installed factory, or null without one.
std::unique_ptr<IPictureDownload> CreatePictureDownload();
