/*
 * Clears the record before the null check, so a missing answer drops the old contents too.
 */
#include "service/api/StatusOnlyAnswer.h"

int ReadStatusOnlyAnswer(CApiRequest& request, CHttpResponse* response, CApiRecord& record)
{
    record.Clear();
    if (response == nullptr) {
        return 0;
    }
    request.CheckResponse(*response);
    return 1;
}
