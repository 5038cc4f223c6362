// CComposeTextArea: the page of the handwriting composer. Its content is a flow of handwritten
// glyphs (pictures of single characters with the stroke points they were drawn from, plus spaces
// and line breaks) laid out in lines like the characters of a text, and stickers placed freely on
// the page, which the pen drags and deletes through their delete marks. Edits act at the cursor
// (the number of glyphs before it); every edit but the insertion of handwriting enters an undo
// history. A length limit keeps the content within a number of lines.
//
// Positions: glyphs lie relative to the text origin (left margin, top margin), stickers relative
// to the area's client origin. Layout places a glyph after the one before it while its right edge
// stays within the line width (client width - 2 x left margin); a new glyph is placed on the line
// only when it ends strictly inside it, so the two can differ by a glyph whose right edge equals
// the line width.
//
// A sticker's points are its position history, the last entry where it stands once it has been
// dragged; a drag adds only the place it ends at, so each undo of a move goes back one drag.
//
// History entries name the glyph or sticker they concern by its index. An entry whose index no
// longer names an item (the content was replaced under the history) is dropped instead of being
// applied, so undo and redo never reach outside the lists.
#pragma once

#include "ui/NoticeHelper.h"
#include "ui/Widget.h"
#include "ui/compose/ComposeEdit.h"
#include "ui/compose/ComposeItem.h"
#include "ui/compose/ComposePageItem.h"
#include "ui/compose/ComposeRecord.h"
#include "ui/compose/StrokePoint.h"

#include "platform/Bitmap.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

#include <memory>
#include <vector>

class CImage;

enum EComposeDisplayFlags
{
    COMPOSE_SHOW_CURSOR = 1,       // the cursor bar
    COMPOSE_SHOW_DELETE_MARKS = 2, // the stickers' delete marks
};

enum EComposeBackground
{
    COMPOSE_BACKGROUND_CENTRED = 0, // one picture centred on a grey page
    COMPOSE_BACKGROUND_PAGE = 1,    // top, repeated middle and bottom page pictures
    COMPOSE_BACKGROUND_LINES = 2,   // a line picture repeated every line height
};

enum EComposeCursorMove
{
    CURSOR_LEFT = 0,
    CURSOR_RIGHT = 1, // past the end it appends a space
};

// Image ids of the delete mark, normal and pressed.
inline constexpr int kImageComposeDeleteMark = 1055;
inline constexpr int kImageComposeDeleteMarkPressed = 1056;

inline constexpr COLORREF kComposeCursorColour = 0x9F4F18;
inline constexpr COLORREF kComposeExportFill = 0xA9A9A9;
inline constexpr COLORREF kComposeCentredFrame = 0xB9B9B9;

class CComposeTextArea : public CWidget
{
public:
    // Largest glyph picture a record may ask for, on each side and over all its glyphs; a glyph's
    // strokes, at this area's glyph height, lie within twice the side of its picture's origin.
    static constexpr int kMaxGlyphSide = 1024;
    static constexpr long long kMaxGlyphPixels = 4LL * 1024 * 1024;

    CComposeTextArea();
    ~CComposeTextArea() override;

    // Deletes every glyph and sticker; the history stays.
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;

    void SetDisplayFlags(int flags) { m_displayFlags = flags; }
    int GetDisplayFlags() const { return m_displayFlags; }
    // Background mode 1 with these pictures (not owned).
    void SetPageImages(CImage* top, CImage* middle, CImage* bottom);
    // Mode 0: the image becomes the centred picture; mode 2: the line picture. The mode is kept
    // in every case.
    void SetBackground(CImage* image, int mode);
    int GetBackgroundMode() const { return m_backgroundMode; }

    // Edits at the cursor.
    void DeleteBeforeCursor();
    void MoveCursor(int direction); // EComposeCursorMove
    void InsertLineBreak();
    void AppendSpace();
    // Makes a glyph of the points (x relative to smallestX) written on a canvas with that frame
    // on the screen, scaled to the glyph height, and inserts it at the cursor. No history entry.
    // False when the glyph scales to nothing or the length limit refuses it. The points stay the
    // caller's.
    bool InsertHandwriting(const CSimpleArray<CStrokePoint>& points, const RECT& frame, int smallestX,
                           int largestX);
    // A sticker at (50, 50) showing the image (not owned).
    void AddSticker(CImage* image, int stickerImageId);

