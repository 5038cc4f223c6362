/*
 * Moves the program between full-screen pages in two halves joined by WM_NAVIGATE messages. The
 * first half records a request in m_posted and posts its address; the second, OnTransitionMessage,
 * makes the request's page m_pending, gives it its arguments and waits until CompleteTransition or
 * CancelTransition posts the end. Completing moves pages between m_shown, the visible pages from
 * bottom to top, and m_history, the covered ones from oldest to newest. One transition runs at a
 * time; requests arriving meanwhile wait in m_deferred. The rest paints the shown pages through a
 * back buffer and delivers pen and keys.
 */
#include "shell/ScreenManager.h"

#include "shell/BusyIndicator.h"
#include "ui/BitmapCreation.h"
#include "ui/ControlFocus.h"
#include "ui/MainWindow.h"
#include "ui/NavArg.h"
#include "ui/Page.h"
#include "ui/PaintClip.h"
#include "ui/PenCapture.h"
#include "ui/Widget.h"

#include "platform/Paint.h"
#include "platform/Rect.h"
#include "platform/Window.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A request raises the busy count once, and it is lowered once: by the first completion, by
// DropRequest or by Shutdown. While the program is busy, TakesInput refuses pen and keys and
// RedrawControl paints nothing.
void StartBusy()
{
    if (CBusyIndicator* busy = CBusyIndicator::GetInstance()) {
        busy->Start();
    }
}

void StopBusy()
{
    if (CBusyIndicator* busy = CBusyIndicator::FindInstance()) {
        busy->Stop();
    }
}

bool IsProgramBusy()
{
    const CBusyIndicator* busy = CBusyIndicator::FindInstance();
    return busy != nullptr && busy->IsBusy();
}

// A null control is within nothing, so the capture control can be passed without first checking
// that there is one.
bool IsWithin(const CControl* control, const CControl* ancestor)
{
    for (; control != nullptr; control = control->m_parent) {
        if (control == ancestor) {
            return true;
        }
    }
    return false;
}

// The control must not be null. One that was taken out of its page yields itself or the topmost
// parent it still has, so callers test whether the result is a CPage.
const CControl* GetRoot(const CControl* control)
{
    while (control->m_parent != nullptr) {
        control = control->m_parent;
    }
    return control;
}

// These codes carry the address of a CRequest in the message's lParam; the complete and cancel
// codes carry a transition serial there, and the close-overlay code carries 0.
bool IsBeginCode(WPARAM code)
{
    switch (code) {
    case NAVIGATE_OPEN:
    case NAVIGATE_BACK:
    case NAVIGATE_OPEN_CLEAR_HISTORY:
    case NAVIGATE_REPLACE_TOP:
    case NAVIGATE_OPEN_OVERLAY:
    case NAVIGATE_BACK_TO_REGISTERED:
        return true;
    default:
        return false;
    }
}

// The codes whose page is new and belongs to the request until it is shown.
bool OwnsNewPage(ENavigateCode code)
{
    // The two back codes lead to a page that already lives in the history, so dropping such a
    // request must not delete it.
    return code != NAVIGATE_BACK && code != NAVIGATE_BACK_TO_REGISTERED;
}

} // namespace

CScreenManager::CScreenManager() = default;

CScreenManager::~CScreenManager()
{
    // GDI does not delete a bitmap that is still selected into a device context, so the original
    // one goes back in before the members are destroyed.
    if (!m_backBuffer.IsNull()) {
        m_backBuffer.SelectBitmap(m_originalBitmap);
    }
    // The lists give up their pointers without deleting the pages; deleting them is the work of
    // Shutdown.
    m_history.RemoveAll();
    m_shown.RemoveAll();
    m_registered.RemoveAll();
    m_registeredIds.RemoveAll();
}

// Requests.

int CScreenManager::PostRequest(ENavigateCode code, CPage* screen, int count, CNavArg* argument,
                                bool blockTop)
{
    // A screen factory that made no page (its screens not installed) opens nothing.
    if (screen == nullptr && OwnsNewPage(code)) {
        return 0;
    }
    if (blockTop) {
        SetTopBlocked(1);
    }
    // From here on the busy count is raised, so the failure path below goes through DropRequest,
    // which lowers it, deletes a new page and unblocks the top one.
    StartBusy();
    if (screen != nullptr && screen->m_id == 0) {
        screen->CreateFullScreen();
    }
    auto request = std::make_unique<CRequest>();
    request->code = code;
    request->screen = screen;
    request->count = count;
    request->argument = argument;
    // m_posted owns the record while the message is under way. The message carries only the
    // address, which TakeRequest looks up again on arrival.
    CRequest* record = request.get();
    m_posted.push_back(std::move(request));
    if (!::PostMessageW(GetMainWindow(), WM_NAVIGATE, code, reinterpret_cast<LPARAM>(record))) {
        // No window to take the message: the request is dropped as if it had been cancelled.
        std::unique_ptr<CRequest> dropped = TakeRequest(reinterpret_cast<LPARAM>(record));
        DropRequest(*dropped);
        return 0;
    }
    return 1;
}

