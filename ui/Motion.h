// CMotion: a uniformly accelerated motion from position 0 with a velocity (pixels per second)
// and an acceleration (pixels per second squared), in fixed point.
#pragma once

#include "ui/Fixed.h"

class CMotion
{
public:
    CMotion() = default;
    virtual ~CMotion() = default;

    // ((0.5 x a) x t) x t + v x t, t in seconds.
    CFixed PositionAt(CFixed t) const;
    // v + a x t.
    CFixed VelocityAt(CFixed t) const;

    CFixed m_startPosition; // always 0
    CFixed m_velocity;
    CFixed m_acceleration;
    CFixed m_reserved; // stays 0
};
