// Desktop input put into SDL's event queue as SDL reports the mouse, the keyboard and the input
// method, for the tests of the interactive display.
#pragma once

#include <SDL.h>

#include <cstring>

inline void PushMouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// SDL_TEXTEDITING (the composition so far) or SDL_TEXTINPUT (finished text).
inline void PushText(Uint32 type, const char* utf8)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_TEXTEDITING) {
        std::strncpy(event.edit.text, utf8, sizeof event.edit.text - 1);
    } else {
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    }
    SDL_PushEvent(&event);
}

inline void PushKey(SDL_Keycode key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
}
