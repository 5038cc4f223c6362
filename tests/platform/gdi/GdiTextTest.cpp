/*
 * Checks how fonts are created and how text is measured and drawn through GDI calls. CTextCanvas
 * supplies a bitmap with a font selected, and most tests either measure on it or draw and inspect
 * the pixels. The DrawTextW placement test draws each case twice: once with DrawTextW, and once
 * with ExtTextOutW at positions computed from measured widths and heights. The two pictures must
 * match pixel for pixel. Those expectations rest on the measuring calls, so when both kinds of
 * test fail, look at the extent and metrics tests first.
 */
#include "PixelCanvas.h"

#include "platform/GdiText.h"
#include "platform/TextBreak.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Differs from black and white, so a pixel of exactly this colour is a fully covered part of a
// glyph, and a blended edge pixel is not counted as ink.
constexpr COLORREF kInk = RGB(20, 30, 140);

// A positive height asks for the cell height and a negative one for the em height. Weight 0 leaves
// the choice to the font code, which reports FW_NORMAL. The caller must delete the font.
HFONT MakeFont(LONG height, LONG weight = 0)
{
    LOGFONTW logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.lfCharSet = DEFAULT_CHARSET;
    const char16_t face[] = u"Samsung Gothic";
    // The size in bytes includes the terminating zero, so the copied name is terminated; the rest
    // of the field is zero already.
    std::memcpy(logFont.lfFaceName, face, sizeof(face));
    return CreateFontIndirectW(&logFont);
}

// A canvas with a font selected, transparent text in kInk.
class CTextCanvas : public CPixelCanvas
{
public:
    // The base class is built first, so the device context exists when the body selects the font.
    // The previous font is kept for the destructor.
    CTextCanvas(int width, int height, LONG fontHeight = 24, LONG weight = 0)
        : CPixelCanvas(width, height), m_font(MakeFont(fontHeight, weight))
    {
        m_oldFont = SelectObject(GetDc(), m_font);
        SetTextColor(GetDc(), kInk);
        SetBkMode(GetDc(), TRANSPARENT);
    }
    ~CTextCanvas()
    {
        // Runs before the base class destructor, while the device context still exists. The font
        // has to be deselected before it can be deleted.
        SelectObject(GetDc(), m_oldFont);
        DeleteObject(m_font);
    }

    HFONT GetFont() const { return m_font; }

    // Width in pixels with the font now selected. The length comes from the string, so an empty
    // text is allowed and gives 0. A failing call is recorded as a test failure but does not stop
    // the test.
    int Extent(const std::u16string& text) const
    {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32W(GetDc(), text.c_str(), static_cast<int>(text.size()), &size));
        return size.cx;
    }
    TEXTMETRICW Metrics() const
    {
        TEXTMETRICW metrics{};
        EXPECT_TRUE(GetTextMetricsW(GetDc(), &metrics));
        return metrics;
    }

private:
    HFONT m_font;
    HGDIOBJ m_oldFont;
};

TEST(GdiText, PositiveHeightIsTheCellAndNegativeTheEm)
{
    for (LONG height : {18, 20, 22, 24, 25, 26, 28, 32, 34, 38}) {
        SCOPED_TRACE(height);
        // Nothing is drawn here, so a tiny bitmap is enough; the other measuring tests do the
        // same.
        CTextCanvas canvas(4, 4, height);
        const TEXTMETRICW metrics = canvas.Metrics();
        EXPECT_EQ(height, metrics.tmHeight);
        EXPECT_EQ(height, metrics.tmAscent + metrics.tmDescent);
        EXPECT_GT(metrics.tmAscent, metrics.tmDescent);
        EXPECT_GT(metrics.tmDescent, 0);
        EXPECT_EQ(FW_NORMAL, metrics.tmWeight);
    }
    CTextCanvas em(4, 4, -20);
    const TEXTMETRICW metrics = em.Metrics();
    // The em height is the cell height without the internal leading. With -20 that difference is
    // exactly 20, and the cell itself is taller.
    EXPECT_EQ(20, metrics.tmHeight - metrics.tmInternalLeading);
    EXPECT_GT(metrics.tmHeight, 20);
}

