// CIeumRelationRequest: the base of the calls that ask for, accept or turn down a friend
// relation (ieum). Places: 1 own member id (not sent), 2 the other member's id, 3 change flag
// (0: a new relation, 1: a change of an existing relation's names).
#pragma once

#include "service/api/ApiRequest.h"

class CIeumRelationRequest : public CApiRequest
{
public:
    // A null id keeps the one set before.
    bool SetMyMemberId(const WCHAR* id) { return SetTextIfGiven(1, id); }
    // A null id stores an empty one.
    bool SetOtherMemberId(const WCHAR* id) { return SetTextOrEmpty(2, id); }
    bool SetChange(int change) { return SetInt(3, change); }
};
