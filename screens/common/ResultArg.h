// CResultArg: a screen's result as the navigation manager carries it. A result is a plain struct
// declared beside the screen that hands it back (its screen header, or the area's ...Results.h
// header where other areas take it); the kit alone wraps it in this holder (CScreenReturn on the
// way back, CScreenResults on arrival), so neither end names the holder or a kind.
#pragma once

#include "ui/NavArg.h"

template <class TResult>
class CResultArg final : public CNavArg
{
public:
    TResult m_result{};
};