TEST(GdiText, GetObjectReturnsTheFontAsCreated)
{
    // Five 4-byte fields, eight single bytes and 32 two-byte characters: 20 + 8 + 64 = 92. The
    // check fails to compile where LONG or the character type has another size.
    static_assert(sizeof(LOGFONTW) == 92);
    LOGFONTW logFont{};
    logFont.lfHeight = 28;
    logFont.lfWeight = FW_BOLD;
    logFont.lfCharSet = DEFAULT_CHARSET;
    std::memcpy(logFont.lfFaceName, u"Samsung Gothic", sizeof(u"Samsung Gothic"));
    HFONT font = CreateFontIndirectW(&logFont);
    ASSERT_NE(nullptr, font);
    LOGFONTW read{};
    EXPECT_EQ(static_cast<int>(sizeof(LOGFONTW)), GetObjectW(font, sizeof(read), &read));
    // Comparing raw bytes works because the structure starts zeroed and has no padding, so the
    // unused end of the face name is equal too.
    EXPECT_EQ(0, std::memcmp(&logFont, &read, sizeof(LOGFONTW)));
    // A null buffer asks for the needed size. A buffer that is too small, as in the next call,
    // gets 0 and not a partial copy.
    EXPECT_EQ(static_cast<int>(sizeof(LOGFONTW)), GetObjectW(font, 0, nullptr));
    EXPECT_EQ(0, GetObjectW(font, 10, &read));
    EXPECT_EQ(static_cast<DWORD>(OBJ_FONT), GetObjectType(font));
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_EQ(nullptr, CreateFontIndirectW(nullptr));
}

TEST(GdiText, TheSelectedFontIsTheCurrentObject)
{
    CTextCanvas canvas(4, 4, 20);
    EXPECT_EQ(static_cast<HGDIOBJ>(canvas.GetFont()), GetCurrentObject(canvas.GetDc(), OBJ_FONT));
    // A new device context holds the system font.
    HDC fresh = CreateCompatibleDC(nullptr);
    // The stock font is not created here, so only the device context is deleted afterwards.
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), GetCurrentObject(fresh, OBJ_FONT));
    TEXTMETRICW metrics{};
    EXPECT_TRUE(GetTextMetricsW(fresh, &metrics));
    EXPECT_GT(metrics.tmHeight, 0);
    DeleteDC(fresh);
}

TEST(GdiText, BoldIsHeavierThanNormal)
{
    const std::u16string text = u"홈뜰 Bold";
    // Draws the text on a new canvas in the given weight and counts its fully covered pixels,
    // leaving out the blended edges.
    auto inkOf = [&](LONG weight) {
        CTextCanvas canvas(200, 40, 24, weight);
        EXPECT_TRUE(ExtTextOutW(canvas.GetDc(), 2, 2, 0, nullptr, text.c_str(),
                                static_cast<UINT>(text.size()), nullptr));
        EXPECT_EQ(weight >= FW_BOLD ? FW_BOLD : FW_NORMAL, canvas.Metrics().tmWeight);
        return canvas.CountColor(kInk);
    };
    // Bold must have over a quarter more full pixels. Multiplying before dividing keeps the
    // integer rounding small: 101 * 5 / 4 is 126.
    EXPECT_GT(inkOf(FW_BOLD), inkOf(FW_NORMAL) * 5 / 4);
}

TEST(GdiText, ExtentsAreSumsOfWholeCharacterAdvances)
{
    CTextCanvas canvas(4, 4, 24);
    const std::u16string text = u"홈뜰 Mobile 이음";
    const int count = static_cast<int>(text.size());
    std::vector<int> dx(text.size());
    int fit = -1;
    SIZE size{};
    // The limit is far beyond the text's width, so all characters fit. Each dx entry is the width
    // from the start of the text up to and including that character.
    ASSERT_TRUE(GetTextExtentExPointW(canvas.GetDc(), text.c_str(), count, 100000, &fit, dx.data(), &size));
    EXPECT_EQ(count, fit);
    EXPECT_EQ(dx.back(), size.cx);
    EXPECT_EQ(canvas.Metrics().tmHeight, size.cy);
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // Adds up the widths of characters measured alone. If the sum matches at each step, there
        // is no kerning and no fraction carried from one character to the next. Other tests rely
        // on this when they add the extents of separate pieces.
        sum += canvas.Extent(text.substr(static_cast<std::size_t>(i), 1));
        EXPECT_EQ(sum, dx[static_cast<std::size_t>(i)]) << "character " << i;
    }
    // Every precomposed Hangul syllable has the same width.
    EXPECT_EQ(canvas.Extent(u"가"), canvas.Extent(u"힣"));
    EXPECT_EQ(canvas.Extent(u"가"), canvas.Extent(u"뜰"));
    EXPECT_GT(canvas.Extent(u"가"), canvas.Extent(u"i"));
}

