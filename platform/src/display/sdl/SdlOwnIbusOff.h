// Keeps SDL from making an ibus input context of its own while it starts its video, where the
// display asks the desktop's ibus itself (CIbusInputContext).
//
// SDL's context would be given the daemon's focus whenever the window gains the desktop's focus,
// through a connection of SDL's own (often by way of the session bus), so the daemon takes that
// focus when it gets to it: a moment later on a busy machine, while the member's first keys
// already reach the display's context. The engine then goes over to SDL's context in the middle
// of a syllable, and the syllable being typed is lost. With no context of SDL's, the display's
// is the only one the window has.
//
// SDL takes IBUS_ADDRESS as the name of the file that holds the daemon's address, and gives up
// its own input method when the file cannot be read (ibus itself takes the variable as the
// address). The variable names a file that cannot exist while the object lives, and is set back
// when it goes. It is made on the display's thread while the thread that starts the display waits
// for it, before the display starts any thread of its own.
#pragma once

#include <optional>
#include <string>

namespace platform {

class CSdlOwnIbusOff
{
public:
    CSdlOwnIbusOff();
    ~CSdlOwnIbusOff();
    CSdlOwnIbusOff(const CSdlOwnIbusOff&) = delete;
    CSdlOwnIbusOff& operator=(const CSdlOwnIbusOff&) = delete;

private:
    std::optional<std::string> m_saved; // IBUS_ADDRESS as it was
};

} // namespace platform
