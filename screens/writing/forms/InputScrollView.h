// CInputScrollView: the view in which the text input screen's edit field grows downwards. It
// shows one content control shifted up by its offset, clipped to the view (the screen paints it
// through an off-screen copy), and passes the pen on in the content's frame. The content keeps
// its own size: adding it does not grow the view.
#pragma once

#include "ui/Container.h"

class CInputScrollView : public CContainer
{
public:
    CInputScrollView() = default;
    ~CInputScrollView() override = default;

    int GetScrollY() override { return m_offset; }
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;

    // The content becomes the only child, this view its parent.
    void SetContent(CControl* content);
    CControl* GetContent() const { return m_content; }
    // Negative offsets count as 0.
    void SetScrollY(int offset);

private:
    POINT ToContent(const POINT* point) const;

    CControl* m_content = nullptr; // not owned: the screen's field
    int m_offset = 0;
};