TEST(GdiText, FitCountsTheCharactersWithinTheMaximum)
{
    CTextCanvas canvas(4, 4, 20);
    const std::u16string text = u"abc가나다";
    std::vector<int> dx(text.size());
    SIZE size{};
    // With a null fit pointer the limit of 0 is ignored, so all six entries are filled for use as
    // limits below.
    ASSERT_TRUE(GetTextExtentExPointW(canvas.GetDc(), text.c_str(), 6, 0, nullptr, dx.data(), &size));
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        int fit = -1;
        // A limit equal to the width of the first k + 1 characters lets them all fit; one pixel
        // less drops the last. For k = 0 the second call therefore fits 0 characters.
        ASSERT_TRUE(GetTextExtentExPointW(canvas.GetDc(), text.c_str(), 6, dx[static_cast<std::size_t>(k)],
                                          &fit, nullptr, &size));
        EXPECT_EQ(k + 1, fit);
        ASSERT_TRUE(GetTextExtentExPointW(canvas.GetDc(), text.c_str(), 6,
                                          dx[static_cast<std::size_t>(k)] - 1, &fit, nullptr, &size));
        EXPECT_EQ(k, fit);
    }
}

TEST(GdiText, MeasuringNoCharactersGivesTheCellHeight)
{
    CTextCanvas canvas(4, 4, 25);
    // Both results start at -1, so the zeros checked below must have been written by the call.
    SIZE size{-1, -1};
    int fit = -1;
    ASSERT_TRUE(GetTextExtentExPointW(canvas.GetDc(), u"abc", 0, 50, &fit, nullptr, &size));
    EXPECT_EQ(0, size.cx);
    EXPECT_EQ(25, size.cy);
    EXPECT_EQ(0, fit);
    // A null text is accepted as long as the count is 0. A negative count, a null size and a null
    // device context are refused below.
    ASSERT_TRUE(GetTextExtentPoint32W(canvas.GetDc(), nullptr, 0, &size));
    EXPECT_EQ(0, size.cx);
    EXPECT_FALSE(GetTextExtentExPointW(canvas.GetDc(), u"abc", -1, 50, &fit, nullptr, &size));
    EXPECT_FALSE(GetTextExtentExPointW(canvas.GetDc(), u"abc", 3, 50, &fit, nullptr, nullptr));
    EXPECT_FALSE(GetTextExtentExPointW(nullptr, u"abc", 3, 50, &fit, nullptr, &size));
}

TEST(GdiText, ExtTextOutDrawsAntiAliasedGlyphsInsideTheirCell)
{
    CTextCanvas canvas(240, 60, 24);
    const std::u16string text = u"홈뜰 text";
    ASSERT_TRUE(ExtTextOutW(canvas.GetDc(), 30, 10, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()),
                            nullptr));
    const RECT ink = canvas.FindInk();
    const int width = canvas.Extent(text);
    EXPECT_GE(ink.left, 30);
    // Allows up to 3 pixels of empty space before the first glyph; the right side allows 4 before
    // the end of the last advance. The ink may not pass the advance width or the 24-pixel cell.
    EXPECT_LE(ink.left, 33);
    EXPECT_LE(ink.right, 30 + width);
    EXPECT_GE(ink.right, 30 + width - 4);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + 24);
    // Full strokes take the text colour; edges are blended with the background.
    EXPECT_GT(canvas.CountColor(kInk), 20);
    int blended = 0;
    for (COLORREF color : canvas.ReadAll()) {
        // Counts the pixels that are neither pure text colour nor pure background. Without
        // anti-aliasing there would be none.
        blended += color != kInk && color != kWhite ? 1 : 0;
    }
    EXPECT_GT(blended, 20);
}

