// How the calls whose answer body is never read take their answer: the record is cleared, the
// status and the service's error information are stored, nothing else.
#pragma once

#include "service/api/ApiRecord.h"
#include "service/api/ApiRequest.h"
#include "service/http/HttpResponse.h"

// 0 for a null answer (after clearing the record), else 1 whatever the status.
int ReadStatusOnlyAnswer(CApiRequest& request, CHttpResponse* response, CApiRecord& record);
