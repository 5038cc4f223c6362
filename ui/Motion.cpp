/*
 * Evaluates the motion at a given time without changing it, so calls may come in any order.
 */
#include "ui/Motion.h"

CFixed CMotion::PositionAt(CFixed t) const
{
    // Half of 1 << kShift, that is 0.5.
    const CFixed half = CFixed::FromRaw(1 << (CFixed::kShift - 1));
    const CFixed accelerated = FixedMul(FixedMul(FixedMul(half, m_acceleration), t), t);
    return FixedAdd(accelerated, FixedMul(m_velocity, t));
}

CFixed CMotion::VelocityAt(CFixed t) const
{
    return FixedAdd(m_velocity, FixedMul(m_acceleration, t));
}
