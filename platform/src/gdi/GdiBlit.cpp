/*
 * Copies, stretches, colour-keys and blends pixels between surfaces that are reached through GDI
 * handles. A call resolves its handles to surfaces and offsets, turns logical coordinates into
 * clipped surface coordinates, locks both surfaces and then moves pixels. Plain copies go through
 * PlanCopy to a row move or one pixman call; scaled and colour-keyed work goes through
 * CStretchCopy, which picks one source pixel for each destination pixel. Reads must not meet fresh
 * writes when both sides are one surface, so a plain copy picks its row order and CStretchCopy
 * reads a snapshot. A copy that clipping leaves empty counts as success.
 */
#include "platform/GdiBlit.h"

#include "gdi/BitmapObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiHandleTable.h"
#include "gdi/Sampling.h"
#include "platform/Error.h"

#include <pixman.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using platform::CDrawTarget;
using platform::CGdiHandleTable;
using platform::CSurface;

namespace {

// Where a copy reads: a surface and the offset from the source's logical coordinates to it.
struct CBlitSource
{
    std::shared_ptr<CSurface> surface;
    int offsetX = 0;
    int offsetY = 0;
};

std::optional<CDrawTarget> ResolveTarget(HDC hdc)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        // FindDc has already set ERROR_INVALID_HANDLE, so callers only return their failure value.
        return std::nullopt;
    }
    return dc->GetTarget();
}

