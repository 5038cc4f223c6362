// CCommentView: the texts every kind of new comment has. The service getters are the same two
// that CCommentServiceView declares; one entry answers both.
#pragma once

#include "platform/CString.h"

class CCommentView
{
public:
    virtual ~CCommentView() = default;

    virtual CString GetCommentId() const = 0;
    virtual CString GetCommentName() const = 0;
    virtual CString GetCommentGsvc() const = 0;
    virtual CString GetCommentSvc() const = 0;
    virtual CString GetCommentSvcText() const = 0;
    virtual CString GetCommentContent() const = 0;
    virtual CString GetCommentWriteDt() const = 0;
};
