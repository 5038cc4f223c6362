// The desktop's ibus input method, asked by the display itself, key by key.
//
// SDL's own ibus support loses the order of what a member types when the program or the machine
// is slow: it hands each key to ibus and waits at most 300 ms for the answer (a later answer counts
// as "not taken", so the key also reaches the window raw), and it reads the input method's
// composition and commits only after every key the X server had queued, so a key ibus left to the
// window (space, punctuation) lands before the syllables typed ahead of it.
//
// Here each key press and release goes to ibus and the display waits for its answer, however long
// it takes. Everything the input method composed and committed while it took the key has reached
// this client before the answer (the daemon sends it first, on the same connection): it is handed
// on first, and only then, if ibus left the key alone, the key itself. The order typed is the
// order delivered, by construction.
//
// Before each key the context makes sure it holds the daemon's focus (the daemon gives it to
// another context once the window lost the desktop's focus, and a context without it gets every
// key back untouched). SDL makes no context of its own beside it (CSdlOwnIbusOff).
//
// The Hangul engine tells its mode (Hangul or Latin) as its "InputMode" property, which the
// context reads and can switch.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class CIbusInputContext
{
public:
    struct CHandlers
    {
        std::function<void(const std::u16string&)> composition; // what is composed now; empty: none
        std::function<void(const std::u16string&)> commit;      // finished text
    };

    explicit CIbusInputContext(CHandlers handlers);
    ~CIbusInputContext();
    CIbusInputContext(const CIbusInputContext&) = delete;
    CIbusInputContext& operator=(const CIbusInputContext&) = delete;

    // Connects to the desktop's ibus daemon (where SDL would find it); false when there is none.
    bool Connect();
    bool IsConnected() const;

    // Gives the key to the input method (X keysym, X keycode, X modifier state); what it composes
    // and commits meanwhile goes to the handlers first. True: the input method took the key.
    bool ProcessKey(unsigned keysym, unsigned keycode, unsigned state, bool pressed);
    // The composition is dropped: the input method finishes it (a commit the caller expects).
    void Reset();
    // The window gained or lost the desktop's focus: the context takes the daemon's focus (the
    // engine then tells its mode) or gives it up.
    void TakeFocus();
    void LoseFocus();
    // Hands on what the input method sent by itself (after a reset or a focus change).
    void Dispatch();
    // The engine's mode as it last told it: true for Hangul; none from an engine without one.
    std::optional<bool> GetHangulMode() const;
    // Asks the engine to switch between Hangul and Latin: the keys given after it, and
    // GetHangulMode at once, have the new mode.
    void SwitchHangulMode();

private:
    struct CState;
    std::unique_ptr<CState> m_state;
    CHandlers m_handlers;
};

} // namespace platform
