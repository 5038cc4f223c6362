/*
 * Shows a member's picture, name and relation above five tappable rows and carries out what a tap
 * asks for. BuildContactPage empties the screen and its control list, then a short-lived builder
 * adds the title bar, the header strip and the scrolled rows from the top down, each part placed
 * from the bar's lower edge. One action id serves both as a button's control id and as the value
 * its tap hands to RunContactAction, which starts a phone service or calls the host. Those tap
 * actions refer to the page data and the host, so both must outlive the controls.
 */
#include "screens/common/ContactPage.h"
#include "screens/common/PageControls.h"

#include "shell/Application.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Screen.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include "service/xml/IeumProfileResult.h"

#include <functional>

namespace {

constexpr int kPictureStripImage = 704;
constexpr int kPictureStripHeight = 122;
constexpr int kPictureX = 33;
constexpr int kPictureTop = 12;
constexpr int kPictureSize = 100;
constexpr int kPictureCellWidth = 107;
constexpr int kPictureCellHeight = 92;
constexpr int kPicturePlaceholder = 653;
constexpr int kNameGap = 22;
constexpr int kNameTop = 34;
constexpr int kNameWidth = 155;
constexpr int kNameHeight = 31;
constexpr int kRelationGap = 10;
constexpr int kRelationHeight = 22;
constexpr int kIeumButtonX = 317;
constexpr int kIeumButtonWidth = 130;
constexpr int kIeumButtonHeight = 51;
constexpr CImagePair kIeumButtonImages{660, 661};
// Taken off the view's height, not off the screen's bottom edge. With a title bar ending at 60 on
// a screen 800 high, the view starts at 182, is 572 high and ends at 754.
constexpr int kPageBottomReserve = 228;
constexpr int kRowWidth = 480;
constexpr int kRowHeight = 78;
constexpr int kRowButtonX = 33;
constexpr int kRowButtonY = 22;
constexpr int kRowButtonWidth = 417;
constexpr int kRowButtonHeight = 58;
constexpr int kIconX = 147;
constexpr int kIconY = 33;
constexpr int kIconWidth = 33;
constexpr int kIconHeight = 38;
constexpr int kCaptionGap = 11;
constexpr int kCaptionWidth = 222;
constexpr CImagePair kRowButtonImages{651, 652};
constexpr int kDisabledRowImage = 650;
constexpr int kSaveIconImage = 759;
constexpr int kSaveIconX = 80;
constexpr int kSaveIconWidth = 20;
constexpr int kSaveCaptionGap = 12;
constexpr int kSaveCaptionWidth = 300;
constexpr int kGuestbookIcon = 775;
constexpr int kEmailIcon = 657;
constexpr int kMessageIcon = 787;
constexpr int kCallIcon = 647;

constexpr LPCWSTR kTitleEnding = u"님께 연락하기";
constexpr LPCWSTR kPrivate = u"비공개";
constexpr LPCWSTR kIeumOpenToRequests = u"4";

CImage* Picture(int id, COLORREF color)
{
    return GetSourceImage(id, color);
}

// Unlike the other controls' helpers, it leaves the label without a place: the caller still has to
// call Create or CreateAutoId before using its rectangle.
CLabel* NewLabel(CControlList& controls, LPCWSTR text, HFONT font, COLORREF color, UINT format)
{
    CLabel* label = controls.Add(new CLabel);
    label->m_transparent = 1;
    label->m_text = text;
    label->SetStyle(font, color, format, 1, 0, 0, 0);
    return label;
}

// An action row's tap: e-mail, text message and call go to the phone with the page's address or
// number; the guestbook, save and ieum request rows go to the host.
void RunContactAction(IContactPageHost& host, const SContactPage& page, int action)
{
    // The private marker does not reach the e-mail, message and call cases, because AddRow gives a
    // closed row no action at all.
    switch (action) {
    case CONTACT_GUESTBOOK:
        host.OpenGuestbookWriting();
        break;
    case CONTACT_EMAIL:
        ComposeEmail(page.email.GetString(), 1, 0);
        break;
    case CONTACT_MESSAGE:
        ComposeTextMessage(page.cellphone.GetString(), 1, 0);
        break;
    case CONTACT_CALL:
        MakePhoneCall(page.cellphone.GetString(), 1);
        break;
    case CONTACT_SAVE:
        host.OpenContactSave();
        break;
    case CONTACT_IEUM_REQUEST:
        host.OpenIeumRequest();
        break;
    // An id that is no action is ignored.
    default:
        break;
    }
}

// Builds the page's parts into one screen's control list.
class CContactPageBuilder
{
public:
    // Keeps references only, so building copies none of the page's data.
    CContactPageBuilder(CScreen& screen, CControlList& controls, const SContactPage& page,
                        IContactPageHost& host)
        : m_screen(screen), m_controls(controls), m_page(page), m_host(host)
    {}

