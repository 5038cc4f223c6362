/*
 * Runs picture decodings on background threads fed from a first-in, first-out list, and returns
 * each result through a timer of the control that asked. Enqueue adds a job and RunWorker takes
 * it, decodes it with no lock held and calls HandOver; TakeResult or Withdraw ends it on the UI
 * side. The list, the job's owner and the worker share the job, so it outlives whichever lets go
 * first. The decoder's m_lock and a job's m_lock are never held together here, which rules out a
 * deadlock between the two.
 */
#include "ui/ThumbnailDecoder.h"

#include "ui/ControlTimers.h"
#include "ui/Image.h"
#include "ui/ImageDecoding.h"
#include "ui/ImageFileName.h"
#include "ui/WebImageCell.h"

#include "platform/Handle.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

#include <algorithm>

namespace {

std::mutex g_instanceLock;
CThumbnailDecoder* g_instance = nullptr; // owned

} // namespace

CThumbnailDecoder* CThumbnailDecoder::GetInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (g_instance == nullptr) {
        g_instance = new CThumbnailDecoder();
    }
    return g_instance;
}

CThumbnailDecoder* CThumbnailDecoder::FindInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    return g_instance;
}

void CThumbnailDecoder::DeleteInstance()
{
    // The pointer is detached under the lock but deleted outside it: the destructor waits for the
    // workers, and GetInstance and FindInstance must not block that long.
    CThumbnailDecoder* decoder = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_instanceLock);
        decoder = g_instance;
        g_instance = nullptr;
    }
    delete decoder;
}

CThumbnailDecoder::~CThumbnailDecoder()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Set under the lock so that a worker which has just found nothing to do cannot miss the
        // wake-up and sleep on.
        m_stopping = true;
        m_waiting.clear();
    }
    m_changed.notify_all();
    for (const std::unique_ptr<SWorker>& worker : m_workers) {
        // The threads use this object's lock and lists until they return, so each must end before
        // the members are destroyed. A decoding under way is not withdrawn here; the wait lasts
        // until it returns.
        WaitForSingleObject(worker->thread, INFINITE);
        CloseHandle(worker->thread);
    }
}

CThumbnailDecoder::JobPtr CThumbnailDecoder::Enqueue(const CString& path, CControl* control, UINT timerBase)
{
    auto job = std::make_shared<CJob>(path, control, timerBase);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_stopping) {
            return nullptr;
        }
        // A thread is added only when none is idle: the first job starts one, a second job
        // arriving while that one decodes starts another, and a third waits in the list.
        if (m_idleWorkers == 0 && static_cast<int>(m_workers.size()) < kWorkerCount) {
            auto worker = std::make_unique<SWorker>();
            worker->decoder = this;
            // The new thread blocks on m_lock in RunWorker until this block ends, so it first
            // looks at the list when the job is already there.
            worker->thread = CreateThread(nullptr, 0, WorkerProc, worker.get(), 0, nullptr);
            if (worker->thread != nullptr) {
                m_workers.push_back(std::move(worker));
            } else if (m_workers.empty()) {
                // Fatal only without any worker; otherwise a running one gets to the job later.
                return nullptr;
            }
        }
        m_waiting.push_back(job);
    }
    m_changed.notify_one();
    return job;
}

void CThumbnailDecoder::Withdraw(const JobPtr& job)
{
    if (!job) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(job->m_lock);
        // HandOver tests the control under this same lock, so its timer either has been started
        // and is stopped below, or never starts.
        job->m_control = nullptr;
        if (job->m_timer != 0) {
            StopControlTimer(job->m_timer);
            job->m_timer = 0;
        }
        job->m_thumbnail.reset();
        // The worker has finished, so there is nothing left to stop or to remove from the list.
        if (job->m_decoded) {
            return;
        }
    }
    job->m_withdrawal.Withdraw();
    // FindInstance, not GetInstance: withdrawing after shutdown must not make a new decoder.
    if (CThumbnailDecoder* decoder = FindInstance()) {
        decoder->Forget(job);
    }
}

void CThumbnailDecoder::Forget(const JobPtr& job)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto found = std::find(m_waiting.begin(), m_waiting.end(), job);
    if (found != m_waiting.end()) {
        m_waiting.erase(found);
    }
}

