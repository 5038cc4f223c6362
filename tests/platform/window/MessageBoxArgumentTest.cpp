// The message-box program's argument: "1_<program>_<title>_<text>_<kind>_<button1>_<button2>".
#include "device/SystemMessageBoxes.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// For a refused argument only the name, the argument and `valid` are used; the remaining fields
// are left empty or zero.
struct ArgumentCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    std::u16string argument;
    bool valid;
    std::u16string program;
    std::u16string title;
    std::u16string text;
    int kind;
    std::u16string button1;
    std::u16string button2;
};

class MessageBoxArgument : public testing::TestWithParam<ArgumentCase>
{};

TEST_P(MessageBoxArgument, IsRead)
{
    const ArgumentCase& expected = GetParam();
    const std::optional<platform::CSystemBox> box =
        platform::CSystemMessageBoxes::ParseArgument(expected.argument);
    // Ends the test if the parser's verdict is wrong, so the fields below are read only from a box
    // that exists. A case that is rightly refused leaves at the return.
    ASSERT_EQ(box.has_value(), expected.valid);
    if (!box) {
        return;
    }
    EXPECT_EQ(CString(box->program), CString(expected.program));
    EXPECT_EQ(CString(box->title), CString(expected.title));
    EXPECT_EQ(CString(box->text), CString(expected.text));
    EXPECT_EQ(box->kind, expected.kind);
    EXPECT_EQ(CString(box->button1), CString(expected.button1));
    EXPECT_EQ(CString(box->button2), CString(expected.button2));
}

// The text is what remains between the first three fields and the last three, so "a_b__c" keeps
// its underscores and two separators in a row give an empty text. A last field of "0" means there
// is no second button. TooFewFields has five fields where seven are needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxArgument,
    testing::Values(
        ArgumentCase{"Question", u"1_MobileOrivo_홈뜰_종료하시겠습니까?_0_확인_취소", true, u"MobileOrivo",
                     u"홈뜰", u"종료하시겠습니까?", 0, u"확인", u"취소"},
        ArgumentCase{"OneButton", u"1_MobileOrivo_홈뜰_알림_3_확인_0", true, u"MobileOrivo", u"홈뜰", u"알림",
                     3, u"확인", u""},
        ArgumentCase{"UnderscoresStayInTheText", u"1_MobileOrivo_홈뜰_a_b__c_0_확인_취소", true,
                     u"MobileOrivo", u"홈뜰", u"a_b__c", 0, u"확인", u"취소"},
        ArgumentCase{"EmptyText", u"1_MobileOrivo_홈뜰__0_확인_취소", true, u"MobileOrivo", u"홈뜰", u"", 0,
                     u"확인", u"취소"},
        ArgumentCase{"TooFewFields", u"1_MobileOrivo_홈뜰_0_확인", false, u"", u"", u"", 0, u"", u""},
        ArgumentCase{"KindNotANumber", u"1_MobileOrivo_홈뜰_text_x_확인_취소", false, u"", u"", u"", 0, u"",
                     u""},
        ArgumentCase{"NoProgram", u"1__홈뜰_text_0_확인_취소", false, u"", u"", u"", 0, u"", u""}),
    [](const testing::TestParamInfo<ArgumentCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