int CScreenManager::OpenScreen(CPage* screen, CNavArg* argument)
{
    return PostRequest(NAVIGATE_OPEN, screen, 0, argument, false);
}

int CScreenManager::GoBack(int n, CNavArg* argument)
{
    SetTopBlocked(1);
    // n counts the history entries to skip. With three entries, 0 returns to the newest (index 2)
    // and 2 to the oldest (index 0); 3 is out of range and opens the home screen instead.
    if (n < 0 || GetHistoryCount() < n + 1) {
        const int opened = OpenHomeScreen(m_homeUserValue);
        if (opened == 0) {
            // Nothing follows that would unblock the page again.
            SetTopBlocked(0);
        }
        return opened;
    }
    // No page is named yet: BeginBack picks it by n when the request begins.
    return PostRequest(NAVIGATE_BACK, nullptr, n, argument, false);
}

int CScreenManager::OpenScreenClearHistory(CPage* screen, CNavArg* argument)
{
    return PostRequest(NAVIGATE_OPEN_CLEAR_HISTORY, screen, 0, argument, true);
}

int CScreenManager::ReplaceTopScreen(CPage* screen, CNavArg* argument)
{
    return PostRequest(NAVIGATE_REPLACE_TOP, screen, 0, argument, true);
}

int CScreenManager::OpenOverlay(CPage* screen, CNavArg* argument)
{
    return PostRequest(NAVIGATE_OPEN_OVERLAY, screen, 0, argument, true);
}

int CScreenManager::CloseOverlay()
{
    // Takes no busy count and creates no record, so a failed post leaves nothing to undo.
    return ::PostMessageW(GetMainWindow(), WM_NAVIGATE, NAVIGATE_CLOSE_OVERLAY, 0) ? 1 : 0;
}

int CScreenManager::GoBackToRegistered(int id, CNavArg* argument)
{
    const POSITION idPosition = m_registeredIds.Find(id);
    if (idPosition == nullptr) {
        return 0;
    }
    // Ids and screens are kept in two parallel lists, so the index of the id is also that of its
    // screen.
    int index = 0;
    for (POSITION position = m_registeredIds.GetHeadPosition(); position != idPosition;) {
        m_registeredIds.GetNext(position);
        ++index;
    }
    CPage* screen = m_registered.GetAt(m_registered.FindIndex(static_cast<std::size_t>(index)));
    int entriesAfter = 0;
    // A registered screen that is on show, not covered in the history, is no target to go back to,
    // and nothing is posted.
    if (!IsInHistory(screen, &entriesAfter)) {
        return 0;
    }
    StartBusy();
    auto request = std::make_unique<CRequest>();
    request->code = NAVIGATE_BACK_TO_REGISTERED;
    request->screen = screen;
    // PostRequest does not fill in this field; FinishTransition needs it to remove the
    // registration that was used.
    request->registeredId = id;
    request->argument = argument;
    CRequest* record = request.get();
    m_posted.push_back(std::move(request));
    if (!::PostMessageW(GetMainWindow(), WM_NAVIGATE, NAVIGATE_BACK_TO_REGISTERED,
                        reinterpret_cast<LPARAM>(record))) {
        std::unique_ptr<CRequest> dropped = TakeRequest(reinterpret_cast<LPARAM>(record));
        DropRequest(*dropped);
        return 0;
    }
    return 1;
}

int CScreenManager::OpenHomeScreen(CNavArg* argument)
{
    if (m_homeFactory == nullptr) {
        return 0;
    }
    CPage* screen = m_homeFactory(m_homeUserValue, argument);
    if (screen == nullptr) {
        return 0;
    }
    // The home screen clears the history, so nothing is left to go back to from it.
    return OpenScreenClearHistory(screen, argument);
}

// Completion.

int CScreenManager::CompleteTransition()
{
    // The page lists stay as they are until the message arrives, so a page can call this from its
    // own methods without being deleted while they run.
    PostCompletion(NAVIGATE_COMPLETE);
    return 1;
}

int CScreenManager::CancelTransition()
{
    PostCompletion(NAVIGATE_CANCEL);
    return 1;
}

void CScreenManager::PostCompletion(ENavigateCode code)
{
    // A transition is finished once: a second completion (or one with nothing pending) lowers no
    // count and is dropped when its message arrives, unless nothing is pending then.
    std::uintptr_t serial = 0;
    if (m_state != TRANSITION_IDLE && !m_finishRequested) {
        // The busy count falls here, before the message arrives. Shutdown checks this flag so as
        // not to lower the count a second time.
        m_finishRequested = true;
        serial = m_transitionSerial;
        StopBusy();
    }
    ::PostMessageW(GetMainWindow(), WM_NAVIGATE, code, static_cast<LPARAM>(serial));
}