bool CThumbnailDecoder::TakeResult(CJob& job, UINT timerId, std::unique_ptr<CImage>& thumbnail)
{
    std::lock_guard<std::mutex> guard(job.m_lock);
    // m_timer is 0 while no timer runs, so an id of 0 would otherwise match.
    if (timerId == 0 || timerId != job.m_timer) {
        return false;
    }
    StopControlTimer(job.m_timer);
    job.m_timer = 0;
    thumbnail = std::move(job.m_thumbnail);
    return true;
}

int CThumbnailDecoder::GetWaitingCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_waiting.size());
}

int CThumbnailDecoder::GetDecodingCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_decoding;
}

DWORD CThumbnailDecoder::WorkerProc(LPVOID worker)
{
    static_cast<SWorker*>(worker)->decoder->RunWorker();
    return 0;
}

CThumbnailDecoder::JobPtr CThumbnailDecoder::WaitForJob(std::unique_lock<std::mutex>& guard)
{
    ++m_idleWorkers;
    m_changed.wait(guard, [this] { return m_stopping || !m_waiting.empty(); });
    --m_idleWorkers;
    // Stopping outranks waiting jobs, and the null ends RunWorker's loop.
    if (m_stopping) {
        return nullptr;
    }
    JobPtr job = std::move(m_waiting.front());
    m_waiting.pop_front();
    return job;
}

void CThumbnailDecoder::SetDecodeFunction(DecodeFunction decode)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_decode = decode ? std::move(decode) : DecodeFunction(&CThumbnailDecoder::DecodeThumbnail);
}

void CThumbnailDecoder::RunWorker()
{
    std::unique_lock<std::mutex> guard(m_lock);
    while (JobPtr job = WaitForJob(guard)) {
        ++m_decoding;
        // Copied under the lock, since SetDecodeFunction may replace m_decode while this decoding
        // runs unlocked.
        const DecodeFunction decode = m_decode;
        guard.unlock();
        {
            const platform::CImageDecodeScope scope(platform::EDecodeUrgency::Ahead, &job->m_withdrawal);
            HandOver(*job, decode(job->m_path));
        }
        guard.lock();
        --m_decoding;
    }
}

std::unique_ptr<CImage> CThumbnailDecoder::DecodeThumbnail(const CString& path)
{
    const CImageFileName file(path);
    const int kind = file.GetKind();
    // A camera's photo carries a small picture of itself: when it serves the cell, the photo itself
    // is not decoded at all.
    if (kind == kJpegFile) {
        if (std::unique_ptr<CImage> carried =
                DecodeCarriedThumbnailToSize(path, &CWebImageCell::FitThumbnail)) {
            return carried;
        }
    }
    if (kind == kJpegFile || kind == kGifFile || kind == kPngFile) {
        // Decoded straight to the thumbnail's size from the file, which a JPEG is read from a block
        // at a time: a photo is never held whole, neither its bytes nor its pixels.
        return DecodeImageFileToSize(path, &CWebImageCell::FitThumbnail);
    }
    auto picture = std::make_unique<CImage>(file);
    SIZE size{};
    picture->GetSize(&size);
    const SIZE shown = CWebImageCell::FitThumbnail(size);
    // Resizing reads every pixel, so the picture is decoded here and never on the UI thread; a
    // file that holds no picture leaves none.
    if (size.cx < 1 || size.cy < 1 || shown.cx < 1 || shown.cy < 1 ||
        picture->ResizeByThumbnail(shown.cx, shown.cy) == 0) {
        picture.reset();
    }
    return picture;
}

void CThumbnailDecoder::HandOver(CJob& job, std::unique_ptr<CImage> thumbnail)
{
    std::lock_guard<std::mutex> guard(job.m_lock);
    job.m_decoded = true;
    if (job.m_control == nullptr) {
        return; // withdrawn meanwhile: the thumbnail goes with this worker's stack
    }
    // Stored before the timer starts, under one lock, so TakeResult cannot find the timer without
    // its result. A null thumbnail starts the timer too; that is how the control learns the
    // decoding is over.
    job.m_thumbnail = std::move(thumbnail);
    job.m_timer = StartControlTimer(job.m_control, job.m_timerBase, kHandOverMilliseconds);
}
