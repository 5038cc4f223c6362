/*
 * Links the decode scopes alive on a thread into a stack through m_previous, so that decoding code
 * can ask for the urgency and withdrawal in force without being handed them.
 */
#include "platform/ImageDecodeScope.h"

#include "imaging/CoefficientBudget.h"

namespace platform {

namespace {

thread_local CImageDecodeScope* t_innermost = nullptr; // not owned: the thread's innermost scope

} // namespace

void CDecodeWithdrawal::Withdraw()
{
    // The flag is set before the waiters are woken, so a waiter that then checks it finds the
    // withdrawal.
    m_withdrawn.store(true, std::memory_order_release);
    CCoefficientBudget::GetShared().WakeWaiters();
}

CImageDecodeScope::CImageDecodeScope(EDecodeUrgency urgency, const CDecodeWithdrawal* withdrawal)
    : m_urgency(urgency), m_withdrawal(withdrawal), m_previous(t_innermost)
{
    t_innermost = this;
}

CImageDecodeScope::~CImageDecodeScope()
{
    // Scopes must end in reverse order of their making, on the same thread; otherwise this would
    // restore the wrong one.
    t_innermost = m_previous;
}

EDecodeUrgency CImageDecodeScope::GetUrgency()
{
    return t_innermost != nullptr ? t_innermost->m_urgency : EDecodeUrgency::Shown;
}

const CDecodeWithdrawal* CImageDecodeScope::GetWithdrawal()
{
    return t_innermost != nullptr ? t_innermost->m_withdrawal : nullptr;
}

} // namespace platform
