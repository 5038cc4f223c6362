// CWebPictureDownload: a web picture cell's own download (ui/PictureDownload.h): a request
// manager of its own running one download request (call 171). Answers come from the network on
// the manager's worker, or from the URL cache on the cache queue's thread; the cell is told on
// that thread. The request carries no member key of its own doing: the download request decides
// which hosts may see it.
#pragma once

#include "service/api/DownloadRequest.h"
#include "service/api/RequestManager.h"
#include "ui/PictureDownload.h"

class CWebPictureDownload : public IPictureDownload
{
public:
    CWebPictureDownload() = default;
    // The manager goes first: it cancels its call and waits for it while the request still lives.
    ~CWebPictureDownload() override = default;

    bool SetCallback(IPictureSink* sink) override;
    bool SetRequestUrl(const CString& url) override;
    bool Submit(int showBusy) override;
    bool Cancel() override;

    // The callback registered with the manager: tells the sink of the finished request.
    static int OnWebImageCellResponse(void* userData, CApiRequest* request);

private:
    CDownloadRequest m_request;
    IPictureSink* m_sink = nullptr; // not owned: the cell
    CRequestManager m_manager;      // declared last, destroyed first
};

// Installs the factory of these downloads for the toolkit's picture cells.
void InstallWebPictureDownloads();
