// CCacheJob: one job of the URL cache queue: store an answer, delete an entry or look one up.
//
// A job is copied into the queue and moved out of it. After a look-up the queue
// hands the look-up callback a job that holds what was found: the row's key, its bytes and its
// time, or nothing (no key) when there was no row. A job the queue did not run, because the
// cache was reset or the queue stopped before its turn, reaches its callback marked cancelled
// and without data.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CCacheJob
{
public:
    enum Mode
    {
        kStore = 0,
        kDelete = 1,
        kLookup = 2,
    };

    // Run on the queue's thread after a look-up, with the owner and the job holding the result.
    using LookupCallback = int (*)(void* owner, CCacheJob* job);
    // Run on the queue's thread after a delete, with the owner.
    using DeleteCallback = int (*)(void* owner);

    CCacheJob() = default;
    CCacheJob(const CCacheJob&) = default;
    CCacheJob& operator=(const CCacheJob&) = default;
    // A job taken off the queue is moved, its data with it.
    CCacheJob(CCacheJob&&) noexcept = default;
    CCacheJob& operator=(CCacheJob&&) noexcept = default;
    virtual ~CCacheJob() = default;

    // Empty texts, no data, mode 0, no callbacks, no owner, not cancelled.
    void Clear();

    void SetKey(const CString& key) { m_key = key; }
    const CString& GetKey() const { return m_key; }
    void SetTableName(const CString& name) { m_tableName = name; }
    const CString& GetTableName() const { return m_tableName; }
    // The row's local time of storing, 14 digits (YYYYMMDDhhmmss).
    void SetUpdateTime(const CString& time) { m_updateTime = time; }
    const CString& GetUpdateTimeText() const { return m_updateTime; }
    // The update time read into out; false (out untouched) when the text is not 14 digits.
    bool GetUpdateTime(SYSTEMTIME* out) const;

    // A null pointer changes nothing; otherwise the data becomes a copy of the bytes.
    void SetData(const BYTE* bytes, int length);
    // Null without data.
    const BYTE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    int GetLength() const { return static_cast<int>(m_data.size()); }

    void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }

    // Each sets the owner together with its callback.
    void SetLookupCallback(void* owner, LookupCallback callback);
    void SetDeleteCallback(void* owner, DeleteCallback callback);
    LookupCallback GetLookupCallback() const { return m_lookupCallback; }
    DeleteCallback GetDeleteCallback() const { return m_deleteCallback; }
    void* GetOwner() const { return m_owner; }

    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool IsCancelled() const { return m_cancelled; }

private:
    CString m_key;
    std::vector<BYTE> m_data;
    CString m_updateTime;
    int m_mode = kStore;
    CString m_tableName;
    LookupCallback m_lookupCallback = nullptr;
    DeleteCallback m_deleteCallback = nullptr;
    void* m_owner = nullptr; // not owned
    bool m_cancelled = false;
};
