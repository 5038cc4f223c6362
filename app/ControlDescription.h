// What a member sees of a control, as the script lines that tap by text and dump the screen name
// it: the control's class as written in the source, the text it shows and the pictures it draws
// from the image resource file.
#pragma once

#include <string>
#include <vector>

class CControl;
class CPage;

// The C++ class name ("CLoginScreen").
std::string DescribeControlClass(const CControl* control);
// DescribeControlClass, or "no page".
std::string DescribePage(const CPage* page);
// A label's text, a button's caption (text buttons, menu entries, the home page's menu buttons),
// a text box's or count badge's text, an edit field's text as drawn: its hint while it is empty
// and unfocused, a password as mask characters. Empty for a control that shows no text.
std::u16string GetShownText(CControl* control);
// The image ids of the resource pictures the control draws now (a label's picture, the picture
// of an image button's state, a check box's checked or unchecked picture); pictures from
// elsewhere (the web, the phone) are left out.
std::vector<int> GetShownImageIds(CControl* control);
