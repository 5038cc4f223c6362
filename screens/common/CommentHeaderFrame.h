// The head of a comment list (a photo's, a post's): the title on a dark strip, and under it the
// white frame that holds what the list belongs to. The header adds its own content into the frame
// and fits the frame's height to it.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CContainer;
class CControlList;
class CTextBox;
class CTextStyle;

inline constexpr int kCommentHeaderTitleTop = 15;
inline constexpr int kCommentHeaderTitleHeight = 39;

// Adds the title strip (id titleId, drawn with the style, which must outlive it) at its place in
// the header and the frame (id frameId, one pixel high until fitted) under where the strip's
// height ends; both belong to the control list. Returns the frame.
CTextBox* AddCommentHeaderFrame(CControlList& controls, CContainer& header, CTextStyle& titleStyle,
                                const CString& title, int titleId, int frameId,
                                POINT titleAt = POINT{0, kCommentHeaderTitleTop});
