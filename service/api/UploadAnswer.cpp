#include "service/api/UploadAnswer.h"

#include "service/xml/XmlResponseParser.h"

CString GetUploadAnswerDocument(const CHttpResponse& response)
{
    const int length = response.GetBodyLength();
    if (length <= 0) {
        return CString();
    }
    const CString text = AnsiToString(reinterpret_cast<const char*>(response.GetBodyData()), length);
    const int end = text.Find(u"?>");
    if (end < 1) {
        return CString();
    }
    return text.Mid(end);
}
