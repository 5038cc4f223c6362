#include "display/sdl/SdlEventTranslator.h"

#include "platform/Messages.h"
#include "platform/StreamDevice.h"
#include "platform/Utf8.h"
#include "platform/Window.h"

#include "device/DeviceState.h"
#include "device/SipGeometry.h"
#include "device/SystemMessageBoxes.h"
#include "window/InputRouter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

UINT VirtualKeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    default:
        return 0;
    }
}

// The input method commits within one round of its messages; longer means it will not.
constexpr Uint32 kLongestHold = 1000;

bool IsPenOrKeys(Uint32 type)
{
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONUP ||
           type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT;
}

bool IsCommitOf(const SDL_Event& event, const std::u16string& syllable)
{
    return event.type == SDL_TEXTINPUT && utf8::ToWideLossy(event.text.text).starts_with(syllable);
}

// The text of a key the input method left to the window, as SDL would give it: none for control
// characters (Enter, Backspace and the like pass as keys).
std::u16string TextOfKey(XKeyEvent key)
{
    char text[32] = {};
    const int length = XLookupString(&key, text, sizeof(text) - 1, nullptr, nullptr);
    std::u16string wide;
    for (int i = 0; i < length; ++i) {
        const auto unit = static_cast<unsigned char>(text[i]); // Latin-1
        if (unit >= 0x20 && unit != 0x7F) {
            wide.push_back(static_cast<char16_t>(unit));
        }
    }
    return wide;
}

// SDL types through fcitx where the desktop names it (SDL_IM_MODULE, else XMODIFIERS), and
// through ibus otherwise; the display asks ibus itself only where SDL would have used it.
bool DesktopChoseFcitx()
{
    const char* module = std::getenv("SDL_IM_MODULE");
    if (module != nullptr) {
        return std::string_view(module) == "fcitx";
    }
    const char* modifiers = std::getenv("XMODIFIERS");
    return modifiers != nullptr && std::string_view(modifiers).find("@im=fcitx") != std::string_view::npos;
}

} // namespace

bool CSdlEventTranslator::AsksDesktopIbus()
{
    return !DesktopChoseFcitx();
}

bool CSdlEventTranslator::UseDesktopInputMethod()
{
    if (!AsksDesktopIbus()) {
        return false;
    }
    auto inputMethod = std::make_unique<CIbusInputContext>(CIbusInputContext::CHandlers{
        [this](const std::u16string& composing) { HandleComposition(composing); },
        [this](const std::u16string& text) {
            m_composing.clear();
            HandleFinishedText(text);
        }});
    if (!inputMethod->Connect()) {
        return false;
    }
    m_inputMethod = std::move(inputMethod);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

void CSdlEventTranslator::DispatchInputMethod()
{
    if (m_inputMethod) {
        m_inputMethod->Dispatch();
        if (!m_hangulMode) {
            m_hangulMode = m_inputMethod->GetHangulMode();
        }
    }
}

void CSdlEventTranslator::RestoreHangulMode()
{
    const std::optional<bool> engineMode = m_inputMethod->GetHangulMode();
    if (m_hangulMode && engineMode && *engineMode != *m_hangulMode) {
        m_inputMethod->SwitchHangulMode();
    }
}

void CSdlEventTranslator::FollowHangulMode(unsigned keysym)
{
    const std::optional<bool> engineMode = m_inputMethod->GetHangulMode();
    if (!engineMode || engineMode == m_hangulMode) {
        return;
    }
    if (m_hangulMode && keysym == XK_Escape) {
        m_inputMethod->SwitchHangulMode();
        m_inputMethod->Dispatch();
        return;
    }
    m_hangulMode = engineMode;
}

void CSdlEventTranslator::Handle(const SDL_Event& event)
{
    if (m_inputMethod) {
        HandleThroughInputMethod(event);
        return;
    }
    if (Hold(event)) {
        return;
    }
    const bool awaiting = !m_awaited.empty();
    const bool committed = awaiting && IsCommitOf(event, m_awaited);
    // The composition goes on: the held key was the input method's own after all.
    if (awaiting && event.type == SDL_TEXTEDITING && event.edit.text[0] != 0) {
        ReleaseHeld();
    }
    Translate(event);
    if (committed) {
        ReleaseHeld();
    }
    ReleaseOverdue();
}

void CSdlEventTranslator::HandleThroughInputMethod(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_SYSWMEVENT:
        if (event.syswm.msg != nullptr && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
            HandleDesktopKey(*event.syswm.msg);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL reports every key; the ones the input method took were its own.
        if (!m_keyTaken) {
            HandleKey(event.key);
        }
        break;
    case SDL_WINDOWEVENT:
        // The desktop's focus came to the window: the engine tells its mode at once, for the title
        // (not only at the first key). It left the window: the input method finishes what it
        // composed.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            m_inputMethod->TakeFocus();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            m_inputMethod->LoseFocus();
        }
        break;
    default:
        Translate(event);
        break;
    }
}

// SDL reports an X key event before its own key event of it.
void CSdlEventTranslator::HandleDesktopKey(const SDL_SysWMmsg& message)
{
    const XEvent& desktopEvent = message.msg.x11.event;
    if (desktopEvent.type != KeyPress && desktopEvent.type != KeyRelease) {
        return;
    }
    XKeyEvent key = desktopEvent.xkey;
    const bool pressed = desktopEvent.type == KeyPress;
    KeySym keysym = NoSymbol;
    XLookupString(&key, nullptr, 0, &keysym, nullptr);
    if (pressed) {
        RestoreHangulMode();
    }
    m_keyTaken =
        m_inputMethod->ProcessKey(static_cast<unsigned>(keysym), key.keycode - 8, key.state, pressed);
    if (pressed) {
        FollowHangulMode(static_cast<unsigned>(keysym));
    }
    if (pressed && !m_keyTaken) {
        if (const std::u16string text = TextOfKey(key); !text.empty()) {
            HandleFinishedText(text);
        }
    }
}

