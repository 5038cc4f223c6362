// CResultArg: a screen's result as the navigation manager carries it. A result is a plain struct
// declared where the screen's opening is published (the area's ...Openings.h or ...Result.h
// header), as one of the results the opening names (SResultList, TypedOpening.h); the kit alone
// wraps it in this holder (CTypedScreen on the way back, CScreenResults on arrival), so neither
// end names the holder or a kind.
#pragma once

#include "ui/NavArg.h"

#include <typeinfo>

// Any result, whatever its type: what the kit tells apart from the other arguments.
class CResultArgBase : public CNavArg
{
public:
    virtual const std::type_info& GetResultType() const = 0;
};

template <class TResult>
class CResultArg final : public CResultArgBase
{
public:
    const std::type_info& GetResultType() const override { return typeid(TResult); }

    TResult m_result{};
};