// Other operations.

void CScreenManager::SetHomeFactory(HomeFactory factory, CNavArg* userValue)
{
    m_homeFactory = factory;
    m_homeUserValue = userValue;
}

int CScreenManager::RegisterReturnTarget(CPage* screen, int id)
{
    // Returns 1 for a new id, and 0 when the id was known and now leads to the given screen
    // instead. One screen may stand under several ids.
    const POSITION idPosition = m_registeredIds.Find(id);
    if (idPosition == nullptr) {
        m_registered.AddTail(screen);
        m_registeredIds.AddTail(id);
        return 1;
    }
    POSITION screenPosition = m_registered.GetHeadPosition();
    for (POSITION position = m_registeredIds.GetHeadPosition(); position != idPosition;) {
        m_registeredIds.GetNext(position);
        m_registered.GetNext(screenPosition);
    }
    m_registered.SetAt(screenPosition, screen);
    return 0;
}

void CScreenManager::SetTransitionDoneCallback(TransitionDoneCallback callback, void* userValue)
{
    m_doneCallback = callback;
    m_doneUserValue = userValue;
}

CPage* CScreenManager::GetTopScreen() const
{
    return m_shown.IsEmpty() ? nullptr : m_shown.GetTail();
}

CPage* CScreenManager::GetHistoryAt(int index) const
{
    // Index 0 is the oldest entry. The cast turns a negative index into a very large one, which
    // lies past the end as well.
    const POSITION position = m_history.FindIndex(static_cast<std::size_t>(index));
    return position != nullptr ? m_history.GetAt(position) : nullptr;
}

CPage* CScreenManager::GetShownAt(int index) const
{
    const POSITION position = m_shown.FindIndex(static_cast<std::size_t>(index));
    return position != nullptr ? m_shown.GetAt(position) : nullptr;
}

// The second half.

LRESULT CScreenManager::OnTransitionMessage(WPARAM code, LPARAM record)
{
    if (IsBeginCode(code)) {
        std::unique_ptr<CRequest> request = TakeRequest(record);
        if (request != nullptr) {
            if (m_state != TRANSITION_IDLE) {
                // The running transition ends first; BeginDeferred then takes the waiting requests
                // in their order of arrival.
                m_deferred.push_back(std::move(request));
            } else {
                Begin(std::move(request));
                // Begin may have dropped the request and left the state idle, in which case a
                // waiting one gets its turn at once.
                BeginDeferred();
            }
        }
    } else if (code == NAVIGATE_COMPLETE || code == NAVIGATE_CANCEL) {
        // The serial ties a completion to the transition it was posted for, so a message left over
        // from an earlier transition cannot finish the current one.
        const auto serial = static_cast<std::uintptr_t>(record);
        if (m_state == TRANSITION_IDLE) {
            // Nothing pending: the top page is unblocked and repainted.
            EndTransition();
        } else if (m_finishRequested && serial == m_transitionSerial) {
            if (code == NAVIGATE_COMPLETE) {
                FinishTransition();
            } else {
                FinishCancel();
            }
            BeginDeferred();
        }
    } else if (code == NAVIGATE_CLOSE_OVERLAY) {
        FinishCloseOverlay();
    }

    // The callback runs once, after the next navigation message of whatever code, a begin message
    // included. It is cleared before the call so that it can set a new callback without having
    // that one wiped out.
    if (m_doneCallback != nullptr) {
        const TransitionDoneCallback callback = m_doneCallback;
        void* userValue = m_doneUserValue;
        m_doneCallback = nullptr;
        m_doneUserValue = nullptr;
        callback(userValue);
    }
    if (m_restCallback != nullptr && IsAtRest()) {
        m_restCallback();
    }
    return 0;
}

std::unique_ptr<CScreenManager::CRequest> CScreenManager::TakeRequest(LPARAM record)
{
    // The address from the message is only compared, not followed: a message whose record is
    // already gone, for instance after Shutdown, finds nothing and is ignored.
    const auto found = std::find_if(m_posted.begin(), m_posted.end(), [record](const auto& request) {
        return reinterpret_cast<LPARAM>(request.get()) == record;
    });
    if (found == m_posted.end()) {
        return nullptr;
    }
    std::unique_ptr<CRequest> request = std::move(*found);
    m_posted.erase(found);
    return request;
}

