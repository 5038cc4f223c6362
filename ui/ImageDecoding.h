// Decoding a picture straight to the size it is shown at.
//
// Onto a solid background: transparent parts take the colour of the screen behind them, and the
// result is a bitmap compatible with the display that every paint copies with a plain BitBlt.
//
// To a size: a picture shown smaller than it is (a cell, a row, a thumbnail) is decoded to that
// size and nothing more is kept: a JPEG at the decoder's smallest scale that still covers the size
// (1/2, 1/4 or 1/8), then resized, never whole at full size.
#pragma once

#include "ui/PictureOrigin.h"

#include "platform/CString.h"
#include "platform/Imaging.h"
#include "platform/Types.h"

#include <functional>
#include <memory>

class CImage;

// The size a picture of the given size is shown at.
using PictureSizeRule = std::function<SIZE(SIZE)>;

// A new display-compatible bitmap filled with the colour, with the picture drawn over it: of the
// picture's size, or of the size the rule gives for it (the picture then scaled smoothly into it).
// NULL when the bytes cannot be decoded, the size comes out empty or no bitmap can be had. The
// bytes are read in place while the call lasts, decoded with the checks their origin needs.
HBITMAP DecodeImageOntoColor(IImagingFactory* factory, const BYTE* bytes, int count, COLORREF color,
                             EPictureOrigin origin = EPictureOrigin::Outside,
                             const PictureSizeRule& shownSize = PictureSizeRule());

// An imaging picture of the size the rule gives for the picture's own, decoded from the bytes,
// which are read in place while the call lasts (the picture keeps no copy of them). Null when the
// bytes hold no picture, or damaged pixels, or the size comes out empty.
std::unique_ptr<CImage> DecodeImageToSize(const BYTE* bytes, int count, const PictureSizeRule& shownSize);

// The same from the picture file at the path. A JPEG is read from its file as the decoder asks, a
// block at a time, at the decoder's scale that covers the size: neither its bytes nor its whole
// picture are held, whatever the photo's size. Other pictures are read whole for the call.
std::unique_ptr<CImage> DecodeImageFileToSize(const CString& path, const PictureSizeRule& shownSize);
// The same, only when the file holds its picture whole: null as well where its data ends before
// the picture's last row (a photo cut short), which the other decodes with the rest filled in.
std::unique_ptr<CImage> DecodeWholeImageFileToSize(const CString& path, const PictureSizeRule& shownSize);
// The small picture a camera's photo carries of itself (its EXIF thumbnail), at the size the rule
// gives for the photo, without decoding the photo: only when it has the photo's shape (the rule
// gives it the same size, give or take a pixel of rounding) and is at least that size, so that it
// is only ever made smaller. Null when the file carries none, or none that serves, or a damaged one.
std::unique_ptr<CImage> DecodeCarriedThumbnailToSize(const CString& path, const PictureSizeRule& shownSize);
// The picture file's size from its header, 0 x 0 when it holds no picture (no pixel is decoded).
SIZE ReadImageFileSize(const CString& path);
