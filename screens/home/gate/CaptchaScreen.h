// CCaptchaScreen: the member lifts a block by typing the characters of a picture. The picture
// is fetched from the address the block answer gave (the screen is shown once it has arrived);
// the typed characters go to the service with the block code. A right answer opens the
// block-released screen; a wrong one that brings a new picture goes back to the service-blocked
// screen with the new code and picture; any other failure is told in a notice.
//
// Both answers arrive on a request worker and are handed to the UI thread (CScreenCalls). Only
// an answer whose error information says ReturnType "1" releases the member: the service tells a
// right answer with a status other than 200 (a 200 carries no error information).
#pragma once

#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/gate/BlockFrameScreen.h"
#include "ui/TextStyle.h"

#include "service/api/CaptchaRequest.h"
#include "service/api/DownloadRequest.h"

#include "platform/CString.h"

#include <memory>

class CEditField;

// A wrong answer's new block, handed back to the service-blocked screen: the code and the address of
// the new captcha picture.
struct SNewBlock
{
    CString blockCode;
    CString imagePath;
};

class CCaptchaScreen : public CTypedScreen<CBlockFrameScreen, SCaptchaOpening>
{
public:
    static constexpr int kPictureWidth = 151;
    static constexpr int kPictureHeight = 52;
    static constexpr int kPictureId = 4;
    static constexpr int kSubmitId = 5;
    static constexpr int kAnswerId = 7;
    static constexpr int kMaxAnswerChars = 15;

    explicit CCaptchaScreen(SCaptchaOpening opening);
    ~CCaptchaScreen() override;

    void Release() override;
    void OnInputPanelHidden() override;

    CEditField* GetAnswerField() const { return m_answerField; }
    const CImage* GetPicture() const { return m_picture.get(); }

protected:
    // The screen fetches its picture, then shows itself; shown again, with the picture it has.
    void OnOpening(const SCaptchaOpening& opening) override;
    void OnShownAgain() override;

private:
    void RequestImage();
    // The picture arrived, the member is released, or a new picture came with a new code.
    void OnPicture(CApiRequest& request, EAnswerStep step);
    void OnSubmitted(CApiRequest& request, EAnswerStep step);
    void OnImageArrived();
    void BuildLayout();
    void SubmitAnswer();
    void OpenReleased();
    // Back to the service-blocked screen, which takes the answer's new code and picture.
    void ReturnWithNewPicture(const CApiErrorInfo& error);

    CString m_blockCode;
    CString m_imagePath;
    CTextStyle m_instructionStyle;
    CTextStyle m_captionStyle;
    std::unique_ptr<CImage> m_picture;
    CEditField* m_answerField = nullptr; // not owned: in m_controls
    CCaptchaRequest m_submitRequest;
    CDownloadRequest m_imageRequest;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CCaptchaScreen> m_calls{*this};
};
