// How the upload hosts' answers are read: ANSI text whose XML declaration is dropped.
#pragma once

#include "platform/CString.h"
#include "service/http/HttpResponse.h"

// The answer body from the ANSI code page, from the "?>" that ends its declaration on (a "?>"
// at index 1 or later); empty when there is none.
CString GetUploadAnswerDocument(const CHttpResponse& response);
