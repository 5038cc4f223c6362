// The names of the settings (CSettingsStore, "\OvConfig"), each written once here so that a name
// misspelt where a setting is read or written does not compile. The sibling programs of the family
// read and write the same file under the same names.
#pragma once

#include "platform/Types.h"

// The member logged in: the member id, the main id when it names a blog (empty otherwise), the
// name, and the service's authentication key.
inline constexpr LPCWSTR kSettingMyId = u"TidOrivoMe";
inline constexpr LPCWSTR kSettingMyBlogId = u"TidBlogMe";
inline constexpr LPCWSTR kSettingUserName = u"UserName";
inline constexpr LPCWSTR kSettingAuthorityKey = u"AuthorityKeyOrivo";
// Whether the stored key was checked with the service in this run of the family.
inline constexpr LPCWSTR kSettingLoggedIn = u"IsOrivo_Login";
// The login form's options: the id kept for the next login and the automatic login.
inline constexpr LPCWSTR kSettingSaveId = u"SaveOrivoId";
inline constexpr LPCWSTR kSettingSavedId = u"OrivoId";
inline constexpr LPCWSTR kSettingAutoLogin = u"AutoLoginOrivo";
inline constexpr LPCWSTR kSettingAutoLoginPilo = u"AutoLoginPilo";
// A login told to the sibling programs: another member than the last one logged in.
inline constexpr LPCWSTR kSettingSnapToolLoginChange = u"SnapToolLoginChange";
inline constexpr LPCWSTR kSettingBgmLoginChange = u"BGMLoginChange";
// The contacts application's own logins.
inline constexpr LPCWSTR kSettingContactIeumLogin = u"ContactIeumLogin";
inline constexpr LPCWSTR kSettingContactPiloonLogin = u"ContactPiloonLogin";
// The network notice stopped by the member, per program of the family.
inline constexpr LPCWSTR kSettingOrivoNetworkPass = u"OrivoAutoNetWorkPass";
inline constexpr LPCWSTR kSettingSnapNetworkPass = u"SnapAutoNetWorkPass";
inline constexpr LPCWSTR kSettingContactNetworkPass = u"ContactAutoNetWorkPass";
// The data-charge notice closed for good.
inline constexpr LPCWSTR kSettingBillingPopupClosed = u"BillingPopupClose";
// The data-charge notice stopped by the member, per use that asks it: the contacts, the import of
// friends, the messenger, writing.
inline constexpr LPCWSTR kSettingBillingContactsPass = u"BillingPiloContactPopupPass";
inline constexpr LPCWSTR kSettingBillingImportPass = u"BillingIeumPopupPass";
inline constexpr LPCWSTR kSettingBillingMessengerPass = u"BillingPiloOnPopupPass";
inline constexpr LPCWSTR kSettingBillingWritePass = u"BillingWritePopupPass";
// Whether each program of the family runs.
inline constexpr LPCWSTR kSettingRunMobileOrivo = u"RunMobileOrivo";
inline constexpr LPCWSTR kSettingRunPiloContact = u"RunPiloContact";
inline constexpr LPCWSTR kSettingRunSnapTool = u"RunSnapTool";