// Takes a device context or a bitmap handle. A bitmap is read from its own corner with offset 0,
// which lets TransparentImage draw from a bitmap that is not selected anywhere.
std::optional<CBlitSource> ResolveSource(HANDLE handle)
{
    auto object = CGdiHandleTable::GetInstance().Find(handle);
    // The kind is tested before each static_cast, since the cast itself checks nothing.
    if (object && object->GetKind() == platform::EGdiKind::Dc) {
        const CDrawTarget target = static_cast<const platform::CDeviceContext&>(*object).GetTarget();
        return CBlitSource{target.surface, target.offsetX, target.offsetY};
    }
    if (object && object->GetKind() == platform::EGdiKind::Bitmap) {
        return CBlitSource{static_cast<const platform::CBitmapObject&>(*object).GetSurface(), 0, 0};
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return std::nullopt;
}

// A copy within one surface, row by row in the order that reads every row before it is written
// over: a scroll moves what is drawn without a snapshot of it.
void MoveWithin(const CSurface& surface, const RECT& area, int readX, int readY)
{
    const auto bytesPerPixel = static_cast<std::size_t>(surface.GetBitsPerPixel() / 8);
    const auto rowBytes = static_cast<std::size_t>(area.right - area.left) * bytesPerPixel;
    const auto moveRow = [&](int row) {
        // Each row is looked up through GetRow, because in a bottom-up surface the next row lies
        // at a lower address.
        BYTE* to = surface.GetRow(area.top + row) + static_cast<std::size_t>(area.left) * bytesPerPixel;
        const BYTE* from = surface.GetRow(readY + row) + static_cast<std::size_t>(readX) * bytesPerPixel;
        // When readY equals area.top, both spans lie in the same row and may overlap, which memcpy
        // does not allow.
        std::memmove(to, from, rowBytes);
    };
    const int height = area.bottom - area.top;
    if (readY >= area.top) {
        for (int row = 0; row < height; ++row) {
            moveRow(row);
        }
    } else {
        for (int row = height - 1; row >= 0; --row) {
            moveRow(row);
        }
    }
}

// A copy of part of a surface, for copies whose source and destination are the same surface.
// The returned source addresses the copy with the original coordinates.
CBlitSource Snapshot(const CBlitSource& source, const RECT& area)
{
    // Only Argb32 keeps its alpha; a source of another format, Rgb24 included, is converted to
    // Xrgb32 by the composite below.
    const platform::ESurfaceFormat format = source.surface->GetFormat() == platform::ESurfaceFormat::Argb32
                                                ? platform::ESurfaceFormat::Argb32
                                                : platform::ESurfaceFormat::Xrgb32;
    auto copy = CSurface::Create(area.right - area.left, area.bottom - area.top, format);
    if (!copy) {
        // An empty surface pointer marks the failure; CStretchCopy turns it into
        // ERROR_NOT_ENOUGH_MEMORY.
        return CBlitSource{};
    }
    pixman_image_composite32(PIXMAN_OP_SRC, source.surface->GetImage(), nullptr, copy->GetImage(), area.left,
                             area.top, 0, 0, 0, 0, copy->GetWidth(), copy->GetHeight());
    // Pixel (0, 0) of the copy is the corner of the area. With offsetX 0 and area.left 40, logical
    // x 45 is found at column 5.
    return CBlitSource{copy, source.offsetX - area.left, source.offsetY - area.top};
}

// A stretched copy worked out: the destination pixels to write (surface coordinates, clipped)
// and, for each of their columns and rows, the source column and row (-1 outside the source).
struct CStretchPlan
{
    RECT area{};
    // Entry i belongs to destination column area.left + i; rows works the same way from area.top.
    std::vector<int> columns;
    std::vector<int> rows;
    RECT sourceArea{}; // the source pixels the copy may read
};

// A rectangle as the caller gave it, in logical coordinates. For a stretch the width and height
// may be negative, which stands for mirroring.
struct CExtents
{
    int x;
    int y;
    int width;
    int height;
};

// Moves both rectangles to surface coordinates, clips the destination, then maps every remaining
// column and row to the source. An early return leaves area empty, which IsEmpty reports and
// callers treat as nothing to draw.
CStretchPlan PlanStretch(const CDrawTarget& target, const CExtents& dest, const CBlitSource& source,
                         const CExtents& from)
{
    CStretchPlan plan;
    int destX, destWidth, destY, destHeight, sourceX, sourceWidth, sourceY, sourceHeight;
    platform::NormalizeExtent(dest.x + target.offsetX, dest.width, destX, destWidth);
    platform::NormalizeExtent(dest.y + target.offsetY, dest.height, destY, destHeight);
    platform::NormalizeExtent(from.x + source.offsetX, from.width, sourceX, sourceWidth);
    platform::NormalizeExtent(from.y + source.offsetY, from.height, sourceY, sourceHeight);
    // Checked before MapAxis, which would otherwise be asked to scale from or to nothing.
    if (destWidth == 0 || destHeight == 0 || sourceWidth == 0 || sourceHeight == 0) {
        return plan;
    }
    plan.area =
        platform::IntersectRects(RECT{destX, destY, destX + destWidth, destY + destHeight}, target.clip);
    if (platform::IsEmptyRect(plan.area)) {
        return plan;
    }
    // Two flips cancel out. Width -20 from source width 10 is mirrored, while -20 from -10 is not.
    // The signs come from the original extents.
    const bool mirrorX = (dest.width < 0) != (from.width < 0);
    const bool mirrorY = (dest.height < 0) != (from.height < 0);
    // MapAxis gets the full extents as well as the clipped range, so clipping does not change the
    // scale: 100 columns from 50 stay at 2 to 1 even if only columns 20 to 40 are drawn.
    plan.columns = platform::MapAxis({destX, destWidth, sourceX, sourceWidth, mirrorX}, plan.area.left,
                                     plan.area.right, source.surface->GetWidth());
    plan.rows = platform::MapAxis({destY, destHeight, sourceY, sourceHeight, mirrorY}, plan.area.top,
                                  plan.area.bottom, source.surface->GetHeight());
    // Cut to the surface, so that a snapshot of this area covers only pixels that exist.
    plan.sourceArea = platform::IntersectRects(
        RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}, source.surface->GetBounds());
    return plan;
}

