/*
 * Lays out a popup dialog from values set beforehand and turns clicks, Esc or a timer tick into
 * callback calls. OnArgs picks a Build method by m_layout; that method works out the body height
 * first, since BuildFrame needs it to centre the title, body and buttons, and then fills m_body.
 * OnCommand derives the result from the sender's id, so the ids and the result arithmetic have to
 * change together. Texts, items and layout must be set before OnArgs, because a layout already
 * built is not refreshed by the setters.
 */
#include "ui/MessageBox.h"

#include "ui/ControlDrawing.h"
#include "ui/FontTable.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScreenHost.h"
#include "ui/ShownTextListener.h"
#include "ui/TextButton.h"
#include "ui/TextWrapping.h"
#include "ui/VerticalPanel.h"

#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/TextBreak.h"

#include <algorithm>
#include <vector>

namespace {

// The frame spans x 53 to 428 (53 + 375). Paired buttons split it without a gap: the left one
// covers 53 to 240 with width 187, the right one 240 to 428 with width 188.
constexpr int kLeft = 53;
constexpr int kWidth = 375;
constexpr int kTitleHeight = 58;
constexpr int kButtonHeight = 72;
constexpr int kBodyPanelId = 4;
constexpr int kBodyBackgroundId = 5;
constexpr int kFirstLineId = 6;
constexpr int kFirstRowId = 100;
constexpr int kFirstBoxId = 200;
// Caps the choice lists so that row ids 100 to 199 stay clear of box ids 200 to 299; OnCommand
// tells a row from a box by these ranges alone.
constexpr int kMaxRows = 100;

constexpr int kImageTitleStrip = 21;
constexpr int kImageWideButton = 22;
constexpr int kImageWideButtonPressed = 23;
constexpr int kImageLeftButton = 24;
constexpr int kImageLeftButtonPressed = 25;
constexpr int kImageRightButton = 26;
constexpr int kImageRightButtonPressed = 27;
constexpr int kImageRow = 20;
constexpr int kImageRowPressed = 37;
constexpr int kImageCheckOff = 2;
constexpr int kImageCheckOn = 3;
constexpr int kImageCheckPressed = 4;
constexpr int kImageRadioOff = 5;
constexpr int kImageRadioOn = 6;
constexpr int kImageRadioPressed = 7;

// COLORREF holds blue, green and red from the high byte down, so this is red F8, green F5, blue
// F5.
constexpr COLORREF kTitleColor = 0xF5F5F8;
constexpr COLORREF kPressedColor = 0xFFFFFF;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE; // 37
constexpr UINT kLeftCentred = DT_VCENTER | DT_SINGLELINE;         // 36
constexpr UINT kWrapped = DT_CENTER | DT_VCENTER | DT_WORDBREAK;  // 21

const WCHAR kDefaultTitle[] = u"알림";
const WCHAR kCutMark[] = u"..";
// Lines of the second text kept when the first is too long for the screen.
constexpr int kKeptSecondLines = 3;

CImage* GetStoreImage(int id, COLORREF color)
{
    return GetSourceImage(id, color);
}

} // namespace

// m_rowPressedStyle gets only a starting value here; BuildChoiceListLayout sets it again with the
// alignment of its rows.
CMessageBox::CMessageBox()
    : m_captionStyle(MakeTransparentStyle(kNoticeBrown, kCentred)),
      m_pressedStyle(MakeTransparentStyle(kPressedColor, kCentred)),
      m_rowPressedStyle(MakeTransparentStyle(kPressedColor, kCentred))
{}

CMessageBox::~CMessageBox()
{
    // The slot may name a newer dialog by now, so it is cleared only while it still points here.
    if (m_deletionSlot != nullptr && *m_deletionSlot == this) {
        *m_deletionSlot = nullptr;
    }
    StopAutoClose();
    // The children are detached first, so the page keeps no pointer to a deleted control. Deleting
    // in the destructor body also comes before the members go, among them the pressed styles whose
    // addresses the buttons were given.
    RemoveAllChildren();
    m_controls.DeleteAll();
}

// Null becomes an empty title, for which BuildFrame shows kDefaultTitle.
void CMessageBox::SetTitle(LPCWSTR title)
{
    m_title = title != nullptr ? CString(title) : CString();
}

void CMessageBox::SetText(LPCWSTR text)
{
    m_text = text != nullptr ? CString(text) : CString();
}

void CMessageBox::SetSecondText(LPCWSTR text)
{
    m_secondText = text != nullptr ? CString(text) : CString();
}

