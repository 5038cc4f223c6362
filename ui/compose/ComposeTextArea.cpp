/*
 * Holds a page of glyphs that flow in lines from the text origin and stickers that lie anywhere on
 * the client area, and lets the pen and the edit calls change them. An insertion places its glyph,
 * lets the glyphs behind it follow and then checks the length limit, taking the glyph out again
 * when it fails. Undo and redo pass one entry between two stacks, and a removed item travels
 * inside it. The pen-down handler picks a sticker, a delete mark or a cursor place, and the later
 * pen handlers act on that pick. Screen painting and the exported bitmap share one drawing
 * routine.
 */
#include "ui/compose/ComposeTextArea.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/MainWindow.h"
#include "ui/PaintClip.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/compose/StrokeDrawing.h"

#include "platform/Brush.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/Paint.h"
#include "platform/Pen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const WCHAR kLengthNotice[] = u"입력 길이가 초과 되었습니다";

constexpr COLORREF kDeleteMarkBackground = kScreenGrey;
constexpr int kStickerStart = 50;
constexpr int kCursorBarWidth = 3;

// No image counts as 0 x 0, so callers can calculate with the size without a null check of their
// own.
SIZE GetImageSize(CImage* image)
{
    SIZE size{0, 0};
    if (image != nullptr) {
        image->GetSize(&size);
    }
    return size;
}

// All four edges count as inside, so a point on the right or bottom edge still hits.
bool IsInRect(const POINT& point, int left, int top, int right, int bottom)
{
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
}

// A handwritten glyph's picture: a 24-bit surface compatible with the main window (the screen
// without one), on the key colour.
std::unique_ptr<CCanvasLayer> MakeGlyphSurface(int width, int height)
{
    auto surface = std::make_unique<CCanvasLayer>();
    const HWND window = GetMainWindow();
    const HDC screen = window != nullptr ? ::GetWindowDC(window) : nullptr;
    surface->CreateDibSection(screen, width, height);
    if (screen != nullptr) {
        ::ReleaseDC(window, screen);
    }
    return surface;
}

// The glyph height over the height of the canvas the strokes were written on. The edges come from
// a record that any screen may have made: their distance may not fit an int.
float GetGlyphScale(int glyphHeight, int sourceTop, int sourceBottom)
{
    // Both callers have made sure that the bottom lies below the top, so the division never meets
    // zero. A glyph height of 40 and a canvas 200 high give 0.2.
    const long long sourceHeight = static_cast<long long>(sourceBottom) - sourceTop;
    return static_cast<float>(glyphHeight) / static_cast<float>(sourceHeight);
}

} // namespace

CComposeTextArea::CComposeTextArea()
{
    m_deleteMark = GetSourceImage(kImageComposeDeleteMark, kDeleteMarkBackground);
    m_deleteMarkPressed = GetSourceImage(kImageComposeDeleteMarkPressed, kDeleteMarkBackground);
    // The size of the normal mark also serves as the touch area while the pressed picture is
    // shown.
    const SIZE mark = GetImageSize(m_deleteMark);
    m_markWidth = mark.cx;
    m_markHeight = mark.cy;
}

CComposeTextArea::~CComposeTextArea() = default;

void CComposeTextArea::Release()
{
    DeleteContent();
    CWidget::Release();
}

void CComposeTextArea::DeleteContent()
{
    m_glyphs.clear();
    m_stickers.clear();
    // With both indices at -1, a pen move or release that still arrives finds no sticker to act
    // on.
    m_heldIndex = -1;
    m_armedIndex = -1;
}

void CComposeTextArea::SetPageImages(CImage* top, CImage* middle, CImage* bottom)
{
    m_backgroundMode = COMPOSE_BACKGROUND_PAGE;
    m_pageTop = top;
    m_pageMiddle = middle;
    m_pageBottom = bottom;
}

void CComposeTextArea::SetBackground(CImage* image, int mode)
{
    // A mode other than these two takes effect without its image being stored; the pictures of the
    // other modes stay set.
    if (mode == COMPOSE_BACKGROUND_CENTRED) {
        m_centrePicture = image;
    } else if (mode == COMPOSE_BACKGROUND_LINES) {
        m_lineImage = image;
    }
    m_backgroundMode = mode;
}

// --- Placement and layout ---

RECT CComposeTextArea::PlaceNewGlyph(const CComposePageItem* before, int width) const
{
    if (before == nullptr) {
        return RECT{0, 0, width, m_glyphHeight};
    }
    const RECT& p = before->data.position;
    // A glyph that would end exactly at the line width starts a new line here: with a line width
    // of 300 and the previous glyph ending at 260, a width of 39 stays and 40 wraps.
    if (p.right + width < GetLineWidth()) {
        return RECT{p.right, p.top, p.right + width, p.top + m_glyphHeight};
    }
    const int top = p.top + m_lineHeight;
    return RECT{0, top, width, top + m_glyphHeight};
}

