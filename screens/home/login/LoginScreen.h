// CLoginScreen: the member's id and password form ("오리보 로그인"). At submit it checks that both
// fields are filled, offers the data-charge notice where the launch mode asks for one, and hands
// the typed data to the update check, or straight to the login progress screen once the update
// check was passed. The screen sends nothing itself.
//
// The form is built again from the members each time the screen becomes the top screen: after a
// refused login the member finds the typed id and password (masked) again.
#pragma once

#include "screens/common/ScreenBox.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/ImportTabBar.h"
#include "screens/home/login/LoginData.h"
#include "screens/home/login/LoginResult.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

class CEditField;
class CImageButton;
class CImageCheckBox;
class CLabel;

class CLoginScreen : public CTypedScreen<CScreen, SLoginOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kLoginButtonId = 3;
    static constexpr int kKeyConversionId = 5;
    static constexpr int kSaveIdBoxId = 6;
    // The two fields and the automatic-login box have ids of their own, so that a script taps
    // them whatever ids the controls made before them took.
    static constexpr int kIdFieldId = 7;
    static constexpr int kPasswordFieldId = 8;
    static constexpr int kAutoLoginBoxId = 9;

    explicit CLoginScreen(const SLoginOpening& opening);
    ~CLoginScreen() override;

    void Release() override;

    int GetLaunchMode() const { return m_launchMode; }
    const CLoginData& GetLoginData() const { return m_loginData; }
    int GetSkipUpdate() const { return m_skipUpdate; }
    CEditField* GetIdField() const { return m_idField; }
    CEditField* GetPasswordField() const { return m_passwordField; }
    CImageCheckBox* GetSaveIdBox() const { return m_saveIdBox; }
    CImageCheckBox* GetAutoLoginBox() const { return m_autoLoginBox; }

protected:
    void OnOpening(const SLoginOpening& opening) override;
    void OnShownAgain() override;

private:
    void BuildForm();
    CLabel* AddPicture(int id, int x, int y, int width, int height, int imageId, COLORREF color);
    CEditField* AddField(int id, int x, int y, int width, int height, bool password);
    CImageCheckBox* AddCheckBox(int id, int x, bool checked);
    void FillForm();
    void Submit();
    void ContinueLogin();
    void ConvertPasswordKeys();
    // The import bar's first tab goes back, its second hands the second tab back.
    void OnImportTab(int tab);
    // The back button: in the contacts' album and import modes with the back code, else plainly.
    void OnBack();

    int m_launchMode;
    bool m_backButtonShown;
    CControlList m_controls; // owned: every control the screen made
    CImportTabBar m_importTabBar;
    CTitleBar* m_titleBar = nullptr;          // not owned: in m_controls
    CImageButton* m_loginButton = nullptr;    // not owned: in m_controls
    CEditField* m_idField = nullptr;          // not owned: in m_controls
    CEditField* m_passwordField = nullptr;    // not owned: in m_controls
    CImageButton* m_keyButton = nullptr;      // not owned: in m_controls
    CImageCheckBox* m_saveIdBox = nullptr;    // not owned: in m_controls
    CImageCheckBox* m_autoLoginBox = nullptr; // not owned: in m_controls
    CLoginData m_loginData;
    int m_skipUpdate = 0;
    int m_submitted = 0;
    CScreenBox m_box; // the data-charge notice's OK goes on with the login while the form lives
};