// m_user is replaced even when the callback is null, and SetListCallback writes the same field, so
// the pointer from the latest call of either goes to both callbacks.
void CMessageBox::SetCallback(MessageBoxCallback callback, void* user)
{
    if (callback != nullptr) {
        m_callback = callback;
    }
    m_user = user;
}

void CMessageBox::SetListCallback(MessageBoxListCallback callback, void* user)
{
    if (callback != nullptr) {
        m_listCallback = callback;
    }
    m_user = user;
}

// Text lines.

int CMessageBox::LineFitLength(HDC dc, const CString& text, int start, int width)
{
    const int length = text.GetLength();
    // Zero comes back only for a start at or past the end; elsewhere at least one character is
    // taken, which SplitTextLines relies on to end its loop.
    if (start >= length) {
        return 0;
    }
    int paragraphEnd = start;
    while (paragraphEnd < length && text[paragraphEnd] != u'\r' && text[paragraphEnd] != u'\n') {
        ++paragraphEnd;
    }
    int taken = paragraphEnd - start;
    if (taken > 0) {
        // The line breaks where the label drawing it would break it.
        const int fitting = platform::FitWordBrokenLine(dc, text.GetString() + start, taken, width);
        // When nothing fits, the paragraph's full length stands, so the line still moves forward.
        if (fitting > 0) {
            taken = fitting;
        }
    }
    // The CR or LF that ends the line goes with it.
    if (start + taken == paragraphEnd && paragraphEnd < length) {
        // For "ab\ncd" from 0 the length goes from 2 to 3, so the next line starts at c. An empty
        // paragraph goes from 0 to 1.
        ++taken;
    }
    return taken;
}

// Lines are appended to what the array already holds, and the count covers only this call. The
// font is selected because the breaks depend on it. A break at the very end adds no empty line:
// "ab\n" is taken whole and gives one line.
int CMessageBox::SplitTextLines(const CString& text, HFONT font, int width, CSimpleArray<CString>* lines,
                                int maxLines)
{
    HWND window = GetMainWindow();
    HDC dc = ::GetDC(window);
    const HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    int count = 0;
    for (int start = 0; start < text.GetLength() && count < maxLines;) {
        const int taken = LineFitLength(dc, text, start, width);
        CString line = text.Mid(start, taken);
        line.Trim();
        lines->Add(line);
        ++count;
        start += taken;
    }
    if (previous != nullptr) {
        ::SelectObject(dc, previous);
    }
    ::ReleaseDC(window, dc);
    return count;
}

void CMessageBox::CutLines(CSimpleArray<CString>& lines, int maxLines, HFONT font)
{
    // Callers split one line more than they can show, so a size above maxLines means that text was
    // left over.
    if (lines.GetSize() <= maxLines) {
        return;
    }
    while (lines.GetSize() > std::max(maxLines, 1)) {
        lines.RemoveAt(lines.GetSize() - 1);
    }
    CString& last = lines[lines.GetSize() - 1];
    // Characters go from the end until the line and its mark fit kLineWidth together; a line that
    // loses them all shows just the mark.
    while (!last.IsEmpty() && MeasureTextWidth(font, last + kCutMark) > kLineWidth) {
        last.Delete(last.GetLength() - 1);
    }
    last += kCutMark;
}

// BuildFrame puts the top at half of height - body - 120, but title and buttons take 58 + 72 =
// 130, so 140 must stay free. For a height of 800 the limit is 660: the top is at 10 and the
// buttons end at 10 + 58 + 660 + 72 = 800.
int CMessageBox::GetMaxBodyHeight() const
{
    // The frame is placed as for 120 pixels of title and buttons, which take 130.
    return std::max(GetHeight() - kTitleHeight - kButtonHeight - 10, 0);
}

// Building.

void CMessageBox::OnArgs(CNavArg* /*argument*/)
{
    switch (m_layout) {
    case MSGBOX_LAYOUT_TEXT:
        BuildTextLayout();
        break;
    case MSGBOX_LAYOUT_ITEMS:
        BuildItemListLayout();
        break;
    case MSGBOX_LAYOUT_CHECKS:
    case MSGBOX_LAYOUT_RADIO:
        BuildChoiceListLayout();
        break;
    case MSGBOX_LAYOUT_CUSTOM:
        BuildCustomLayout();
        break;
    case MSGBOX_LAYOUT_TWO_TEXTS:
        BuildTwoTextLayout();
        break;
    // An unknown layout builds no controls, but the steps after the switch still run.
    default:
        break;
    }
    ReportShownText(m_secondText.IsEmpty() ? m_text : m_text + u"\n" + m_secondText);
    if (IScreenHost* host = GetScreenHost()) {
        host->CompleteTransition();
    }
}

