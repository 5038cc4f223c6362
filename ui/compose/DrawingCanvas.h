// CDrawingCanvas: the photo of the photo decoration screen with what the member adds over it:
// pen strokes (kept in a stroke layer whose key colour 0x808080 is transparent), erasing, and
// stickers that the pen moves and deletes through their delete marks. The photo, the strokes and
// the stickers are drawn together for the screen (with the delete marks) and for the saved
// picture (without).
//
// Tool modes: TOOL_PEN draws (stickers are still moved), TOOL_STICKERS only moves and deletes
// stickers, TOOL_ERASER erases strokes with a 42-pixel eraser. The strokes, the photo and the
// stickers survive a release of the canvas (its screen rebuilt); they go with the canvas.
#pragma once

#include "ui/Widget.h"
#include "ui/compose/StickerItem.h"

#include "platform/Bitmap.h"
#include "platform/CString.h"
#include "platform/Dc.h"
#include "platform/Pen.h"

#include <memory>
#include <vector>

class CImage;

enum EDrawingTool
{
    TOOL_PEN = 0,
    TOOL_STICKERS = 1, // no drawing
    TOOL_ERASER = 2,
};

enum EDrawingDrag
{
    DRAG_NONE = 0, // nothing, or a stroke
    DRAG_STICKER = 1,
    DRAG_DELETE_BOX = 2,
};

class CDrawingCanvas : public CWidget
{
public:
    static constexpr COLORREF kKeyColour = 0x808080;
    static constexpr COLORREF kKeyStandIn = 0x808081;
    static constexpr int kEraserSize = 42;
    static constexpr int kImageEraserCursor = 1038;
    // The delete box of a sticker: 42 x 42, 5 pixels right of its top-right corner.
    static constexpr int kDeleteBoxGap = 5;
    static constexpr int kDeleteBoxSize = 42;

    CDrawingCanvas();
    ~CDrawingCanvas() override;

    // Makes the stroke layer once, the canvas's size, with nothing drawn.
    bool OnCreate() override;
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;

    // Loads the picture and, when it is as large as the canvas or larger in either direction,
    // scales it to fit keeping its shape. False (no photo; strokes and stickers stay) for an empty
    // or unreadable picture.
    bool LoadPhoto(const CString& path);
    // The canvas takes the photo's size (its top-left stays); without a photo nothing changes.
    void FitToPhoto();
    void SetPenColour(COLORREF colour);
    void SetPenWidth(int width);
    // A new sticker at the canvas's top-left corner; the image is the image store's.
    void AddSticker(CImage* image, int imageId);
    // The photo, strokes and stickers without delete marks, in a new bitmap the caller owns.
    HBITMAP RenderToBitmap();
    // Draws everything with the canvas's top-left at (x, y).
    void Render(HDC dc, int x, int y, bool withDeleteMarks);

    int GetStickerCount() const { return static_cast<int>(m_stickers.size()); }
    CStickerItem* GetSticker(int index) const { return m_stickers[static_cast<std::size_t>(index)].get(); }
    bool HasPhoto() const { return m_photo != nullptr; }
    SIZE GetPhotoSize() const;
    COLORREF GetPenColour() const { return m_penColour; }
    int GetPenWidth() const { return m_penWidth; }
    int GetDragState() const { return m_dragState; }
    // The stroke layer's colour at a point of the canvas (the key colour where nothing is drawn).
    COLORREF GetStrokePixel(int x, int y) const;

    int m_toolMode = TOOL_PEN; // EDrawingTool; the screen sets it

private:
    void StickersPenDown(const POINT& point);
    void DrawTo(const POINT& point);
    void EraseTo(const POINT& point);
    void DrawDot(const POINT& point);
    void MoveSticker(const POINT& point);
    void SetStickerPressed(int index, bool pressed);
    void DeleteSticker(int index);
    RECT GetDeleteBox(const CStickerItem& sticker) const;
    void ReplacePen();
    void ReplacePhotoLayer();
    void DestroyPhotoLayer();

    std::vector<std::unique_ptr<CStickerItem>> m_stickers;
    std::unique_ptr<CImage> m_photo;
    int m_selected = -1;
    int m_stroke = 0;            // a stroke or an erase is under way
    POINT m_last{21, 21};        // the last point; while moving a sticker, the grab offset inside it
    int m_dragState = DRAG_NONE; // EDrawingDrag
    COLORREF m_penColour = 0;
    int m_penWidth = 1;
    CDC m_strokeDC;
    CBitmap m_strokeBitmap;
    HBITMAP m_strokePreviousBitmap = nullptr; // not owned: the context's own
    CPen m_pen;
    HPEN m_strokePreviousPen = nullptr; // not owned: the context's own
    SIZE m_strokeSize{};
    CDC m_photoDC;
    CBitmap m_photoBitmap;
    HBITMAP m_photoPreviousBitmap = nullptr; // not owned
};