TEST(GdiText, OpaqueBackgroundFillsTheTextCell)
{
    CTextCanvas canvas(200, 50, 20);
    SetBkMode(canvas.GetDc(), OPAQUE);
    const COLORREF back = RGB(1, 200, 3);
    SetBkColor(canvas.GetDc(), back);
    ASSERT_TRUE(ExtTextOutW(canvas.GetDc(), 10, 5, 0, nullptr, u"Ab가", 3, nullptr));
    // The filled cell is as wide as the text's extent and as high as the font, 5 + 20 = 25.
    // FindInk sees it because the background colour is not white.
    EXPECT_EQ((RECT{10, 5, 10 + canvas.Extent(u"Ab가"), 25}), canvas.FindInk());
    EXPECT_EQ(back, canvas.At(10, 5));

    // ETO_OPAQUE fills the rectangle; ETO_CLIPPED keeps the text inside it.
    canvas.Fill(kWhite);
    SetBkMode(canvas.GetDc(), TRANSPARENT);
    const RECT box{12, 8, 30, 30};
    // The text starts at (10, 5), left of and above the box, so it would leave ink outside if it
    // were not clipped. The background mode is transparent, so the fill comes from ETO_OPAQUE.
    ASSERT_TRUE(ExtTextOutW(canvas.GetDc(), 10, 5, ETO_OPAQUE | ETO_CLIPPED, &box, u"가나다라", 4, nullptr));
    EXPECT_EQ(box, canvas.FindInk());
    // Row 29 lies below the text cell, which ends at 5 + 20 = 25, so only the rectangle fill can
    // have coloured it.
    EXPECT_EQ(back, canvas.At(12, 29));
}

TEST(GdiText, ExtTextOutTakesGivenAdvances)
{
    CTextCanvas spaced(200, 40, 20);
    const INT dx[] = {40, 40, 40};
    ASSERT_TRUE(ExtTextOutW(spaced.GetDc(), 0, 0, 0, nullptr, u"iii", 3, dx));
    CTextCanvas single(200, 40, 20);
    ASSERT_TRUE(ExtTextOutW(single.GetDc(), 80, 0, 0, nullptr, u"i", 1, nullptr));
    // The given advances replace the font's own: the third letter starts at 40 + 40 = 80, where
    // the single one is drawn. Only the right edges are compared, because the other canvas lacks
    // the first two letters.
    EXPECT_EQ(single.FindInk().right, spaced.FindInk().right);
}

// A line of text where DrawTextW must place it.
struct ExpectedLine
{
    std::u16string text;
    int x;
    int y;
};

// Draws the expected lines with ExtTextOutW, clipped to clip unless it is null.
void DrawReference(const CTextCanvas& canvas, const std::vector<ExpectedLine>& lines, const RECT* clip)
{
    for (const auto& line : lines) {
        // The clip flag and the rectangle go together: without a rectangle the flags are 0. An
        // empty line has length 0 and leaves no ink.
        ExtTextOutW(canvas.GetDc(), line.x, line.y, clip != nullptr ? ETO_CLIPPED : 0, clip,
                    line.text.c_str(), static_cast<UINT>(line.text.size()), nullptr);
    }
}

// One call of DrawTextW and the function that predicts its lines. Prediction functions must share
// one signature to fit the expect pointer.
struct DrawTextCase
{
    const char* name;
    std::u16string text;
    UINT format;
    RECT rect;
    // Builds the expected lines from the canvas's measurements.
    std::vector<ExpectedLine> (*expect)(const CTextCanvas&, const std::u16string&, const RECT&);
    // False for DT_NOCLIP, where the reference must run past the rectangle as well.
    bool clipped;
};

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