// Places the glyphs from index to the end again, each from its own width and the rectangle of the
// one before it, so everything before index must already be right. Widths never change here. A
// negative index starts at the first glyph, and one behind the end does nothing.
void CComposeTextArea::LayoutFrom(int index)
{
    const int lineWidth = GetLineWidth();
    for (int k = std::max(index, 0); k < GetGlyphCount(); ++k) {
        RECT& position = m_glyphs[static_cast<std::size_t>(k)]->data.position;
        const int width = position.right - position.left;
        if (k == 0) {
            // A line break has no width. As the first glyph it leaves the first line empty and
            // stands at the start of the second, which is also where InsertLineBreak puts it.
            const int top = width == 0 ? m_lineHeight : 0;
            position = RECT{0, top, width, top + m_glyphHeight};
            continue;
        }
        const RECT& p = m_glyphs[static_cast<std::size_t>(k - 1)]->data.position;
        // A break fails this test whatever room is left and so opens the next line. Its right edge
        // is 0 there, so the glyph after it starts at the left of that same line: with a line
        // height of 50, a break after a glyph at top 0 goes to top 50, and a following glyph 30
        // wide to 0 to 30 at top 50.
        if (width != 0 && p.right + width <= lineWidth) {
            position = RECT{p.right, p.top, p.right + width, p.bottom};
        } else {
            position = RECT{0, p.top + m_lineHeight, width, p.bottom + m_lineHeight};
        }
    }
}

// Looks at the last glyph alone, because tops never decrease along the list. It has to run after
// the new glyph is in and the rest has moved, and the caller takes the glyph out again on false.
// With a line height of 50 and a limit of 10 the bound is 490: the tenth line at top 450 passes,
// the eleventh at 500 does not.
bool CComposeTextArea::CheckLengthLimit()
{
    if (m_glyphs.empty() || m_glyphs.back()->data.position.top <= (m_lineHeight - 1) * m_lineLimit) {
        return true;
    }
    m_notice.ShowNotice(kLengthNotice);
    return false;
}

// The glyph must bring its final position, since the layout starts with the one behind it. The
// index may equal the count, which appends.
void CComposeTextArea::InsertGlyphAt(int index, std::unique_ptr<CComposePageItem> glyph)
{
    m_glyphs.insert(m_glyphs.begin() + index, std::move(glyph));
    LayoutFrom(index + 1);
}

// Hands the item to the caller, who either keeps it in a history entry or lets it be destroyed by
// ignoring the result. The index must be in range; it is not checked here.
std::unique_ptr<CComposePageItem> CComposeTextArea::RemoveItemAt(CItemList& list, int index)
{
    std::unique_ptr<CComposePageItem> item = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    LayoutFrom(index);
    return item;
}

std::unique_ptr<CComposePageItem> CComposeTextArea::MakeEmptyGlyph(int width) const
{
    auto glyph = std::make_unique<CComposePageItem>();
    glyph->data.kind = ITEM_GLYPH;
    glyph->data.position = RECT{0, 0, width, m_glyphHeight};
    return glyph;
}

// --- Edits ---

void CComposeTextArea::DeleteBeforeCursor()
{
    if (m_cursor <= 0 || m_cursor > GetGlyphCount()) {
        return;
    }
    ClearRedo();
    // The cursor counts the glyphs before it, so the one to delete has the index one lower, and
    // the cursor ends up where that glyph began.
    const int index = m_cursor - 1;
    PushUndo(EDIT_DELETE_GLYPH, index, RemoveItemAt(m_glyphs, index));
    m_cursor = index;
    Invalidate();
}

void CComposeTextArea::MoveCursor(int direction)
{
    if (direction == CURSOR_LEFT) {
        m_cursor = std::max(m_cursor - 1, 0);
    } else if (direction == CURSOR_RIGHT) {
        // Behind the last glyph there is nothing to step over, so moving right writes a space and
        // the cursor follows it.
        if (m_cursor + 1 > GetGlyphCount()) {
            AppendSpace();
        } else {
            ++m_cursor;
        }
    }
    Invalidate();
}

void CComposeTextArea::AppendSpace()
{
    ClearRedo();
    // A quarter of the base, rounded down: 42 gives 10.
    const int width = m_spaceBase >> 2;
    std::unique_ptr<CComposePageItem> space = MakeEmptyGlyph(width);
    space->data.position = PlaceNewGlyph(m_glyphs.empty() ? nullptr : m_glyphs.back().get(), width);
    m_glyphs.push_back(std::move(space));
    if (CheckLengthLimit()) {
        PushUndo(EDIT_APPEND_SPACE, GetGlyphCount() - 1, nullptr);
    } else {
        m_glyphs.pop_back();
    }
    // Holds for both outcomes: behind the new space, or at the old end when the limit refused it.
    m_cursor = GetGlyphCount();
    Invalidate();
}

