/*
 * Builds the layers of a whole-screen photo view, from the scroll view through its content panel
 * to the dark stage, and puts the picture on that stage as a button.
 */
#include "screens/common/PhotoStage.h"

#include "screens/common/PageControls.h"

#include "ui/ImageButton.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/VerticalPanel.h"

SPhotoStage AddPhotoStage(CControlList& controls, CContainer& screen, int viewId, int contentId, int stageId)
{
    SPhotoStage parts;
    // One rectangle at the origin serves both the view and the stage; the content panel takes its
    // size from the view, so the stage covers it exactly.
    const RECT whole{0, 0, screen.GetWidth(), screen.GetHeight()};
    parts.content = AddScrollPanel(controls, screen, viewId, contentId, whole, &parts.view);
    parts.stage = controls.Add(new CVerticalPanel);
    parts.stage->CreateFromRect(stageId, &whole);
    parts.stage->m_prePaint = &PaintViewerBackground;
    parts.content->AddChild(parts.stage);
    return parts;
}

CImageButton* AddStagePicture(CControlList& controls, CVerticalPanel& stage, int id, CImage* picture,
                              const RECT& place)
{
    auto* button = controls.Add(new CImageButton);
    // The picture is passed on as a plain pointer, and nothing here copies or frees it.
    button->SetImages(picture, nullptr, nullptr, nullptr);
    button->CreateFromRect(id, &place);
    stage.AddChild(button);
    return button;
}
