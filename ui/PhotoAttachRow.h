// CPhotoAttachRow: the write-form row of attached photos: each photo as a thumbnail (at most 260
// wide, centred when narrower) with a remove mark at its bottom right and an action button
// ("꾸미기") at the right edge, one under the other 12 pixels apart, and an add button under them
// while fewer than five are attached. Without photos the row is the add button alone.
//
// Each tap goes to the row's function for it (count = the number of photos):
// - m_photoTapped with the index: a thumbnail, or the add button when the index equals count;
// - m_actionTapped with the index: an action button;
// - m_photoRemoved with the index and the row's new bottom edge: a remove mark. The photo is
//   removed and the row laid out again, except in mode 2 without rebuild on remove, where the row
//   changes nothing and leaves the removing to the owner.
//
// The row owns the buttons and thumbnails it makes. A layout after a remove mark keeps the
// controls it replaces until the next layout, so that the mark whose click is running is never
// deleted under its own click.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/FormRow.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"

#include "platform/SimpleArray.h"

#include <memory>
#include <vector>

class CPhotoAttachRow : public CFormRow
{
public:
    static constexpr int kMaxPhotos = 5;
    static constexpr int kRemoveMarkBase = 100;
    static constexpr int kActionBase = 200;
    // Mode 2: no add button, and a remove mark does not remove the photo by itself.
    static constexpr int kModeNoAdd = 2;

    CPhotoAttachRow() = default;
    ~CPhotoAttachRow() override;

    // Removes the children, deletes what the last layout made, then lays the row out again.
    bool OnCreate() override;
    // The container's release; the buttons and thumbnails are deleted and the photos forgotten
    // (the owner hands them in again before creating the row anew).
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // The thumbnail area: where the first thumbnail (or the add button without photos) goes, and
    // its size.
    void SetArea(int x, int y, int width, int height);
    // Appends the paths of the pictures.
    void SetPhotos(const CSimpleArray<CString>& paths);
    void SetMode(int mode) { m_mode = mode; }
    void SetRebuildOnRemove(int rebuild) { m_rebuildOnRemove = rebuild; }

    int GetPhotoCount() const { return m_paths.GetSize(); }
    const CSimpleArray<CString>& GetPhotos() const { return m_paths; }
    bool WasRemoved() const { return m_removed != 0; }

    // The owner's functions for the taps above.
    CCommandCallback<int> m_photoTapped;       // the index
    CCommandCallback<int> m_actionTapped;      // the index
    CCommandCallback<int, int> m_photoRemoved; // the index and the row's new bottom edge

private:
    struct SArea
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // A button of this row, kept until the next layout.
    CImageButton* AddButton(int id, const RECT& rect, CImage* normal, CImage* pressed);
    // The photo's thumbnail, mark and action button at the place; the place moves down under them.
    void LayOutPhoto(int index, SArea& at);
    void LayOutAddButton(int id, const RECT& rect);
    // From the height the row was created with, grown by what it holds.
    void LayOut();
    // The controls of the last layout are retired; what was retired before is deleted.
    void RetireControls();
    void SetHeightFromTop(int height) { m_rect.bottom = m_rect.top + height; }

    SArea m_area; // as set: every layout starts from it
    int m_createdHeight = 0;
    std::vector<std::unique_ptr<CImageButton>> m_buttons; // owned: thumbnails, marks, actions, add
    std::vector<std::unique_ptr<CImage>> m_thumbnails;    // owned: what the thumbnails show
    std::vector<std::unique_ptr<CUiObject>> m_retired;    // owned: the controls of the layout before
    CSimpleArray<CString> m_paths;
    int m_hasPhotos = 0;
    int m_removed = 0;
    int m_mode = 0;
    int m_rebuildOnRemove = 0;
};
