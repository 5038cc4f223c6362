// CIeumNewsPostItem: one new post in a friend's news. Copying copies all seven fields.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/NewsEntryView.h"

// Stores one news post in public fields that the parser fills through member pointers, and lets a
// reader get at it through CNewsEntryView without knowing those fields.
class CIeumNewsPostItem : public CApiRecord, public CNewsEntryView
{
public:
    // Overrides Clear of both bases at once, so a call through CApiRecord or through
    // CNewsEntryView resets the same fields.
    void Clear() override
    {
        bbs_gsvc.Empty();
        bbs_svc.Empty();
        bbs_title.Empty();
        bbs_write_dt.Empty();
        bbs_board_no.Empty();
        bbs_item_seq.Empty();
        bbs_post_seq = 0;
    }

    virtual CString GetBbsGsvc() const { return bbs_gsvc; }
    virtual CString GetBbsSvc() const { return bbs_svc; }
    virtual CString GetBbsTitle() const { return bbs_title; }
    virtual CString GetBbsWriteDt() const { return bbs_write_dt; }
    // Board and item number are not part of CNewsEntryView; code that holds only the view gets
    // bbs_post_seq but neither of these two.
    virtual CString GetBbsBoardNo() const { return bbs_board_no; }
    virtual CString GetBbsItemSeq() const { return bbs_item_seq; }

    CString GetServiceGroup() const override { return bbs_gsvc; }
    CString GetService() const override { return bbs_svc; }
    CString GetTitle() const override { return bbs_title; }
    CString GetWriteTime() const override { return bbs_write_dt; }
    int GetPostSeq() const override { return bbs_post_seq; }

    CString bbs_gsvc;
    CString bbs_svc;
    CString bbs_title;
    CString bbs_write_dt;
    CString bbs_board_no;
    CString bbs_item_seq;
    int bbs_post_seq = 0;
};
