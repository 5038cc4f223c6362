#include "ui/MainWindow.h"

#include "shell/Application.h"

#include "platform/Paint.h"
#include "platform/Window.h"

HWND GetMainWindow()
{
    CApplication* application = CApplication::GetInstance();
    return application != nullptr ? application->GetMainWindow() : nullptr;
}

RECT GetMainClientRect()
{
    CApplication* application = CApplication::GetInstance();
    return application != nullptr ? application->GetMainClientRect() : RECT{};
}

CScreenManager* GetScreenManager()
{
    CApplication* application = CApplication::GetInstance();
    return application != nullptr ? &application->GetScreenManager() : nullptr;
}

void InvalidateMainWindow()
{
    HWND window = GetMainWindow();
    if (window == nullptr) {
        return;
    }
    RECT client{};
    ::GetClientRect(window, &client);
    ::InvalidateRect(window, &client, FALSE);
}