void CScreenManager::Begin(std::unique_ptr<CRequest> request)
{
    CPage* target = request->screen;
    switch (request->code) {
    case NAVIGATE_OPEN:
        // Both open states end the same way in FinishTransition, which trims the history in either
        // case.
        m_state = GetHistoryCount() >= kHistoryLimit ? TRANSITION_OPEN_HISTORY_FULL : TRANSITION_OPEN;
        break;
    case NAVIGATE_BACK:
        target = BeginBack(*request);
        // BeginBack sets the state only when it succeeds, so it is still idle here and
        // BeginDeferred can go on to the next request.
        if (target == nullptr) {
            DropRequest(*request);
            return;
        }
        break;
    case NAVIGATE_OPEN_CLEAR_HISTORY:
        m_state = TRANSITION_OPEN_CLEAR_HISTORY;
        break;
    case NAVIGATE_REPLACE_TOP:
        m_state = TRANSITION_REPLACE_TOP;
        break;
    case NAVIGATE_OPEN_OVERLAY:
        m_state = TRANSITION_OVERLAY;
        break;
    case NAVIGATE_BACK_TO_REGISTERED:
        target = BeginBackToScreen(*request);
        if (target == nullptr) {
            DropRequest(*request);
            return;
        }
        break;
    default:
        DropRequest(*request);
        return;
    }
    // The pending page, the serial and the flag are set before OnArgs runs, because the page may
    // complete or cancel the transition from inside it, and PostCompletion reads them.
    m_pending = target;
    ++m_transitionSerial;
    m_finishRequested = false;
    // PostRequest creates only a page handed to it; one found through the history is created here
    // when its id is 0.
    if (m_pending->m_id == 0) {
        m_pending->CreateFullScreen();
    }
    m_pending->OnArgs(request->argument);
}

CPage* CScreenManager::BeginBack(const CRequest& request)
{
    // The history may have shrunk while the request waited.
    if (GetHistoryCount() < request.count + 1) {
        return nullptr;
    }
    m_backCount = request.count;
    m_state = TRANSITION_BACK;
    // Counted back from the newest entry: with five entries and a count of 1, the index is 3.
    return GetHistoryAt(GetHistoryCount() - 1 - request.count);
}

CPage* CScreenManager::BeginBackToScreen(const CRequest& request)
{
    // The screen may have left the history while the request waited.
    int entriesAfter = 0;
    // The screen may have been deleted meanwhile, so the search compares its address with the
    // entries and does not read the page.
    if (!IsInHistory(request.screen, &entriesAfter)) {
        return nullptr;
    }
    m_backCount = entriesAfter;
    m_registeredId = request.registeredId;
    m_state = TRANSITION_BACK_TO_REGISTERED;
    return request.screen;
}

void CScreenManager::BeginDeferred()
{
    // A request that begins sets the state and ends the loop; a dropped one leaves it idle, and
    // the next is tried.
    while (m_state == TRANSITION_IDLE && !m_deferred.empty()) {
        std::unique_ptr<CRequest> request = std::move(m_deferred.front());
        m_deferred.pop_front();
        Begin(std::move(request));
    }
}

void CScreenManager::DropRequest(const CRequest& request)
{
    StopBusy();
    DeleteRequestPage(request);
    // Undoes the block that PostRequest or GoBack put on the top page.
    SetTopBlocked(0);
}

void CScreenManager::DeleteRequestPage(const CRequest& request)
{
    if (request.screen != nullptr && OwnsNewPage(request.code)) {
        request.screen->Release();
        DeletePage(request.screen);
    }
}

