// CThumbnailDecoder: decodes the thumbnails of the phone album's pictures for every thumbnail cell
// of the program on a few worker threads of its own, however many cells ask: a folder of five
// hundred pictures paged through quickly keeps kWorkerCount full-size pictures in memory at most,
// never one per cell.
//
// How a thumbnail travels (the thread of each step in brackets):
//  1. [UI] Enqueue puts a job at the end of the waiting list; a worker is started when there are
//     fewer than kWorkerCount.
//  2. [worker] The first waiting job is taken, its file decoded and scaled to fit 138 x 103
//     keeping its shape (DecodeThumbnail): from the small picture a camera's photo carries of
//     itself (its EXIF thumbnail) when that has the photo's shape and covers the cell, else from
//     the photo; a file that holds no picture gives none. The decoding is one made ahead
//     (platform/ImageDecodeScope.h): a progressive photo waits for the turn of the decodings that
//     hold a whole picture's coefficients, and gives it up to the decoding of a picture the member
//     is shown (the photo tapped), starting again after it.
//     Under the job's lock, when the job still has its control, the thumbnail is left in the job
//     and a one-shot timer of the control is started.
//  3. [UI] The control's OnTimer hands the id to TakeResult, which stops the timer and gives the
//     thumbnail (or none).
// Withdraw lets a job go without waiting for anything: a waiting job is dropped undecoded, a job
// being decoded stops at its next row or scan on its worker, giving its memory back at once (or
// leaves the queue of its turn), and a timer already started is stopped. Once Withdraw has
// returned, nothing reaches the control any more, so a control may withdraw its job and be deleted
// at once.
//
// Locks: the decoder's lock guards the waiting list, the workers and the stop flag; a job's lock
// guards its control, its thumbnail and its timer. A worker holds a job's lock only to hand its
// thumbnail over, never while it decodes.
#pragma once

#include "ui/Image.h"

#include "platform/CString.h"
#include "platform/ImageDecodeScope.h"
#include "platform/Types.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CControl;

class CThumbnailDecoder
{
public:
    static constexpr int kWorkerCount = 2;
    static constexpr UINT kHandOverMilliseconds = 1;

    class CJob
    {
    public:
        CJob(const CString& path, CControl* control, UINT timerBase)
            : m_path(path), m_control(control), m_timerBase(timerBase)
        {}

    private:
        friend class CThumbnailDecoder;
        const CString m_path;                     // read by the worker
        platform::CDecodeWithdrawal m_withdrawal; // stops the decoding once the job is withdrawn
        std::mutex m_lock;
        CControl* m_control; // not owned: told of the thumbnail; null once withdrawn
        const UINT m_timerBase;
        std::unique_ptr<CImage> m_thumbnail; // owned: decoded and not yet taken
        UINT m_timer = 0;                    // the hand-over timer, 0 when none runs
        bool m_decoded = false;              // the worker is done with it
    };
    using JobPtr = std::shared_ptr<CJob>;
    // How a worker makes a file's thumbnail (null when the file holds no picture).
    using DecodeFunction = std::function<std::unique_ptr<CImage>(const CString& path)>;

    // The program's decoder, made on first use.
    static CThumbnailDecoder* GetInstance();
    // The program's decoder when there is one; never makes one.
    static CThumbnailDecoder* FindInstance();
    // Deletes the program's decoder (at shutdown, and after each test): waiting jobs are dropped
    // and the workers are waited for.
    static void DeleteInstance();

    CThumbnailDecoder() = default;
    ~CThumbnailDecoder();
    CThumbnailDecoder(const CThumbnailDecoder&) = delete;
    CThumbnailDecoder& operator=(const CThumbnailDecoder&) = delete;

    // UI thread. The control's timer (the first free id at or above the base) tells it that the
    // job's thumbnail is ready. Null when no worker could be started.
    JobPtr Enqueue(const CString& path, CControl* control, UINT timerBase);
    // UI thread. Never waits for a decoding; the program's decoder, when there is one, forgets the
    // job if it still waits.
    static void Withdraw(const JobPtr& job);
    // UI thread, from the control's OnTimer: true when the id is the job's hand-over timer, which
    // is then stopped; the thumbnail moves to the argument (null when the file held no picture).
    static bool TakeResult(CJob& job, UINT timerId, std::unique_ptr<CImage>& thumbnail);

    // Jobs not yet taken by a worker, and jobs being decoded.
    int GetWaitingCount();
    int GetDecodingCount();

    // The decoding the workers run: DecodeThumbnail unless replaced (tests hold decodings with
    // it; null gives DecodeThumbnail back); jobs taken afterwards use the new one.
    void SetDecodeFunction(DecodeFunction decode);
    // The file's picture (or the small one a camera's photo carries, when it serves) scaled to fit
    // 138 x 103 keeping its shape; null when it holds no picture.
    static std::unique_ptr<CImage> DecodeThumbnail(const CString& path);

private:
    struct SWorker
    {
        CThumbnailDecoder* decoder = nullptr; // not owned: the decoder running the worker
        HANDLE thread = nullptr;              // owned
    };

    static DWORD WorkerProc(LPVOID worker);
    void RunWorker();
    // With the lock held: the first waiting job, or null once the decoder stops.
    JobPtr WaitForJob(std::unique_lock<std::mutex>& guard);
    static void HandOver(CJob& job, std::unique_ptr<CImage> thumbnail);
    void Forget(const JobPtr& job);

    std::mutex m_lock;
    std::condition_variable m_changed; // a job waits, or the decoder stops
    std::deque<JobPtr> m_waiting;
    DecodeFunction m_decode = &CThumbnailDecoder::DecodeThumbnail;
    std::vector<std::unique_ptr<SWorker>> m_workers;
    int m_idleWorkers = 0;
    int m_decoding = 0;
    bool m_stopping = false;
};
