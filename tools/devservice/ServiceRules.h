// The rules the routes share: looking up members, who may read a board, picture addresses of
// members and photos, and paging.
//
// A board's open value: 1 open to everyone, 2 open to the owner's friends, 0 closed (the owner
// alone), 3 switched off (nobody, the owner included). A board the caller may not read is
// answered with 503, the service's "closed menu" answer.
#pragma once

#include "Answer.h"
#include "CallContext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devservice {

// The open value of a board its owner has switched off.
inline constexpr long long kBoardOff = 3;

// The member's row, or an empty row.
CRow GetMember(CDatabase& db, std::string_view id);
std::string GetMemberName(CDatabase& db, std::string_view id);
bool IsFriend(CDatabase& db, std::string_view member, std::string_view other);
bool CanRead(CDatabase& db, std::string_view viewer, std::string_view owner, long long openValue);
// The rows of the owner's that the caller may read, by the open value in their openColumn.
std::vector<CRow> KeepReadable(CCallContext& call, std::string_view owner, std::vector<CRow> rows,
                               std::string_view openColumn);

// The member of the path's "owner" segment when the caller may read that member's board whose
// open value is the member's openColumn ("visit_bopen", "diary_bopen", "photo_bopen"); false
// with the refusing answer otherwise (404 no such member, 503 closed).
bool OpenMemberBoard(CCallContext& call, std::string_view openColumn, CRow& owner, CAnswer& refusal);
// The owner's folder that folderQuery selects (its values: the owner, the folder number) when
// the caller may read it by its "bopen"; false with the refusing answer otherwise (404, 503).
bool FindReadableFolder(CCallContext& call, std::string_view folderQuery, const std::string& owner,
                        long long folder, CRow& row, CAnswer& refusal);

// The address of the member's picture (the "no picture" picture when the member has none), at
// the size the home page shows it: 105 x 90 for picture type "1", else 105 x 158, doubled.
std::string GetDoorUrl(const CCallContext& call, const CRow& member);
// The address of a photo row's picture ("picture" and "pph_no" and "owner" columns) at a size.
std::string GetPhotoUrl(const CCallContext& call, const CRow& photo, int width, int height);

// A page of `size` items out of `total`: the number of pages (at least 1) and the first row of
// the page.
struct PageWindow
{
    int pages = 1;
    int page = 1;
    int offset = 0;
    int size = 10;
};
PageWindow GetPageWindow(long long total, int page, int size);

// The number of photo-story pictures the member's home page announces when a test has set one
// (it may differ from the pictures the answer sends); none set: nothing.
std::optional<long long> GetToldStoryCount(CDatabase& db, std::string_view member);
void SetToldStoryCount(CDatabase& db, std::string_view member, long long count);

// A text without its picture markers ("{{{...}}}"), for titles and plain text.
std::string StripPictureMarkers(std::string_view text);

// A text's number value for the service's flags ("1", "y", "Y", "true" are set).
bool IsSetFlag(std::string_view text);

} // namespace devservice
