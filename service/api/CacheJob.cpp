/*
 * Holds the job's checked accessors: the stored time is parsed only once its text proves to be 14
 * digits, and the two callback setters write the same owner field.
 */
#include "service/api/CacheJob.h"

#include "service/xml/ServiceDate.h"

namespace {

constexpr int kUpdateTimeLength = 14;

bool IsTimeStamp(const CString& text)
{
    if (text.GetLength() != kUpdateTimeLength) {
        return false;
    }
    for (int i = 0; i < kUpdateTimeLength; ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

void CCacheJob::Clear()
{
    *this = CCacheJob();
}

bool CCacheJob::GetUpdateTime(SYSTEMTIME* out) const
{
    if (out == nullptr || !IsTimeStamp(m_updateTime)) {
        return false;
    }
    SYSTEMTIME time = {};
    ParseDateTime(m_updateTime, &time, 0);
    *out = time;
    return true;
}

void CCacheJob::SetData(const BYTE* bytes, int length)
{
    if (bytes == nullptr) {
        return;
    }
    // With a non-null pointer, a zero or negative length empties the data.
    m_data.assign(bytes, bytes + (length > 0 ? length : 0));
}

void CCacheJob::SetLookupCallback(void* owner, LookupCallback callback)
{
    m_owner = owner;
    m_lookupCallback = callback;
}

void CCacheJob::SetDeleteCallback(void* owner, DeleteCallback callback)
{
    // There is one owner for both callbacks, so the setter called last decides what either of them
    // receives.
    m_owner = owner;
    m_deleteCallback = callback;
}
