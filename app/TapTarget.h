// Where the script lines tap-text and tap-id tap: the middle of the visible part of the control
// the line names on the page the pen goes to (the top page, or the overlay shown over it).
//
// Only visible controls count (shown, and not scrolled or cut out of sight by the containers they
// lie in). Several controls that match are told apart when it matters: when one point lies in
// all of them (a label lying on a button with the same caption) the tap goes to the middle of the
// smallest; otherwise the line is ambiguous and fails.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <string>
#include <vector>

class CControl;
class CScreenManager;

class CTapTarget
{
public:
    // The control that shows the text (GetShownText, app/ControlDescription.h).
    static CTapTarget WithText(const std::u16string& text);
    // The control with the last of the ids whose nearest ancestors have the ids before it, from
    // the farthest: {11, 2} is the control 2 inside the control 11.
    static CTapTarget WithIds(const std::vector<int>& ids);

    // True with the point in screen points (and, when asked, the control whose middle it is
    // described: its class, id and visible rectangle); false with the reason (none, only hidden or
    // covered ones, or several apart) in error.
    bool Find(const CScreenManager& screens, POINT& point, std::string& error,
              std::string* chosen = nullptr) const;

private:
    // How the failure to find a visible match is told: hidden matches, matches under the
    // overlay, or what the page shows instead.
    std::string DescribeMissing(const CScreenManager& screens) const;

    // what tells the control in messages ("the text \"확인\"", "the id 11/2").
    CTapTarget(std::function<bool(CControl*)> match, std::string what);

    std::function<bool(CControl*)> m_match;
    std::string m_what;
};