std::vector<ExpectedLine> TopLeft(const CTextCanvas&, const std::u16string& text, const RECT& rect)
{
    return {{text, rect.left, rect.top}};
}
std::vector<ExpectedLine> TopCentre(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    // Integer division decides where an odd pixel goes, and DrawTextW must round the same way: in
    // a rectangle 240 wide, a text of 101 starts 139 / 2 = 69 pixels from the left.
    return {{text, rect.left + (Width(rect) - canvas.Extent(text)) / 2, rect.top}};
}
std::vector<ExpectedLine> TopRight(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    return {{text, rect.right - canvas.Extent(text), rect.top}};
}
std::vector<ExpectedLine> MiddleLeft(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    // In a 60-pixel rectangle a 24-pixel line starts (60 - 24) / 2 = 18 below the top.
    return {{text, rect.left, rect.top + (rect.bottom - rect.top - canvas.Metrics().tmHeight) / 2}};
}
std::vector<ExpectedLine> MiddleCentre(const CTextCanvas& canvas, const std::u16string& text,
                                       const RECT& rect)
{
    return {{text, rect.left + (Width(rect) - canvas.Extent(text)) / 2,
             rect.top + (rect.bottom - rect.top - canvas.Metrics().tmHeight) / 2}};
}
std::vector<ExpectedLine> MiddleRight(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    return {{text, rect.right - canvas.Extent(text),
             rect.top + (rect.bottom - rect.top - canvas.Metrics().tmHeight) / 2}};
}
std::vector<ExpectedLine> BottomLeft(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    return {{text, rect.left, rect.bottom - canvas.Metrics().tmHeight}};
}
// Lines separated by CR LF, CR or LF, each placed left or centred.
std::vector<ExpectedLine> SplitLines(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect,
                                     bool centred)
{
    std::vector<ExpectedLine> lines;
    std::size_t start = 0;
    int y = rect.top;
    while (true) {
        const std::size_t end = text.find_first_of(u"\r\n", start);
        // After the last break the count is npos, which takes the rest of the text. A text that
        // ends with a break thus gives an empty last line.
        const std::u16string part = text.substr(start, end == std::u16string::npos ? end : end - start);
        const int x = centred ? rect.left + (Width(rect) - canvas.Extent(part)) / 2 : rect.left;
        lines.push_back({part, x, y});
        if (end == std::u16string::npos) {
            return lines;
        }
        // CR LF counts as one break and is skipped whole. When CR is the last character, the
        // comparison sees just one character, does not match and skips 1.
        start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
        // Lines follow each other without extra spacing: with a 24-pixel font and a top of 10,
        // three lines start at 10, 34 and 58.
        y += canvas.Metrics().tmHeight;
    }
}
// Binds the alignment, so that SplitLines fits the three-argument expect pointer; LinesCentred
// does the same.
std::vector<ExpectedLine> LinesLeft(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    return SplitLines(canvas, text, rect, false);
}
std::vector<ExpectedLine> LinesCentred(const CTextCanvas& canvas, const std::u16string& text,
                                       const RECT& rect)
{
    return SplitLines(canvas, text, rect, true);
}
// The text with every space run that ends a wrapped line replaced by a line break, as the
// wrapping of these cases does (the rectangles are sized below).
std::vector<ExpectedLine> WrappedCentred(const CTextCanvas& canvas, const std::u16string& text,
                                         const RECT& rect)
{
    std::u16string broken = text;
    // Replaces the last space only, so the expected picture has two lines with both earlier words
    // on the first. This holds only for a text and rectangle that wrap once, at that space. The
    // text must contain a space, since replace throws when rfind finds none.
    broken.replace(broken.rfind(u' '), 1, u"\n");
    return SplitLines(canvas, broken, rect, true);
}
// The lines of a word cut where it passes the rectangle: as many characters as fit on each.
std::vector<ExpectedLine> CutLeft(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    std::u16string broken;
    std::u16string line;
    for (const char16_t character : text) {
        // The check for an empty line lets a character that is wider than the rectangle still take
        // a line of its own, so no empty lines are produced.
        if (!line.empty() && canvas.Extent(line + character) > Width(rect)) {
            broken += line + u"\n";
            line.clear();
        }
        line += character;
    }
    // The last line is added without a break, which would otherwise give an extra empty line.
    return SplitLines(canvas, broken + line, rect, false);
}
// The longest start of the text that fits with "..." after it, vertically centred.
std::vector<ExpectedLine> Ellipsis(const CTextCanvas& canvas, const std::u16string& text, const RECT& rect)
{
    std::u16string kept;
    // Takes one more character while it and the three dots still fit. Adding separate extents is
    // exact, because advances are whole pixels.
    while (kept.size() < text.size() &&
           canvas.Extent(kept + text[kept.size()]) + canvas.Extent(u"...") <= Width(rect)) {
        kept += text[kept.size()];
    }
    // The dots are added in every case, so this function only suits a text that is too wide. The
    // case that fits uses MiddleLeft instead.
    return MiddleLeft(canvas, kept + u"...", rect);
}