void CComposeTextArea::InsertLineBreak()
{
    ClearRedo();
    // The cursor indexes the list in the next statement and serves as the insertion position after
    // that.
    m_cursor = std::clamp(m_cursor, 0, GetGlyphCount());
    // The break stands on the line below the glyph before the cursor, and the glyphs behind the
    // cursor follow it down once it is inserted.
    const int top = m_lineHeight +
                    (m_cursor > 0 ? m_glyphs[static_cast<std::size_t>(m_cursor - 1)]->data.position.top : 0);
    std::unique_ptr<CComposePageItem> lineBreak = MakeEmptyGlyph(0);
    lineBreak->data.position = RECT{0, top, 0, top + m_glyphHeight};
    InsertGlyphAt(m_cursor, std::move(lineBreak));
    if (CheckLengthLimit()) {
        // The entry needs the index of the break itself, so it is made before the cursor steps
        // over it.
        PushUndo(EDIT_INSERT_BREAK, m_cursor, nullptr);
        ++m_cursor;
    } else {
        // The removal also lays out the glyphs behind the cursor again, which the insertion had
        // pushed down; the break itself is destroyed with the ignored result.
        RemoveItemAt(m_glyphs, m_cursor);
    }
    Invalidate();
}

// Scales the written strokes to the line's glyph height and inserts them as one picture at the
// cursor. False means that nothing was inserted: the frame has no height, the scaled width is
// below one pixel or above the side limit, or the text would grow too long.
bool CComposeTextArea::InsertHandwriting(const CSimpleArray<CStrokePoint>& points, const RECT& frame,
                                         int smallestX, int largestX)
{
    if (frame.bottom <= frame.top) {
        return false;
    }
    const float scale = GetGlyphScale(m_glyphHeight, frame.top, frame.bottom);
    const float scaledWidth = static_cast<float>(largestX - smallestX) * scale;
    // The width is tested as a float, because converting a value that does not fit an int is
    // undefined. With a scale of 0.2, strokes from x 100 to 400 give a width of 60, while a span
    // of 4 gives 0.8 and is refused.
    if (!(scaledWidth >= 1.0f) || scaledWidth > static_cast<float>(kMaxGlyphSide)) {
        return false;
    }
    const int width = static_cast<int>(scaledWidth);
    m_cursor = std::clamp(m_cursor, 0, GetGlyphCount());

    auto glyph = std::make_unique<CComposePageItem>();
    glyph->surface = MakeGlyphSurface(width, m_glyphHeight);
    glyph->data.kind = ITEM_GLYPH;
    glyph->data.position =
        PlaceNewGlyph(m_cursor > 0 ? m_glyphs[static_cast<std::size_t>(m_cursor - 1)].get() : nullptr, width);
    // The canvas edges are kept so that ReadRecord can work out a scale and draw the strokes anew,
    // perhaps at another glyph height.
    glyph->data.source = RECT{smallestX, frame.top, largestX, frame.bottom};
    glyph->data.points = points;
    // The last index is inclusive, so the range covers all points.
    DrawStrokePoints(glyph->surface->GetDC(), points, 0, points.GetSize() - 1, scale, DIAGONAL_FULL_WIDTH);

    InsertGlyphAt(m_cursor, std::move(glyph));
    const bool taken = CheckLengthLimit();
    if (taken) {
        ++m_cursor;
    } else {
        RemoveItemAt(m_glyphs, m_cursor);
    }
    Invalidate();
    return taken;
}

void CComposeTextArea::AddSticker(CImage* image, int stickerImageId)
{
    ClearRedo();
    const SIZE size = GetImageSize(image);
    auto sticker = std::make_unique<CComposePageItem>();
    sticker->data.kind = ITEM_STICKER;
    sticker->data.stickerImageId = stickerImageId;
    sticker->data.position =
        RECT{kStickerStart, kStickerStart, kStickerStart + size.cx, kStickerStart + size.cy};
    sticker->stickerImage = image;
    // New stickers go to the end of the list and so lie on top. The position history is still
    // empty; the first press on the sticker starts it.
    m_stickers.push_back(std::move(sticker));
    PushUndo(EDIT_ADD_STICKER, GetStickerCount() - 1, nullptr);
    Invalidate();
}

// --- History ---

void CComposeTextArea::PushUndo(int kind, int index, std::unique_ptr<CComposePageItem> item)
{
    auto edit = std::make_unique<CComposeEdit>();
    edit->kind = kind;
    edit->index = index;
    edit->item = std::move(item);
    m_undo.push_back(std::move(edit));
}

// Redo entries hold indices into the lists as the last undo left them. A new edit shifts those
// lists, so the entries go, together with the items they own.
void CComposeTextArea::ClearRedo()
{
    m_redo.clear();
}

void CComposeTextArea::ClearHistory()
{
    m_undo.clear();
    m_redo.clear();
}

void CComposeTextArea::Undo()
{
    if (m_undo.empty()) {
        return;
    }
    // The same entry moves from one stack to the other, so what ApplyUndo stores in it is at hand
    // for ApplyRedo.
    std::unique_ptr<CComposeEdit> edit = std::move(m_undo.back());
    m_undo.pop_back();
    // An entry that no longer fits the content is dropped rather than applied.
    if (ApplyUndo(*edit)) {
        m_redo.push_back(std::move(edit));
    }
    Invalidate();
}

void CComposeTextArea::Redo()
{
    if (m_redo.empty()) {
        return;
    }
    std::unique_ptr<CComposeEdit> edit = std::move(m_redo.back());
    m_redo.pop_back();
    if (ApplyRedo(*edit)) {
        m_undo.push_back(std::move(edit));
    }
    Invalidate();
}

