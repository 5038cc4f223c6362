// The orders in which the calls write their headers. Each call uses one; "Content-Length" is
// written by the body step at its place in the order.
#pragma once

enum class HeaderOrder
{
    A, // Content-Type, AUTH-ORIVO, User-Agent
    B, // CHARSET, Content-Type, AUTH-ORIVO, User-Agent
    C, // Content-Type, Content-Length, AUTH-ORIVO, User-Agent
    D, // CHARSET, Content-Type, Content-Length, AUTH-ORIVO, User-Agent
    E, // CHARSET, Content-Type, Content-Length, User-Agent, AUTH-ORIVO
    F, // Content-Type, User-Agent, AUTH-ORIVO
    G, // CHARSET, Content-Type, User-Agent, AUTH-ORIVO
    H, // CHARSET, Content-Length, Content-Type, User-Agent, AUTH-ORIVO
    I, // Content-Length, Content-Type, User-Agent, AUTH-ORIVO
    J, // Content-Length, Content-Type, AUTH-ORIVO, User-Agent
    K, // Content-Type, Content-Length, User-Agent (no AUTH-ORIVO)
};
