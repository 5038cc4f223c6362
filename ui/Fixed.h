// CFixed: a number in 22.10 fixed point (the real value times 1024), the arithmetic of the
// kinetic scrolling, which runs on processors without floating-point hardware. The four
// operations below are the only arithmetic on it; products and quotients go through 64 bits and
// keep the low 32 bits.
#pragma once

#include <cstdint>

class CFixed
{
public:
    static constexpr int kShift = 10;

    CFixed() = default;
    virtual ~CFixed() = default;
    CFixed(const CFixed&) = default;
    CFixed& operator=(const CFixed&) = default;

    static CFixed FromRaw(std::int32_t raw)
    {
        CFixed value;
        value.m_raw = raw;
        return value;
    }
    static CFixed FromInt(int whole) { return FromRaw(static_cast<std::int32_t>(whole * (1 << kShift))); }
    // The whole part, rounded down (toward minus infinity).
    int GetWhole() const { return m_raw >> kShift; }
    // For the direction tests of the callers only.
    double ToDouble() const { return m_raw / static_cast<double>(1 << kShift); }

    std::int32_t m_raw = 0;
};

CFixed FixedAdd(CFixed a, CFixed b);
CFixed FixedSub(CFixed a, CFixed b);
// The 64-bit product shifted right by 10, low 32 bits.
CFixed FixedMul(CFixed a, CFixed b);
// The dividend shifted left by 10 over the divisor in 64 bits, truncated toward zero; 0 for a
// zero divisor.
CFixed FixedDiv(CFixed a, CFixed b);
