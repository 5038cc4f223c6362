/*
 * Fills the given message with a fixed, parameterless GET; a null message gives false and nothing
 * is built.
 */
#include "service/api/IeumBirthdayCall.h"

#include "service/http/RequestEncoding.h"

bool CIeumBirthdayCall::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    StartMessage(*message, kId, HTTP_GET, u"vidiziv.azi/ieum/birthday");
    SetHeaders(*message, HeaderOrder::A, CString());
    return true;
}
