#include "screens/album/DiaryNote.h"

#include "shell/PictureMarkup.h"
#include "ui/FontTable.h"
#include "ui/TextWrapping.h"

namespace {

constexpr int kWrapWidth = 421;
constexpr int kFullLineWidth = 415; // a second line this wide leaves no room for ".."
constexpr int kNoteLines = 2;
constexpr const char16_t* kEllipsis = u"..";

CString WithoutLineEnd(CString line)
{
    line.TrimRight(u"\r\n");
    return line;
}

} // namespace

CString FormatDiaryNoteDate(const CString& date)
{
    const bool compact = date.GetLength() == 8;
    CString text;
    text.Format(u"%s년 %s월 %s일 다이어리", date.Mid(0, 4).GetString(),
                date.Mid(compact ? 4 : 5, 2).GetString(), date.Mid(compact ? 6 : 8, 2).GetString());
    return text;
}

CString MakeDiaryNote(const CString& content, const CString& date)
{
    CString trimmed = content;
    trimmed.Trim();
    const HFONT font = GetTableFont(&CFontTable::GetFont24);
    CString note;
    CString secondLine;
    int taken = 0;
    bool firstPart = true;
    for (const SMarkupPiece& piece : SplitPictureMarkup(trimmed, EUnclosedMarker::KeepAsText)) {
        if (taken == kNoteLines) {
            break;
        }
        if (piece.picture) {
            continue;
        }
        // Every text after the first starts on a line of its own, even after an empty one (the
        // content began with a picture).
        const bool breakBefore = !firstPart;
        firstPart = false;
        CString part = piece.text;
        part.Trim();
        if (part.IsEmpty()) {
            // No line of its own: content of pictures only still ends as its date.
            continue;
        }
        CSimpleArray<CString> lines;
        const int count = WrapTextLines(font, part, kWrapWidth, &lines);
        for (int i = 0; i < count && taken < kNoteLines; ++i) {
            const CString line = WithoutLineEnd(lines[i]);
            if (breakBefore && i == 0) {
                note += u"\n";
            }
            note += line;
            if (++taken == kNoteLines) {
                secondLine = line;
            } else if (i + 1 < count) {
                note += u"\n";
            }
        }
    }
    if (taken == kNoteLines && MeasureTextWidth(font, secondLine) > kFullLineWidth) {
        note = note.Left(note.GetLength() - 2);
    }
    note += kEllipsis;
    if (note == kEllipsis) {
        return FormatDiaryNoteDate(date);
    }
    return note;
}