// Stores m_bodyHeight and creates m_body, which the Build methods use afterwards, so it has to run
// before anything is added to the body.
void CMessageBox::BuildFrame(int bodyHeight)
{
    m_bodyHeight = bodyHeight;
    m_top = std::max((GetHeight() - bodyHeight - 120) / 2, 0);

    auto* title = m_controls.Add(new CLabel());
    title->CreateAutoId(kLeft, m_top, kWidth, kTitleHeight);
    title->SetImage(GetStoreImage(kImageTitleStrip, kUndecodedColor));
    title->m_text = m_title.IsEmpty() ? CString(kDefaultTitle) : m_title;
    title->SetStyle(GetTableFont(&CFontTable::GetFont28), kTitleColor, kCentred, 0, 0, 0, 0);
    title->m_transparent = 1;
    AddChild(title);

    m_body = m_controls.Add(new CContainer());
    m_body->Create(kBodyPanelId, kLeft, m_top + kTitleHeight, kWidth, 0);
    m_body->m_paintMode = PAINT_OVER_COPY;
    AddChild(m_body);

    const int buttonTop = m_top + kTitleHeight + bodyHeight;
    // The list layouts bring their own buttons; m_buttons counts only for the others.
    if (m_layout == MSGBOX_LAYOUT_ITEMS) {
        AddButton(u"취소", 1, kLeft, kWidth, kImageWideButton, kImageWideButtonPressed, buttonTop);
        return;
    }
    if (m_layout == MSGBOX_LAYOUT_CHECKS || m_layout == MSGBOX_LAYOUT_RADIO) {
        AddButton(u"확인", 3, kLeft, 187, kImageLeftButton, kImageLeftButtonPressed, buttonTop);
        AddButton(u"취소", 2, 240, 188, kImageRightButton, kImageRightButtonPressed, buttonTop);
        return;
    }
    // OnCommand reports id - 2 for these: 1 gives -1, 2 gives 0 and 3 gives 1. A single button has
    // id 1 under either caption.
    switch (m_buttons) {
    case MSGBOX_BUTTONS_CANCEL:
        AddButton(u"취소", 1, kLeft, kWidth, kImageWideButton, kImageWideButtonPressed, buttonTop);
        break;
    case MSGBOX_BUTTONS_OK:
        AddButton(u"확인", 1, kLeft, kWidth, kImageWideButton, kImageWideButtonPressed, buttonTop);
        break;
    case MSGBOX_BUTTONS_YES_NO:
        AddButton(u"예", 3, kLeft, 187, kImageLeftButton, kImageLeftButtonPressed, buttonTop);
        AddButton(u"아니오", 2, 240, 188, kImageRightButton, kImageRightButtonPressed, buttonTop);
        break;
    // Without a button m_lastButton stays null, and OnKeyDown then ignores Esc.
    default:
        break;
    }
}

void CMessageBox::AddButton(LPCWSTR caption, int id, int x, int width, int normalImage, int pressedImage,
                            int top)
{
    auto* button = m_controls.Add(new CTextButton());
    button->SetImages(GetStoreImage(normalImage, kUndecodedColor),
                      GetStoreImage(pressedImage, kUndecodedColor), nullptr, nullptr);
    button->SetTextStyles(m_captionStyle, &m_pressedStyle, nullptr, nullptr);
    button->m_caption = caption;
    button->m_font = GetTableFont(&CFontTable::GetFont28);
    button->Place(id, x, top, width, kButtonHeight);
    AddChild(button);
    // The last call wins, so in a pair the refusing button has to be added second for Esc to pick
    // it.
    m_lastButton = button;
}

void CMessageBox::AddBodyBackground(COLORREF color)
{
    auto* background = m_controls.Add(new CLabel());
    background->Create(kBodyBackgroundId, 0, 0, kWidth, m_bodyHeight);
    background->m_backgroundColor = color;
    m_body->AddChild(background);
}

