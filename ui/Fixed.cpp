/*
 * Does the arithmetic of CFixed on raw values, where 1024 stands for 1.
 */
#include "ui/Fixed.h"

CFixed FixedAdd(CFixed a, CFixed b)
{
    // Unsigned sums wrap around on overflow, where signed ones would be undefined.
    return CFixed::FromRaw(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a.m_raw) + static_cast<std::uint32_t>(b.m_raw)));
}

CFixed FixedSub(CFixed a, CFixed b)
{
    return CFixed::FromRaw(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a.m_raw) - static_cast<std::uint32_t>(b.m_raw)));
}

CFixed FixedMul(CFixed a, CFixed b)
{
    // 1.5 times 2.5 is 1536 x 2560 = 3932160, shifted to 3840, which is 3.75.
    const std::int64_t product = static_cast<std::int64_t>(a.m_raw) * b.m_raw;
    return CFixed::FromRaw(static_cast<std::int32_t>(product >> CFixed::kShift));
}

CFixed FixedDiv(CFixed a, CFixed b)
{
    if (b.m_raw == 0) {
        return CFixed();
    }
    // Scaled up first to keep the fraction: 3 over 2 is 3072 x 1024 / 2048 = 1536, or 1.5.
    const std::int64_t dividend = static_cast<std::int64_t>(a.m_raw) * (1 << CFixed::kShift);
    return CFixed::FromRaw(static_cast<std::int32_t>(dividend / b.m_raw));
}
