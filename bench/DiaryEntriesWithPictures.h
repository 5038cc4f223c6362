// Five diary entries of minji's newer than every sample one, written into the sample service's
// database before it answers: each with three lines of Korean text and two 480 x 360 pictures,
// so that the diary list's first page is several screenfuls high once its pictures are in. The
// diary list shows its page first and brings the pictures after it, row after row.
#pragma once

#include "shell/DiaryPhotoRow.h"

#include "Database.h"
#include "ServiceDevice.h"

#include <string>

inline constexpr int kDiaryEntriesWithPictures = 5; // the service's page
inline constexpr int kPicturesPerDiaryEntry = 2;

// The pictures' names start with the prefix, so that each benchmark's are its own.
inline void WriteDiaryEntriesWithPictures(const std::string& databasePath, const std::string& picturePrefix)
{
    devservice::CDatabase db;
    db.Open(databasePath);
    db.Execute("BEGIN");
    for (int i = 0; i < kDiaryEntriesWithPictures; ++i) {
        const std::string written = "2024-03-15 1" + std::to_string(i) + ":00:00";
        std::string content = "오늘은 친구들과 한강에 다녀왔다. 바람이 시원해서 오래 걸었다. " +
                              std::to_string(i + 1) +
                              "번째 사진은 저녁노을이다. 다음에는 자전거를 타고 끝까지 가 보고 싶다.";
        for (int n = 1; n <= kPicturesPerDiaryEntry; ++n) {
            content += "{{{pic:diary/minji/" + picturePrefix + std::to_string(i) + "_" + std::to_string(n) +
                       "_480x360}}}";
        }
        db.Run(
            "INSERT INTO diary_entries(owner, folder_no, diary_date, content, face_cd, weather_cd, written) "
            "VALUES(?, ?, ?, ?, ?, ?, ?)",
            {"minji", 1, written.substr(0, 10), content, 1 + i % 5, 1 + i % 4, written});
    }
    db.Execute("COMMIT");
}

// Whether the diary list's view shows the five entries with both their pictures each, all in.
inline bool AreDiaryPicturesIn(CScrollView& view)
{
    int rows = 0;
    int rowsIn = 0;
    FindControlWithin(&view, [&rows, &rowsIn](CControl* control) {
        if (auto* row = dynamic_cast<CDiaryPhotoRow*>(control)) {
            ++rows;
            bool in = row->IsDone() && row->m_pictures.GetSize() == kPicturesPerDiaryEntry;
            for (int i = 0; in && i < row->m_pictures.GetSize(); ++i) {
                in = row->m_pictures[i] != nullptr;
            }
            rowsIn += in ? 1 : 0;
        }
        return false;
    });
    return rows == kDiaryEntriesWithPictures && rowsIn == rows;
}
