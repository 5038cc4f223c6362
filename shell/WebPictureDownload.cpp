#include "shell/WebPictureDownload.h"

namespace {

std::unique_ptr<IPictureDownload> MakeWebPictureDownload()
{
    return std::make_unique<CWebPictureDownload>();
}

} // namespace

bool CWebPictureDownload::SetCallback(IPictureSink* sink)
{
    if (!m_manager.SetCallback(this, OnWebImageCellResponse)) {
        return false;
    }
    m_sink = sink;
    return true;
}

bool CWebPictureDownload::SetRequestUrl(const CString& url)
{
    return m_request.TakeParam1NonEmpty(url);
}

bool CWebPictureDownload::Submit(int showBusy)
{
    return m_manager.Submit(&m_request, showBusy);
}

bool CWebPictureDownload::Cancel()
{
    return m_manager.Cancel();
}

int CWebPictureDownload::OnWebImageCellResponse(void* userData, CApiRequest* request)
{
    auto* download = static_cast<CWebPictureDownload*>(userData);
    if (download == nullptr || download->m_sink == nullptr || request == nullptr) {
        return 0;
    }
    const CDownloadResult& result = download->m_request.GetDownload();
    download->m_sink->OnResponse(request->GetStatus(), result.GetData(), result.GetLength());
    return 0;
}

void InstallWebPictureDownloads()
{
    SetPictureDownloadFactory(MakeWebPictureDownload);
}
