// CCommentBodyRow: the text of a comment, laid out and painted as an entry's body; its background
// is always the plain row image (a comment is never tinted).
#pragma once
#include "ui/EntryBodyRow.h"

class CCommentBodyRow : public CEntryBodyRow
{
public:
    CCommentBodyRow() = default;
    ~CCommentBodyRow() override = default;
};
