// One entry of the compose text area's undo and redo history. An entry owns the item or the
// position it holds while that object is in none of the area's lists: in the undo list the
// removed glyph or sticker of a delete, in the redo list the removed break, space or sticker of an
// undone insertion and the history position an undone sticker move took off.
#pragma once

#include "ui/compose/ComposePageItem.h"
#include "ui/compose/StrokePoint.h"

#include <memory>
#include <optional>

enum EComposeEditKind
{
    EDIT_DELETE_GLYPH = 0,
    EDIT_INSERT_BREAK = 1,
    EDIT_APPEND_SPACE = 2,
    EDIT_ADD_STICKER = 3,
    EDIT_MOVE_STICKER = 4,
    EDIT_DELETE_STICKER = 5,
};

struct CComposeEdit
{
    int kind = EDIT_DELETE_GLYPH;              // EComposeEditKind
    std::unique_ptr<CComposePageItem> item;    // owned while it is in no list of the area
    std::optional<CStrokePoint> savedPosition; // a sticker move taken back by an undo
    int index = 0;                             // the glyph or sticker the edit concerns
};