// Takes one edit back and leaves in the entry what a redo needs. Putting an item in allows an
// index equal to the count, while taking one out needs an existing index. On false the content is
// unchanged.
bool CComposeTextArea::ApplyUndo(CComposeEdit& edit)
{
    const int index = edit.index;
    switch (edit.kind) {
    case EDIT_DELETE_GLYPH:
        if (edit.item == nullptr || index < 0 || index > GetGlyphCount()) {
            return false;
        }
        InsertGlyphAt(index, std::move(edit.item));
        // The cursor goes behind the restored glyph, where it stood before the deletion.
        m_cursor = index + 1;
        return true;
    case EDIT_INSERT_BREAK:
    case EDIT_APPEND_SPACE:
        if (index < 0 || index >= GetGlyphCount()) {
            return false;
        }
        // The entry now owns the break or space, which keeps it alive until a redo puts it back or
        // the entry is dropped.
        edit.item = RemoveItemAt(m_glyphs, index);
        m_cursor = index;
        return true;
    case EDIT_ADD_STICKER:
        if (index < 0 || index >= GetStickerCount()) {
            return false;
        }
        edit.item = RemoveItemAt(m_stickers, index);
        return true;
    case EDIT_MOVE_STICKER: {
        if (index < 0 || index >= GetStickerCount()) {
            return false;
        }
        CComposePageItem& sticker = *m_stickers[static_cast<std::size_t>(index)];
        CSimpleArray<CStrokePoint>& history = sticker.data.points;
        // One position is taken off and another must remain to return to. A history of (50, 50),
        // (120, 80) saves (120, 80) and moves the sticker back to (50, 50).
        if (history.GetSize() < 2) {
            return false;
        }
        edit.savedPosition = history[history.GetSize() - 1];
        history.RemoveAt(history.GetSize() - 1);
        MoveStickerTo(sticker, history[history.GetSize() - 1]);
        return true;
    }
    case EDIT_DELETE_STICKER:
        if (edit.item == nullptr || index < 0 || index > GetStickerCount()) {
            return false;
        }
        // The old index restores the stacking order too, because stickers are drawn in list order.
        m_stickers.insert(m_stickers.begin() + index, std::move(edit.item));
        return true;
    default:
        return false;
    }
}

// The mirror of ApplyUndo: deletions take the item into the entry again, insertions give it back
// to the list.
bool CComposeTextArea::ApplyRedo(CComposeEdit& edit)
{
    const int index = edit.index;
    switch (edit.kind) {
    case EDIT_DELETE_GLYPH:
        if (index < 0 || index >= GetGlyphCount()) {
            return false;
        }
        edit.item = RemoveItemAt(m_glyphs, index);
        m_cursor = index;
        return true;
    case EDIT_INSERT_BREAK:
    case EDIT_APPEND_SPACE:
        if (edit.item == nullptr || index < 0 || index > GetGlyphCount()) {
            return false;
        }
        InsertGlyphAt(index, std::move(edit.item));
        m_cursor = index + 1;
        return true;
    case EDIT_ADD_STICKER:
        if (edit.item == nullptr) {
            return false;
        }
        // The sticker returns on top, and the index is set anew so that the next undo removes this
        // one.
        m_stickers.push_back(std::move(edit.item));
        edit.index = GetStickerCount() - 1;
        return true;
    case EDIT_MOVE_STICKER: {
        if (!edit.savedPosition || index < 0 || index >= GetStickerCount()) {
            return false;
        }
        CComposePageItem& sticker = *m_stickers[static_cast<std::size_t>(index)];
        // The position has to return to the history as well as to the rectangle, or the next undo
        // of this move would take off an earlier position.
        sticker.data.points.Add(*edit.savedPosition);
        MoveStickerTo(sticker, *edit.savedPosition);
        edit.savedPosition.reset();
        return true;
    }
    case EDIT_DELETE_STICKER:
        if (index < 0 || index >= GetStickerCount()) {
            return false;
        }
        edit.item = RemoveItemAt(m_stickers, index);
        return true;
    default:
        return false;
    }
}

// Moves the rectangle and leaves the history to the callers. The size comes from the image when
// there is one, so a rectangle read from a record takes the image's size at the first move;
// otherwise the old size stays.
void CComposeTextArea::MoveStickerTo(CComposePageItem& sticker, const CStrokePoint& position)
{
    int width = sticker.GetWidth();
    int height = sticker.GetHeight();
    if (sticker.stickerImage != nullptr) {
        const SIZE size = GetImageSize(sticker.stickerImage);
        width = size.cx;
        height = size.cy;
    }
    sticker.data.position = RECT{position.x, position.y, position.x + width, position.y + height};
}

// --- Cursor ---

RECT* CComposeTextArea::GetCursorLineRect(RECT* out) const
{
    *out = RECT{0, 0, 0, m_glyphHeight};
    // Only top and bottom carry meaning; left and right stay 0. The values are relative to the
    // text origin, without the margins, and a cursor at the start or out of range gives the first
    // line.
    if (m_cursor > 0 && m_cursor <= GetGlyphCount()) {
        const RECT& position = m_glyphs[static_cast<std::size_t>(m_cursor - 1)]->data.position;
        out->top = position.top;
        out->bottom = position.bottom;
    }
    return out;
}