void CScreenManager::FinishTransition()
{
    switch (m_state) {
    case TRANSITION_OPEN:
    case TRANSITION_OPEN_HISTORY_FULL:
        // The covered page stays alive in the history, deactivated and released, until a back
        // transition shows it again or it is deleted.
        if (!m_shown.IsEmpty()) {
            CPage* covered = m_shown.RemoveTail();
            DeactivateAndRelease(covered);
            m_history.AddTail(covered);
        }
        PushPage(m_pending);
        // When the history was already at its limit, the covered page makes one too many, and the
        // oldest is deleted.
        while (GetHistoryCount() > kHistoryLimit) {
            DeletePage(m_history.RemoveHead());
        }
        break;
    case TRANSITION_BACK:
    case TRANSITION_BACK_TO_REGISTERED: {
        // With A, B and C in the history, D on top and B as the target, D and C are deleted, B
        // moves to the shown pages and A stays in the history.
        TakeDownTop();
        const POSITION target = m_history.Find(m_pending);
        if (target != nullptr) {
            while (m_history.GetTailPosition() != target) {
                DeletePage(m_history.RemoveTail());
            }
            // The target leaves the history without being deleted, because PushPage puts it among
            // the shown pages next.
            m_history.RemoveTail();
        }
        // A return to a registered screen uses up its registration; a plain back to the same
        // screen keeps it. Both lists are walked together to find the matching pair.
        if (m_state == TRANSITION_BACK_TO_REGISTERED) {
            const POSITION idPosition = m_registeredIds.Find(m_registeredId);
            if (idPosition != nullptr) {
                POSITION screenPosition = m_registered.GetHeadPosition();
                for (POSITION position = m_registeredIds.GetHeadPosition(); position != idPosition;) {
                    m_registeredIds.GetNext(position);
                    m_registered.GetNext(screenPosition);
                }
                m_registeredIds.RemoveAt(idPosition);
                m_registered.RemoveAt(screenPosition);
            }
        }
        PushPage(m_pending);
        break;
    }
    case TRANSITION_OPEN_CLEAR_HISTORY:
        TakeDownTop();
        DeleteHistoryFromTail(GetHistoryCount());
        PushPage(m_pending);
        break;
    case TRANSITION_REPLACE_TOP:
        // The history is untouched, so going back from the new page skips the one it replaced.
        TakeDownTop();
        PushPage(m_pending);
        break;
    case TRANSITION_OVERLAY:
        // The page below stays in m_shown and is painted under the overlay. It also stays blocked,
        // as OpenOverlay left it, until FinishCloseOverlay unblocks it.
        PushPage(m_pending);
        TakeKeysFor(m_pending);
        break;
    default:
        break;
    }
    // Comes after the lists have changed, so that the unblocking inside reaches the new top page.
    EndTransition();
}

void CScreenManager::FinishCancel()
{
    if (m_pending != nullptr) {
        CPage* cancelled = m_pending;
        // A page that came from the history is still listed there and must stay alive; only a new
        // page is deleted.
        const bool fromHistory = m_state == TRANSITION_BACK || m_state == TRANSITION_BACK_TO_REGISTERED;
        m_pending = nullptr;
        ReleaseCaptureWithin(cancelled);
        cancelled->Release();
        if (!fromHistory) {
            DeletePage(cancelled);
        }
    }
    m_state = TRANSITION_IDLE;
    SetTopBlocked(0);
}

void CScreenManager::EndTransition()
{
    SetTopBlocked(0);
    InvalidateMainWindow();
    m_pending = nullptr;
    m_state = TRANSITION_IDLE;
}

void CScreenManager::FinishCloseOverlay()
{
    if (m_shown.IsEmpty()) {
        return;
    }
    CPage* closed = m_shown.RemoveTail();
    // Has to be read before DeletePage, which erases the overlay's entry from m_keysTaken.
    const HWND keysHolder = TakeKeysHolder(closed);
    DeactivateAndRelease(closed);
    DeletePage(closed);
    if (CPage* top = GetTopScreen()) {
        top->OnActivate(true);
        top->Invalidate();
        top->m_inputBlocked = 0;
    }
    // Comes last, so that a focus the page below has set on another window in OnActivate is left
    // alone.
    GiveKeysBack(keysHolder);
}

// Pages.

void CScreenManager::PushPage(CPage* page)
{
    m_shown.AddTail(page);
    page->OnActivate(true);
}

void CScreenManager::TakeKeysFor(CPage* overlay)
{
    // Keys go to the window that has the focus, so a field below the overlay would go on receiving
    // them. The main window takes the focus, and the field is remembered for when the overlay
    // closes.
    const HWND main = GetMainWindow();
    const HWND holder = ::GetFocus();
    if (holder == nullptr || holder == main) {
        return;
    }
    m_keysTaken.emplace_back(overlay, holder);
    ::SetFocus(main);
}

HWND CScreenManager::TakeKeysHolder(const CPage* overlay)
{
    const auto taken = std::find_if(m_keysTaken.begin(), m_keysTaken.end(),
                                    [overlay](const auto& entry) { return entry.first == overlay; });
    if (taken == m_keysTaken.end()) {
        return nullptr;
    }
    const HWND holder = taken->second;
    m_keysTaken.erase(taken);
    return holder;
}

void CScreenManager::GiveKeysBack(HWND holder)
{
    // Unless the keys went elsewhere meanwhile, or the field that had them is gone.
    const HWND focus = ::GetFocus();
    if (holder != nullptr && (focus == nullptr || focus == GetMainWindow()) && ::IsWindow(holder)) {
        ::SetFocus(holder);
    }
}

void CScreenManager::TakeDownTop()
{
    if (m_shown.IsEmpty()) {
        return;
    }
    CPage* top = m_shown.RemoveTail();
    DeactivateAndRelease(top);
    DeletePage(top);
}

void CScreenManager::DeactivateAndRelease(CPage* page)
{
    page->OnActivate(false);
    ReleaseCaptureWithin(page);
    page->Release();
}