// The first line lies one pitch below top, which leaves a blank line above the text. Margin 31
// leaves 375 - 62 = 313 for text, enough for lines split at kLineWidth, 312.
void CMessageBox::AddTextLines(const CSimpleArray<CString>& lines, int top, int pitch, int margin, HFONT font)
{
    for (int i = 0; i < lines.GetSize(); ++i) {
        auto* line = m_controls.Add(new CLabel());
        line->Create(kFirstLineId + i, 0, top + pitch * (i + 1), kWidth, kLineHeight);
        line->m_text = lines[i];
        line->m_marginLeft = margin;
        line->m_marginRight = margin;
        line->m_backgroundColor = 0xFFFFFF;
        line->SetStyle(font, kGreyText, kWrapped, 0, 0, 0, 0);
        m_body->AddChild(line);
    }
}

void CMessageBox::BuildTextLayout()
{
    const HFONT font = GetTableFont(&CFontTable::GetFont24);
    // A text of more lines than the screen holds ends with ".." on its last line shown.
    const int maxLines = std::max((GetMaxBodyHeight() - 2 * kLineHeight) / kLineHeight, 1);
    CSimpleArray<CString> lines;
    SplitTextLines(m_text, font, kLineWidth, &lines, maxLines + 1);
    CutLines(lines, maxLines, font);
    const int count = lines.GetSize();
    // Two line heights go on as margins, one above and one below. Three lines give 5 x 34 = 170,
    // with the text from 34 to 136.
    BuildFrame((count + 2) * kLineHeight);
    AddBodyBackground(0xFFFFFF);
    AddTextLines(lines, 0, kLineHeight, 31, font);
}

void CMessageBox::BuildTwoTextLayout()
{
    const HFONT font = GetTableFont(&CFontTable::GetFont24);
    const HFONT smallFont = GetTableFont(&CFontTable::GetFont18);
    // Both texts share what the screen holds: the first keeps room for a few lines of the second,
    // which takes what the first leaves.
    const int room = GetMaxBodyHeight() - 2 * kLineHeight - 2 * kSecondLineHeight + 62;
    CSimpleArray<CString> secondLines;
    // This split only finds how many lines to reserve, three at most; the array is emptied and
    // filled again once the first text's lines are known.
    SplitTextLines(m_secondText, smallFont, kLineWidth, &secondLines, kKeptSecondLines);
    const int kept = secondLines.GetSize();
    // At a dialog height of 800 the room is 660 - 68 - 56 + 62 = 598. Three kept lines take 84, so
    // the first text may have 514 / 34 = 15 lines; if it uses them all, 88 / 28 leaves 3 for the
    // second.
    const int maxLines = std::max((room - kept * kSecondLineHeight) / kLineHeight, 1);
    CSimpleArray<CString> lines;
    SplitTextLines(m_text, font, kLineWidth, &lines, maxLines + 1);
    CutLines(lines, maxLines, font);
    const int count = lines.GetSize();
    const int maxSecondLines = std::max((room - count * kLineHeight) / kSecondLineHeight, 0);
    secondLines.RemoveAll();
    SplitTextLines(m_secondText, smallFont, kLineWidth, &secondLines, maxSecondLines + 1);
    CutLines(secondLines, maxSecondLines, smallFont);
    const int secondCount = secondLines.GetSize();
    // The 62 equals one line of each height, 34 + 28, which leaves 34 above the texts and 28
    // below. Two and three lines give 136 + 140 - 62 = 214, of which 68 + 84 are text.
    BuildFrame((count + 2) * kLineHeight + (secondCount + 2) * kSecondLineHeight - 62);
    AddBodyBackground(0xFFFFFF);
    AddTextLines(lines, 0, kLineHeight, 31, font);
    AddTextLines(secondLines, kLineHeight * count, kSecondLineHeight, 25, smallFont);
}

void CMessageBox::BuildItemListLayout()
{
    BuildFrame(kRowHeight * m_items.GetSize());
    AddBodyBackground(kSeparatorColor);
    auto* panel = m_controls.Add(new CVerticalPanel());
    panel->CreateAutoId(0, 0, kWidth, m_bodyHeight);
    m_body->AddChild(panel);
    const CTextStyle rowStyle = MakeTransparentStyle(kGreyText, kCentred);
    for (int i = 0; i < m_items.GetSize(); ++i) {
        auto* row = m_controls.Add(new CTextButton());
        row->SetImages(GetStoreImage(kImageRow, kSeparatorColor),
                       GetStoreImage(kImageRowPressed, kSeparatorColor), nullptr, nullptr);
        row->SetTextStyles(rowStyle, &m_pressedStyle, nullptr, nullptr);
        row->m_caption = m_items[i];
        row->m_font = GetTableFont(&CFontTable::GetFont24);
        // The id carries the row: OnCommand's last step reports id - 100, so row 2 with id 102
        // gives 2.
        row->Place(kFirstRowId + i, 0, 0, kWidth, kRowHeight);
        panel->AppendChild(row);
    }
}

