// CCoefficientBudget: the memory budget of the decodings that hold the coefficients of a whole
// picture (progressive and other multi-scan JPEGs, JpegCodec.cpp): one of them holds its buffer at
// a time in the process, whatever the thread, the pace or the number of pictures, so that the
// pictures decoded together never hold more than one such buffer.
//
// A decoding takes its turn (Take) before it maps its buffer and gives it back (Give) once it has
// unmapped it. Turns go in the order they are asked for, except that every decoding to be shown
// goes before every decoding made ahead (ImageDecodeScope.h). When one to be shown asks while one
// made ahead holds the turn, the holder is asked to give way (MustStop answers true from then on):
// its decoding stops at its next row or scan, gives its turn back, and starts again later. A claim
// whose withdrawal comes while it waits leaves the queue: Take answers false.
//
// Locks: the budget's lock guards the holder and the queue; a claim's give-way flag is atomic, as
// the decoding reads it without the lock. No lock is held while a decoding runs.
#pragma once

#include "platform/ImageDecodeScope.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

class CCoefficientBudget
{
public:
    // One decoding's place in the budget.
    class CClaim
    {
    public:
        // The withdrawal is not owned and may be null.
        CClaim(EDecodeUrgency urgency, const CDecodeWithdrawal* withdrawal)
            : m_urgency(urgency), m_withdrawal(withdrawal)
        {}
        CClaim(const CClaim&) = delete;
        CClaim& operator=(const CClaim&) = delete;

        bool IsWithdrawn() const { return m_withdrawal != nullptr && m_withdrawal->IsWithdrawn(); }
        bool WasAskedToGiveWay() const { return m_giveWay.load(std::memory_order_acquire); }
        // Whether the decoding must stop now: withdrawn, or asked to give way.
        bool MustStop() const { return IsWithdrawn() || WasAskedToGiveWay(); }

    private:
        friend class CCoefficientBudget;
        const EDecodeUrgency m_urgency;
        const CDecodeWithdrawal* const m_withdrawal; // not owned
        std::atomic<bool> m_giveWay{false};
    };

    // The process's budget, shared by every decoding.
    static CCoefficientBudget& GetShared();

    CCoefficientBudget() = default;
    CCoefficientBudget(const CCoefficientBudget&) = delete;
    CCoefficientBudget& operator=(const CCoefficientBudget&) = delete;

    // Waits for the claim's turn: true once it holds the budget; false, having left the queue, when
    // it was withdrawn before its turn came.
    bool Take(CClaim& claim);
    // The claim's buffer is gone: the next claim in the queue takes its turn.
    void Give(CClaim& claim);
    // A withdrawal came: the waiting claims look whether it is theirs.
    void WakeWaiters();

    // The claims holding the budget (0 or 1) and those waiting for it.
    int GetHolderCount();
    int GetWaitingCount();

private:
    // With the lock held: where the claim waits, every shown claim before every claim made ahead.
    void Enqueue(CClaim& claim);
    void Dequeue(CClaim& claim);

    std::mutex m_lock;
    std::condition_variable m_changed;
    CClaim* m_holder = nullptr;    // not owned: the claim holding the budget, null when none
    std::deque<CClaim*> m_waiting; // not owned: in the order of their turns
};

} // namespace platform
