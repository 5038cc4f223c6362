// A short-lived holder of the imaging factory: each image operation that needs the factory makes
// one and lets it go when done, so no factory is shared between threads or cached.
#pragma once

#include "ui/PictureOrigin.h"

#include "platform/Imaging.h"
#include "platform/Types.h"

class CImagingFactoryHolder
{
public:
    // Create.
    CImagingFactoryHolder();
    // Destroy.
    virtual ~CImagingFactoryHolder();
    CImagingFactoryHolder(const CImagingFactoryHolder&) = delete;
    CImagingFactoryHolder& operator=(const CImagingFactoryHolder&) = delete;

    // Takes a use of the program's COM initialisation and makes the factory; true on success.
    // On failure the COM use taken is given back.
    bool Create();
    // Releases the factory and gives the COM use back.
    void Destroy();

    IImagingFactory* GetFactory() const { return m_factory; }

    // An image reading the bytes in place (they must outlive it), decoded with the checks their
    // origin needs; true on success.
    bool CreateImageFromBuffer(const BYTE* bytes, int count, IImage** image,
                               EPictureOrigin origin = EPictureOrigin::Outside);
    // A 32-bit bitmap (ARGB unless asked otherwise) of the image at its own size, by nearest
    // neighbour; true on success.
    bool CreateBitmapFromImage(IImage* image, IBitmapImage** bitmap,
                               PixelFormatID pixelFormat = PixelFormat32bppARGB);
    // The same at width x height, by nearest neighbour: a JPEG image of encoded bytes is decoded
    // at the decoder's smallest scale that covers that size, never whole for a small bitmap.
    bool CreateScaledBitmapFromImage(IImage* image, int width, int height, PixelFormatID pixelFormat,
                                     IBitmapImage** bitmap);

private:
    IImagingFactory* m_factory = nullptr; // one reference held
};
