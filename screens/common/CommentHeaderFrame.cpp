/*
 * Builds the two controls at the head of a comment list and adds both to the control list and to
 * the header. The strip's look comes from a style the caller owns and this code fills in. The
 * frame starts one pixel high and is returned so that the caller can fill it and fit its height.
 */
#include "screens/common/CommentHeaderFrame.h"

#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextBox.h"
#include "ui/TextFormats.h"
#include "ui/TextStyle.h"

namespace {

constexpr int kTitleWidth = 450;
constexpr int kTitleStripImage = 702;
constexpr COLORREF kTitleStripBackground = 0;
constexpr int kTitleMarginLeft = 16;
constexpr int kTitleMarginRight = 50;
constexpr int kFrameTopImage = 746;
constexpr int kFrameMiddleImage = 746;
constexpr int kFrameBottomImage = 744;
constexpr COLORREF kFrameBackground = 0xFFFFFF;

} // namespace

CTextBox* AddCommentHeaderFrame(CControlList& controls, CContainer& header, CTextStyle& titleStyle,
                                const CString& title, int titleId, int frameId, POINT titleAt)
{
    auto* strip = controls.Add(new CLabel);
    strip->SetImage(GetSourceImage(kTitleStripImage, kTitleStripBackground));
    strip->m_transparent = 1;
    // The caller's style is overwritten as a whole, so the margins are set after it. The strip is
    // given its address, not a temporary's.
    titleStyle = MakeTransparentStyle(kWhiteText, kMiddle);
    titleStyle.m_marginLeft = kTitleMarginLeft;
    titleStyle.m_marginRight = kTitleMarginRight;
    strip->SetTextStyle(&titleStyle);
    strip->m_font = GetTableFont(&CFontTable::GetFont20);
    strip->m_text = title;
    strip->Create(titleId, titleAt.x, titleAt.y, kTitleWidth, kCommentHeaderTitleHeight);
    header.AddChild(strip);

    auto* frame = controls.Add(new CTextBox);
    frame->SetImages(GetSourceImage(kFrameTopImage, kFrameBackground),
                     GetSourceImage(kFrameMiddleImage, kFrameBackground),
                     GetSourceImage(kFrameBottomImage, kFrameBackground));
    frame->SetTextStyle(GetTableFont(&CFontTable::GetFont24), kDarkText, 0, 0, kMiddle);
    // The top is fixed at 39 + 15 = 54, so another titleAt moves the strip but not the frame. The
    // width is read now, so the header needs its final width before this call.
    frame->Create(frameId, 0, kCommentHeaderTitleHeight + kCommentHeaderTitleTop, header.GetWidth(), 1);
    header.AddChild(frame);
    return frame;
}
