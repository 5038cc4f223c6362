// What the blog write pickers' and form's tests share: the form opened over a receiver for sora's
// blog, its fields read and tapped, photos taken with the camera, the calls of the web service
// and of the picture host, and a post read back from the service.
#pragma once

#include "BlogFixture.h"

#include "screens/ResultReceiverPage.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "service/api/BlogPostRequest.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TextButton.h"
#include "ui/TitleBar.h"
#include "ui/harness/PhotoFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The rows of the menu and folder lists of the pickers and of the form's opening: the generic notice.
inline const SFailureRow kWriteListFailures[] = {
    {"list-500", "kind=refuse&status=500&description=점검 중", kServiceUnavailableText},
    {"list-403", "kind=refuse&status=403", kServiceUnavailableText},
    {"list-404-bare", "kind=bare&status=404", kServiceUnavailableText},
    {"list-204", "kind=nocontent", kServiceUnavailableText},
    {"list-malformed", "kind=malformed", kServiceUnavailableText},
    {"list-cut", "kind=cut", kServiceUnavailableText},
    {"list-late", "kind=late&delay=12000", kServiceUnavailableText, nullptr, true},
    {"list-down", kServiceDown, kServiceUnavailableText},
};

class CBlogWriteFixture : public CBlogFixture
{
protected:
    // The text input's done button.
    static constexpr int kDoneX = 425;
    static constexpr int kDoneY = 35;

    // The form for the blog (the menu to preselect, when given) over the receiver.
    CBlogWriteScreen* Open(const char16_t* blogId = u"asora", const char16_t* menuNo = u"")
    {
        LogInAs(kSora);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SBlogPostWritten>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_callsBefore = WriteCalls().size();
        EXPECT_TRUE(OpenAndSettle(NewUnawaitedScreen(SBlogWriteOpening{.ownerId = blogId, .menuNo = menuNo}),
                                  nullptr));
        return Form();
    }
    CBlogWriteScreen* Form() { return dynamic_cast<CBlogWriteScreen*>(TopPage()); }

    // The calls of the web service and the picture host (method, path and query), without the
    // logins and the pictures.
    std::vector<std::string> WriteCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : ReceivedCallRecords()) {
            const bool service =
                call.path.find(".svc/") != std::string::npos || call.path.find(".xfs") != std::string::npos;
            if (service && call.path.find("login.svc/") == std::string::npos) {
                calls.push_back(call.method + " " + call.target);
            }
        }
        return calls;
    }
    // The calls since the form was opened (or since the count given).
    std::vector<std::string> FormCalls(std::size_t since = static_cast<std::size_t>(-1)) const
    {
        const std::vector<std::string> calls = WriteCalls();
        const std::size_t from = since == static_cast<std::size_t>(-1) ? m_callsBefore : since;
        return std::vector<std::string>(calls.begin() + static_cast<long>(std::min(from, calls.size())),
                                        calls.end());
    }

    CControl* Field(int id)
    {
        return FindWithin(TopPage(), [id](CControl* control) {
            return control->m_id == id && (dynamic_cast<CTextButton*>(control) != nullptr ||
                                           dynamic_cast<CTextBox*>(control) != nullptr ||
                                           dynamic_cast<CImageButton*>(control) != nullptr);
        });
    }
    std::u16string FieldText(int id)
    {
        CControl* field = Field(id);
        if (auto* button = dynamic_cast<CTextButton*>(field)) {
            return button->m_caption.Str();
        }
        if (auto* box = dynamic_cast<CTextBox*>(field)) {
            return box->GetText().Str();
        }
        return u"(none)";
    }
    void TapField(int id)
    {
        CControl* field = Field(id);
        ASSERT_NE(field, nullptr) << id;
        // The whole form shows without scrolling.
        Tap(field);
        Pump();
    }
    void TapSave()
    {
        auto* bar = dynamic_cast<CTitleBar*>(FindById(CBlogWriteScreen::ID_TITLE_BAR));
        ASSERT_NE(bar, nullptr);
        Tap(&bar->m_rightButton);
        ASSERT_TRUE(WaitForRequests());
    }
    void TypeField(int id, const std::u16string& text)
    {
        TapField(id);
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(text);
        TapAt(kDoneX, kDoneY);
        ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    }
    // Title and content typed.
    void FillTexts(const std::u16string& title, const std::u16string& content)
    {
        TypeField(CBlogWriteScreen::ID_TITLE_FIELD, title);
        TypeField(CBlogWriteScreen::ID_CONTENT_FIELD, content);
    }
    // A picture of the colour taken with the camera through the photo popup.
    void TakePhoto(const std::string& name, std::uint32_t colour, int width = 640, int height = 480)
    {
        photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/" + name, width, height,
                                  colour);
        m_driver.SetCameraPicture(std::u16string(photofolder::kPhoneCameraFolder) + u"\\" +
                                  std::u16string(name.begin(), name.end()));
        // Each picture the camera saves is named after the time.
        AdvanceClock(1000);
        TapField(CBlogWriteScreen::ID_PHOTO_BUTTON);
        ASSERT_NE(Box(), nullptr);
        Tap(FindByText(u"사진찍기"));
        Pump();
        ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    }
    // The post as the service serves it to its owner.
    bool ReadPost(const CString& blogId, const CString& postNo, CBlogPostRequest& post)
    {
        post.SetAuthToken(KeyOf(kSora));
        post.SetOwnerId(blogId.GetString());
        post.SetPostNo(postNo.GetString());
        return Exchange(post) && post.GetStatus() == 200;
    }
    const SBlogPostWritten* HandedBack() const { return m_opener->GetKept<SBlogPostWritten>(); }

    CResultReceiverPage* m_opener = nullptr; // not owned: the manager's
    std::size_t m_callsBefore = 0;
};
