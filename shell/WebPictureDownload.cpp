/*
 * Turns a picture cell's calls into operations on one ticket, which the object owns and the pool
 * knows by its address. Sink and URL are set before Submit, and all three calls are refused while
 * the ticket is in flight, so a running download keeps its values.
 */
#include "shell/WebPictureDownload.h"

namespace {

std::unique_ptr<IPictureDownload> MakeWebPictureDownload()
{
    return std::make_unique<CWebPictureDownload>();
}

bool IsInFlight(const CPictureDownloadPool::CTicket& ticket)
{
    // With no pool, nothing can be in flight.
    CPictureDownloadPool* pool = CPictureDownloadPool::FindInstance();
    return pool != nullptr && pool->IsInFlight(&ticket);
}

} // namespace

CWebPictureDownload::~CWebPictureDownload()
{
    // The ticket is a member, so the pool must let go of its address before the object's memory
    // goes.
    Cancel();
}

bool CWebPictureDownload::SetCallback(IPictureSink* sink)
{
    if (IsInFlight(m_ticket)) {
        return false;
    }
    m_ticket.sink = sink;
    return true;
}

bool CWebPictureDownload::SetRequestUrl(const CString& url)
{
    if (url.IsEmpty() || IsInFlight(m_ticket)) {
        return false;
    }
    m_ticket.url = url;
    return true;
}

bool CWebPictureDownload::Submit(int showBusy)
{
    if (IsInFlight(m_ticket)) {
        return false;
    }
    m_ticket.showBusy = showBusy;
    return CPictureDownloadPool::GetInstance()->Enqueue(&m_ticket);
}

bool CWebPictureDownload::Cancel()
{
    CPictureDownloadPool* pool = CPictureDownloadPool::FindInstance();
    return pool != nullptr && pool->Withdraw(&m_ticket);
}

void InstallWebPictureDownloads()
{
    SetPictureDownloadFactory(MakeWebPictureDownload);
}
