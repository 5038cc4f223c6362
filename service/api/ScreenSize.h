// The size of the phone's screen in pixels, as the program reports it to the service.
#pragma once

struct ScreenSize
{
    int width;
    int height;
};

ScreenSize GetScreenSize();
