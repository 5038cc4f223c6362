// CScreenResults: what a screen is handed back, taken by the type it comes as. A screen opens a
// child for its result (OpenForResult) and names the function the result goes to, and it may name
// a function for each result type it can be shown again with (OnReturn). Its OnArgs hands every
// argument after the opening to Deliver, which does the one type test the program needs, so the
// screen itself never casts what it is given:
//
//   m_results.OpenForResult<SPickedAddress>(new CAddressPickerScreen(...),
//                                           [this](const SPickedAddress& picked) { ... });
//
// A result is the plain struct the child hands back through its CScreenReturn (ScreenReturn.h);
// the function takes that struct, never the holder the navigation manager carried it in.
//
// A wait lasts until the screen is next given an argument: a result of the awaited type goes to
// the awaited function; anything else (none at all when the child was left without a result) ends
// the wait and goes on to the standing OnReturn functions.
#pragma once

#include "screens/common/ResultArg.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class CPage;

class CScreenResults
{
public:
    template <class TResult>
    using THandler = std::function<void(const TResult&)>;

    // Opens the child on top of the screen through the navigation manager (with the argument, if
    // the child takes one) and waits for its TResult. Nothing is awaited when the manager refuses.
    template <class TResult>
    int OpenForResult(CPage* child, THandler<TResult> onResult, CNavArg* argument = nullptr)
    {
        AwaitResult<TResult>(std::move(onResult));
        const int opened = OpenChild(child, argument);
        if (opened == 0) {
            CancelWait();
        }
        return opened;
    }
    // Waits for a TResult from a child the screen opens itself (an overlay, a screen opened in
    // place of another).
    template <class TResult>
    void AwaitResult(THandler<TResult> onResult)
    {
        m_awaited = MakeTaker<TResult>(std::move(onResult));
    }
    // For as long as the screen lives: a TArg the screen is shown again with goes to onReturn.
    template <class TArg>
    void OnReturn(THandler<TArg> onReturn)
    {
        m_returns.push_back(MakeTaker<TArg>(std::move(onReturn)));
    }

    // Hands the argument to the awaited function or to the first standing one of its type; true
    // when one took it. The wait ends either way.
    bool Deliver(const CNavArg* argument);
    bool IsWaiting() const { return static_cast<bool>(m_awaited); }
    void CancelWait() { m_awaited = nullptr; }

private:
    using TTaker = std::function<bool(const CNavArg*)>;

    template <class TArg>
    static TTaker MakeTaker(THandler<TArg> handler)
    {
        static_assert(!std::is_base_of_v<CNavArg, TArg>,
                      "a result is a plain struct, not a navigation argument");
        return [handler = std::move(handler)](const CNavArg* argument) {
            const TArg* typed = Unwrap<TArg>(argument);
            if (typed == nullptr) {
                return false;
            }
            handler(*typed);
            return true;
        };
    }
    // The result the argument carries, when it carries a TArg.
    template <class TArg>
    static const TArg* Unwrap(const CNavArg* argument)
    {
        const auto* held = dynamic_cast<const CResultArg<TArg>*>(argument);
        return held != nullptr ? &held->m_result : nullptr;
    }
    static int OpenChild(CPage* child, CNavArg* argument);

    TTaker m_awaited;
    std::vector<TTaker> m_returns;
};
