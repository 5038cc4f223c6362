// CDeleteRun: the delete run of the lists whose rows the member ticks (the guestbooks, a diary
// entry's comments, the diary list): what is still to delete, and the three boxes of the run,
// given as data (SDeleteBoxes) by each screen.
//
// In order, on the UI thread:
// 1. The screen gathers what was ticked (Collect, from the day groups' rows, or its own items) and
//    asks (Ask): with nothing chosen the member is told so; else the question is asked, and its
//    answer goes to the screen's function.
// 2. On "예" the screen deletes one item a call at a time, taking each out of the run (TakeReply,
//    then TakeEntry: the replies first, the last chosen first), each answer going on to the next.
// 3. Once nothing is left the member is told every chosen item is gone (TellDeleted), and closing
//    that notice goes to the screen's function (the page again, or the list below).
// The boxes are the screen's (CScreenBox): each ends a pending change first, and their functions
// are called only while the screen lives. The comment screens' run (CCommentsBody) asks and tells
// with the same functions (AskDeleteChosen, TellChosenDeleted), through their body's host.
#pragma once

#include "screens/common/CommentDeleteRun.h"
#include "screens/common/ScreenBox.h"
#include "ui/IdPair.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <functional>
#include <vector>

class CEntryListPanel;

// What a delete run says: nothing chosen, the question, and every chosen item gone.
struct SDeleteBoxes
{
    SBoxTexts noneChosen;
    SBoxTexts question;
    SBoxTexts deleted;
};

// Shows a box whose closing goes to its function: a screen's CScreenBox, or a host's own way.
using TShowDeleteBox = std::function<void(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed)>;

// With nothing chosen (chosen < 1) the notice, whose closing goes to onNoneChosen; else the
// question, whose answer goes to onAnswer.
void AskDeleteChosen(const TShowDeleteBox& show, const SDeleteBoxes& boxes, int chosen,
                     TBoxAnswer onNoneChosen, TBoxAnswer onAnswer);
// Every chosen item is gone: the notice, whose closing goes to onClosed.
void TellChosenDeleted(const TShowDeleteBox& show, const SDeleteBoxes& boxes, TBoxAnswer onClosed);

class CDeleteRun
{
public:
    // A run without boxes of its own (its screen shows them itself).
    CDeleteRun() = default;
    // The boxes outlive the run (a constant of the screen).
    explicit CDeleteRun(const SDeleteBoxes& boxes) : m_boxes(&boxes) {}

    // Forgets what it held and takes the checked entries and replies of the groups; returns their
    // number.
    int Collect(const std::vector<CEntryListPanel*>& groups);
    void Clear();
    bool IsEmpty() const { return !m_entries.HasNext() && !m_replies.HasNext(); }

    // With nothing chosen the notice, whose closing goes to onNoneChosen; else the question,
    // whose answer goes to onAnswer. A run made without boxes shows nothing.
    void Ask(CScreenBox& box, int chosen, TBoxAnswer onNoneChosen, TBoxAnswer onAnswer) const;
    // Every chosen item is gone: the notice, whose closing goes to onClosed.
    void TellDeleted(CScreenBox& box, TBoxAnswer onClosed) const;

    // The next item to delete, taken out of the run: a reply (the last chosen first) while there
    // are any, then an entry.
    bool TakeReply(CIdPair& pair) { return m_replies.TakeNext(pair); }
    bool TakeEntry(CString& entryId) { return m_entries.TakeNext(entryId); }

    CSimpleArray<CString>& GetEntryIds() { return m_entries.GetChosen(); }
    // A reply to delete besides the checked ones (one under a checked entry), unless it is chosen.
    void AddReplyOnce(const CIdPair& pair) { m_replies.AddOnce(pair); }

private:
    const SDeleteBoxes* m_boxes = nullptr; // not owned: the screen's constant
    CCommentDeleteRun<CString> m_entries;
    CCommentDeleteRun<CIdPair> m_replies;
};
