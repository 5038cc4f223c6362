// CIeumRequestRow: a 480 x 123 row of the notification screen telling that one member asked
// another to become ieum: "A님께서 B님과 이음 맺기를 희망합니다.", each word a label placed after the
// one before. A tap anywhere on the sentence calls m_tapped.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"

class CIeumRequestRow : public CContainer
{
public:
    static constexpr int kRowButtonId = 7;

    CIeumRequestRow();
    ~CIeumRequestRow() override;
    bool OnCreate() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Stores both names and shows them in the name labels (bold, grey).
    void SetNames(const CString& first, const CString& second);
    // Styles the labels for the sentence (or, without it, empties the words and keeps only a
    // row button without height), then creates the row (480 x 123) at (x, y).
    bool Setup(int id, int withSentence, int unused, int x, int y);

    CImageButton m_rowButton;
    CLabel m_firstName;
    CLabel m_secondName;
    CLabel m_firstSuffix;  // "님"
    CLabel m_secondSuffix; // "님"
    CLabel m_subjectMark;  // "께서"
    CLabel m_sentenceEnd;  // "과 이음 맺기를 희망합니다."
    CString m_first;
    CString m_second;
    int m_short = 0;
    CCommandCallback<> m_tapped; // a tap on the sentence
};