// Calls write(x, y, pixel) for every destination pixel of the plan whose source pixel exists.
template <class Write>
void ForEachSample(const CStretchPlan& plan, const CSurface& source, Write write)
{
    for (int row = 0; row < static_cast<int>(plan.rows.size()); ++row) {
        const int sourceY = plan.rows[static_cast<std::size_t>(row)];
        // A row without a source is skipped whole, and the destination keeps what it had there.
        if (sourceY < 0) {
            continue;
        }
        for (int column = 0; column < static_cast<int>(plan.columns.size()); ++column) {
            const int sourceX = plan.columns[static_cast<std::size_t>(column)];
            if (sourceX >= 0) {
                write(plan.area.left + column, plan.area.top + row, source.ReadPixel(sourceX, sourceY));
            }
        }
    }
}

// A stretched copy under way: the destination and source resolved, the plan made and both
// surfaces locked; reads go through a snapshot when source and destination are the same surface.
class CStretchCopy
{
public:
    CStretchCopy(HDC dest, const CExtents& destExtents, HANDLE sourceHandle, const CExtents& sourceExtents)
    {
        m_target = ResolveTarget(dest);
        if (!m_target) {
            return;
        }
        m_source = ResolveSource(sourceHandle);
        if (!m_source) {
            return;
        }
        // Set before the plan is made, because an empty plan is still a valid copy. On that path
        // m_lock and m_reader stay null, so callers must test IsEmpty before ForEachSample.
        m_valid = true;
        m_plan = PlanStretch(*m_target, destExtents, *m_source, sourceExtents);
        if (IsEmpty()) {
            return;
        }
        // Taken before the snapshot reads any pixel and held until this object goes, so it also
        // covers the drawing the caller does afterwards.
        m_lock = std::make_unique<platform::CSurfacePairLock>(*m_target->surface, *m_source->surface);
        m_reader = m_source->surface;
        // Compares the surfaces and not the handles: two device contexts may draw on the same
        // surface.
        if (m_source->surface == m_target->surface) {
            const CBlitSource copy = Snapshot(*m_source, m_plan.sourceArea);
            if (!copy.surface) {
                SetLastError(ERROR_NOT_ENOUGH_MEMORY);
                m_valid = false;
                return;
            }
            m_reader = copy.surface;
            // The plan holds columns and rows of the source surface, but the snapshot starts at
            // the corner of sourceArea. With left 40, column 45 becomes 5.
            ShiftPlan(-m_plan.sourceArea.left, -m_plan.sourceArea.top);
        }
    }

    // False when a handle was not found (the error is set).
    bool IsValid() const { return m_valid; }
    // Depends on the plan alone, so the constructor can ask before anything is locked. A source
    // rectangle wholly outside its surface counts as empty too.
    bool IsEmpty() const
    {
        return platform::IsEmptyRect(m_plan.area) || platform::IsEmptyRect(m_plan.sourceArea);
    }
    const RECT& GetArea() const { return m_plan.area; }
    // Needs IsValid to be true, as m_target is empty otherwise. The surface is writable even
    // through a const copy, because it is reached through a shared pointer.
    CSurface& GetDest() const { return *m_target->surface; }

    // write(x, y, pixel) for every destination pixel that has a source pixel.
    template <class Write>
    void ForEachSample(Write write) const
    {
        ::ForEachSample(m_plan, *m_reader, write);
    }

private:
    void ShiftPlan(int dx, int dy)
    {
        for (int& column : m_plan.columns) {
            // -1 means no source pixel and is not a position, so it is not shifted.
            column = column < 0 ? -1 : column + dx;
        }
        for (int& row : m_plan.rows) {
            row = row < 0 ? -1 : row + dy;
        }
    }

    bool m_valid = false;
    std::optional<CDrawTarget> m_target;
    std::optional<CBlitSource> m_source;
    CStretchPlan m_plan;
    // Declared after m_target and m_source and so destroyed before them: the lock is released
    // while they still keep the surfaces alive.
    std::unique_ptr<platform::CSurfacePairLock> m_lock;
    // What ForEachSample reads: the source surface itself, or its snapshot when the copy stays
    // within one surface.
    std::shared_ptr<CSurface> m_reader;
};

