/*
 * Turns a text or an id path into one point to tap. The factories wrap the criterion in a
 * predicate with a wording for messages; Find walks the top page's controls with it, drops those
 * with no visible part and takes the middle of the smallest left. Nothing found is kept between
 * calls, so a retry sees the page as it is then. When nothing visible matches, the pages are
 * searched again just to word the reason.
 */
#include "app/TapTarget.h"

#include "app/ControlDescription.h"
#include "app/ControlTree.h"

#include "shell/ScreenManager.h"

#include "platform/Rect.h"
#include "platform/Utf8.h"
#include "ui/Page.h"

#include <algorithm>
#include <vector>

namespace {

// The most texts a failure lists of what the page shows instead.
constexpr std::size_t kListedTexts = 30;

struct CCandidate
{
    CControl* control = nullptr; // not owned: a control of the page
    RECT visible{};              // in screen points
};

// The controls below the page that match, with the part of each that can be seen (empty when
// none can).
std::vector<CCandidate> FindMatches(CPage* page, const std::function<bool(CControl*)>& match)
{
    std::vector<CCandidate> found;
    WalkControls(page, [&](CControl* control, CControl* parent) {
        // The page itself, the one control walked without a parent, is not a candidate. Matches
        // out of sight are kept here, since DescribeMissing needs them to tell hidden from absent.
        if (parent != nullptr && match(control)) {
            found.push_back(CCandidate{control, GetVisibleScreenRect(control)});
        }
    });
    return found;
}

bool IsSeen(const CCandidate& candidate)
{
    return !IsRectEmpty(&candidate.visible);
}

long GetArea(const RECT& rect)
{
    return static_cast<long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

std::string DescribeCandidate(const CCandidate& candidate)
{
    return DescribeControlClass(candidate.control) + " " + std::to_string(candidate.control->m_id) + " at " +
           DescribeRectangle(candidate.visible);
}

// The texts the page shows in visible controls, each once, in tree order.
std::string ListShownTexts(CPage* page)
{
    std::vector<std::u16string> texts;
    WalkControls(page, [&](CControl* control, CControl* /*parent*/) {
        const std::u16string text = GetShownText(control);
        const RECT visible = GetVisibleScreenRect(control);
        if (!text.empty() && !IsRectEmpty(&visible) &&
            std::find(texts.begin(), texts.end(), text) == texts.end()) {
            texts.push_back(text);
        }
    });
    std::string listed;
    for (std::size_t i = 0; i < texts.size() && i < kListedTexts; ++i) {
        listed += (i == 0 ? "\"" : ", \"") + platform::utf8::FromWideLossy(texts[i]) + "\"";
    }
    return listed.empty() ? "no text" : listed;
}

// Whether the control's id is the last of the ids and its nearest ancestors' ids are the ones
// before it.
bool HasIdPath(const CControl* control, const std::vector<int>& ids)
{
    // Walks the ids from the last and the control towards the root together. For {11, 2} the
    // control must be 2 and its parent 11; what lies above 11 is not looked at. Running out of
    // ancestors first is no match, while an empty list would match every control.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id, control = control->m_parent) {
        if (control == nullptr || control->m_id != *id) {
            return false;
        }
    }
    return true;
}

} // namespace

CTapTarget CTapTarget::WithText(const std::u16string& text)
{
    // The text is captured by value, since the predicate outlives the caller's argument. The whole
    // text must be equal; a part of it does not match.
    return CTapTarget([text](CControl* control) { return GetShownText(control) == text; },
                      "the text \"" + platform::utf8::FromWideLossy(text) + "\"");
}

CTapTarget CTapTarget::WithIds(const std::vector<int>& ids)
{
    std::string path;
    for (const int id : ids) {
        path += (path.empty() ? "" : "/") + std::to_string(id);
    }
    return CTapTarget([ids](CControl* control) { return HasIdPath(control, ids); }, "the id " + path);
}

CTapTarget::CTapTarget(std::function<bool(CControl*)> match, std::string what)
    : m_match(std::move(match)), m_what(std::move(what))
{}

bool CTapTarget::Find(const CScreenManager& screens, POINT& point, std::string& error,
                      std::string* chosen) const
{
    CPage* top = screens.GetTopScreen();
    if (top == nullptr) {
        error = "no page is shown";
        return false;
    }
    std::vector<CCandidate> seen = FindMatches(top, m_match);
    seen.erase(std::remove_if(seen.begin(), seen.end(), [](const CCandidate& c) { return !IsSeen(c); }),
               seen.end());
    if (seen.empty()) {
        error = DescribeMissing(screens);
        return false;
    }
    const auto smallest =
        std::min_element(seen.begin(), seen.end(), [](const CCandidate& a, const CCandidate& b) {
            return GetArea(a.visible) < GetArea(b.visible);
        });
    // The smallest is never empty here, so with edges 10 and 11 the middle is 21 / 2 = 10, still
    // inside, as PtInRect leaves out the right and bottom edges.
    const POINT middle{(smallest->visible.left + smallest->visible.right) / 2,
                       (smallest->visible.top + smallest->visible.bottom) / 2};
    // Only the smallest one's middle is tried, not every common point. Spans 0 to 100 and 90 to
    // 110 overlap, yet the middle of the smaller, 100, is outside the first, so the two count as
    // apart.
    const bool oneSpot = std::all_of(
        seen.begin(), seen.end(), [&](const CCandidate& c) { return PtInRect(&c.visible, middle) != FALSE; });
    if (!oneSpot) {
        error = std::to_string(seen.size()) + " controls apart with " + m_what + ":";
        for (const CCandidate& candidate : seen) {
            error += " " + DescribeCandidate(candidate) + ";";
        }
        error += " a tap-id line tells them apart";
        return false;
    }
    point = middle;
    if (chosen != nullptr) {
        *chosen = DescribeCandidate(*smallest);
    }
    return true;
}

// Runs only after Find saw a top page without a visible match, so the top is not null and any
// match still on it is out of sight. A visible match on a lower page is told before a hidden one
// on the top page.
std::string CTapTarget::DescribeMissing(const CScreenManager& screens) const
{
    CPage* top = screens.GetTopScreen();
    const std::string page = DescribePage(top);
    // Starts just below the last shown page; with a single page the index is -1 and the loop is
    // skipped.
    for (int i = screens.GetShownCount() - 2; i >= 0; --i) {
        const std::vector<CCandidate> below = FindMatches(screens.GetShownAt(i), m_match);
        if (std::any_of(below.begin(), below.end(), IsSeen)) {
            return "the control with " + m_what + " lies under " + page + ", which takes the pen";
        }
    }
    if (!FindMatches(top, m_match).empty()) {
        return "the control with " + m_what + " is on " + page + " but hidden or out of sight";
    }
    return "no control on " + page + " with " + m_what + "; it shows " + ListShownTexts(top);
}