    void Undo();
    void Redo();
    void ClearHistory();
    // The hosts enable their undo and redo buttons from these.
    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.size()); }

    // Top and bottom (relative to the text origin) of the cursor's line; left and right 0.
    RECT* GetCursorLineRect(RECT* out) const;
    // The cursor a pen point relative to the area's client origin would place.
    int HitTestCursor(int x, int y) const;

    // The whole page drawn without cursor and delete marks. The area keeps the bitmap until the
    // next call or its destruction.
    HBITMAP RenderToBitmap();

    // The content record of the page: header, glyphs, stickers.
    int GetRecordSize() const;
    void WriteRecord(BYTE* buffer) const;
    // Adds the record's glyphs and stickers (drawing the glyphs again from their points at this
    // area's glyph height) and takes its cursor. False, with nothing changed, for a damaged record
    // or one asking for glyph pictures or strokes beyond kMaxGlyphSide or kMaxGlyphPixels.
    bool ReadRecord(const BYTE* bytes, int size);

    int GetCursor() const { return m_cursor; }
    int GetGlyphCount() const { return static_cast<int>(m_glyphs.size()); }
    const CComposePageItem& GetGlyph(int index) const { return *m_glyphs[static_cast<std::size_t>(index)]; }
    int GetStickerCount() const { return static_cast<int>(m_stickers.size()); }
    const CComposePageItem& GetSticker(int index) const
    {
        return *m_stickers[static_cast<std::size_t>(index)];
    }
    int GetLineWidth() const { return GetWidth() - 2 * m_leftMargin; }

    // Set by the hosts right after construction.
    int m_topMargin = 0;    // the glyph flow's offset from the client origin, down
    int m_leftMargin = 0;   // and across; the line width leaves it free on both sides
    int m_lineHeight = 0;   // vertical distance between lines
    int m_lineLimit = 0;    // lines the content may fill
    int m_spaceBase = 24;   // a space is m_spaceBase / 4 wide
    int m_glyphHeight = 32; // height of every glyph

private:
    using CItemList = std::vector<std::unique_ptr<CComposePageItem>>;
    using CEditList = std::vector<std::unique_ptr<CComposeEdit>>;

    // Glyph placement and layout.
    RECT PlaceNewGlyph(const CComposePageItem* before, int width) const;
    void LayoutFrom(int index);
    bool CheckLengthLimit();
    void InsertGlyphAt(int index, std::unique_ptr<CComposePageItem> glyph);
    std::unique_ptr<CComposePageItem> RemoveItemAt(CItemList& list, int index);
    std::unique_ptr<CComposePageItem> MakeEmptyGlyph(int width) const;

    // History.
    void PushUndo(int kind, int index, std::unique_ptr<CComposePageItem> item);
    void ClearRedo();
    bool ApplyUndo(CComposeEdit& edit);
    bool ApplyRedo(CComposeEdit& edit);
    void MoveStickerTo(CComposePageItem& sticker, const CStrokePoint& position);
    void DeleteContent();

    // Drawing.
    void DrawContent(CDC* dc, const RECT& area);
    void DrawPageImages(CDC* dc, const RECT& area);
    void DrawCentredPicture(CDC* dc, const RECT& area);
    void DrawLineImages(CDC* dc, const RECT& area);
    void DrawStickers(CDC* dc, const RECT& area);
    void DrawCursor(CDC* dc, const RECT& area);
    int GetRenderHeight() const;

    CComposeRecord MakeRecord() const;
    bool IsInDeleteMark(const CComposePageItem& sticker, const POINT& point) const;

    CNoticeHelper m_notice; // the length-limit notice
    CBitmap m_exportBitmap; // the last RenderToBitmap picture
    int m_displayFlags = COMPOSE_SHOW_CURSOR | COMPOSE_SHOW_DELETE_MARKS;
    int m_backgroundMode = COMPOSE_BACKGROUND_PAGE;
    int m_markWidth = 0;
    int m_markHeight = 0;
    POINT m_grab{};        // pen position inside the held sticker
    int m_heldIndex = -1;  // the sticker being dragged
    int m_armedIndex = -1; // the sticker whose delete mark is pressed
    int m_cursor = 0;
    CItemList m_glyphs;
    CItemList m_stickers;
    CEditList m_undo;
    CEditList m_redo;
    CImage* m_deleteMark = nullptr;        // not owned: the image store's
    CImage* m_deleteMarkPressed = nullptr; // not owned: the image store's
    CImage* m_pageTop = nullptr;           // not owned: the host's
    CImage* m_pageMiddle = nullptr;        // not owned: the host's
    CImage* m_pageBottom = nullptr;        // not owned: the host's
    CImage* m_lineImage = nullptr;         // not owned: the host's
    CImage* m_centrePicture = nullptr;     // not owned: the host's
};