void CScreenManager::ReleaseCaptureWithin(CPage* page)
{
    // Otherwise DeliverPen would go on sending the pen to a control whose page is covered or
    // deleted.
    if (IsWithin(GetCaptureControl(), page)) {
        ReleaseCaptureControl(GetCaptureControl());
    }
}

void CScreenManager::DeletePage(CPage* page)
{
    // m_keysTaken and the registrations hold bare pointers to the page, so its entries are removed
    // before it is deleted.
    std::erase_if(m_keysTaken, [page](const auto& entry) { return entry.first == page; });
    ForgetRegistration(page);
    delete page;
}

void CScreenManager::DeleteHistoryFromTail(int count)
{
    for (int i = 0; i < count && !m_history.IsEmpty(); ++i) {
        DeletePage(m_history.RemoveTail());
    }
}

void CScreenManager::ForgetRegistration(CPage* page)
{
    POSITION idPosition = m_registeredIds.GetHeadPosition();
    for (POSITION position = m_registered.GetHeadPosition(); position != nullptr;) {
        // Both positions are saved before GetNext moves on, because RemoveAt needs the entry just
        // passed. The walk goes on after a match, since the page may be registered under several
        // ids.
        const POSITION current = position;
        const POSITION currentId = idPosition;
        CPage* registered = m_registered.GetNext(position);
        m_registeredIds.GetNext(idPosition);
        if (registered == page) {
            m_registered.RemoveAt(current);
            m_registeredIds.RemoveAt(currentId);
        }
    }
}

void CScreenManager::SetTopBlocked(int blocked)
{
    if (CPage* top = GetTopScreen()) {
        top->m_inputBlocked = blocked;
    }
}

bool CScreenManager::IsInHistory(const CPage* page, int* entriesAfter) const
{
    const POSITION found = m_history.Find(const_cast<CPage*>(page));
    if (found == nullptr) {
        return false;
    }
    // The count includes the page itself, hence the one taken off at the end: for the second of
    // four entries it reaches 3, and the result is 2.
    int after = 0;
    for (POSITION position = found; position != nullptr; m_history.GetNext(position)) {
        ++after;
    }
    *entriesAfter = after - 1;
    return true;
}

void CScreenManager::DeletePageList(CAtlList<CPage*>& pages)
{
    while (!pages.IsEmpty()) {
        DeletePage(pages.RemoveTail());
    }
}

// Painting.

void CScreenManager::Paint(HDC windowDC, const RECT* rect)
{
    if (m_shown.IsEmpty() || m_backBuffer.IsNull()) {
        return;
    }
    // Pages are drawn from the bottom up, so an overlay lies over the page it covers, and the
    // window receives only the finished picture.
    for (POSITION position = m_shown.GetHeadPosition(); position != nullptr;) {
        CPage* page = m_shown.GetNext(position);
        const CPaintClip held(m_backBuffer, *rect);
        page->Paint(&m_backBuffer, rect, page->m_rect.left, page->m_rect.top);
    }
    ::BitBlt(windowDC, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
             m_backBuffer, rect->left, rect->top, SRCCOPY);
}

void CScreenManager::RedrawControl(CControl* control)
{
    if (IsProgramBusy() || m_backBuffer.IsNull() || control == nullptr) {
        return;
    }
    // A control of a page that is not shown (covered into the history, or released out of its
    // page) would paint over whatever the member sees now.
    const auto* page = dynamic_cast<const CPage*>(GetRoot(control));
    if (page == nullptr || m_shown.Find(const_cast<CPage*>(page)) == nullptr) {
        return;
    }
    HWND window = GetMainWindow();
    RECT screen{};
    // The rectangle is in the main window's client coordinates: it is cut to the client area and
    // used directly on the window's device context.
    control->GetScreenRect(&screen);
    RECT client{};
    ::GetClientRect(window, &client);
    RECT area{};
    if (!::IntersectRect(&area, &screen, &client)) {
        return;
    }
    // The origin is the control's own top-left, also when the control reaches out of the window.
    {
        const CPaintClip held(m_backBuffer, area);
        control->Paint(&m_backBuffer, &area, screen.left, screen.top);
    }
    // The control has just been painted over whatever covers it in the buffer, so the pages above
    // are drawn again before the area is copied to the window.
    PaintPagesAbove(page, area);
    HDC windowDC = ::GetDC(window);
    ::BitBlt(windowDC, area.left, area.top, area.right - area.left, area.bottom - area.top, m_backBuffer,
             area.left, area.top, SRCCOPY);
    ::ReleaseDC(window, windowDC);
}

