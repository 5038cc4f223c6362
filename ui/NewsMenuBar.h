// CNewsMenuBar: the 480 x 72 bar of the news screens: "알림", "새방명록", "댓글" and "업뎃이음". The
// current screen's button shows its picture and a dark caption; the others show white captions
// and a picture only while pressed. Button k (1 to 4) calls the owner's m_chosen with k.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/TextButton.h"
#include "ui/TextStyle.h"

class CNewsMenuBar : public CContainer
{
public:
    static constexpr int kButtonCount = 4;

    CNewsMenuBar() = default;
    ~CNewsMenuBar() override;
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // 1 notifications, 2 new guestbook entries, 3 comments, 4 friends' updates; before creation.
    void SetCurrent(int current) { m_current = current; }
    // Creates the bar across the top of the screen.
    bool Place(int id);

    CTextButton m_buttons[kButtonCount];
    CTextStyle m_normalStyle; // white
    CTextStyle m_darkStyle;   // black
    int m_current = 1;
    // Button k calls it with k.
    CCommandCallback<int> m_chosen;
};
