/*
 * Ties the imaging factory to one use of the shared COM initialisation: m_factory is non-null
 * exactly while that use is held. The constructor cannot report a failed Create, so callers test
 * GetFactory or the result of the image methods, which return false without a factory.
 */
#include "ui/ImagingFactoryHolder.h"

#include "ui/SharedCom.h"

CImagingFactoryHolder::CImagingFactoryHolder()
{
    Create();
}

CImagingFactoryHolder::~CImagingFactoryHolder()
{
    Destroy();
}

bool CImagingFactoryHolder::Create()
{
    // Lets go of a factory already held, so that calling Create again leaks neither it nor its COM
    // use.
    Destroy();
    if (FAILED(CoInitializeShared())) {
        return false;
    }
    if (FAILED(CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IImagingFactory,
                                reinterpret_cast<void**>(&m_factory)))) {
        m_factory = nullptr;
        // Given back here because Destroy returns at once when m_factory is null.
        CoUninitializeShared();
        return false;
    }
    return true;
}

void CImagingFactoryHolder::Destroy()
{
    if (m_factory == nullptr) {
        return;
    }
    // The factory is released while COM is still initialised; only then is the use given back.
    m_factory->Release();
    m_factory = nullptr;
    CoUninitializeShared();
}

bool CImagingFactoryHolder::CreateImageFromBuffer(const BYTE* bytes, int count, IImage** image,
                                                  EPictureOrigin origin)
{
    // A negative count would turn into a huge UINT in the casts below.
    if (m_factory == nullptr || image == nullptr || count < 0) {
        return false;
    }
    if (origin == EPictureOrigin::ProgramResource) {
        return SUCCEEDED(platform::CreateResourceImageFromBuffer(bytes, static_cast<UINT>(count), image));
    }
    return SUCCEEDED(
        m_factory->CreateImageFromBuffer(bytes, static_cast<UINT>(count), BufferDisposalFlagNone, image));
}

bool CImagingFactoryHolder::CreateBitmapFromImage(IImage* image, IBitmapImage** bitmap,
                                                  PixelFormatID pixelFormat)
{
    ImageInfo info{};
    if (image == nullptr || FAILED(image->GetImageInfo(&info))) {
        return false;
    }
    // The factory, the bitmap pointer and an empty size are checked in the scaled version.
    return CreateScaledBitmapFromImage(image, static_cast<int>(info.Width), static_cast<int>(info.Height),
                                       pixelFormat, bitmap);
}

bool CImagingFactoryHolder::CreateScaledBitmapFromImage(IImage* image, int width, int height,
                                                        PixelFormatID pixelFormat, IBitmapImage** bitmap)
{
    if (m_factory == nullptr || image == nullptr || bitmap == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    return SUCCEEDED(m_factory->CreateBitmapFromImage(image, static_cast<UINT>(width),
                                                      static_cast<UINT>(height), pixelFormat,
                                                      InterpolationHintNearestNeighbor, bitmap));
}