void CMessageBox::BuildChoiceListLayout()
{
    const bool radio = m_layout == MSGBOX_LAYOUT_RADIO;
    BuildFrame(kRowHeight * m_items.GetSize());
    AddBodyBackground(kSeparatorColor);
    m_listPanel = m_controls.Add(new CContainer());
    m_listPanel->CreateAutoId(0, 0, kWidth, m_bodyHeight);
    m_body->AddChild(m_listPanel);
    const UINT format = radio ? kCentred : kLeftCentred;
    const CTextStyle rowStyle = MakeTransparentStyle(kGreyText, format);
    // Set before the loop, because the rows are handed its address.
    m_rowPressedStyle = MakeTransparentStyle(kPressedColor, format);
    for (int i = 0; i < m_items.GetSize() && i < kMaxRows; ++i) {
        auto* row = m_controls.Add(new CTextButton());
        row->SetImages(GetStoreImage(kImageRow, kSeparatorColor),
                       GetStoreImage(kImageRowPressed, kSeparatorColor), nullptr, nullptr);
        row->SetTextStyles(rowStyle, &m_rowPressedStyle, nullptr, nullptr);
        row->m_caption = m_items[i];
        row->m_font = GetTableFont(&CFontTable::GetFont24);
        row->Create(kFirstRowId + i, 0, kRowHeight * i, kWidth, kRowHeight);
        // The caption stops at x 310, short of the box, which starts at 315.
        row->m_captionRect = RECT{20, 0, 310, 62};
        m_listPanel->AddChild(row);

        auto* box = m_controls.Add(new CImageCheckBox());
        const int unchecked = radio ? kImageRadioOff : kImageCheckOff;
        const int checked = radio ? kImageRadioOn : kImageCheckOn;
        const int pressed = radio ? kImageRadioPressed : kImageCheckPressed;
        box->SetImages(GetStoreImage(unchecked, kUndecodedColor), GetStoreImage(checked, kUndecodedColor),
                       GetStoreImage(pressed, kUndecodedColor), GetStoreImage(pressed, kUndecodedColor));
        // A 45 pixel box in a 63 pixel row leaves 18, so 9 above centres it.
        box->Create(kFirstBoxId + i, 315, kRowHeight * i + 9, 45, 45);
        // m_selection counts here only for the radio list; -1 or an index without a row checks
        // nothing.
        if (radio && i == m_selection) {
            box->SetChecked(1, 0);
            m_preselectedBox = box;
        }
        m_listPanel->AddChild(box);
    }
}

void CMessageBox::BuildCustomLayout()
{
    // Each control counts one extra pixel as the gap to the next, and the last gap is taken off
    // again: heights 50 and 30 give 82 - 1 = 81, with the second at y 51.
    int height = 0;
    for (int i = 0; i < m_callerControls.GetSize(); ++i) {
        height += m_callerControls[i]->GetHeight() + 1;
    }
    BuildFrame(height > 0 ? height - 1 : 0);
    m_body->m_postPaint = &DrawBottomSeparatorLight;
    int y = 0;
    for (int i = 0; i < m_callerControls.GetSize(); ++i) {
        CControl* control = m_callerControls[i];
        const int controlHeight = control->GetHeight();
        // Position and width are overwritten; only the caller's height is kept, so it must be set
        // before OnArgs.
        control->m_rect = RECT{0, y, kWidth, y + controlHeight};
        m_body->AddChild(control);
        y += controlHeight + 1;
    }
}

// Painting and answers.

void CMessageBox::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    DrawPopupBackground(dc, clip);
    CContainer::Paint(dc, clip, x, y);
}

void CMessageBox::OnActivate(bool active)
{
    if (active) {
        // A dialog that comes back to the top keeps the timer it has.
        if (m_autoClose != 0 && m_timerId < 0) {
            const UINT id = SetTimer(kAutoCloseTimerBase, kAutoCloseDelay);
            // -1 marks that no timer runs. A SetTimer result of 0 leaves it so, and the next
            // activation tries again.
            m_timerId = id != 0 ? static_cast<int>(id) : -1;
        }
        return;
    }
    StopAutoClose();
    RemoveAllChildren();
}

