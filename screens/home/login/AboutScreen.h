// CAboutScreen ("버전정보"): an application's icon, name, version and build date and the maker's
// notice, and a check for a newer version: when the service reports one, the member may download
// it through the update screen. Made with the application id ("W61MO10" for this program).
//
// The answer of the check arrives on a request worker and is handed to the UI thread
// (CScreenCalls).
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/LastVersionRequest.h"

#include "platform/CString.h"

class CAboutScreen : public CTypedScreen<CScreen, SAboutOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kCheckButtonId = 2;

    // The applications the screen knows.
    enum EKind
    {
        KIND_NONE = 0,
        KIND_THIS_PROGRAM = 1,
        KIND_CONTACTS = 2,
        KIND_UPLOAD_TOOL = 3,
    };

    explicit CAboutScreen(SAboutOpening opening);
    ~CAboutScreen() override;

    void Release() override;

    EKind GetKind() const { return m_kind; }
    const CString& GetDownloadUrl() const { return m_downloadUrl; }
    // The launch mode of the update screen that downloads the kind's package; -1 for none.
    static int GetDownloadMode(EKind kind);

protected:
    void OnOpening(const SAboutOpening& opening) override;
    void OnShownAgain() override;

private:
    void SetApplication();
    void BuildLayout();
    void RequestLastVersion();
    // The answer of the check: the question "최신 버젼 받기".
    void OnVersion();
    // "예": the update screen downloads the newer package.
    void OpenDownload();

    CControlList m_controls; // owned: every control the screen made
    CLastVersionRequest m_versionRequest;
    CString m_appId;
    CString m_version;
    CString m_buildDate;
    CString m_name;
    EKind m_kind = KIND_NONE;
    int m_iconImage = 0;
    CString m_downloadUrl;
    CScreenBox m_box;
    // After the request: its destructor cancels a call still running.
    CScreenCalls<CAboutScreen> m_calls{*this};
};
