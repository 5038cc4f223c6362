// CDataChargePopup: the notice "무선 네트워크 접속" shown over the current screen before a typed
// login: connecting over the phone's 3G network may be charged. OK ("확인") goes on, Cancel
// ("취소", also Esc, as in every box) stays, and the box "이 창을 다시 보지않음" stops the notice for
// good.
//
// Each kind (one per program and flow of the family) has a once-per-run flag, set by OK, and,
// except kind 106, a settings key that OK with the box ticked sets to "True". The run flags are
// shared with the mobile-auth screen.
#pragma once

#include "screens/common/ScreenBox.h"
#include "ui/ControlList.h"
#include "ui/Page.h"
#include "ui/TextStyle.h"

class CContainer;
class CImageCheckBox;
class CTextButton;

enum EDataChargeKind
{
    DATA_CHARGE_CONTACTS = 100,
    DATA_CHARGE_IMPORT = 101,
    DATA_CHARGE_MESSENGER = 102,
    DATA_CHARGE_WRITE = 103,
    DATA_CHARGE_UPLOAD_TOOL = 104,
    DATA_CHARGE_THIS_PROGRAM = 105,
    DATA_CHARGE_MUSIC_PLAYER = 106,
};

class CDataChargePopup : public CPage
{
public:
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;
    static constexpr int kCheckBoxId = 3;

    // 1: the popup is shown and the flow goes on in onAnswer, called once after the popup asked to
    // be closed: EBoxAnswer::Yes for OK, No for Cancel. 0: no notice is needed; the caller goes on
    // at once and onAnswer is not called.
    static int ShowIfNeeded(TBoxAnswer onAnswer, int kind);
    // Whether a notice of the kind is to be shown now.
    static bool IsNeeded(int kind);
    // The once-per-run flag of the kind (kinds 100 to 105), and the key that ends the notice.
    static bool IsConfirmedThisRun(int kind);
    static void ForgetRunFlags(); // for a new run in tests
    static LPCWSTR GetPassKey(int kind);

    CDataChargePopup(TBoxAnswer onAnswer, int kind);
    ~CDataChargePopup() override;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenDown(const POINT* point) override;
    int OnPenUp(const POINT* point) override;
    void OnKeyDown(UINT key) override;
    void OnArgs(CNavArg* argument) override;

    CImageCheckBox* GetCheckBox() const { return m_checkBox; }

private:
    void Build();
    bool IsOnControl(const POINT* point) const;
    // OK: the kind's run flag, and its key with the box ticked.
    void Confirm();
    void Close(EBoxAnswer answer);

    int m_kind;
    TBoxAnswer m_onAnswer;
    int m_backgroundShown = 0;
    CControlList m_controls;               // owned: every control of the popup
    CContainer* m_panel = nullptr;         // not owned: in m_controls
    CTextButton* m_okButton = nullptr;     // not owned: in m_controls
    CTextButton* m_cancelButton = nullptr; // not owned: in m_controls
    CImageCheckBox* m_checkBox = nullptr;  // not owned: in m_controls
    CTextStyle m_chargeStyle;
    CTextStyle m_buttonStyle;
    CTextStyle m_pressedButtonStyle;
};
