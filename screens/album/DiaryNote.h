// The note over a diary entry's comments: the first two display lines of the entry's text (its
// pictures left out), closed by "..", or the entry's date as "%s년 %s월 %s일 다이어리" when the
// entry has no text. Measures text: UI thread only.
#pragma once

#include "platform/CString.h"

// The date as the note's fallback: "YYYYMMDD" or "YYYY-MM-DD" (any one separator).
CString FormatDiaryNoteDate(const CString& date);

CString MakeDiaryNote(const CString& content, const CString& date);