void CSdlEventTranslator::ReleaseOverdue()
{
    if (!m_awaited.empty() && SDL_GetTicks() - m_heldSince >= kLongestHold) {
        ReleaseHeld();
    }
}

bool CSdlEventTranslator::Hold(const SDL_Event& event)
{
    if (m_awaited.empty()) {
        // A key reaches the window while a syllable is composed only when the input method did
        // not take it; a finished text that is not the syllable is such a key's text.
        const bool keyBeforeCommit =
            event.type == SDL_KEYDOWN || (event.type == SDL_TEXTINPUT && !IsCommitOf(event, m_composing));
        if (m_composing.empty() || !keyBeforeCommit) {
            return false;
        }
        m_awaited = m_composing;
        m_heldSince = SDL_GetTicks();
    } else if (!IsPenOrKeys(event.type) || IsCommitOf(event, m_awaited)) {
        return false;
    }
    m_held.push_back(event);
    return true;
}

void CSdlEventTranslator::ReleaseHeld()
{
    m_awaited.clear();
    for (const SDL_Event& event : std::exchange(m_held, {})) {
        Translate(event);
    }
}

void CSdlEventTranslator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_penDown = true;
            DeliverPen(EPenAction::Down, POINT{event.button.x, event.button.y});
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_penDown) {
            DeliverPen(EPenAction::Move, POINT{event.motion.x, event.motion.y});
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && m_penDown) {
            m_penDown = false;
            DeliverPen(EPenAction::Up, POINT{event.button.x, event.button.y});
        }
        break;
    case SDL_TEXTEDITING:
        HandleComposition(utf8::ToWideLossy(event.edit.text));
        break;
    case SDL_TEXTINPUT:
        m_composing.clear();
        HandleFinishedText(utf8::ToWideLossy(event.text.text));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_QUIT:
        if (const HWND foreground = GetForegroundWindow()) {
            PostMessageW(foreground, WM_CLOSE, 0, 0);
        }
        break;
    default:
        break;
    }
}

void CSdlEventTranslator::HandleComposition(const std::u16string& composing)
{
    if (!composing.empty()) {
        m_ended.clear();
    }
    if (composing != m_composing) {
        m_composing = composing;
        DeliverComposition(composing);
    }
}

void CSdlEventTranslator::EndComposition()
{
    if (m_composing.empty()) {
        return;
    }
    m_ended = std::exchange(m_composing, std::u16string());
    if (m_inputMethod) {
        // The input method finishes the syllable: its commit is dropped when it comes.
        m_inputMethod->Reset();
        return;
    }
    // Stopping text input resets the input method, which then finishes what it composed. It also
    // discards the text events SDL holds: those come after the composition ended and are put back.
    std::vector<SDL_Event> held;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_TEXTEDITING, SDL_TEXTINPUT) == 1) {
        held.push_back(event);
    }
    SDL_StopTextInput();
    SDL_StartTextInput();
    if (!held.empty()) {
        SDL_PeepEvents(held.data(), static_cast<int>(held.size()), SDL_ADDEVENT, 0, 0);
    }
}

void CSdlEventTranslator::HandleFinishedText(std::u16string text)
{
    if (!m_ended.empty() && text.starts_with(m_ended)) {
        text.erase(0, m_ended.size());
    }
    m_ended.clear();
    DeliverText(text);
}

namespace {

// F5 to F8 turn the phone: upright, on its left side, upside down, on its right side; F9 lays it
// flat. Each press gives the motion sensor one reading of that pose.
std::optional<ACCELREADING> TurnOfKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_F5:
        return ACCELREADING{0, -1000, 0};
    case SDLK_F6:
        return ACCELREADING{-1000, 0, 0};
    case SDLK_F7:
        return ACCELREADING{0, 1000, 0};
    case SDLK_F8:
        return ACCELREADING{1000, 0, 0};
    case SDLK_F9:
        return ACCELREADING{0, 0, -1000};
    default:
        return std::nullopt;
    }
}

} // namespace

void CSdlEventTranslator::HandleKey(const SDL_KeyboardEvent& key)
{
    const bool down = key.type == SDL_KEYDOWN;
    if (key.keysym.sym == SDLK_F1) {
        if (down && !key.repeat) {
            ShowSip(!CDeviceState::GetInstance().IsSipShown());
        }
        return;
    }
    if (const std::optional<ACCELREADING> turn = TurnOfKey(key.keysym.sym)) {
        if (down) {
            FeedAccelReading(*turn);
        }
        return;
    }
    if (key.keysym.sym == SDLK_ESCAPE) {
        // A held Esc answers one box.
        if (key.repeat) {
            return;
        }
        // The device's box over the program takes the press; else the key is the program's.
        if (down && CSystemMessageBoxes::GetInstance().Answer(EBoxAnswer::Cancel)) {
            return;
        }
    }
    // Keys the input method is composing with are its own.
    if (!m_composing.empty()) {
        return;
    }
    if (const UINT virtualKey = VirtualKeyOf(key.keysym.sym)) {
        DeliverKey(virtualKey, down);
    }
}

} // namespace platform
