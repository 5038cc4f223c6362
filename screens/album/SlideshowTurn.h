// How the slideshow turns its picture with the phone: the motion sensor's reading tells which way
// is down, and the picture is turned by quarter turns so that its bottom faces that way.
#pragma once

#include "platform/Types.h"

#include <memory>

class CImage;
struct ACCELREADING;

// Quarter turns clockwise that keep a picture upright for a phone held as the reading says: 0
// upright, 1 on its left side, 2 upside down, 3 on its right side. A phone lying flat, or a
// reading with no clear side down, keeps the turn it had.
int TurnOfReading(const ACCELREADING& reading, int currentTurn);

// Whether the turn puts the picture on its side (its width along the screen's height).
inline bool IsSidewaysTurn(int turn)
{
    return turn % 2 != 0;
}

// A copy of the picture turned clockwise by the quarter turns (0 to 3); null when the picture has
// no pixels or the copy cannot be made.
std::unique_ptr<CImage> TurnPicture(CImage& picture, int quarterTurns);
