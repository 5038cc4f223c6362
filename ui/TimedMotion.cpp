/*
 * Turns elapsed time into pixels for motions of constant acceleration. StartScrollTo or StartBrake
 * sets velocity, acceleration and duration with the position at 0, so Advance returns an offset
 * from where the motion began.
 */
#include "ui/TimedMotion.h"

CFixed MillisecondsToSeconds(int milliseconds)
{
    return FixedDiv(CFixed::FromInt(milliseconds), CFixed::FromInt(1000));
}

void CTimedMotion::SetStartTime(int seconds)
{
    m_startTime = CFixed::FromInt(seconds);
}

int CTimedMotion::Advance(int* milliseconds, int* finished)
{
    CFixed t = FixedSub(MillisecondsToSeconds(*milliseconds), m_startTime);
    // Strictly greater: at exactly the duration the end position is returned, but the motion
    // finishes on a later call.
    if (t.m_raw > m_duration.m_raw) {
        *milliseconds = FixedSub(t, m_duration).GetWhole();
        *finished = 1;
        t = m_duration;
    } else {
        *finished = 0;
        *milliseconds = 0;
    }
    return PositionAt(t).GetWhole();
}

void CTimedMotion::StartScrollTo(int from, int to)
{
    const CFixed half = MillisecondsToSeconds(kScrollToMilliseconds);
    const CFixed distance = CFixed::FromInt(to - from);
    m_startPosition = CFixed();
    // From 0 to 100: velocity 2 * 100 / 0.5 = 400 px/s, acceleration -400 / 0.5 = -800 px/s2; the
    // mean of 200 px/s covers 100 pixels in 0.5 s.
    m_velocity = FixedDiv(FixedMul(CFixed::FromInt(2), distance), half);
    m_duration = half;
    m_acceleration = FixedDiv(FixedSub(CFixed(), m_velocity), half);
}

void CTimedMotion::StartBrake(const CMotion& fling, int milliseconds)
{
    const CFixed velocity = fling.VelocityAt(MillisecondsToSeconds(milliseconds));
    const CFixed target = CFixed::FromInt(kBrakeTargetSpeed);
    m_startPosition = CFixed();
    m_velocity = velocity;
    if (velocity.GetWhole() < 1) {
        // Moving up: the acceleration points down the list.
        m_acceleration = CFixed::FromInt(kBrakeDeceleration);
        // At -1000 px/s: -(200 - 1000) / 2000 = 0.4 s, ending at -200 px/s.
        m_duration = FixedDiv(FixedSub(CFixed(), FixedAdd(target, velocity)), m_acceleration);
    } else {
        m_acceleration = CFixed::FromInt(-kBrakeDeceleration);
        m_duration = FixedDiv(FixedSub(target, velocity), m_acceleration);
    }
}