void CMessageBox::OnKeyDown(UINT key)
{
    if (key == VK_ESCAPE && m_lastButton != nullptr) {
        m_lastButton->OnClick();
    }
}

void CMessageBox::StopAutoClose()
{
    // Repeated calls do nothing once the id is -1, which matters because Close, deactivation and
    // the destructor each come here.
    if (m_timerId >= 0) {
        KillTimer(static_cast<UINT>(m_timerId));
        m_timerId = -1;
    }
}

void CMessageBox::OnTimer(UINT id)
{
    if (static_cast<int>(id) != m_timerId) {
        return;
    }
    // Only the top page may be closed: under another popup the dialog waits for the next tick.
    IScreenHost* host = GetScreenHost();
    if (host == nullptr || host->GetTopScreen() != this) {
        return;
    }
    Close();
    Report(1);
}

// Callers read members after this, so the dialog must outlive CloseOverlay. The callback has to
// come second: CloseOverlay is given no page, and a dialog opened by the callback would already be
// on top.
void CMessageBox::Close()
{
    StopAutoClose();
    if (IScreenHost* host = GetScreenHost()) {
        host->CloseOverlay();
    }
}

void CMessageBox::Report(int result)
{
    if (m_callback != nullptr) {
        m_callback(result, m_user);
    }
}

CCheckBox* CMessageBox::GetBox(int index) const
{
    // -1 stands for no selection, so callers can pass m_selection without a check.
    if (index < 0) {
        return nullptr;
    }
    return dynamic_cast<CCheckBox*>(m_controls.FindById(kFirstBoxId + index));
}

void CMessageBox::FlipBox(int index)
{
    if (CCheckBox* box = GetBox(index)) {
        box->SetChecked(box->IsChecked() ? 0 : 1, 0);
    }
}

void CMessageBox::OnChoiceCommand(int id)
{
    const bool radio = m_layout == MSGBOX_LAYOUT_RADIO;
    if (id >= kFirstRowId && id < kFirstRowId + kMaxRows) {
        const int row = id - kFirstRowId;
        if (radio) {
            // The old box is flipped off and the new one on. A click on the row already chosen
            // flips its box twice and leaves it checked.
            FlipBox(m_selection);
        }
        FlipBox(row);
        m_selection = row;
    } else {
        // The box has already toggled itself.
        if (radio) {
            // With 2 chosen and box 4 clicked, 4 is already on and this turns 2 off. A click on
            // box 2 itself has turned it off, and this turns it on again.
            FlipBox(m_selection);
        }
        m_selection = id - kFirstBoxId;
    }
    Invalidate();
}

void CMessageBox::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    const int id = sender->m_id;
    if (m_layout == MSGBOX_LAYOUT_CHECKS || m_layout == MSGBOX_LAYOUT_RADIO) {
        if (id == 3) {
            if (m_layout == MSGBOX_LAYOUT_RADIO) {
                const int selection = GetBox(m_selection) != nullptr ? m_selection : -1;
                Close();
                Report(selection);
                return;
            }
            CSimpleArray<int> checked;
            // Boxes are numbered from 0 without gaps, so the first missing one ends the list.
            for (int i = 0; i < kMaxRows; ++i) {
                CCheckBox* box = GetBox(i);
                if (box == nullptr) {
                    break;
                }
                if (box->IsChecked()) {
                    checked.Add(i);
                }
            }
            Close();
            if (m_listCallback != nullptr) {
                m_listCallback(checked, m_user);
            }
            return;
        }
        // Id 2 means -1 here but 0 in a yes/no pair, so this test must come before the general id
        // - 2.
        if (id == 2) {
            Close();
            Report(-1);
            return;
        }
        if ((id >= kFirstRowId && id < kFirstRowId + kMaxRows) ||
            (id >= kFirstBoxId && id < kFirstBoxId + kMaxRows)) {
            OnChoiceCommand(id);
            return;
        }
    }
    // A caller's control with id 200 calls the list callback with an empty list and leaves the
    // dialog open.
    if (m_layout == MSGBOX_LAYOUT_CUSTOM && id == kFirstBoxId) {
        CSimpleArray<int> none;
        if (m_listCallback != nullptr) {
            m_listCallback(none, m_user);
        }
        return;
    }
    if (id >= 1 && id <= 3) {
        if (code != 0) {
            return;
        }
        Close();
        Report(id - 2);
        return;
    }
    // Item rows end here, and so do custom controls with other ids: 103 gives 3.
    Close();
    Report(id - kFirstRowId);
}
