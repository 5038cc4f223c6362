/*
 * Chooses a quarter turn from a motion reading and makes a copy of a picture turned by it.
 * TurnOfReading keeps no state: without a clear side down it returns the turn passed in.
 * TurnPicture draws the source into a 32-bit bitmap, then copies it pixel by pixel into a second
 * one, whose width and height are swapped for odd turns.
 */
#include "screens/album/SlideshowTurn.h"

#include "ui/BitmapCreation.h"
#include "ui/Image.h"

#include "platform/Bitmap.h"
#include "platform/Dc.h"
#include "platform/StreamDevice.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Below this share of the earth's gravity (in thousandths) along the screen no side counts as down.
constexpr LONG kSideDown = 500;

} // namespace

int TurnOfReading(const ACCELREADING& reading, int currentTurn)
{
    const LONG across = std::labs(reading.x);
    const LONG along = std::labs(reading.y);
    // With x -300 and y -400 the larger pull is under 500, and with y -600 and z -800 the phone
    // lies too flat: both keep the turn.
    if (std::max(across, along) < kSideDown || std::labs(reading.z) > std::max(across, along)) {
        return currentTurn;
    }
    if (along >= across) {
        return reading.y < 0 ? 0 : 2;
    }
    return reading.x < 0 ? 1 : 3;
}

std::unique_ptr<CImage> TurnPicture(CImage& picture, int quarterTurns)
{
    SIZE size{};
    picture.GetSize(&size);
    const int width = size.cx;
    const int height = size.cy;
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    CBitmap source;
    DWORD* from = nullptr;
    if (CreateTopDownDib32(source, width, height, &from) == nullptr) {
        return nullptr;
    }
    {
        CDC dc;
        if (dc.CreateCompatibleDC(nullptr) == nullptr) {
            return nullptr;
        }
        const HGDIOBJ old = ::SelectObject(dc.m_hDC, source.m_hBitmap);
        picture.DrawToDC(dc.m_hDC, 0, 0, 0);
        ::SelectObject(dc.m_hDC, old);
    }
    // Brings negative counts into 0 to 3 as well: -1 becomes 3, and 5 becomes 1.
    const int turn = ((quarterTurns % 4) + 4) % 4;
    const int turnedWidth = IsSidewaysTurn(turn) ? height : width;
    const int turnedHeight = IsSidewaysTurn(turn) ? width : height;
    CBitmap turned;
    DWORD* to = nullptr;
    if (CreateTopDownDib32(turned, turnedWidth, turnedHeight, &to) == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int toX = x;
            int toY = y;
            switch (turn) {
            case 1: // clockwise: the bottom row becomes the left column
                // In a picture 3 wide and 2 high, the bottom left pixel (0, 1) lands at (0, 0),
                // the top left.
                toX = height - 1 - y;
                toY = x;
                break;
            case 2:
                toX = width - 1 - x;
                toY = height - 1 - y;
                break;
            case 3: // counter-clockwise: the bottom row becomes the right column
                toX = y;
                toY = width - 1 - x;
                break;
            default:
                break;
            }
            to[static_cast<std::size_t>(toY) * turnedWidth + toX] =
                from[static_cast<std::size_t>(y) * width + x];
        }
    }
    // Detach gives up the handle, so the destructor of turned does not delete the bitmap the new
    // image uses.
    return std::make_unique<CImage>(turned.Detach());
}
