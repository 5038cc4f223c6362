// The writing tools' screen tests: the shared screen fixture with a result-receiver page below the
// tool under test, which the tool is opened over and hands its result back to. A test says which
// class of result it keeps (m_receiver->Keep<T>()) and reads what came back last.
#pragma once

#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include <cstddef>
#include <tuple>
#include <typeinfo>

class CWritingToolTest : public CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        m_receiver = new CResultReceiverPage;
        Manager().OpenScreen(m_receiver, nullptr);
        Pump();
    }

    // Opens the screen over the page on top and checks that it is shown.
    void Open(CPage* screen, CNavArg* argument = nullptr)
    {
        Manager().OpenScreen(screen, argument);
        Pump();
        ASSERT_EQ(TopPage(), screen);
    }
    void TapTitleLeft() { TapAt(54, 35); }
    void TapTitleRight() { TapAt(425, 35); }
    // A rectangle as a value that tests compare and print.
    static std::tuple<LONG, LONG, LONG, LONG> Edges(const RECT& rect)
    {
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    // How many times the receiver was gone back to (and opened).
    std::size_t Returns() const { return m_receiver->GetReceived().size(); }
    // What the last return handed back, when it was of class T (kept by the receiver); null when
    // it handed back nothing or something else.
    template <typename T>
    const T* HandedBack() const
    {
        const CResultReceiverPage::SReceived* last = m_receiver->GetLast();
        return last != nullptr && last->argumentClass != nullptr &&
                       CResultReceiverPage::Carries<T>(*last->argumentClass)
                   ? m_receiver->GetKept<T>()
                   : nullptr;
    }
    // How many returns handed back anything at all.
    int ArgumentsReceived() const
    {
        int count = 0;
        for (const CResultReceiverPage::SReceived& received : m_receiver->GetReceived()) {
            count += received.argumentClass != nullptr ? 1 : 0;
        }
        return count;
    }

    CResultReceiverPage* m_receiver = nullptr; // not owned: the navigation manager's
};
