/*
 * Binds one number below the root; other text is dropped.
 */
#include "service/xml/GuestbookWriteParser.h"

#include "service/xml/GuestbookWriteResult.h"

CGuestbookWriteParser::CGuestbookWriteParser()
{
    DropUnknownText();
    AddContainer("data");
    AddNumber("list_no", &CGuestbookWriteResult::list_no);
}