// Finds the cursor place for a point on the client area, walking the glyphs in reading order.
// Lines that end above the point are passed over.
int CComposeTextArea::HitTestCursor(int x, int y) const
{
    const int px = x - m_leftMargin;
    const int py = y - m_topMargin;
    for (int k = 0; k < GetGlyphCount(); ++k) {
        const RECT& position = m_glyphs[static_cast<std::size_t>(k)]->data.position;
        if (position.bottom < py) {
            continue;
        }
        // The walk has reached a lower line without a hit, so the point lies right of the previous
        // line's last glyph or in the gap above this one; the cursor goes between the two.
        if (position.top > py) {
            return k;
        }
        if (position.right >= px) {
            // The middle decides the side: for a glyph from 20 to 60, x 45 puts the cursor behind
            // it and x 40 before it.
            return px > position.left + (position.right - position.left) / 2 ? k + 1 : k;
        }
    }
    return GetGlyphCount();
}

// --- Pen ---

bool CComposeTextArea::IsInDeleteMark(const CComposePageItem& sticker, const POINT& point) const
{
    // The mark's area starts at the sticker's upper right corner, the same place where
    // DrawStickers paints it.
    const RECT& position = sticker.data.position;
    return IsInRect(point, position.right, position.top, position.right + m_markWidth,
                    position.top + m_markHeight);
}

int CComposeTextArea::OnPenDown(const POINT* point)
{
    m_heldIndex = -1;
    m_armedIndex = -1;
    // Runs from the last sticker to the first, so the one drawn on top wins. Within a sticker the
    // body is tested before the mark, which settles the edge they share.
    for (int i = GetStickerCount() - 1; i >= 0; --i) {
        CComposePageItem& sticker = *m_stickers[static_cast<std::size_t>(i)];
        const RECT& position = sticker.data.position;
        if (IsInRect(*point, position.left, position.top, position.right, position.bottom)) {
            // The pen's distance from the sticker's corner keeps the sticker from jumping: pressed
            // at x 70 with the left edge at 50 gives 20, and a pen at 100 then puts the edge at
            // 80.
            m_grab = POINT{point->x - position.left, point->y - position.top};
            m_heldIndex = i;
            // The history's last entry is where the sticker stands; a drag adds only where it ends,
            // so that each undo of a move goes back exactly one drag.
            CSimpleArray<CStrokePoint>& history = sticker.data.points;
            const CStrokePoint standing{position.left, position.top, 0, 0, 0};
            if (history.GetSize() == 0 || !(history[history.GetSize() - 1] == standing)) {
                history.Add(standing);
            }
            Invalidate();
            return 1;
        }
        if (IsInDeleteMark(sticker, *point)) {
            m_armedIndex = i;
            Invalidate();
            return 1;
        }
    }
    // Reached only when no sticker and no mark was hit, so pressing a sticker leaves the cursor
    // alone.
    m_cursor = HitTestCursor(point->x, point->y);
    return CWidget::OnPenDown(point);
}

int CComposeTextArea::OnPenMove(const POINT* point)
{
    if (m_heldIndex >= 0 && m_heldIndex < GetStickerCount()) {
        CComposePageItem& sticker = *m_stickers[static_cast<std::size_t>(m_heldIndex)];
        // Moves the rectangle without a history entry; the release records where the drag ends.
        MoveStickerTo(sticker, CStrokePoint{point->x - m_grab.x, point->y - m_grab.y, 0, 0, 0});
        Invalidate();
        return 1;
    }
    // Leaving the mark disarms it for the rest of this press; coming back does not arm it again.
    if (m_armedIndex >= 0 && m_armedIndex < GetStickerCount() &&
        !IsInDeleteMark(*m_stickers[static_cast<std::size_t>(m_armedIndex)], *point)) {
        m_armedIndex = -1;
        Invalidate();
        return 1;
    }
    return CWidget::OnPenMove(point);
}

int CComposeTextArea::OnPenUp(const POINT* point)
{
    if (m_heldIndex >= 0 && m_heldIndex < GetStickerCount()) {
        ClearRedo();
        CComposePageItem& sticker = *m_stickers[static_cast<std::size_t>(m_heldIndex)];
        const CStrokePoint end{point->x - m_grab.x, point->y - m_grab.y, 0, 0, 0};
        MoveStickerTo(sticker, end);
        // One position and one undo entry are added together, because ApplyUndo takes exactly one
        // position off for each move entry.
        sticker.data.points.Add(end);
        PushUndo(EDIT_MOVE_STICKER, m_heldIndex, nullptr);
        m_heldIndex = -1;
        Invalidate();
        return 1;
    }
    m_heldIndex = -1;
    if (m_armedIndex >= 0 && m_armedIndex < GetStickerCount()) {
        const int index = m_armedIndex;
        // Disarmed before the removal, so the index cannot point at the sticker that moves up into
        // the freed place.
        m_armedIndex = -1;
        // The deletion needs the press and the release on the same mark.
        if (IsInDeleteMark(*m_stickers[static_cast<std::size_t>(index)], *point)) {
            ClearRedo();
            PushUndo(EDIT_DELETE_STICKER, index, RemoveItemAt(m_stickers, index));
        }
        Invalidate();
        return 1;
    }
    return CWidget::OnPenUp(point);
}

