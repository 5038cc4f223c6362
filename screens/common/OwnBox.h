// COwnBox: a screen's own question or notice. Showing one ends a pending change first (the screen
// below stays); closing it reaches the host's OnOwnBoxClosed with the box's number and the
// button's result (1 Yes, 0 No, -1 OK), unless the screen that embeds the piece is gone by then.
// One is open at a time.
#pragma once

#include "screens/common/LiveLink.h"

class IOwnBoxHost
{
public:
    virtual void OnOwnBoxClosed(int box, int result) = 0;

protected:
    ~IOwnBoxHost() = default;
};

class COwnBox
{
public:
    explicit COwnBox(IOwnBoxHost& host) : m_host(host) {}

    void Show(const char16_t* text, const char16_t* title, int buttons, int box);

private:
    static void OnClosed(int result, void* link);

    IOwnBoxHost& m_host; // not owned: the screen that embeds this piece
    int m_openBox = 0;
    CLiveLink m_link{this};
};