bool CScreenManager::ScrollControl(CControl* control, int dy, const RECT* repaint, int repaintCount)
{
    if (IsProgramBusy() || m_backBuffer.IsNull() || control == nullptr) {
        return false;
    }
    RECT screen{};
    control->GetScreenRect(&screen);
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    // A shift by the full height or more leaves no row to keep. False means that nothing was moved
    // or painted.
    if (dy == 0 || std::abs(dy) >= height || !HoldsOwnPixels(control, screen)) {
        return false;
    }
    // For a control from y 40 to 240 and a dy of 30, the 170 rows from 40 move down to 70, and the
    // strip 40 to 70 is painted anew. With -30, the rows from 70 move up to 40, and the strip is
    // 210 to 240.
    const int kept = height - std::abs(dy);
    ::BitBlt(m_backBuffer, screen.left, dy > 0 ? screen.top + dy : screen.top, width, kept, m_backBuffer,
             screen.left, dy > 0 ? screen.top : screen.top - dy, SRCCOPY);
    const RECT cameIntoView = dy > 0 ? RECT{screen.left, screen.top, screen.right, screen.top + dy}
                                     : RECT{screen.left, screen.bottom + dy, screen.right, screen.bottom};
    // Painted after the copy: the strip lies within the rows copied from, so painting it earlier
    // would carry the new pixels along.
    PaintControlPart(control, screen, cameIntoView);
    // The extra parts are in window coordinates and are painted where they lie after the shift,
    // each cut to the control.
    for (int i = 0; i < repaintCount; ++i) {
        RECT part{};
        if (::IntersectRect(&part, &repaint[i], &screen)) {
            PaintControlPart(control, screen, part);
        }
    }
    HWND window = GetMainWindow();
    HDC windowDC = ::GetDC(window);
    ::BitBlt(windowDC, screen.left, screen.top, width, height, m_backBuffer, screen.left, screen.top,
             SRCCOPY);
    ::ReleaseDC(window, windowDC);
    return true;
}

// Tells whether the buffer holds the control's current pixels with nothing drawn over them, which
// ScrollControl needs before it shifts them. Its page must be the topmost one, and the control
// must lie wholly inside the window.
bool CScreenManager::HoldsOwnPixels(CControl* control, const RECT& screen) const
{
    const auto* page = dynamic_cast<const CPage*>(GetRoot(control));
    HWND window = GetMainWindow();
    if (page == nullptr || m_shown.IsEmpty() || page != m_shown.GetTail() || window == nullptr) {
        return false;
    }
    RECT client{};
    ::GetClientRect(window, &client);
    RECT inside{};
    if (!::IntersectRect(&inside, &screen, &client) || !::EqualRect(&inside, &screen)) {
        return false;
    }
    RECT pending{};
    RECT overlap{};
    // An area still waiting for a paint message may hold outdated pixels, and a shift could carry
    // them out of the area about to be repainted.
    if (::GetUpdateRect(window, &pending, FALSE) && ::IntersectRect(&overlap, &pending, &screen)) {
        return false;
    }
    // What a container paints after a child lies over it.
    for (const CControl* child = control; child->m_parent != nullptr; child = child->m_parent) {
        // The walk climbs to the page, because a later sibling of any ancestor can cover the
        // control too.
        const auto* container = dynamic_cast<const CContainer*>(child->m_parent);
        if (container == nullptr) {
            continue;
        }
        bool after = false;
        const CControlPointerList& children = container->GetChildren();
        for (POSITION position = children.GetHeadPosition(); position != nullptr;) {
            CControl* sibling = children.GetNext(position);
            RECT siblingScreen{};
            if (after && sibling->m_visible != 0 &&
                ::IntersectRect(&overlap, sibling->GetScreenRect(&siblingScreen), &screen)) {
                return false;
            }
            // Updated after the test, so the child itself does not count as lying over the
            // control.
            after = after || sibling == child;
        }
    }
    return true;
}

void CScreenManager::PaintControlPart(CControl* control, const RECT& screen, const RECT& part)
{
    const CPaintClip held(m_backBuffer, part);
    // The origin stays the control's own corner although only a part is drawn, so the part lines
    // up with the pixels around it.
    control->Paint(&m_backBuffer, &part, screen.left, screen.top);
}

void CScreenManager::PaintPagesAbove(const CPage* page, const RECT& rect)
{
    const POSITION found = m_shown.Find(const_cast<CPage*>(page));
    if (found == nullptr) {
        return;
    }
    POSITION position = found;
    // This first step passes over the page itself, leaving the position at the one above it, or
    // null when it is the top page.
    m_shown.GetNext(position);
    while (position != nullptr) {
        CPage* above = m_shown.GetNext(position);
        const CPaintClip held(m_backBuffer, rect);
        above->Paint(&m_backBuffer, &rect, above->m_rect.left, above->m_rect.top);
    }
}

// The pen and the keys.

void CScreenManager::OnPenDown(const POINT* point)
{
    DeliverPen(EPen::Down, point);
}

