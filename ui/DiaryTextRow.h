// CDiaryTextRow (id 7): one diary entry of the diary list: a header line with the entry's time,
// weather and mood, the content control the screen made (placed here as child 6), and a line
// with the comment count (child 7), optionally closed by a line image. Compact rows have neither
// header nor count line. A tap on a child that tells the row (the comment count) calls m_tapped
// with the row's index; the content's pictures call their own functions.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ControlList.h"

#include "platform/CString.h"

class CImage;

class CDiaryTextRow : public CContainer
{
public:
    static constexpr int kRowId = 7;
    static constexpr int kContentId = 6;
    static constexpr int kCountId = 7;

    CDiaryTextRow() = default;
    ~CDiaryTextRow() override;
    bool OnCreate() override;
    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    CControlList m_created;          // owned: the header, labels, count line and badge
    CControl* m_content = nullptr;   // not owned: the screen's
    CImage* m_weatherIcon = nullptr; // not owned: the image store's
    CImage* m_moodIcon = nullptr;    // not owned
    CString m_entryNumber;           // the screen's: which entry the row shows
    CString m_timeText;
    int m_moodCode = 0;     // 1 to 28 show an icon
    int m_weatherCode = 0;  // 2 to 5, else the default icon
    int m_folderNumber = 0; // the screen's
    int m_commentCount = 0;
    int m_bottomLine = 0;
    int m_compact = 0;
    int m_index = 0;
    CCommandCallback<int> m_tapped; // a tap on the row, with m_index

private:
    void Build();
    int BuildHeader();
    int BuildCountLine(int y);
};
