// Moving a picture through the sink protocol of the Imaging API: an image pushes its pixels into
// any IImageSink, and the device reads any IImage's pixels back by giving it a collecting sink.
#pragma once

#include "imaging/Picture.h"

#include "platform/Imaging.h"

namespace platform {

// BeginSink (the sink may ask for 24-bit RGB or 32-bit ARGB rows instead of the ARGB it is
// offered), one PushPixelData of the whole picture, EndSink with the push's result. The result is
// the first failure, else the result of EndSink.
HRESULT PushPictureIntoSink(const CPicture& picture, IImageSink* sink);

// The image's pixels as straight ARGB, through its PushIntoSink.
HRESULT ReadPictureFromImage(IImage* image, CPicture* picture);

// Copies rows handed to a sink into a picture at rect; 24-bit rows become opaque pixels.
// E_INVALIDARG when the rows do not match the rectangle or it leaves the picture.
HRESULT CopyPixelDataToPicture(const RECT& rect, const BitmapData& data, CPicture* picture);

} // namespace platform
