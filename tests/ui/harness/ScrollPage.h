// A screen of one scroll view over a long list, for whole-screen tests and the benchmark: rows of
// one colour each (the row index in the red channel), in a plain container or in a row list,
// with a scroll indicator along the view's right edge. The content writes down every offset a
// scroll came to rest at.
#pragma once

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Container.h"
#include "ui/ControlDrawing.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/MainWindow.h"
#include "ui/RowList.h"
#include "ui/Screen.h"
#include "ui/ScrollIndicator.h"
#include "ui/ScrollView.h"
#include "ui/TextStyle.h"
#include "ui/WrapScrollView.h"

#include <vector>

// A row painted in one colour (black while pressed), with an optional caption, that counts its
// presses and clicks.
class CColourRow : public CWidget
{
public:
    explicit CColourRow(COLORREF color) : m_color(color) {}
    void Paint(CDC* dc, const RECT* /*clip*/, int x, int y) override
    {
        RECT area{x, y, x + GetWidth(), y + GetHeight()};
        FillSolidRect(dc, &area, m_state == WIDGET_PRESSED ? RGB(0, 0, 0) : m_color);
        if (!m_caption.IsEmpty()) {
            const HFONT previous = dc->SelectFont(CFontTable::GetInstance()->GetFont24());
            m_style.DrawText(*dc, &area, m_caption);
            dc->SelectFont(previous);
        }
    }
    int OnPenDown(const POINT* point) override
    {
        ++m_downs;
        return CWidget::OnPenDown(point);
    }
    void OnClick() override { ++m_clicks; }

    COLORREF m_color;
    CString m_caption;
    CTextStyle m_style;
    int m_downs = 0;
    int m_clicks = 0;
};

// The colour of row i: its index in the red channel (and the hundreds in green).
inline COLORREF RowColour(int index)
{
    return RGB(index % 200, 60 + index / 200 * 40, 180);
}

class CRestLoggingContainer : public CContainer
{
public:
    explicit CRestLoggingContainer(std::vector<int>& rests) : m_rests(rests) {}
    void OnScrollEnd(int offset) override { m_rests.push_back(offset); }
    std::vector<int>& m_rests;
};

class CRestLoggingRowList : public CRowList
{
public:
    explicit CRestLoggingRowList(std::vector<int>& rests) : m_rests(rests) {}
    void OnScrollEnd(int offset) override
    {
        m_rests.push_back(offset);
        CRowList::OnScrollEnd(offset);
    }
    std::vector<int>& m_rests;
};

enum class EScrollContent
{
    Container,
    RowList,
};

class CScrollPage : public CScreen
{
public:
    static constexpr int kViewId = 1;
    static constexpr int kContentId = 2;
    static constexpr int kIndicatorId = 3;

    CScrollPage(int rows, int rowHeight, EScrollContent kind, RECT viewRect, bool wrap = false)
        : m_rowCount(rows), m_rowHeight(rowHeight), m_kind(kind), m_viewRect(viewRect), m_wrap(wrap)
    {}
    ~CScrollPage() override
    {
        RemoveAllChildren();
        m_controls.DeleteAll();
    }

    void OnArgs(CNavArg* /*argument*/) override
    {
        if (m_view == nullptr) {
            Build();
        }
        GetScreenManager()->CompleteTransition();
    }

    CScrollView* m_view = nullptr;           // not owned: one of m_controls
    CScrollIndicator* m_indicator = nullptr; // not owned: one of m_controls
    CWidget* m_content = nullptr;            // not owned: one of m_controls
    std::vector<CColourRow*> m_rows;         // not owned
    std::vector<int> m_rests;

private:
    void Build()
    {
        m_view = m_controls.Add(m_wrap ? new CWrapScrollView() : new CScrollView());
        m_view->CreateFromRect(kViewId, &m_viewRect);
        const int width = m_viewRect.right - m_viewRect.left;
        if (m_kind == EScrollContent::RowList) {
            auto* list = m_controls.Add(new CRestLoggingRowList(m_rests));
            list->m_rowHeight = m_rowHeight;
            list->Create(kContentId, 0, 0, width, 0);
            for (int i = 0; i < m_rowCount; ++i) {
                list->AddRow(AddRow(i, 0, 0));
            }
            m_content = list;
        } else {
            auto* panel = m_controls.Add(new CRestLoggingContainer(m_rests));
            panel->Create(kContentId, 0, 0, width, 0);
            for (int i = 0; i < m_rowCount; ++i) {
                panel->AddChild(AddRow(i, i * m_rowHeight, width));
            }
            m_content = panel;
        }
        m_view->m_content = m_content;
        m_content->m_parent = m_view;
        m_indicator = m_controls.Add(new CScrollIndicator());
        m_indicator->Create(kIndicatorId, width - CScrollIndicator::kBarWidth, 0, CScrollIndicator::kBarWidth,
                            m_view->GetHeight());
        m_indicator->m_view = m_view;
        m_view->m_indicator = m_indicator;
        AddChild(m_view);
    }

    CColourRow* AddRow(int index, int top, int width)
    {
        auto* row = m_controls.Add(new CColourRow(RowColour(index)));
        row->Create(100 + index, 0, top, width, m_rowHeight);
        m_rows.push_back(row);
        return row;
    }

    int m_rowCount;
    int m_rowHeight;
    EScrollContent m_kind;
    RECT m_viewRect;
    bool m_wrap;
    CControlList m_controls; // owned: everything the page made
};
