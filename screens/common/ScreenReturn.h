// CScreenReturn: how a screen hands its result back. The screen embeds one for each result type its
// opening names (TResults, TypedOpening.h: the openers must take each) and goes back through it
// where its result is made:
//
//   m_return.GoBack(0, SPickedAddress{.address = text});
//
// In order, on the UI thread:
// 1. The result is kept in this piece's holder (a CResultArg, ResultArg.h), which lives as long as
//    the screen does: the navigation manager does not own arguments, and the screen goes only when
//    the transition it asks for here is over.
// 2. The manager's request is made with the holder as its argument (CScreenManager::GoBack, or
//    GoBackToRegistered for the screen registered under an id).
// 3. When the request's WM_NAVIGATE arrives, the screen returned to is given the holder in OnArgs;
//    its CScreenResults hands the struct to the function it opened this screen with, or to its
//    standing function for the type (ScreenResults.h). That screen copies what it keeps. A result
//    no function takes is written on the debug output and the screen is shown again as it was.
// A screen that is left without a result goes back with no argument (GetScreenManager()->GoBack(n,
// nullptr)): its opener's wait then ends without a result.
#pragma once

#include "screens/common/ResultArg.h"

#include <utility>

// The navigation manager's requests, with the holder as the argument.
int GoBackWithArg(int depth, CNavArg* argument);
int GoBackToRegisteredWithArg(int id, CNavArg* argument);

template <class TResult>
class CScreenReturn
{
public:
    // Back past depth history entries (0: to the screen below) with the result; what
    // CScreenManager::GoBack returns.
    int GoBack(int depth, TResult result)
    {
        m_holder.m_result = std::move(result);
        return GoBackWithArg(depth, &m_holder);
    }
    // Back to the screen registered under the id with the result; what
    // CScreenManager::GoBackToRegistered returns.
    int GoBackToRegistered(int id, TResult result)
    {
        m_holder.m_result = std::move(result);
        return GoBackToRegisteredWithArg(id, &m_holder);
    }
    // The result handed back last (a value-initialised one before any).
    const TResult& GetLast() const { return m_holder.m_result; }

private:
    CResultArg<TResult> m_holder;
};
