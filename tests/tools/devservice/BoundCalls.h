// The calls whose request class and answer are joined by CRequestWithAnswer: each call with the
// record and the parser of its answer, as the program pairs them.
#pragma once

#include "service/api/CommentUpdateListCall.h"
#include "service/api/DiaryFolderListCall.h"
#include "service/api/DiaryItemCall.h"
#include "service/api/DiaryListCall.h"
#include "service/api/DiaryReplyCall.h"
#include "service/api/DiaryWriteCall.h"
#include "service/api/IeumBirthdayCall.h"
#include "service/api/IeumListCall.h"
#include "service/api/IeumProfileCall.h"
#include "service/api/IeumUpdateDetailCall.h"
#include "service/api/LastVersionCall.h"
#include "service/api/RequestWithAnswer.h"
#include "service/xml/CommentUpdateListParser.h"
#include "service/xml/CommentUpdateListResult.h"
#include "service/xml/DiaryFolderListParser.h"
#include "service/xml/DiaryFolderListResult.h"
#include "service/xml/DiaryItemParser.h"
#include "service/xml/DiaryItemResult.h"
#include "service/xml/DiaryListParser.h"
#include "service/xml/DiaryListResult.h"
#include "service/xml/DiaryReplyListParser.h"
#include "service/xml/DiaryReplyListResult.h"
#include "service/xml/DiaryWriteParser.h"
#include "service/xml/DiaryWriteResult.h"
#include "service/xml/FourStringResult.h"
#include "service/xml/IeumBirthdayParser.h"
#include "service/xml/IeumBirthdayResult.h"
#include "service/xml/IeumListParser.h"
#include "service/xml/IeumListResult.h"
#include "service/xml/IeumProfileParser.h"
#include "service/xml/IeumProfileResult.h"
#include "service/xml/IeumUpdateDetailParser.h"
#include "service/xml/IeumUpdateDetailResult.h"
#include "service/xml/LastVersionParser.h"

namespace bound {

using CCommentUpdateListRequest =
    CRequestWithAnswer<CCommentUpdateListCall, CCommentUpdateListResult, CCommentUpdateListParser>;
using CDiaryFolderListRequest =
    CRequestWithAnswer<CDiaryFolderListCall, CDiaryFolderListResult, CDiaryFolderListParser>;
using CDiaryItemRequest = CRequestWithAnswer<CDiaryItemCall, CDiaryItemResult, CDiaryItemParser>;
using CDiaryListRequest = CRequestWithAnswer<CDiaryListCall, CDiaryListResult, CDiaryListParser>;
using CDiaryReplyRequest = CRequestWithAnswer<CDiaryReplyCall, CDiaryReplyListResult, CDiaryReplyListParser>;
using CDiaryWriteRequest = CRequestWithAnswer<CDiaryWriteCall, CDiaryWriteResult, CDiaryWriteParser>;
using CIeumBirthdayRequest = CRequestWithAnswer<CIeumBirthdayCall, CIeumBirthdayResult, CIeumBirthdayParser>;
using CIeumListRequest = CRequestWithAnswer<CIeumListCall, CIeumListResult, CIeumListParser>;
using CIeumProfileRequest = CRequestWithAnswer<CIeumProfileCall, CIeumProfileResult, CIeumProfileParser>;
using CIeumUpdateDetailRequest =
    CRequestWithAnswer<CIeumUpdateDetailCall, CIeumUpdateDetailResult, CIeumUpdateDetailParser>;
using CLastVersionRequest = CRequestWithAnswer<CLastVersionCall, CFourStringResult, CLastVersionParser>;

} // namespace bound
