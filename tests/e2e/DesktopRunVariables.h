// The environment of a whole-program run in a desktop window, for the length of a test: DISPLAY
// leads to the virtual X server, and the sanitizer leaves out leak checks (the desktop libraries
// below SDL, D-Bus and ibus's client, keep a few blocks until the process ends; the program's own
// code is checked for leaks by the headless journeys). Both are put back at the end.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class CDesktopRunVariables
{
public:
    explicit CDesktopRunVariables(const std::string& displayName)
        : m_savedDisplay(Read("DISPLAY")), m_savedSanitizer(Read("ASAN_OPTIONS"))
    {
        setenv("DISPLAY", displayName.c_str(), 1);
        setenv("ASAN_OPTIONS", (m_savedSanitizer.value_or("") + ":detect_leaks=0").c_str(), 1);
    }
    ~CDesktopRunVariables()
    {
        Restore("ASAN_OPTIONS", m_savedSanitizer);
        Restore("DISPLAY", m_savedDisplay);
    }
    CDesktopRunVariables(const CDesktopRunVariables&) = delete;
    CDesktopRunVariables& operator=(const CDesktopRunVariables&) = delete;

private:
    static std::optional<std::string> Read(const char* name)
    {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::optional<std::string> m_savedDisplay;
    std::optional<std::string> m_savedSanitizer;
};
