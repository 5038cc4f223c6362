// CDiaryReplyCall: the parameters and the message of CDiaryReplyRequest (ids 120 and 121): the comments of a
// diary entry: a page of them (list flag set) or a new comment, whose answer is the comment page again.
// Places: 1 owner id, 2 folder number, 3 entry number, 4 the comment's text, 5 list flag (0),
// 6 parent comment number, 7 page (0: none); the result takes place 8. A write after a list
// keeps the page the list used.
// The answer's record and parser are bound to the call by CRequestWithAnswer.
#pragma once

#include "service/api/ApiRequest.h"

class CDiaryReplyCall : public CApiRequest
{
public:
    static constexpr int kIdList = 120;
    static constexpr int kIdWrite = 121;
    static constexpr int kResultPlace = 8;

    bool Build(CHttpRequest* message) override;
    bool BuildBody(CString& body) override;

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override;

private:
    CString m_ownerId;
    CString m_folder;
    CString m_entry;
    CString m_content;
    int m_list = 0;
    CString m_parent;
    int m_page = 0;
};