// The part of a plain copy that lands: destination area (surface coordinates) and the offset
// from destination to source pixels.
struct CCopyPlan
{
    RECT area{};
    // Added to a destination x, this gives the source x; toSourceY does the same for y.
    int toSourceX = 0;
    int toSourceY = 0;
};

// Expects a width and height above zero; BitBlt and AlphaBlend deal with other values before they
// call it.
CCopyPlan PlanCopy(const CDrawTarget& target, const CExtents& dest, const CBlitSource& source, int sourceX,
                   int sourceY)
{
    CCopyPlan plan;
    const RECT destRect{dest.x + target.offsetX, dest.y + target.offsetY,
                        dest.x + target.offsetX + dest.width, dest.y + target.offsetY + dest.height};
    // With dest.x 10, target.offsetX 5, sourceX 40 and no source offset, destRect.left is 15 and
    // toSourceX is 25, so destination column 15 reads source column 40.
    plan.toSourceX = sourceX + source.offsetX - destRect.left;
    plan.toSourceY = sourceY + source.offsetY - destRect.top;
    // The source bounds moved into destination coordinates, so that one more intersection keeps
    // the reads inside the source. A source 64 wide with toSourceX 25 covers columns -25 up to 39,
    // and column 38 reads the last one, 63.
    const RECT sourceInDest{-plan.toSourceX, -plan.toSourceY, source.surface->GetWidth() - plan.toSourceX,
                            source.surface->GetHeight() - plan.toSourceY};
    plan.area = platform::IntersectRects(platform::IntersectRects(destRect, target.clip), sourceInDest);
    return plan;
}

// pixman's view of a source for blending: 32-bit DIBs count their alpha only when asked to.
pixman_image_t* CreateBlendSourceImage(const CSurface& surface, bool useAlpha)
{
    if (surface.GetFormat() != platform::ESurfaceFormat::Argb32 || useAlpha) {
        // Takes a reference of its own, so the caller releases the result in the same way on both
        // paths.
        return pixman_image_ref(surface.GetImage());
    }
    // Row 0 of a bottom-up surface lies at the highest address, so pixman has to step backwards
    // from it.
    const int step = surface.IsBottomUp() ? -surface.GetStride() : surface.GetStride();
    // A second view of the same pixels in a format without alpha, which makes them count as
    // opaque. No pixels are copied, so the surface must outlive the image.
    return pixman_image_create_bits(PIXMAN_x8r8g8b8, surface.GetWidth(), surface.GetHeight(),
                                    reinterpret_cast<uint32_t*>(surface.GetRow(0)), step);
}

pixman_image_t* CreateConstantAlphaMask(BYTE alpha)
{
    // Full opacity needs no mask, and pixman takes null as none.
    if (alpha == 255) {
        return nullptr;
    }
    // Widens 8 bits to pixman's 16 by repeating the byte: 0x80 becomes 0x8080. Only the alpha of
    // the mask has an effect, so the colour can stay 0.
    const pixman_color_t color{0, 0, 0, static_cast<uint16_t>(alpha * 0x101)};
    return pixman_image_create_solid_fill(&color);
}

