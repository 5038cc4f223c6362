// CWebPictureDownload: a web picture cell's download (ui/PictureDownload.h): a ticket of the
// program's picture download pool (shell/PictureDownloadPool.h), which runs the download (call
// 171) on one of its few request managers. The download itself holds no descriptor and no thread,
// so a list shows as many picture cells as it likes. Answers come from the network on a request
// worker, or from the URL cache on the cache queue's thread (or, for a download that could not be
// started, from the pool's own thread); the cell is told on that thread. The request carries no
// member key of its own doing: the download request decides which hosts may see it.
#pragma once

#include "shell/PictureDownloadPool.h"
#include "ui/PictureDownload.h"

class CWebPictureDownload : public IPictureDownload
{
public:
    CWebPictureDownload() = default;
    // Withdraws the download from the pool, waiting while its answer is being told.
    ~CWebPictureDownload() override;

    bool SetCallback(IPictureSink* sink) override;
    bool SetRequestUrl(const CString& url) override;
    bool Submit(int showBusy) override;
    bool Cancel() override;

private:
    CPictureDownloadPool::CTicket m_ticket;
};

// Installs the factory of these downloads for the toolkit's picture cells.
void InstallWebPictureDownloads();