// --- Drawing ---

void CComposeTextArea::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    {
        // The inner block ends the clip object's life before the separator is drawn, which
        // receives the caller's clip itself. Without a clip the whole area is used.
        const RECT area{x, y, x + GetWidth(), y + GetHeight()};
        CPaintClip held(dc->m_hDC, clip != nullptr ? *clip : area);
        DrawContent(dc, area);
        if ((m_displayFlags & COMPOSE_SHOW_CURSOR) != 0) {
            DrawCursor(dc, area);
        }
    }
    DrawBottomSeparator(this, dc, clip, x, y);
}

void CComposeTextArea::DrawCursor(CDC* dc, const RECT& area)
{
    int left = area.left + m_leftMargin;
    int top = area.top + m_topMargin;
    // The bar stands at the right edge of the glyph before the cursor. Behind a line break that
    // edge is 0, so the bar shows at the start of the new line.
    if (m_cursor > 0 && m_cursor <= GetGlyphCount()) {
        const RECT& position = m_glyphs[static_cast<std::size_t>(m_cursor - 1)]->data.position;
        left += position.right;
        top += position.top;
    }
    dc->FillSolidRect(left, top, kCursorBarWidth, m_glyphHeight, kComposeCursorColour);
}

// Draws from back to front: background, glyphs, stickers. The area gives the origin and size, so
// the same code fills the window and the export bitmap, whose height may differ from the widget's.
void CComposeTextArea::DrawContent(CDC* dc, const RECT& area)
{
    if (m_backgroundMode == COMPOSE_BACKGROUND_PAGE) {
        DrawPageImages(dc, area);
    } else if (m_backgroundMode == COMPOSE_BACKGROUND_CENTRED) {
        DrawCentredPicture(dc, area);
    } else if (m_backgroundMode == COMPOSE_BACKGROUND_LINES) {
        DrawLineImages(dc, area);
    }
    for (const std::unique_ptr<CComposePageItem>& glyph : m_glyphs) {
        if (glyph->surface != nullptr) {
            // Glyph positions count from the text origin and need the margins added; sticker
            // positions already count from the client origin.
            glyph->surface->DrawTransparent(dc->m_hDC, area.left + m_leftMargin + glyph->data.position.left,
                                            area.top + m_topMargin + glyph->data.position.top);
        }
    }
    DrawStickers(dc, area);
}

void CComposeTextArea::DrawPageImages(CDC* dc, const RECT& area)
{
    const SIZE top = GetImageSize(m_pageTop);
    const SIZE bottom = GetImageSize(m_pageBottom);
    if (m_pageTop != nullptr) {
        m_pageTop->DrawToDC(dc->m_hDC, area.left, area.top, 0);
    }
    const SIZE middle = GetImageSize(m_pageMiddle);
    // Repeats the lower end of the middle picture, at most one line height of it.
    const int strip = std::min(m_lineHeight, static_cast<int>(middle.cy));
    // A strip of no height would never reach the bottom.
    if (m_pageMiddle != nullptr && strip > 0) {
        const RECT source{0, middle.cy - strip, middle.cx, middle.cy};
        // The last strip may run past the bottom picture's top edge, which is then drawn over it.
        // In an area 280 high with a top of 60, a bottom of 40 and strips of 50, the strips start
        // at 60, 110, 160 and 210 and reach 260, while the bottom picture begins at 240.
        for (int y = area.top + top.cy; y < area.bottom - bottom.cy; y += strip) {
            const RECT destination{area.left, y, area.left + top.cx, y + strip};
            m_pageMiddle->DrawStretched(dc->m_hDC, &destination, &source);
        }
    }
    if (m_pageBottom != nullptr) {
        m_pageBottom->DrawToDC(dc->m_hDC, area.left, area.bottom - bottom.cy, 0);
    }
}

void CComposeTextArea::DrawCentredPicture(CDC* dc, const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    dc->FillSolidRect(&area, kComposeExportFill);
    CPen frame;
    frame.CreatePen(PS_SOLID, 1, kComposeCentredFrame);
    const HGDIOBJ previousPen = ::SelectObject(dc->m_hDC, frame);
    // The empty brush keeps the rectangle from painting over the fill. Both old objects are
    // selected back before the pen is destroyed at the end of the function.
    const HGDIOBJ previousBrush = ::SelectObject(dc->m_hDC, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc->m_hDC, area.left, area.top, area.right, area.bottom);
    ::SelectObject(dc->m_hDC, previousBrush);
    ::SelectObject(dc->m_hDC, previousPen);
    if (m_centrePicture == nullptr || width <= 0 || height <= 0) {
        return;
    }
    SIZE picture = GetImageSize(m_centrePicture);
    // The tighter side decides, which keeps the proportions: a picture of 400 x 300 in an area of
    // 200 x 200 gives 2.0 and 1.5, so it is halved to 200 x 150. A smaller picture is not
    // enlarged.
    const double ratio =
        std::max(static_cast<double>(picture.cx) / width, static_cast<double>(picture.cy) / height);
    if (ratio > 1.0) {
        m_centrePicture->Resize(static_cast<int>(picture.cx * (1.0 / ratio)),
                                static_cast<int>(picture.cy * (1.0 / ratio)));
        // Centring needs the size as it is after the resize.
        picture = GetImageSize(m_centrePicture);
    }
    m_centrePicture->DrawToDC(dc->m_hDC, area.left + (GetWidth() - picture.cx) / 2,
                              area.top + (GetHeight() - picture.cy) / 2, 0);
}