// A stretched blend (or one within a surface): the samples are gathered into a premultiplied
// picture the size of the destination area, which is then blended as a whole.
BOOL BlendStretched(HDC dest, const CExtents& destExtents, HDC source, const CExtents& sourceExtents,
                    bool useAlpha, pixman_image_t* mask)
{
    const CStretchCopy copy(dest, destExtents, source, sourceExtents);
    if (!copy.IsValid()) {
        return FALSE;
    }
    if (copy.IsEmpty()) {
        return TRUE;
    }
    const RECT& area = copy.GetArea();
    auto samples =
        CSurface::Create(area.right - area.left, area.bottom - area.top, platform::ESurfaceFormat::Argb32);
    if (!samples) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    copy.ForEachSample([&](int px, int py, std::uint32_t pixel) {
        // Without source alpha each sample is made opaque, 0x00336699 becoming 0xFF336699, since
        // the OVER step below reads the top byte as alpha.
        samples->WritePixel(px - area.left, py - area.top, useAlpha ? pixel : pixel | 0xFF000000u);
    });
    // The destination is still locked here, as copy lives until the function returns. The mask is
    // only borrowed; AlphaBlend releases it.
    pixman_image_composite32(PIXMAN_OP_OVER, samples->GetImage(), mask, copy.GetDest().GetImage(), 0, 0, 0, 0,
                             area.left, area.top, samples->GetWidth(), samples->GetHeight());
    return TRUE;
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    if (rop != SRCCOPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto target = ResolveTarget(dest);
    if (!target) {
        return FALSE;
    }
    auto from = ResolveSource(source);
    if (!from) {
        return FALSE;
    }
    // Comes after both handles are resolved, so a bad handle is reported even for an empty copy.
    // Negative extents draw nothing here; StretchBlt normalises them before it calls.
    if (width <= 0 || height <= 0) {
        return TRUE;
    }
    const CCopyPlan plan = PlanCopy(*target, CExtents{x, y, width, height}, *from, sourceX, sourceY);
    if (platform::IsEmptyRect(plan.area)) {
        return TRUE;
    }
    const int areaWidth = plan.area.right - plan.area.left;
    const int areaHeight = plan.area.bottom - plan.area.top;
    platform::CSurfacePairLock lock(*target->surface, *from->surface);
    const int readX = plan.area.left + plan.toSourceX;
    const int readY = plan.area.top + plan.toSourceY;
    // Window and display contexts share the screen surface, so a copy between two windows takes
    // this path too. It does not rely on how pixman orders its reads and writes over overlapping
    // areas.
    if (from->surface == target->surface) {
        MoveWithin(*target->surface, plan.area, readX, readY);
        return TRUE;
    }
    // Pixman converts between the formats on the way, for instance from a 24-bit DIB to a 32-bit
    // surface.
    pixman_image_composite32(PIXMAN_OP_SRC, from->surface->GetImage(), nullptr, target->surface->GetImage(),
                             readX, readY, 0, 0, plan.area.left, plan.area.top, areaWidth, areaHeight);
    return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop)
{
    if (rop != SRCCOPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Equal signs mean that any mirroring cancels out, so -20 from -20 is a plain copy of 20. 20
    // from -20 does not match and takes the stretching path below.
    if (width == sourceWidth && height == sourceHeight) {
        // Same extents and signs: a plain copy of the normalised rectangles.
        int destX, destWidth, destY, destHeight, fromX, fromY, unused;
        platform::NormalizeExtent(x, width, destX, destWidth);
        platform::NormalizeExtent(y, height, destY, destHeight);
        // The source extents equal the destination's, so only the start positions are kept.
        platform::NormalizeExtent(sourceX, sourceWidth, fromX, unused);
        platform::NormalizeExtent(sourceY, sourceHeight, fromY, unused);
        return BitBlt(dest, destX, destY, destWidth, destHeight, source, fromX, fromY, rop);
    }
    const CStretchCopy copy(dest, CExtents{x, y, width, height}, source,
                            CExtents{sourceX, sourceY, sourceWidth, sourceHeight});
    if (!copy.IsValid()) {
        return FALSE;
    }
    if (!copy.IsEmpty()) {
        CSurface& surface = copy.GetDest();
        copy.ForEachSample(
            [&surface](int px, int py, std::uint32_t pixel) { surface.WritePixel(px, py, pixel); });
    }
    return TRUE;
}

BOOL TransparentImage(HDC dest, int x, int y, int width, int height, HANDLE source, int sourceX, int sourceY,
                      int sourceWidth, int sourceHeight, COLORREF transparent)
{
    // The top byte is masked off here and in the comparison below, so a pixel's alpha cannot keep
    // it from matching.
    const std::uint32_t key = platform::ColorToPixel(transparent) & 0xFFFFFFu;
    const CStretchCopy copy(dest, CExtents{x, y, width, height}, source,
                            CExtents{sourceX, sourceY, sourceWidth, sourceHeight});
    if (!copy.IsValid()) {
        return FALSE;
    }
    if (!copy.IsEmpty()) {
        CSurface& surface = copy.GetDest();
        copy.ForEachSample([&surface, key](int px, int py, std::uint32_t pixel) {
            // Each sample is one source pixel and not a mix of neighbours, so the key still
            // matches exactly when the image is scaled. Matching pixels leave the destination as
            // it is; the others are written as opaque.
            if ((pixel & 0xFFFFFFu) != key) {
                surface.WritePixel(px, py, pixel | 0xFF000000u);
            }
        });
    }
    return TRUE;
}

BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend)
{
    const bool validBlend = blend.BlendOp == AC_SRC_OVER && blend.BlendFlags == 0 &&
                            (blend.AlphaFormat == 0 || blend.AlphaFormat == AC_SRC_ALPHA);
    // Negative extents are an error here, whereas StretchBlt takes them as mirroring.
    if (!validBlend || width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto target = ResolveTarget(dest);
    if (!target) {
        return FALSE;
    }
    auto from = ResolveSource(source);
    if (!from) {
        return FALSE;
    }
    const RECT sourceRect{sourceX + from->offsetX, sourceY + from->offsetY,
                          sourceX + from->offsetX + sourceWidth, sourceY + from->offsetY + sourceHeight};
    const RECT bounds = from->surface->GetBounds();
    // A source rectangle that leaves the surface is refused, where BitBlt would clip it: sourceX
    // 60 with sourceWidth 8 ends at 68 and fails on a surface 64 wide. This holds for zero-sized
    // calls too, as they are let through only afterwards.
    if (sourceRect.left < bounds.left || sourceRect.top < bounds.top || sourceRect.right > bounds.right ||
        sourceRect.bottom > bounds.bottom) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) {
        return TRUE;
    }
    // Pixel alpha counts only when it is asked for and the surface has it; otherwise the constant
    // alpha works alone.
    const bool useAlpha =
        blend.AlphaFormat == AC_SRC_ALPHA && from->surface->GetFormat() == platform::ESurfaceFormat::Argb32;
    // Created after the last early return, so the single release at the end covers both paths
    // below.
    pixman_image_t* mask = CreateConstantAlphaMask(blend.SourceConstantAlpha);
    BOOL result = TRUE;
    // Only an unscaled blend between two surfaces can go to pixman directly. Scaling needs the
    // samples gathered first, and within one surface the blend would read pixels it has already
    // changed.
    if (width == sourceWidth && height == sourceHeight && from->surface != target->surface) {
        const CCopyPlan plan = PlanCopy(*target, CExtents{x, y, width, height}, *from, sourceX, sourceY);
        if (!platform::IsEmptyRect(plan.area)) {
            platform::CSurfacePairLock lock(*target->surface, *from->surface);
            pixman_image_t* image = CreateBlendSourceImage(*from->surface, useAlpha);
            pixman_image_composite32(PIXMAN_OP_OVER, image, mask, target->surface->GetImage(),
                                     plan.area.left + plan.toSourceX, plan.area.top + plan.toSourceY, 0, 0,
                                     plan.area.left, plan.area.top, plan.area.right - plan.area.left,
                                     plan.area.bottom - plan.area.top);
            pixman_image_unref(image);
        }
    } else {
        result = BlendStretched(dest, CExtents{x, y, width, height}, source,
                                CExtents{sourceX, sourceY, sourceWidth, sourceHeight}, useAlpha, mask);
    }
    if (mask != nullptr) {
        pixman_image_unref(mask);
    }
    return result;
}