TEST(GdiText, DrawTextPlacesLinesAsTheFormatSays)
{
    const RECT box{10, 10, 250, 70};
    const std::u16string hangul = u"홈뜰 이음 abc";
    const std::u16string words = u"가나다 라마바 사아자";
    // The numbers in the names are the combined format bits: 0x24 is DT_SINGLELINE (0x20) with
    // DT_VCENTER (4), and 0x11 is DT_WORDBREAK (0x10) with DT_CENTER (1).
    const DrawTextCase cases[] = {
        {"0: top left", hangul, 0, box, TopLeft, true},
        {"1: centred", hangul, DT_CENTER, box, TopCentre, true},
        {"2: right", hangul, DT_RIGHT, box, TopRight, true},
        {"4: vertical centring needs a single line", hangul, DT_VCENTER, box, TopLeft, true},
        {"5: centred, top", hangul, DT_CENTER | DT_VCENTER, box, TopCentre, true},
        {"6: right, top", hangul, DT_RIGHT | DT_VCENTER, box, TopRight, true},
        {"0x24: vertically centred single line", hangul, DT_VCENTER | DT_SINGLELINE, box, MiddleLeft, true},
        {"0x25: centred both ways", u"Latin text", DT_CENTER | DT_VCENTER | DT_SINGLELINE, box, MiddleCentre,
         true},
        {"0x26: right, vertically centred", hangul, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, box, MiddleRight,
         true},
        {"0x28: bottom", hangul, DT_BOTTOM | DT_SINGLELINE, box, BottomLeft, true},
        {"CR LF breaks lines", u"첫째 줄\r\n둘째 줄", 0, box, LinesLeft, true},
        {"lone LF and CR break too", u"one\ntwo\rthree", 0, RECT{10, 10, 250, 90}, LinesLeft, true},
        {"centred lines are centred one by one", u"짧은\r\n조금 더 긴 줄", DT_CENTER, box, LinesCentred,
         true},
        {"single line keeps CR LF on the line", u"첫째\r\n둘째", DT_SINGLELINE, box, TopLeft, true},
        {"0x11: word break, centred", words, DT_CENTER | DT_WORDBREAK, RECT{10, 10, 150, 70}, WrappedCentred,
         true},
        {"0x15: word break ignores vertical centring", words, DT_CENTER | DT_VCENTER | DT_WORDBREAK,
         RECT{10, 10, 150, 70}, WrappedCentred, true},
        {"a word wider than the line is cut where it passes the edge", u"abcdefghijklmnop", DT_WORDBREAK,
         RECT{10, 10, 60, 90}, CutLeft, true},
        {"clipped to the rectangle", u"홈뜰홈뜰홈뜰홈뜰", 0, RECT{10, 10, 50, 30}, TopLeft, true},
        {"DT_NOCLIP draws past the rectangle", u"홈뜰홈뜰홈뜰홈뜰", DT_NOCLIP, RECT{10, 10, 50, 30}, TopLeft,
         false},
        {"0x40024: ellipsis", u"말줄임표가 필요한 아주 긴 제목",
         DT_WORD_ELLIPSIS | DT_VCENTER | DT_SINGLELINE, RECT{10, 10, 130, 60}, Ellipsis, true},
        {"ellipsis not needed", u"짧다", DT_WORD_ELLIPSIS | DT_VCENTER | DT_SINGLELINE, RECT{10, 10, 130, 60},
         MiddleLeft, true},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CTextCanvas drawn(300, 100, 24);
        // DrawTextW takes a rectangle it may change, so it gets a copy. Without DT_CALCRECT the
        // copy must come back as it was.
        RECT rect = item.rect;
        ASSERT_GT(DrawTextW(drawn.GetDc(), item.text.c_str(), -1, &rect, item.format), 0);
        EXPECT_EQ(item.rect, rect);
        CTextCanvas expected(300, 100, 24);
        // Positions are measured on the reference canvas itself, which has the same size and font
        // as the drawn one.
        DrawReference(expected, item.expect(expected, item.text, item.rect),
                      item.clipped ? &item.rect : nullptr);
        // Guards against two blank pictures that would compare as equal.
        EXPECT_NE((RECT{0, 0, 0, 0}), expected.FindInk());
        EXPECT_EQ(expected.ReadAll(), drawn.ReadAll());
    }
}

TEST(GdiText, WordBreakTestCasesReallyWrap)
{
    // The wrapping cases above rely on these widths.
    CTextCanvas canvas(4, 4, 24);
    // The limits are the widths of the case rectangles, such as 150 - 10 = 140. The full text must
    // pass it while the first two words fit, or WrappedCentred would break in the wrong place. If
    // a font change fails here, resize those rectangles.
    EXPECT_GT(canvas.Extent(u"가나다 라마바 사아자"), 140);
    EXPECT_LE(canvas.Extent(u"가나다 라마바"), 140);
    EXPECT_GT(canvas.Extent(u"abcdefghijklmnop"), 50);
    EXPECT_GT(canvas.Extent(u"홈뜰홈뜰홈뜰홈뜰"), 40);
    EXPECT_GT(canvas.Extent(u"말줄임표가 필요한 아주 긴 제목"), 120);
}