void CComposeTextArea::DrawLineImages(CDC* dc, const RECT& area)
{
    // Without a line height the lines would never reach the bottom.
    if (m_lineImage == nullptr || m_lineHeight <= 0) {
        return;
    }
    // The first line image lies one line height below the top: an area 200 high with a line height
    // of 50 gets them at 50, 100 and 150.
    for (int y = area.top + m_lineHeight; y < area.bottom; y += m_lineHeight) {
        m_lineImage->DrawToDC(dc->m_hDC, area.left, y, 0);
    }
}

void CComposeTextArea::DrawStickers(CDC* dc, const RECT& area)
{
    // List order is stacking order, which the pen handler relies on when it searches from the end.
    for (int i = 0; i < GetStickerCount(); ++i) {
        const CComposePageItem& sticker = *m_stickers[static_cast<std::size_t>(i)];
        if (sticker.stickerImage == nullptr) {
            continue;
        }
        const RECT& position = sticker.data.position;
        sticker.stickerImage->DrawToDC(dc->m_hDC, area.left + position.left, area.top + position.top, 0);
        if ((m_displayFlags & COMPOSE_SHOW_DELETE_MARKS) != 0) {
            CImage* mark = i == m_armedIndex ? m_deleteMarkPressed : m_deleteMark;
            if (mark != nullptr) {
                mark->DrawToDC(dc->m_hDC, area.left + position.right, area.top + position.top, 0);
            }
        }
    }
}

// The height of the exported picture: the widget's own height, except that a page grows with its
// text and stickers.
int CComposeTextArea::GetRenderHeight() const
{
    if (m_backgroundMode != COMPOSE_BACKGROUND_PAGE) {
        return GetHeight();
    }
    const int top = GetImageSize(m_pageTop).cy;
    const int bottom = GetImageSize(m_pageBottom).cy;
    const int lastBottom = m_glyphs.empty() ? 0 : m_glyphs.back()->data.position.bottom;
    // With a top of 60, a margin of 20, a last glyph ending at 140, a bottom of 40 and a line
    // height of 50, this gives 60 - 20 + 140 + 40 + 50 = 270.
    int height = top - m_topMargin + lastBottom + bottom + m_lineHeight;
    int lowest = 0;
    for (const std::unique_ptr<CComposePageItem>& sticker : m_stickers) {
        lowest = std::max(lowest, static_cast<int>(sticker->data.position.bottom));
    }
    // A sticker reaching lower than the text sets the height by whole lines: with the same numbers
    // and a sticker ending at 320, it is 50 x 6 - 20 + 40 + 60 = 380. The line height is tested
    // because it is the divisor.
    if (lowest != 0 && height < lowest && m_lineHeight > 0) {
        height = m_lineHeight * (lowest / m_lineHeight) - m_topMargin + bottom + top;
    }
    return height;
}

// Returns a handle that the area keeps owning: the next call deletes that bitmap, so the caller
// has to be done with it by then. Null means there was nothing to draw or no bitmap could be made.
HBITMAP CComposeTextArea::RenderToBitmap()
{
    m_exportBitmap.DeleteObject();
    const int width = GetWidth();
    const int height = GetRenderHeight();
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const HWND window = GetMainWindow();
    const HDC screen = window != nullptr ? ::GetWindowDC(window) : nullptr;
    CDC memory;
    memory.CreateCompatibleDC(screen);
    m_exportBitmap.CreateCompatibleBitmap(screen != nullptr ? screen : memory.m_hDC, width, height);
    if (screen != nullptr) {
        ::ReleaseDC(window, screen);
    }
    if (m_exportBitmap.IsNull()) {
        return nullptr;
    }
    const HBITMAP previous = memory.SelectBitmap(m_exportBitmap);
    memory.FillSolidRect(0, 0, width, height, kComposeExportFill);
    const int flags = m_displayFlags;
    // DrawStickers reads the flags, so clearing them for the moment keeps the delete marks out of
    // the picture.
    m_displayFlags = 0;
    DrawContent(&memory, RECT{0, 0, width, height});
    m_displayFlags = flags;
    // A bitmap can be selected into one context at a time, so it is released here before the
    // caller gets it.
    memory.SelectBitmap(previous);
    return m_exportBitmap;
}

// --- Content record ---

