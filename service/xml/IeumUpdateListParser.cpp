/*
 * Maps the page numbers to CIeumUpdateListResult and each friend to a CFourStringResult, whose
 * text1 to text4 hold ie_id, ie_name, ie_r_name and ie_door_img in that order.
 */
#include "service/xml/IeumUpdateListParser.h"

#include "service/xml/IeumUpdateListResult.h"

CIeumUpdateListParser::CIeumUpdateListParser()
{
    using R = CIeumUpdateListResult;
    using F = CFourStringResult;
    const int entry = AddEntry(&m_entry);
    AddContainer("data");
    AddNumber("f_up_no", &R::f_up_no);
    AddNumber("f_pg_no", &R::f_pg_no);
    AddNumber("p_pg_no", &R::p_pg_no);
    AddNumber("p_ie_no", &R::p_ie_no);
    AddContainer("ie_up");
    AddText("ie_id", &F::text1, entry);
    AddText("ie_name", &F::text2, entry);
    AddText("ie_r_name", &F::text3, entry);
    AddText("ie_door_img", &F::text4, entry);
    // ie_door_img closes a friend, so the other three texts must come before it.
    AddCommit("ie_door_img", [this, entry] { AppendEntry<F>(entry, Slot<R>(kResult).entries); });
}