void CScreenManager::OnPenMove(const POINT* point)
{
    DeliverPen(EPen::Move, point);
}

void CScreenManager::OnPenUp(const POINT* point)
{
    DeliverPen(EPen::Up, point);
}

void CScreenManager::OnKeyDown(UINT key)
{
    // Keys go to the top page even while a control holds the pen capture.
    CPage* top = GetTopScreen();
    if (TakesInput(top)) {
        top->OnKeyDown(key);
    }
}

bool CScreenManager::TakesInput(CControl* target)
{
    return !IsProgramBusy() && target != nullptr && target->m_inputBlocked == 0 && target->AcceptsInput();
}

void CScreenManager::DeliverPen(EPen event, const POINT* point)
{
    // A control that holds the capture gets the pen wherever it is; otherwise the top page does
    // and can pass it on to its children.
    CControl* target = GetCaptureControl();
    if (target == nullptr) {
        target = GetTopScreen();
    }
    if (!TakesInput(target)) {
        return;
    }
    auto* widget = dynamic_cast<CWidget*>(target);
    if (widget == nullptr || widget->GetState() == WIDGET_DISABLED) {
        return;
    }
    POINT local{};
    widget->WindowToLocal(&local, point);
    switch (event) {
    case EPen::Down:
        widget->OnPenDown(&local);
        break;
    case EPen::Move:
        widget->OnPenMove(&local);
        break;
    case EPen::Up:
        widget->OnPenUp(&local);
        break;
    }
}

// Back buffer and shutdown.

void CScreenManager::CreateBackBuffer(HWND window)
{
    RECT client{};
    ::GetClientRect(window, &client);
    HDC windowDC = ::GetDC(window);
    m_backBuffer.CreateCompatibleDC(windowDC);
    m_backBitmap.CreateCompatibleBitmap(windowDC, client.right - client.left, client.bottom - client.top);
    // The original bitmap is kept so that it can be selected back before the buffer's own is
    // deleted.
    m_originalBitmap = m_backBuffer.SelectBitmap(m_backBitmap);
    ::ReleaseDC(window, windowDC);
}

void CScreenManager::ResizeBackBuffer(HWND window)
{
    if (m_backBuffer.IsNull()) {
        CreateBackBuffer(window);
        return;
    }
    RECT client{};
    ::GetClientRect(window, &client);
    SIZE current{};
    if (m_backBitmap.GetSize(current) && current.cx == client.right - client.left &&
        current.cy == client.bottom - client.top) {
        return;
    }
    HDC windowDC = ::GetDC(window);
    CBitmap resized;
    CreateCompatibleBitmapOrDib(resized, windowDC, client.right - client.left, client.bottom - client.top);
    // When the new bitmap cannot be made, the old one stays in use at its old size. Otherwise the
    // new one is selected first, so the old one is out of the device context when m_backBitmap
    // lets go of it.
    if (!resized.IsNull()) {
        m_backBuffer.SelectBitmap(resized);
        m_backBitmap.Attach(resized.Detach());
    }
    ::ReleaseDC(window, windowDC);
}

void CScreenManager::Shutdown()
{
    m_restCallback = nullptr;
    if (!m_backBuffer.IsNull()) {
        // The back bitmap has to be selected out before GDI can delete it.
        m_backBuffer.SelectBitmap(m_originalBitmap);
        m_backBitmap.DeleteObject();
        m_backBuffer.DeleteDC();
        m_originalBitmap = nullptr;
    }
    if (CPage* top = GetTopScreen()) {
        top->OnActivate(false);
    }
    while (!m_shown.IsEmpty()) {
        CPage* page = m_shown.RemoveTail();
        ReleaseCaptureWithin(page);
        page->Release();
        DeletePage(page);
    }
    // A page still waiting for its transition, and the pages of requests not begun yet, are the
    // manager's too; their busy counts go with them.
    if (m_pending != nullptr) {
        // A page pending from the history is still listed there and is deleted with it further
        // down; deleting it here as well would free it twice.
        const bool fromHistory = m_state == TRANSITION_BACK || m_state == TRANSITION_BACK_TO_REGISTERED;
        if (!m_finishRequested) {
            StopBusy();
        }
        if (!fromHistory) {
            m_pending->Release();
            DeletePage(m_pending);
        }
        m_pending = nullptr;
    }
    m_state = TRANSITION_IDLE;
    // A navigation message still queued for one of these records finds nothing in TakeRequest
    // afterwards and is ignored.
    for (auto* requests : {&m_posted, &m_deferred}) {
        for (const std::unique_ptr<CRequest>& request : *requests) {
            StopBusy();
            DeleteRequestPage(*request);
        }
        requests->clear();
    }
    DeletePageList(m_history);
    m_registered.RemoveAll();
    m_registeredIds.RemoveAll();
}
