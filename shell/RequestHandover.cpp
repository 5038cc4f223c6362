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
std::unordered_map<std::uint32_t, CRequestHandover*>& Table()
{
    static std::unordered_map<std::uint32_t, CRequestHandover*> table;
    return table;
}

std::uint32_t g_nextTicket = 1; // guarded by TableLock

// The message's wParam: the ticket in the high half, the submit's serial in the low one.
static_assert(sizeof(WPARAM) >= 8, "a ticket and a serial share the message's wParam");
WPARAM PackTicket(std::uint32_t ticket, std::uint32_t serial)
{
    return (static_cast<WPARAM>(ticket) << 32) | serial;
}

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
    // A message still queued for an earlier submit no longer matches.
    m_serial.fetch_add(1);
    return target->Submit(request, showBusy);
}

int CRequestHandover::OnRequestDone(void* handover, CApiRequest* request)
{
    // The handover outlives its call: its destructor cancels the call and waits for the worker.
    // The manager runs one call at a time and takes the next submit only after this callback
    // has returned, so the serial read here is that of the call answered.
    const auto* self = static_cast<CRequestHandover*>(handover);
    PostMessageW(CApplication::GetInstance()->GetMainWindow(), WM_REQUEST_HANDOVER,
                 PackTicket(self->m_ticket, self->m_serial.load()), reinterpret_cast<LPARAM>(request));
    return 0;
}

void CRequestHandover::Dispatch(WPARAM ticketAndSerial, LPARAM request)
{
    const auto ticket = static_cast<std::uint32_t>(ticketAndSerial >> 32);
    const auto serial = static_cast<std::uint32_t>(ticketAndSerial);
    CRequestHandover* handover = nullptr;
    {
        std::lock_guard<std::mutex> lock(TableLock());
        const auto found = Table().find(ticket);
        if (found == Table().end()) {
            return;
        }
        handover = found->second;
    }
    if (serial != handover->m_serial.load()) {
        return; // the answer of a call submitted again since
    }
    auto* finished = reinterpret_cast<CApiRequest*>(request);
    if (handover->m_submitted == finished) {
        handover->m_submitted = nullptr;
    }
    handover->m_receiver(handover->m_owner, finished);
}
