// CCommentServiceView: how the news screen reads the service of a new comment, to choose the
// view that fits the commented post.
#pragma once

#include "platform/CString.h"

class CCommentServiceView
{
public:
    virtual ~CCommentServiceView() = default;

    virtual CString GetCommentGsvc() const = 0;
    virtual CString GetCommentSvc() const = 0;
};
