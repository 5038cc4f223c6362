// Stacking rows in a list panel, and the walks over a panel's entry rows (id 200) and reply rows
// (id 300) that the delete flow of the guestbook screens uses.
#pragma once

#include "ui/IdPair.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CContainer;
class CControl;

// The row's top becomes the container's current height (its left edge and height kept), the
// container grows by the row's height and the row becomes its child. False for a null argument.
bool AppendRowBelow(CContainer* container, CControl* row);
// Every reply row of the container answering that entry gets SetChecked (checked).
void SetRepliesChecked(CContainer* container, const CString& entryId, int checked);
// Appends the id of every ticked entry row and the pair of every ticked reply row, first to last;
// the arrays are not emptied first. False when the container has no children.
bool CollectCheckedEntries(CContainer* container, CSimpleArray<CString>* entryIds,
                           CSimpleArray<CIdPair>* replyPairs);
