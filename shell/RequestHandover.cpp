#include "shell/RequestHandover.h"

#include "shell/Application.h"

#include "service/api/RequestManager.h"

#include "platform/Window.h"

#include <mutex>
#include <unordered_map>

namespace {

std::mutex& TableLock()
{
    static std::mutex lock;
    return lock;
}

// Live handovers by ticket; guarded by TableLock.
std::unordered_map<std::uintptr_t, CRequestHandover*>& Table()
{
    static std::unordered_map<std::uintptr_t, CRequestHandover*> table;
    return table;
}

std::uintptr_t g_nextTicket = 1; // guarded by TableLock

} // namespace

CRequestHandover::CRequestHandover(void* owner, Receiver receiver) : m_owner(owner), m_receiver(receiver)
{
    std::lock_guard<std::mutex> lock(TableLock());
    m_ticket = g_nextTicket++;
    Table()[m_ticket] = this;
}

CRequestHandover::~CRequestHandover()
{
    {
        std::lock_guard<std::mutex> lock(TableLock());
        Table().erase(m_ticket);
    }
    if (m_manager != nullptr && m_submitted != nullptr) {
        m_manager->CancelRequest(m_submitted);
    }
}

bool CRequestHandover::Submit(CApiRequest* request, int showBusy, CRequestManager* manager)
{
    CRequestManager* target = manager != nullptr ? manager : CRequestManager::GetInstance();
    if (!target->SetCallback(this, &CRequestHandover::OnRequestDone)) {
        return false;
    }
    m_manager = target;
    m_submitted = request;
    return target->Submit(request, showBusy);
}

int CRequestHandover::OnRequestDone(void* handover, CApiRequest* request)
{
    // The handover outlives its call: its destructor cancels the call and waits for the worker.
    const std::uintptr_t ticket = static_cast<CRequestHandover*>(handover)->m_ticket;
    PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_REQUEST_HANDOVER, ticket,
                 reinterpret_cast<LPARAM>(request));
    return 0;
}

void CRequestHandover::Dispatch(WPARAM ticket, LPARAM request)
{
    CRequestHandover* handover = nullptr;
    {
        std::lock_guard<std::mutex> lock(TableLock());
        const auto found = Table().find(ticket);
        if (found == Table().end()) {
            return;
        }
        handover = found->second;
    }
    auto* finished = reinterpret_cast<CApiRequest*>(request);
    if (handover->m_submitted == finished) {
        handover->m_submitted = nullptr;
    }
    handover->m_receiver(handover->m_owner, finished);
}
