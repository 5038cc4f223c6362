// CPhotoHeaderPanel: the photo a comment list belongs to, above the comments: its title on a dark
// strip, then a white frame holding the photo's thumbnail (at most 138 x 103, its proportions kept)
// and its text. The panel's height follows the frame's.
#pragma once

#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>
#include <vector>

class CImage;

class CPhotoHeaderPanel : public CContainer
{
public:
    static constexpr int kTitleId = 1;
    static constexpr int kTextId = 2;
    static constexpr int kThumbnailId = 3;
    static constexpr int kFrameId = 4;
    static constexpr int kThumbnailWidth = 138;
    static constexpr int kThumbnailHeight = 103;

    // The picture's bytes are copied.
    CPhotoHeaderPanel(const CString& title, const CString& text, const BYTE* picture, int size);
    ~CPhotoHeaderPanel() override;

    bool OnCreate() override;
    void Release() override;

    // The size a picture of that size is shown at: 138 wide for a picture wider than high, else 103
    // high; a picture without width or height keeps its size.
    static SIZE FitThumbnail(SIZE picture);
    // The thumbnail decoded from the bytes, null when they are no picture.
    const CImage* GetThumbnail() const { return m_thumbnail.get(); }

private:
    void DecodeThumbnail();

    CString m_title;
    CString m_text;
    std::vector<BYTE> m_picture;
    std::unique_ptr<CImage> m_thumbnail;
    CTextStyle m_titleStyle;
    CTextStyle m_textStyle;
    CControlList m_controls; // owned: the header's children
};
