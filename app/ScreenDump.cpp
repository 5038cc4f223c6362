/*
 * Builds the JSON text by appending to one string: the bottom page's class, then an object for
 * each control the walk over the shown pages visits, then the message texts. Classes and texts go
 * through the JSON string writer, while numbers are written directly.
 */
#include "app/ScreenDump.h"

#include "app/ControlDescription.h"
#include "app/ControlTree.h"
#include "app/JsonText.h"

#include "shell/ScreenManager.h"

#include "platform/Utf8.h"
#include "ui/Page.h"

namespace {

void AppendClass(std::string& out, const CControl* control)
{
    AppendJsonString(out, platform::utf8::ToWideLossy(DescribeControlClass(control)));
}

void AppendControl(std::string& out, CControl* control, const CControl* parent)
{
    out += "    {\"class\": ";
    AppendClass(out, control);
    out += ", \"id\": " + std::to_string(control->m_id);
    out += ", \"parent\": " + (parent != nullptr ? std::to_string(parent->m_id) : std::string("null"));
    out += ", \"rect\": " + DescribeRectangle(GetControlScreenRect(control));
    out += ", \"text\": ";
    AppendJsonString(out, GetShownText(control));
    out += ", \"images\": [";
    const std::vector<int> images = GetShownImageIds(control);
    for (std::size_t i = 0; i < images.size(); ++i) {
        out += (i == 0 ? "" : ", ") + std::to_string(images[i]);
    }
    out += "]}";
}

} // namespace

std::string DescribeShownPages(const CScreenManager& screens, const std::vector<std::u16string>& textsShown)
{
    std::string out = "{\n  \"class\": ";
    if (const CPage* bottom = screens.GetShownAt(0)) {
        AppendClass(out, bottom);
    } else {
        out += "null";
    }
    out += ",\n  \"controls\": [";
    bool first = true;
    // Index 0 is the bottom page. The flag first lives outside this loop, so the commas run on
    // from one page to the next instead of starting afresh.
    for (int i = 0; i < screens.GetShownCount(); ++i) {
        WalkControls(screens.GetShownAt(i), [&](CControl* control, CControl* parent) {
            out += first ? "\n" : ",\n";
            first = false;
            AppendControl(out, control, parent);
        });
    }
    // With no control written the list closes on the same line as "[]"; otherwise the bracket gets
    // a line of its own.
    out += first ? "],\n  \"texts_shown\": [" : "\n  ],\n  \"texts_shown\": [";
    for (std::size_t i = 0; i < textsShown.size(); ++i) {
        out += i == 0 ? "" : ", ";
        AppendJsonString(out, textsShown[i]);
    }
    out += "]\n}\n";
    return out;
}