    void Build()
    {
        // Without a name the title stays empty instead of showing the ending alone.
        const CString title = m_page.name.IsEmpty() ? CString() : m_page.name + kTitleEnding;
        auto* titleBar = m_controls.Add(new CTitleBar);
        titleBar->Setup(CONTACT_TITLE_BAR, title.GetString(), &kBackButtonImages, nullptr);
        SetBackTitleActions(*titleBar);
        m_screen.AddChild(titleBar);

        // The bar's rectangle is known only after its setup; the header and the scrolled view are
        // both measured from this edge.
        const int top = titleBar->m_rect.bottom;
        BuildHeader(top);

        const int viewTop = top + kPictureStripHeight;
        CVerticalPanel* panel = AddScrollPanel(
            m_controls, m_screen, CONTACT_SCROLL_VIEW, CONTACT_PANEL,
            RECT{0, viewTop, m_screen.GetWidth(), viewTop + m_screen.GetHeight() - kPageBottomReserve});
        BuildRows(panel);
    }

private:
    // Lays the header out in a strip 122 high under the title bar. All its parts are children of
    // the screen, not of the scrolled panel, so they stay in place while the rows scroll.
    void BuildHeader(int top)
    {
        // A label without text serves as the background picture. It is added before the picture,
        // the name and the relation that lie over it.
        CLabel* strip = NewLabel(m_controls, u"", nullptr, 0, 0);
        strip->SetImage(Picture(kPictureStripImage, kScreenGrey));
        strip->Create(CONTACT_PICTURE, 0, top, kRowWidth, kPictureStripHeight);
        m_screen.AddChild(strip);

        auto* picture = m_controls.Add(new CWebImageGrid);
        // The grid takes a list of addresses, so the single picture goes in as a list of one.
        CSimpleArray<CString> urls;
        urls.Add(m_page.pictureUrl);
        picture->Setup(CONTACT_PICTURE, kPictureX, top + kPictureTop, kPictureSize, kPictureSize, 1, 1, 1,
                       kPictureCellWidth, kPictureCellHeight, kPictureFrameColor, urls, kPicturePlaceholder);
        m_screen.AddChild(picture);

        CFontTable* fonts = CFontTable::GetInstance();
        // Measured from the edge the grid ended up with, so the name and the relation move along
        // if the grid's size changes.
        const int textX = picture->m_rect.right + kNameGap;
        CLabel* name = NewLabel(m_controls, m_page.name.GetString(), fonts->GetFont28(), kDarkText, kMiddle);
        name->Create(CONTACT_NAME_LABEL, textX, top + kNameTop, kNameWidth, kNameHeight);
        m_screen.AddChild(name);

        if (m_page.askable) {
            auto* ask = m_controls.Add(new CImageButton);
            ask->SetImages(Picture(kIeumButtonImages.normal, kScreenGrey),
                           Picture(kIeumButtonImages.pressed, kScreenGrey), nullptr, nullptr);
            ask->Create(CONTACT_IEUM_REQUEST, kIeumButtonX, top + kNameTop, kIeumButtonWidth,
                        kIeumButtonHeight);
            // This button stands outside the rows but uses the same action path, so the tap
            // reaches the host through RunContactAction as well.
            ask->m_clicked.Set(ActionOf(CONTACT_IEUM_REQUEST));
            m_screen.AddChild(ask);
        }

        CLabel* relation =
            NewLabel(m_controls, m_page.relation.GetString(), fonts->GetFont20(), kPromptText, kMiddle);
        // Hangs from the name's lower edge: 34 + 31 + 10 puts it 75 below the bar, and with its
        // height of 22 it ends at 97, inside the strip.
        relation->Create(CONTACT_RELATION_LABEL, textX, name->m_rect.bottom + kRelationGap, kNameWidth,
                         kRelationHeight);
        m_screen.AddChild(relation);
    }

    void BuildRows(CVerticalPanel* panel)
    {
        // The private marker is what closes a row. The message and call rows share the one number,
        // so they open and close together.
        const bool mailOpen = m_page.email != kPrivate;
        const bool phoneOpen = m_page.cellphone != kPrivate;
        AddRow(panel, CONTACT_GUESTBOOK, m_page.guestbookOpen, kGuestbookIcon, u"방명록쓰기");
        AddRow(panel, CONTACT_EMAIL, mailOpen, kEmailIcon, u"E-mail보내기");
        AddRow(panel, CONTACT_MESSAGE, phoneOpen, kMessageIcon, u"SMS 보내기");
        AddRow(panel, CONTACT_CALL, phoneOpen, kCallIcon, u"전화하기");

        // Open for every member; the returned row is kept because its parts are rearranged below.
        CContainer* save = AddRow(panel, CONTACT_SAVE, true, kSaveIconImage, u"필로 콘택트에 추가하기");
        // The save row has a narrower icon further left and a wider caption, and its button the
        // screen's picture.
        auto* button = static_cast<CImageButton*>(save->FindChild(CONTACT_SAVE));
        // Replaces the pictures AddRow has just given the button; the pressed one stays the same
        // as in the other rows.
        button->SetImages(Picture(m_page.saveRowImage, kScreenGrey),
                          Picture(kRowButtonImages.pressed, kScreenGrey), nullptr, nullptr);
        // The children are reached by position, in the order AddRow added them: button, icon,
        // caption. A change of that order, or a child put between them, would make the lines below
        // move the wrong control.
        const CControlPointerList& children = save->GetChildren();
        POSITION at = children.GetHeadPosition();
        // Steps over the button, which keeps its place.
        children.GetNext(at);
        CControl* icon = children.GetNext(at);
        CControl* caption = children.GetNext(at);
        // The icon now covers x 80 to 100 and the caption 112 to 412, where AddRow had put the
        // icon at 147 to 180. Both still lie within the button, which runs from 33 to 450.
        icon->m_rect = RECT{kSaveIconX, kIconY, kSaveIconX + kSaveIconWidth, kIconY + kIconHeight};
        const int captionX = icon->m_rect.right + kSaveCaptionGap;
        caption->m_rect = RECT{captionX, kIconY, captionX + kSaveCaptionWidth, kIconY + kIconHeight};
    }