// Where the word-broken drawing ends a line: at the last break that fits (a run of spaces, after a
// hyphen inside a word, between two Korean syllables), never inside a Latin word unless the word
// alone is wider than the line.
TEST(GdiText, WordBreakingEndsLinesAtSpacesHyphensAndBetweenKoreanSyllables)
{
    struct SBreakCase
    {
        const char* name;
        std::u16string text;
        std::u16string fitting; // the rectangle is as wide as this
        std::u16string line;    // what the first line takes, the spaces at its break included
    };
    // For "VI-VUZI 에서" six characters fit, but the last break among them is after the hyphen, so
    // the line takes 3. For "가나VIVUZI" there is no break between 나 and V, so the line falls back
    // to the one after 가 and takes 1.
    const SBreakCase cases[] = {
        {"after the hyphen of a Latin word", u"VI-VUZI 에서", u"VI-VUZ", u"VI-"},
        {"at a space before a Latin word", u"자동 VIVUZI", u"자동 VIVU", u"자동 "},
        {"the spaces go with the line", u"가나   다라", u"가나 ", u"가나   "},
        {"between Korean syllables", u"자동로그인을", u"자동로", u"자동로"},
        {"punctuation stays with its syllable", u"니까?", u"니까", u"니"},
        {"Latin after a syllable stays with it", u"가나VIVUZI", u"가나VI", u"가"},
        {"a leading hyphen is no break", u"가 -VIVUZI", u"가 -VI", u"가 "},
        {"a word wider than the line is cut", u"abcdefghijklmnop qr", u"abcde", u"abcde"},
        {"a line holds one character at least", u"홈뜰", u"", u"홈"},
        {"a text that fits is one line", u"VI-VUZI 에서", u"VI-VUZI 에서", u"VI-VUZI 에서"},
    };
    CTextCanvas canvas(4, 4, 24);
    for (const SBreakCase& item : cases) {
        SCOPED_TRACE(item.name);
        // Measuring a piece of the text gives a width that suits any font, so the cases contain no
        // pixel numbers. The empty piece gives width 0, where one character must still be taken.
        const int width = canvas.Extent(item.fitting);
        EXPECT_EQ(static_cast<int>(item.line.size()),
                  platform::FitWordBrokenLine(canvas.GetDc(), item.text.c_str(),
                                              static_cast<int>(item.text.size()), width));
        // DrawTextW breaks the text into the same lines.
        int lines = 0;
        // Walks through the text line by line, each time from where the last line stopped. The
        // assertion on taken also ends the loop when there is no progress, which would otherwise
        // repeat forever.
        for (std::size_t start = 0; start < item.text.size(); ++lines) {
            const int taken = platform::FitWordBrokenLine(canvas.GetDc(), item.text.c_str() + start,
                                                          static_cast<int>(item.text.size() - start), width);
            ASSERT_GT(taken, 0);
            start += static_cast<std::size_t>(taken);
        }
        RECT rect{0, 0, width, 100};
        // With DT_CALCRECT the return value is the total height, so this compares the number of
        // lines and not the exact place of each break.
        EXPECT_EQ(lines * canvas.Metrics().tmHeight,
                  DrawTextW(canvas.GetDc(), item.text.c_str(), -1, &rect, DT_CALCRECT | DT_WORDBREAK));
    }
    // Empty text and a null device context both give 0, so code that loops over lines must treat 0
    // as the end.
    EXPECT_EQ(0, platform::FitWordBrokenLine(canvas.GetDc(), u"", 0, 100));
    EXPECT_EQ(0, platform::FitWordBrokenLine(nullptr, u"가", 1, 100));
}

TEST(GdiText, ClippingAndNoClipDifferPastTheRectangle)
{
    const RECT rect{10, 10, 50, 30};
    CTextCanvas clipped(200, 60, 24);
    RECT box = rect;
    DrawTextW(clipped.GetDc(), u"홈뜰홈뜰홈뜰", -1, &box, 0);
    // The rectangle is 40 wide and 20 high, while the line is wider and its cell 24 high, so both
    // the right and the bottom limit matter.
    EXPECT_LE(clipped.FindInk().right, 50);
    EXPECT_LE(clipped.FindInk().bottom, 30);
    CTextCanvas unclipped(200, 60, 24);
    // The same box can be used again, because drawing without DT_CALCRECT leaves it unchanged.
    DrawTextW(unclipped.GetDc(), u"홈뜰홈뜰홈뜰", -1, &box, DT_NOCLIP);
    EXPECT_GT(unclipped.FindInk().right, 100);
}

