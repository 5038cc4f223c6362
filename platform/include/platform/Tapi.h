// Placing a voice call through the phone's dialler. The device records the call among the
// launches (how "tapiRequestMakeCall", the number as the parameters).
#pragma once

#include "platform/Types.h"

#define TAPIERR_NOREQUESTRECIPIENT (-2L)
#define TAPIERR_INVALDESTADDRESS (-4L)

// 0 when the dialler took the call.
LONG tapiRequestMakeCall(LPCWSTR destAddress, LPCWSTR appName, LPCWSTR calledParty, LPCWSTR comment);