    // Builds one row as a button with an icon and a caption over it, and returns it so that the
    // caller can adjust it. A closed row keeps its icon and caption but gets the disabled picture,
    // the disabled state and no action.
    CContainer* AddRow(CVerticalPanel* panel, int buttonId, bool enabled, int iconImage, LPCWSTR caption)
    {
        auto* row = m_controls.Add(new CContainer);
        row->Create(CONTACT_ROW, 0, 0, kRowWidth, kRowHeight);

        auto* button = m_controls.Add(new CImageButton);
        if (enabled) {
            button->SetImages(Picture(kRowButtonImages.normal, kScreenGrey),
                              Picture(kRowButtonImages.pressed, kScreenGrey), nullptr, nullptr);
        } else {
            CImage* disabled = Picture(kDisabledRowImage, kScreenGrey);
            button->SetImages(disabled, nullptr, nullptr, disabled);
            // The state goes with the picture; the missing action further down is what keeps a tap
            // on the icon, which is not disabled itself, from doing anything.
            button->m_state = WIDGET_DISABLED;
        }
        button->Create(buttonId, kRowButtonX, kRowButtonY, kRowButtonWidth, kRowButtonHeight);
        row->AddChild(button);

        auto* icon = m_controls.Add(new CImageButton);
        CImage* iconPicture = Picture(iconImage, kUndecodedColor);
        // The same picture in the first two places keeps the icon's look unchanged while it is
        // pressed.
        icon->SetImages(iconPicture, iconPicture, nullptr, iconPicture);
        // The icon takes an automatic id, as the row's own id belongs to the button that BuildRows
        // looks up with FindChild.
        icon->CreateAutoId(kIconX, kIconY, kIconWidth, kIconHeight);
        icon->m_tag = buttonId; // a tap on the icon is a tap on its row
        if (enabled) {
            // The icon is a button of its own lying over the row's button, so each of them needs
            // the action.
            button->m_clicked.Set(ActionOf(buttonId));
            icon->m_clicked.Set(ActionOf(buttonId));
        }
        row->AddChild(icon);

        CLabel* label =
            NewLabel(m_controls, caption, CFontTable::GetInstance()->GetFont28(), kWhiteText, kBottomLine);
        label->CreateAutoId(icon->m_rect.right + kCaptionGap, kIconY, kCaptionWidth, kIconHeight);
        row->AddChild(label);

        panel->AppendChild(row);
        return row;
    }

    // A disabled row's button and icon get none: their taps change nothing.
    std::function<void()> ActionOf(int action)
    {
        // The captures bind to the host and page objects themselves and not to the builder, which
        // is gone by the time of a tap. The page is read at the tap, so a change made to it after
        // the build is what the phone service gets.
        return [&host = m_host, &page = m_page, action] { RunContactAction(host, page, action); };
    }

    CScreen& m_screen;          // not owned: the screen the page is built into
    CControlList& m_controls;   // not owned: the screen's control list
    const SContactPage& m_page; // not owned: the screen's copy
    IContactPageHost& m_host;   // not owned: the screen
};

} // namespace

// Copies only what the profile answer holds. The picture address, the guestbook's openness and the
// save row's picture, which the builder also reads, are left for the caller to set before
// BuildContactPage.
SContactPage ReadContactProfile(const CIeumProfileResult& profile)
{
    SContactPage page;
    page.name = profile.profile_name;
    page.relation = profile.relation_name;
    page.email = profile.profile_email;
    page.cellphone = profile.profile_cellphone;
    // Any other value leaves the request button out of the header.
    page.askable = profile.bopen == kIeumOpenToRequests;
    return page;
}

void BuildContactPage(CScreen& screen, CControlList& controls, const SContactPage& page,
                      IContactPageHost& host)
{
    // Built anew at every answer: the last build's controls go first.
    screen.RemoveAllChildren();
    // Follows the removal from the screen, so the screen is not left holding deleted controls.
    // Pointers a caller kept to controls of this list are invalid from here on.
    controls.DeleteAll();
    // The builder is a temporary that ends with this statement; the controls live on in the list.
    CContactPageBuilder(screen, controls, page, host).Build();
}
