// CPhotoWriteForm: the body of the member's write forms that carry one photo (the diary entry, the
// album photo): a title bar with cancel and save, a scrolled panel of rows (text fields that open
// an input when touched, the photo row, the private option), the photo popup that asks where a new
// photo comes from (the phone album's picker or the camera) and the decorate step over the photo.
// The form is built anew from its values whenever it is shown again; what each form shows, where
// its picker and camera lead and what it does with the photo they give is its own.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/common/PhotoSourcePopup.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/compose/PhotoDecoration.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <functional>

class CApiRequest;
class CCheckBoxRow;
class CEditFieldRow;
class CFormRow;
class CPhotoAttachRow;
class CScrollView;
class CTitleBar;
class CVerticalPanel;

class CPhotoWriteForm : public CScreen, public CChildResults
{
public:
    ~CPhotoWriteForm() override;

    void Release() override;

    const CSimpleArray<CString>& GetAttached() const { return m_attached; }

    // An upload answered without the name of a stored picture stored nothing: no entry may name it.
    static bool StoredNothing(const CApiRequest& request);

protected:
    static constexpr int kFieldRowHeight = 109;
    static constexpr int kCaptionTop = 15; // the caption's top in a row

    CPhotoWriteForm();

    // The form's rows, from its values.
    virtual void BuildForm() = 0;
    // Where the photo popup's two answers lead.
    virtual void OpenPicker() = 0;
    virtual void TakeCameraPicture() = 0;
    // The title bar's two buttons: leave the form, send it.
    virtual void LeaveForm() = 0;
    virtual void SendForm() = 0;
    // The first picker left without a photo: the form built again, and the photo popup asks again.
    void OnPickerLeft();
    // The private row's box toggled.
    virtual void OnPrivateToggled(bool checked) { m_private = checked; }

    // The form built anew (the transition that showed it completed, when asked), then the photo
    // popup when one was asked for meanwhile.
    void Rebuild(bool completeTransition = true);
    // The form's controls deleted, and the pointers to them forgotten.
    virtual void DeleteForm();

    // The rows, each appended to the panel; the title bar's buttons leave and send the form.
    void AddTitleBar(int id, const char16_t* title);
    // The scrolled panel under the title bar, to the foot of the screen.
    CVerticalPanel* AddPanel(int viewId, int panelId);
    // A text field; its text in the hint colour when hint is set.
    CEditFieldRow* AddFieldRow(CVerticalPanel& panel, int id, const char16_t* caption, const CString& text,
                               bool hint, bool arrow = false);
    // A text field that shows "터치하세요" instead of its text while it has none to show.
    CEditFieldRow* AddHintedFieldRow(CVerticalPanel& panel, int id, const char16_t* caption,
                                     const CString& text, bool none, bool arrow = false);
    // The photo row showing the attached photo; caption may be null. The form binds its parts.
    CPhotoAttachRow* AddPhotoRow(CVerticalPanel& panel, int id, const char16_t* caption, int rebuildOnRemove);
    void AddPrivateRow(CVerticalPanel& panel, int id);
    static void SetRowCaption(CFormRow& row, const char16_t* caption);

    // The photo: one at most, a new one in the place of the one before.
    void AttachPhoto(const CString& path);
    // The photo the member chose, unless the device cannot decode it: it is then refused with a
    // box and the photo before stays. False when refused.
    bool AttachChosenPhoto(const CString& path);
    void ShowPhotoPopup();
    // The popup shown again once the form is next built (the member left the picker).
    void ShowPhotoPopupAfterBuild() { m_popupAfterBuild = true; }
    // The first phone album picker, opened for the owner's form; the picture confirmed goes to
    // onPicked (which builds the form again), the picker left to OnPickerLeft.
    void OpenPhotoPicker(EPhotoPickerKind kind, const CString& ownerId, int uploadMark,
                         CScreenResults::THandler<SPhotoPicked> onPicked);
    // The decorator over the attached photo; a decorated picture takes its place. Once the
    // decorator answered, with a picture or without, the form is built again.
    void OpenDecorate();

    CControlList m_controls;              // owned: every control of the form
    CTitleBar* m_titleBar = nullptr;      // not owned: in m_controls
    CScrollView* m_scrollView = nullptr;  // not owned: in m_controls
    CVerticalPanel* m_panel = nullptr;    // not owned: in m_controls
    CCheckBoxRow* m_privateRow = nullptr; // not owned: in m_controls
    CSimpleArray<CString> m_attached;     // the photo, at most one
    bool m_private = false;

private:
    bool m_popupAfterBuild = false;
    CPhotoDecoration m_decoration; // the decorate step; its picture goes with the form
    CScreenBox m_popupLife;        // what the photo source popup's answer is tied to
};
