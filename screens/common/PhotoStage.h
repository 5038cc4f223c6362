// The dark stage of the whole-screen photo views: a scroll view over the screen (drawn over a copy)
// whose content panel holds a panel of the same size painted in the viewer's background, where
// the picture goes; the views' bars go into the content panel after it.
#pragma once

#include "ui/ControlList.h"

#include "platform/Types.h"

class CContainer;
class CImage;
class CImageButton;
class CScrollView;
class CVerticalPanel;

struct SPhotoStage
{
    CScrollView* view = nullptr;       // not owned: kept in the control list
    CVerticalPanel* content = nullptr; // not owned: the view's content, where the bars go
    CVerticalPanel* stage = nullptr;   // not owned: the dark panel, where the picture goes
};

SPhotoStage AddPhotoStage(CControlList& controls, CContainer& screen, int viewId, int contentId, int stageId);
// The picture as an image button (without a pressed image) at the place in the stage.
CImageButton* AddStagePicture(CControlList& controls, CVerticalPanel& stage, int id, CImage* picture,
                              const RECT& place);
