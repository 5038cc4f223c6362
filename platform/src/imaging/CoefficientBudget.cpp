/*
 * Passes one turn from claim to claim with a mutex and a condition variable. Take queues a claim
 * and sleeps until it is first with no holder, or withdrawn; Give clears the holder and wakes
 * every waiter, as only the front one can go on. The queue and m_holder keep plain pointers, so a
 * claim must live until its Take has failed or its Give has returned.
 */
#include "imaging/CoefficientBudget.h"

#include <algorithm>

namespace platform {

CCoefficientBudget& CCoefficientBudget::GetShared()
{
    static CCoefficientBudget budget;
    return budget;
}

bool CCoefficientBudget::Take(CClaim& claim)
{
    std::unique_lock<std::mutex> guard(m_lock);
    Enqueue(claim);
    if (claim.m_urgency == EDecodeUrgency::Shown && m_holder != nullptr &&
        m_holder->m_urgency == EDecodeUrgency::Ahead) {
        // This only sets a flag: the turn passes when the holder itself calls Give.
        m_holder->m_giveWay.store(true, std::memory_order_release);
    }
    m_changed.wait(guard, [this, &claim] {
        return claim.IsWithdrawn() || (m_holder == nullptr && m_waiting.front() == &claim);
    });
    Dequeue(claim);
    // A claim withdrawn just as its turn came is refused too, and m_holder stays null.
    if (claim.IsWithdrawn()) {
        // The claim behind it may be first now.
        m_changed.notify_all();
        return false;
    }
    m_holder = &claim;
    return true;
}

void CCoefficientBudget::Give(CClaim& claim)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // A Give from a claim without the turn changes nothing.
        if (m_holder != &claim) {
            return;
        }
        m_holder = nullptr;
    }
    m_changed.notify_all();
}

void CCoefficientBudget::WakeWaiters()
{
    // Under the lock, so that a waiter between its look at its withdrawal and its wait still hears it.
    std::lock_guard<std::mutex> guard(m_lock);
    m_changed.notify_all();
}

int CCoefficientBudget::GetHolderCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_holder != nullptr ? 1 : 0;
}

int CCoefficientBudget::GetWaitingCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_waiting.size());
}

void CCoefficientBudget::Enqueue(CClaim& claim)
{
    if (claim.m_urgency == EDecodeUrgency::Ahead) {
        m_waiting.push_back(&claim);
        return;
    }
    const auto firstAhead = std::find_if(m_waiting.begin(), m_waiting.end(), [](const CClaim* waiting) {
        return waiting->m_urgency == EDecodeUrgency::Ahead;
    });
    // A shown claim C joining shown A and ahead B makes A, C, B; with none ahead, it goes last.
    m_waiting.insert(firstAhead, &claim);
}

void CCoefficientBudget::Dequeue(CClaim& claim)
{
    const auto found = std::find(m_waiting.begin(), m_waiting.end(), &claim);
    if (found != m_waiting.end()) {
        m_waiting.erase(found);
    }
}

} // namespace platform
