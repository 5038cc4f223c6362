/*
 * Routes each contact to one of two phone stores, chosen by m_toSim, and then records its number
 * kinds in the type database under the same object id. The single manager owns all the stores, so
 * OpenStores has to run before contacts are written. Its destructor closes them again.
 */
#include "shell/ContactManager.h"

#include "shell/PhoneTypeRow.h"

CContactManager* CContactManager::GetInstance()
{
    static CContactManager manager;
    return &manager;
}

bool CContactManager::OpenStores()
{
    m_pimVolume.Open(nullptr);
    if (!m_typeDb.IsOpen()) {
        m_typeDb.Open();
    }
    m_sim.Open();
    m_changed = 0;
    return true;
}

void CContactManager::CloseStores()
{
    m_poom.Close();
    m_typeDb.Close();
    m_sim.Close();
    m_pimVolume.Close();
}

int CContactManager::AddContact(const CContactData& data)
{
    CContactData copy(data);
    int objectId = 0;
    if (copy.m_toSim == 1) {
        objectId = m_sim.IsOpen() ? m_sim.AddContact(copy) : 0;
    } else {
        objectId = m_poom.AddContact(copy);
    }
    // The row is keyed by the id the store has just given, so it can only be written afterwards,
    // and not for 0, which means nothing was saved. A failed row does not change the returned id.
    if (objectId != 0) {
        m_typeDb.InsertPhoneTypes(objectId, CPhoneTypeRow::FromContactData(copy));
    }
    return objectId;
}

bool CContactManager::UpdateContact(std::unique_ptr<CContactData> data)
{
    bool updated = true;
    if (data->m_toSim == 1) {
        updated = !m_sim.IsOpen() || SUCCEEDED(m_sim.UpdateContact(*data));
    } else {
        updated = m_poom.UpdateContact(*data);
    }
    m_typeDb.SavePhoneTypes(data->m_objectId, CPhoneTypeRow::FromContactData(*data));
    const CSavedContact saved = CSavedContact::FromContactData(*data);
    for (auto& [key, contact] : m_savedContacts) {
        if (contact.m_objectId == saved.m_objectId) {
            contact.CopyFrom(saved);
            m_changed = 1;
            break;
        }
    }
    return updated;
}