TEST(GdiText, DrawTextReturnsTheTextHeight)
{
    CTextCanvas canvas(300, 100, 24);
    RECT rect{10, 10, 250, 70};
    EXPECT_EQ(24, DrawTextW(canvas.GetDc(), u"한 줄", -1, &rect, 0));
    EXPECT_EQ(48, DrawTextW(canvas.GetDc(), u"두\r\n줄", -1, &rect, 0));
    // Vertically placed single lines give the bottom of the line from the rectangle's top.
    EXPECT_EQ(18 + 24, DrawTextW(canvas.GetDc(), u"가운데", -1, &rect, DT_VCENTER | DT_SINGLELINE));
    EXPECT_EQ(60, DrawTextW(canvas.GetDc(), u"아래", -1, &rect, DT_BOTTOM | DT_SINGLELINE));
    EXPECT_EQ(0, DrawTextW(canvas.GetDc(), nullptr, -1, &rect, 0));
    EXPECT_EQ(0, DrawTextW(nullptr, u"x", -1, &rect, 0));
    // The count limits the characters drawn.
    CTextCanvas part(300, 100, 24);
    RECT again{10, 10, 250, 70};
    // Only the first three characters may be read, so the picture must equal that of "abc" given
    // with -1, which means up to the terminating zero.
    DrawTextW(part.GetDc(), u"abcdef", 3, &again, 0);
    CTextCanvas whole(300, 100, 24);
    DrawTextW(whole.GetDc(), u"abc", -1, &again, 0);
    EXPECT_EQ(whole.ReadAll(), part.ReadAll());
}

TEST(GdiText, CalcRectMeasuresWithoutDrawing)
{
    CTextCanvas canvas(300, 100, 24);
    RECT rect{10, 20, 300, 90};
    EXPECT_EQ(24, DrawTextW(canvas.GetDc(), u"abc 홈", -1, &rect, DT_CALCRECT | DT_CENTER | DT_SINGLELINE));
    // The result keeps the left and top corner even with DT_CENTER. Right becomes left plus the
    // text width, and bottom becomes 20 + 24 = 44.
    EXPECT_EQ((RECT{10, 20, 10 + canvas.Extent(u"abc 홈"), 44}), rect);
    EXPECT_EQ((RECT{0, 0, 0, 0}), canvas.FindInk());

    // The previous call overwrote the rectangle with its result, so it is set again before each
    // measurement.
    rect = RECT{10, 20, 300, 90};
    EXPECT_EQ(48, DrawTextW(canvas.GetDc(), u"짧은\r\n조금 더 긴", -1, &rect, DT_CALCRECT));
    // The widest line sets the width, here the second one, and two lines give 20 + 48 = 68.
    EXPECT_EQ((RECT{10, 20, 10 + canvas.Extent(u"조금 더 긴"), 68}), rect);

    rect = RECT{10, 20, 150, 90};
    EXPECT_EQ(48, DrawTextW(canvas.GetDc(), u"가나다 라마바 사아자", -1, &rect, DT_CALCRECT | DT_WORDBREAK));
    // The space at the break is not part of the measured width, although FitWordBrokenLine counts
    // it among the characters the line takes.
    EXPECT_EQ((RECT{10, 20, 10 + canvas.Extent(u"가나다 라마바"), 68}), rect);
    EXPECT_EQ((RECT{0, 0, 0, 0}), canvas.FindInk());
}

TEST(GdiText, DrawTextFillsEachLineCellWhenOpaque)
{
    CTextCanvas canvas(300, 100, 20);
    SetBkMode(canvas.GetDc(), OPAQUE);
    const COLORREF back = RGB(250, 240, 10);
    SetBkColor(canvas.GetDc(), back);
    RECT rect{10, 10, 250, 90};
    DrawTextW(canvas.GetDc(), u"가\r\n가나", -1, &rect, DT_RIGHT);
    const int one = canvas.Extent(u"가");
    const int two = canvas.Extent(u"가나");
    // Both lines end at x 250. The wider second line sets the left side, and two 20-pixel cells
    // reach from 10 to 50.
    EXPECT_EQ((RECT{250 - two, 10, 250, 50}), canvas.FindInk());
    EXPECT_EQ(back, canvas.At(250 - one, 10));
    // Just left of the shorter first line the canvas stays white, so the background is filled per
    // line and not as one block. The second line's fill starts further left, at y 30.
    EXPECT_EQ(kWhite, canvas.At(250 - one - 1, 10));
    EXPECT_EQ(back, canvas.At(250 - two, 30));
}

} // namespace