CComposeRecord CComposeTextArea::MakeRecord() const
{
    // Copies the item data without pictures: glyphs are drawn again from their points, stickers
    // found again by their image id. The undo history does not travel along.
    CComposeRecord record;
    for (const std::unique_ptr<CComposePageItem>& glyph : m_glyphs) {
        record.m_glyphs.Add(glyph->data);
    }
    for (const std::unique_ptr<CComposePageItem>& sticker : m_stickers) {
        record.m_stickers.Add(sticker->data);
    }
    record.m_cursor = m_cursor;
    return record;
}

// The size and the bytes come from two separately made records, so the content must not change
// between this call and WriteRecord.
int CComposeTextArea::GetRecordSize() const
{
    return MakeRecord().GetRecordSize();
}

void CComposeTextArea::WriteRecord(BYTE* buffer) const
{
    MakeRecord().WriteRecord(buffer);
}

namespace {

// Whether the strokes of a glyph, drawn at the scale, stay near its picture: a line is walked along
// its whole length even where it is clipped, so a far point would hold the program up.
bool AreStrokesNear(const CComposeItem& glyph, double scale, int maxSide)
{
    // The product is formed in floating point, so extreme coordinates cannot overflow. With a side
    // limit of 1000 and a scale of 0.2, an x of 12000 lands at 2400, beyond the reach of 2000, and
    // is refused.
    const double reach = 2.0 * maxSide;
    for (int i = 0; i < glyph.points.GetSize(); ++i) {
        const CStrokePoint& point = glyph.points[i];
        if (std::fabs(point.x * scale) > reach || std::fabs(point.y * scale) > reach ||
            point.width * scale > maxSide) {
            return false;
        }
    }
    return true;
}

// The glyph pictures a record asks for, checked before any is made: each within the side limit,
// all together within the pixel budget, every glyph with strokes drawn on a canvas of some height
// and its strokes near its picture at the reading area's glyph height.
bool AreGlyphsBounded(const CSimpleArray<CComposeItem>& glyphs, int glyphHeight, int maxSide,
                      long long maxPixels)
{
    long long pixels = 0;
    for (int i = 0; i < glyphs.GetSize(); ++i) {
        const CComposeItem& glyph = glyphs[i];
        // The edges come from the record, and their difference may not fit 32 bits.
        const long long width = static_cast<long long>(glyph.position.right) - glyph.position.left;
        const long long height = static_cast<long long>(glyph.position.bottom) - glyph.position.top;
        if (width < 0 || height < 0 || width > maxSide || height > maxSide) {
            return false;
        }
        // Spaces and breaks have no points and an empty source rectangle, so they must not be held
        // to a source height.
        if (glyph.points.GetSize() > 0) {
            const long long sourceHeight = static_cast<long long>(glyph.source.bottom) - glyph.source.top;
            if (sourceHeight <= 0 ||
                !AreStrokesNear(glyph, static_cast<double>(glyphHeight) / static_cast<double>(sourceHeight),
                                maxSide)) {
                return false;
            }
        }
        // Each factor is within the side limit by now, and the sum is tested after every glyph, so
        // it cannot run away before it is refused.
        pixels += width * height;
        if (pixels > maxPixels) {
            return false;
        }
    }
    return true;
}

} // namespace

// Adds a record's items behind those already in the lists and takes over its cursor. All checks
// come before the first change, so on false the area is untouched.
bool CComposeTextArea::ReadRecord(const BYTE* bytes, int size)
{
    CComposeRecord record;
    if (!record.ReadRecord(bytes, size) ||
        !AreGlyphsBounded(record.m_glyphs, m_glyphHeight, kMaxGlyphSide, kMaxGlyphPixels)) {
        return false;
    }
    for (int i = 0; i < record.m_glyphs.GetSize(); ++i) {
        auto glyph = std::make_unique<CComposePageItem>();
        glyph->data = std::move(record.m_glyphs[i]);
        const CComposeItem& data = glyph->data;
        // A glyph with points but no width or height stays in the text without a picture.
        // Positions are taken as recorded; nothing is laid out again here.
        if (data.points.GetSize() > 0 && glyph->GetWidth() > 0 && glyph->GetHeight() > 0) {
            glyph->surface = MakeGlyphSurface(glyph->GetWidth(), glyph->GetHeight());
            DrawStrokePoints(glyph->surface->GetDC(), data.points, 0, data.points.GetSize() - 1,
                             GetGlyphScale(m_glyphHeight, data.source.top, data.source.bottom),
                             DIAGONAL_FULL_WIDTH);
        }
        m_glyphs.push_back(std::move(glyph));
    }
    for (int i = 0; i < record.m_stickers.GetSize(); ++i) {
        auto sticker = std::make_unique<CComposePageItem>();
        sticker->data = std::move(record.m_stickers[i]);
        // The record carries just the image id. A sticker whose lookup gives null stays in the
        // list and is skipped when drawing.
        sticker->stickerImage = GetSourceImage(sticker->data.stickerImageId, kUndecodedColor);
        m_stickers.push_back(std::move(sticker));
    }
    m_cursor = record.m_cursor;
    Invalidate();
    return true;
}
