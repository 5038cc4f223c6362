/*
 * Binds one element below the root, kept as a text.
 */
#include "service/xml/DiaryWriteParser.h"

#include "service/xml/DiaryWriteResult.h"

CDiaryWriteParser::CDiaryWriteParser()
{
    AddContainer("data");
    AddText("diary_seq", &CDiaryWriteResult::diary_seq);
}
