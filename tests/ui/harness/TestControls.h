// Small controls for the toolkit's tests: one that fills its area with a colour, one that draws
// only a dot (to show what lies behind it), and a widget that logs what the pen router and the
// focus do to it.
#pragma once

#include "ui/Container.h"
#include "ui/ControlDrawing.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class CFilledControl : public CControl
{
public:
    explicit CFilledControl(COLORREF color) : m_color(color) {}
    void Paint(CDC* dc, const RECT* clip, int x, int y) override
    {
        ++m_paints;
        const RECT area{x, y, x + GetWidth(), y + GetHeight()};
        FillSolidRect(dc, &area, m_color);
    }
    COLORREF m_color;
    int m_paints = 0;
};

// Draws one pixel at its top-left corner and nothing else.
class CDotControl : public CControl
{
public:
    explicit CDotControl(COLORREF color) : m_color(color) {}
    void Paint(CDC* dc, const RECT* clip, int x, int y) override { dc->SetPixel(x, y, m_color); }
    COLORREF m_color;
};

class CLoggedWidget : public CWidget
{
public:
    CLoggedWidget(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    int OnPenDown(const POINT* point) override
    {
        const int handled = CWidget::OnPenDown(point);
        m_log.push_back(m_name + ".down " + std::to_string(point->x) + "," + std::to_string(point->y));
        return handled;
    }
    int OnPenUp(const POINT* point) override
    {
        const int handled = CWidget::OnPenUp(point);
        m_log.push_back(m_name + ".up");
        return handled;
    }
    void OnClick() override { m_log.push_back(m_name + ".click"); }
    void OnPressedChanged(bool pressed) override
    {
        m_log.push_back(m_name + ".pressed " + (pressed ? "1" : "0"));
    }
    void SetFocus(bool focused) override { m_log.push_back(m_name + ".focus " + (focused ? "1" : "0")); }
    void OnTimer(UINT id) override { m_log.push_back(m_name + ".timer " + std::to_string(id)); }

    std::string m_name;
    std::vector<std::string>& m_log;
};
