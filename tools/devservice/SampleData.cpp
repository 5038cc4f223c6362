/*
 * Fills the service's database with a small world of invented members and their friendships,
 * guestbooks, diaries, photo albums and blogs, and with a list of package versions. Constant
 * tables hold the texts and relations, and CSampleWriter walks them, turning day counts into dates
 * relative to `today`, so the data looks recent whichever day it is written. Members go in first,
 * because later steps look up their names. Rows are tied together by member id, or by the row
 * number read back straight after an insert. Clock times come from one counter shared by the
 * writer's steps, so they depend on the order of the calls. WriteSampleData runs the writer first
 * and then further sample functions on the same database.
 */
#include "SampleData.h"

#include "Blocks.h"
#include "Secrets.h"
#include "ServiceRules.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace devservice {

namespace {

// One row of kMembers. The rows are filled by position, so a field added in the middle shifts the
// values after it, and between neighbouring strings the compiler would not notice. Change the
// struct, the rows and the INSERT in WriteMembers together.
struct SampleMember
{
    const char* id;
    // Stored twice by WriteMembers, as the login and as the e-mail address.
    const char* login;
    // Plain text here; WriteMembers stores its hash. An empty one is stored as an empty string and
    // not hashed.
    const char* password;
    int cmn;
    const char* name;
    // Goes into the refusal column as it stands. It is empty for the members below except bomil.
    const char* refusal;
    // The member's own id or, for junho, the id of his blog. Having a blog does not decide it:
    // minji has one too and keeps "minji" here.
    const char* mainId;
    // Empty for a member without a blog. A value has to match a blog that WriteBlogs creates,
    // which are "ajunho" and "aminji".
    const char* blogId;
    const char* title;
    const char* comment;
    const char* propylType;
    // True stores the path "door/<id>", such as "door/minji"; false stores an empty text.
    bool picture;
    const char* sex;
    int birthdayInDays; // the next birthday, counted from today
    int birthYear;
    const char* solar;
    const char* blood;
    const char* cellphone;
    const char* homePhone;
    const char* address;
    const char* carrier;
    // Takes 0, 1 or kBoardOff, the last for dayeon, whose diary is switched off altogether.
    // photoOpen works the same way.
    int diaryOpen;
    int photoOpen;
    int cellphoneOpen;
    // Today's visits are derived from this as the remainder by 37, which cannot exceed the total:
    // 12873 gives 34, and 10 gives 10.
    int totalVisits;
};

// The ids are the keys by which the other tables and the writer's methods name owners, writers and
// friends. Renaming a member here means renaming it in all of those places too.
const SampleMember kMembers[] = {
    {"minji",
     "minji@orivo.test",
     "minji1234",
     100001,
     "김민지",
     "",
     "minji",
     "aminji",
     "민지의 작은 정원",
     "여행과 사진을 좋아하는 민지입니다. 자주 놀러 오세요!",
     "1",
     true,
     "F",
     20,
     1988,
     "y",
     "A",
     "010-2345-6789",
     "02-345-6789",
     "서울시 마포구 망원동",
     "SKT",
     1,
     1,
     1,
     12873},
    {"junho",
     "junho@orivo.test",
     "junho1234",
     100002,
     "이준호",
     "",
     "ajunho",
     "ajunho",
     "준호네 사랑방",
     "사진 찍고 글 쓰는 준호예요. 블로그에도 놀러 오세요.",
     "2",
     true,
     "M",
     3,
     1986,
     "y",
     "O",
     "010-3456-7890",
     "031-456-7890",
     "경기도 성남시 분당구",
     "KTF",
     1,
     1,
     0,
     5342},
    {"seoyeon",
     "seoyeon@orivo.test",
     "seoyeon1234",
     100003,
     "박서연",
     "",
     "seoyeon",
     "",
     "서연이의 하루",
     "오늘도 맑음! 고양이 나비와 함께 사는 서연입니다.",
     "1",
     true,
     "F",
     0,
     1990,
     "n",
     "B",
     "010-4567-8901",
     "",
     "서울시 성동구 성수동",
     "LGT",
     0,
     1,
     1,
     2210},
    {"hyunwoo",
     "hyunwoo@orivo.test",
     "hyunwoo1234",
     100004,
     "최현우",
     "",
     "hyunwoo",
     "",
     "현우의 홈뜰",
     "주말엔 등산, 평일엔 야근.",
     "1",
     false,
     "M",
     40,
     1984,
     "y",
     "AB",
     "010-5678-9012",
     "02-567-9012",
     "서울시 강남구 역삼동",
     "SKT",
     1,
     1,
     0,
     871},
    {"jiwoo",
     "jiwoo@orivo.test",
     "jiwoo1234",
     100005,
     "정지우",
     "",
     "jiwoo",
     "",
     "지우의 그림일기",
     "그림 그리는 걸 좋아하는 대학생 지우입니다.",
     "2",
     true,
     "F",
     6,
     1994,
     "y",
     "O",
     "010-6789-0123",
     "",
     "대전시 유성구 궁동",
     "KTF",
     1,
     1,
     1,
     1544},
    {"sora",
     "sora@orivo.test",
     "sora1234",
     100006,
     "한소라",
     "",
     "sora",
     "",
     "소라의 바다",
     "바다를 닮고 싶은 소라예요.",
     "1",
     true,
     "F",
     120,
     1991,
     "y",
     "A",
     "010-7890-1234",
     "",
     "부산시 해운대구 우동",
     "SKT",
     1,
     1,
     1,
     655},
    {"bomil",
     "bomil@orivo.test",
     "bomil1234",
     100007,
     "오리보 홍보팀",
     "BOMIL",
     "bomil",
     "",
     "오리보 홍보팀",
     "회사 계정입니다.",
     "1",
     false,
     "",
     200,
     2000,
     "y",
     "",
     "",
     "02-000-0000",
     "서울시 중구",
     "",
     1,
     1,
     0,
     10},
    // The members of jiwoo's drawing club: friends of hers only, with no password (they never log in).
    // Nothing written in his guestbook.
    {"taeyang",
     "taeyang@orivo.test",
     "taeyang1234",
     100011,
     "김태양",
     "",
     "taeyang",
     "",
     "김태양의 홈뜰",
     "",
     "1",
     false,
     "M",
     40,
     1993,
     "y",
     "B",
     "010-1111-2001",
     "",
     "대전시 유성구",
     "SKT",
     1,
     1,
     1,
     10},
    // Blocked by the service from the start: every call after the login asks for the captcha.
    {"eunbi",
     "eunbi@orivo.test",
     "eunbi1234",
     100012,
     "윤은비",
     "",
     "eunbi",
     "",
     "윤은비의 홈뜰",
     "",
     "1",
     false,
     "F",
     70,
     1995,
     "y",
     "B",
     "010-1111-2002",
     "",
     "대전시 유성구",
     "SKT",
     1,
     1,
     0,
     10},
    {"dohyun",
     "dohyun@orivo.test",
     "",
     100013,
     "강도현",
     "",
     "dohyun",
     "",
     "강도현의 홈뜰",
     "",
     "1",
     false,
     "M",
     100,
     1994,
     "y",
     "B",
     "010-1111-2003",
     "",
     "대전시 유성구",
     "SKT",
     1,
     1,
     1,
     10},
    {"yuna",
     "yuna@orivo.test",
     "",
     100014,
     "서유나",
     "",
     "yuna",
     "",
     "서유나의 홈뜰",
     "",
     "1",
     false,
     "F",
     130,
     1996,
     "y",
     "B",
     "010-1111-2004",
     "",
     "대전시 유성구",
     "SKT",
     1,
     1,
     1,
     10},
    {"minho",
     "minho@orivo.test",
     "",
     100015,
     "장민호",
     "",
     "minho",
     "",
     "장민호의 홈뜰",
     "",
     "1",
     false,
     "M",
     160,
     1993,
     "y",
     "B",
     "010-1111-2005",
     "",
     "대전시 유성구",
     "SKT",
     1,
     1,
     0,
     10},
    {"hana",
     "hana@orivo.test",
     "",
     100016,
     "오하나",
     "",
     "hana",
     "",
     "오하나의 홈뜰",
     "",
     "1",
     false,
     "F",
     190,
     1995,
     "y",
     "B",
     "010-1111-2006",
     "",
     "대전시 유성구",
     "SKT",
     1,
     1,
     1,
     10},
    // Her guestbook, diary and album are all switched off.
    {"dayeon",
     "dayeon@orivo.test",
     "dayeon1234",
     100008,
     "윤다연",
     "",
     "dayeon",
     "",
     "다연의 조용한 방",
     "요즘은 쉬는 중이에요. 게시판은 잠시 닫아 두었어요.",
     "1",
     true,
     "F",
     75,
     1992,
     "y",
     "O",
     "010-4567-8901",
     "",
     "부산시 해운대구",
     "KT",
     kBoardOff,
     kBoardOff,
     1,
     215},
};

// One direction of a friendship: how `member` files and names `friendId`. The other side needs a
// row of its own.
struct SampleFriend
{
    const char* member;
    const char* friendId;
    // A group number of `member`, not of the friend, so kGroups has to hold it for that member.
    // Minji files hyunwoo under her group 3, while he files her under his group 1.
    int group;
    const char* relation;
    const char* concern;
    // Both rows of a pair carry the same number of days. Their clock times still differ, since
    // each row takes its own time from Stamp.
    int sinceDaysAgo;
};

// The rows come in mirrored pairs, and a new friendship needs both. Relation, group and concern
// may differ between the two sides: minji has "y" for junho, and he has "n" for her.
const SampleFriend kFriends[] = {
    {"minji", "junho", 1, "대학 동기", "y", 2100},    {"junho", "minji", 1, "과 동기", "n", 2100},
    {"minji", "seoyeon", 1, "단짝", "y", 1500},       {"seoyeon", "minji", 1, "단짝", "y", 1500},
    {"minji", "hyunwoo", 3, "회사 선배", "n", 700},   {"hyunwoo", "minji", 1, "회사 후배", "n", 700},
    {"minji", "jiwoo", 2, "사촌동생", "n", 3000},     {"jiwoo", "minji", 1, "사촌언니", "y", 3000},
    {"junho", "seoyeon", 1, "동네 친구", "n", 900},   {"seoyeon", "junho", 1, "동네 친구", "n", 900},
    {"junho", "hyunwoo", 2, "산악회 형님", "n", 400}, {"hyunwoo", "junho", 1, "산악회 동생", "n", 400},
    {"jiwoo", "taeyang", 1, "동아리 선배", "y", 200}, {"taeyang", "jiwoo", 1, "동아리 후배", "y", 200},
    {"jiwoo", "eunbi", 1, "동아리 친구", "n", 210},   {"eunbi", "jiwoo", 1, "동아리 친구", "n", 210},
    {"jiwoo", "dohyun", 1, "동아리 친구", "y", 220},  {"dohyun", "jiwoo", 1, "동아리 친구", "y", 220},
    {"jiwoo", "yuna", 1, "동아리 후배", "n", 230},    {"yuna", "jiwoo", 1, "동아리 선배", "n", 230},
    {"jiwoo", "minho", 1, "동아리 선배", "y", 240},   {"minho", "jiwoo", 1, "동아리 후배", "y", 240},
    {"jiwoo", "hana", 1, "동아리 친구", "n", 250},    {"hana", "jiwoo", 1, "동아리 친구", "n", 250},
};

// A friend group of one member. Numbers are counted per member, so number 1 appears once for each
// member listed.
struct SampleGroup
{
    const char* member;
    int number;
    const char* name;
    // 1 for the member's group number 1 and 0 for the others, so a listed member has exactly one
    // default group.
    int isDefault;
};

// A member who gets a row in kFriends needs the matching group here first. Dayeon has neither
// friends nor a group.
const SampleGroup kGroups[] = {
    {"minji", 1, "친구", 1},   {"minji", 2, "가족", 0},   {"minji", 3, "회사", 0},   {"junho", 1, "친구", 1},
    {"junho", 2, "산악회", 0}, {"seoyeon", 1, "이음", 1}, {"hyunwoo", 1, "이음", 1}, {"jiwoo", 1, "이음", 1},
    {"sora", 1, "이음", 1},    {"bomil", 1, "이음", 1},   {"taeyang", 1, "이음", 1}, {"eunbi", 1, "이음", 1},
    {"dohyun", 1, "이음", 1},  {"yuna", 1, "이음", 1},    {"minho", 1, "이음", 1},   {"hana", 1, "이음", 1},
};

// Picked by the entry's index modulo the length, so texts can be added freely, but an insertion in
// the middle changes which writer says what.
const char* const kGuestbookTexts[] = {
    "잘 지내지? 요즘 날씨가 많이 추워졌어. 감기 조심해!",
    "홈뜰 구경 왔다 가요~ 사진 너무 예쁘다.",
    "지난 주말에 같이 간 카페 또 가자!",
    "생일 축하해! 올해도 좋은 일만 가득하길 바라.",
    "오랜만에 들렀어요. 새해 복 많이 받으세요!",
    "사진첩에 올린 바다 사진 어디서 찍은 거야?",
    "다음 달 모임 날짜 정해지면 알려줘~",
    "이번 프로젝트 수고 많았어요. 다음에 밥 한번 같이 먹어요.",
    "방명록 1등! 오늘 하루도 화이팅.",
    "여행 사진 잘 봤어. 나도 꼭 가보고 싶다.",
    "고양이 사진 또 올려줘 ㅎㅎ",
    "비 오는 날이라 그런지 네 생각이 나서 들렀어.",
};

// Used in place of kGuestbookTexts for the secret entries of minji's guestbook.
const char* const kSecretTexts[] = {
    "비밀글이야. 다음 주에 깜짝 파티 준비 중이니까 모른 척해줘!",
    "지난번에 빌린 책 아직 다 못 읽었어. 조금만 더 기다려줘.",
};

// Jiwoo's guestbook this year, oldest first: her drawing club and her cousin, some secret, most
// answered by her.
struct SampleClubEntry
{
    int daysAgo; // out of the last 60 days, scaled to the days gone this year
    const char* writer;
    const char* text;
    bool secret;
    const char* reply; // jiwoo's, or null
};

// Keep the rows oldest first. List numbers are handed out in the order of writing, so a row out of
// place would get a number that does not fit its date.
const SampleClubEntry kClubEntries[] = {
    {60, "taeyang", "새해 첫 모임 사진 올렸어! 다들 잘 나왔더라.", false, "선배 사진 최고예요!"},
    {57, "eunbi", "지우야 이번 주 크로키 모임 올 거지?", false, "당연하지~ 목탄 챙겨갈게."},
    {57, "minji", "지우야 설날에 할머니 댁에서 보자!", false, "응 언니! 떡국 많이 먹자 ㅎㅎ"},
    {52, "dohyun", "전시회 포스터 시안 봤어? 색감 너무 좋다.", false, nullptr},
    {48, "yuna", "선배님 수채화 붓 추천해 주실 수 있어요?", false, "세필은 3호부터 써 봐~"},
    {45, "minho", "비밀인데 다음 달 동아리 회장 선거 나가려고.", true, "와 응원할게요 선배!"},
    {45, "hana", "오늘 그린 고양이 그림 보여줄게~", false, "빨리 보여줘!"},
    {41, "taeyang", "스케치북 빌려준 거 고마워. 다음 주에 돌려줄게.", false, nullptr},
    {38, "minji", "지우야 과제 끝나면 전시 보러 가자. 언니가 표 구해 둘게.", false, "좋아 언니! 주말 어때?"},
    {35, "eunbi", "크로키 모임 장소가 3층 강의실로 바뀌었대.", false, "알려줘서 고마워~"},
    {31, "dohyun", "포트폴리오 정리하다가 네 그림 생각났어. 멋지더라!", false, "헤헤 고마워 도현아."},
    {28, "yuna", "선배님 덕분에 첫 유화 완성했어요!", false, "축하해! 사진 올려줘~"},
    {28, "minho", "동아리방 열쇠 내가 가지고 있어. 필요하면 연락해.", false, nullptr},
    {24, "hana", "이번 주말 야외 스케치 비 온대 ㅠㅠ", false, "실내로 바꾸자!"},
    {21, "minji", "비밀: 할머니 생신 선물로 네 그림 액자 어때?", true, nullptr},
    {18, "taeyang", "도록 디자인 마감이 다음 주 수요일이야.", false, "넵 선배 맞출게요."},
    {15, "eunbi", "지우 그림 공모전 입상 축하해!!", false, "고마워 은비야 ㅠㅠ"},
    {13, "dohyun", "물감 공동구매 신청했어? 오늘까지래.", false, nullptr},
    {10, "yuna", "다음 모임 간식은 제가 준비할게요~", false, "고마워 유나야!"},
    {7, "minho", "선거 결과 나왔어. 고마워 지우야!", false, "축하해요 회장님!"},
    {7, "hana", "오랜만에 방명록 남기고 가요~", false, nullptr},
    {3, "taeyang", "오늘 크로키 수고했어!", false, "선배도 수고하셨어요."},
    {0, "minji", "지우야 밥 잘 챙겨 먹어!", false, nullptr},
};

// Earlier years of jiwoo's guestbook: days before the first of this year, writer and text.
struct SampleEarlierEntry
{
    // Counted back from January 1 of this year: 1 is December 31 and 20 is December 12. It has to
    // be at least 1, since 0 would fall into this year.
    int daysBeforeYear;
    const char* writer;
    const char* text;
};

// The first five rows fall into last year, and 410 and 460 into the year before it.
const SampleEarlierEntry kClubEarlierEntries[] = {
    {20, "taeyang", "한 해 동안 동아리 활동 같이 해서 즐거웠어!"},
    {80, "minji", "지우야 크리스마스에 케이크 만들러 와~"},
    {140, "eunbi", "가을 전시 준비하느라 고생 많았어."},
    {200, "dohyun", "여름 캠프 사진 정리해서 보내줄게."},
    {260, "hana", "동아리 들어온 거 환영해!"},
    {410, "minji", "지우야 입학 축하해! 언니가 선물 보낼게."},
    {460, "taeyang", "새내기 환영회 때 보자~"},
};

// Chosen by the entry's index modulo the length and not by what the entry says, so a reply should
// make sense under different texts.
const char* const kReplyTexts[] = {
    "고마워~ 너도 잘 지내!",     "응, 다음에 꼭 같이 가자 :)",     "와줘서 고마워요!",
    "ㅎㅎ 알겠어, 비밀 지킬게.", "제주도 협재 해변이야. 꼭 가봐!",
};

// WriteDiaries refers to these by position, so the order matters. Texts 2 and 3 are the first and
// second day of one trip and are dated 58 and 57 days ago; text 11 is the private one and goes
// into the closed folder. Add new texts at the end.
const char* const kDiaryTexts[] = {
    "오늘은 오랜만에 한강에 다녀왔다. 바람이 시원해서 한참을 걸었다.",
    "회사 일이 많아서 정신없는 하루였다. 그래도 저녁에 먹은 떡볶이가 위로가 됐다.",
    "제주도 여행 첫째 날. 공항에 내리자마자 귤 냄새가 났다.",
    "제주도 둘째 날. 성산일출봉에 올라 해 뜨는 걸 봤다.",
    "주말 내내 집 정리를 했다. 버릴 게 이렇게 많았다니.",
    "새로 산 화분에 물을 줬다. 잎이 하나 더 나왔다!",
    "비 오는 날엔 역시 파전이지. 엄마가 부쳐주신 파전이 최고.",
    "친구들과 보드게임 카페에 갔다. 오늘은 내가 일등!",
    "부산 여행. 해운대 바다가 반짝였다.",
    "요가 수업 첫날. 온몸이 뻐근하다.",
    "엄마 생신이라 미역국을 끓였다. 생각보다 맛있게 됐다.",
    "아무에게도 말하지 못한 고민을 여기에 적어본다.",
};

// Mostly taken by index modulo the length, but WriteDiaries also asks for number 3 directly, so at
// least four texts must remain.
const char* const kDiaryCommentTexts[] = {
    "나도 같이 가고 싶었는데! 다음엔 꼭 불러줘.",
    "사진 보니까 나도 여행 가고 싶다.",
    "고생 많았어~ 푹 쉬어.",
    "우와 부럽다 ㅎㅎ",
    "다음에 나도 알려줘!",
};

struct SamplePhoto
{
    const char* title;
    const char* message;
};

// WriteAlbums dates these one day apart, the first one 58 days ago, so the table runs from the
// oldest picture to the newest.
const SamplePhoto kTravelPhotos[] = {
    {"성산일출봉의 아침", "해 뜨기 전에 올라가서 찍었어요."},
    {"협재 해변", "물빛이 정말 에메랄드색이었어요."},
    {"우도 땅콩 아이스크림", "우도에 가면 꼭 먹어야 하는 맛!"},
    {"한라산 가는 길", "안개가 자욱했던 산길."},
    {"감귤 농장", "귤 따기 체험을 했어요."},
    {"돌하르방", "제주 어디에나 있는 돌하르방."},
    {"바다 노을", "하루를 마무리하는 노을."},
    {"제주 카페", "창밖으로 바다가 보이는 카페."},
};

// Dated six days apart, from 40 days ago down to 4 for the seventh. An eighth row would get 40 -
// 42 = -2 days, a date after today, so a longer table needs a smaller step in WriteAlbums.
const SamplePhoto kDailyPhotos[] = {
    {"출근길 하늘", "오늘 하늘이 유난히 파랬어요."},
    {"우리집 고양이 나비", "햇볕 쬐는 나비."},
    {"새 화분", "몬스테라를 들였어요."},
    {"퇴근길 야경", "야근하고 나오니 불빛이 예뻤어요."},
    {"주말 브런치", "팬케이크와 커피."},
    {"책상 정리", "깔끔해진 책상."},
    {"봄꽃", "길가에 핀 작은 꽃."},
};

// Dated 100, 120, 140, 160 and 180 days ago, so unlike the two tables above this one runs from the
// newest picture to the oldest.
const SamplePhoto kFoodPhotos[] = {
    {"을지로 노포 칼국수", "40년 된 칼국수집."}, {"망원동 빵집", "소금빵이 유명한 집."},
    {"수제 버거", "패티가 두툼했어요."},         {"크림 파스타", "집에서 만들어 봤어요."},
    {"팥빙수", "여름엔 역시 팥빙수."},
};

const char* const kPhotoCommentTexts[] = {
    "우와 사진 진짜 잘 나왔다!",     "여기 어디야? 나도 가고 싶어.", "색감 너무 좋다.", "귀여워요 ㅎㅎ",
    "맛있겠다... 다음에 같이 가자.", "배경화면 하고 싶어요!",
};

// A blog post before it has a number or a date; AddPosts supplies both.
struct SamplePost
{
    // The number of a menu that WriteBlogs adds to the same blog.
    int menu;
    // The number of a folder inside that menu, or 0 for a post that lies directly in the menu, as
    // the two travel posts in menu 5 do.
    int folder;
    const char* title;
    const char* text;
    // How many picture tags AddPosts appends to the text; 0 leaves the text as it is.
    int pictures;
};

// Oldest first, since AddPosts gives the last row the latest date. The menu and folder numbers
// must agree with the AddMenu and AddFolder calls for "ajunho": folders 31 and 32 belong to menu
// 3, and 41 and 42 to menu 4.
const SamplePost kJunhoPosts[] = {
    {3, 31, "토요일 아침 산책", "일찍 일어난 김에 동네 공원을 한 바퀴 돌았다. 아침 공기가 상쾌했다.", 1},
    {3, 31, "자전거 타고 한강까지", "집에서 한강까지 자전거로 40분. 돌아오는 길이 더 힘들었다.", 1},
    {3, 31, "비 오는 주말엔 영화", "하루 종일 비가 와서 영화 세 편을 몰아서 봤다.", 0},
    {3, 32, "성수동 브런치 카페", "에그 베네딕트가 맛있는 집. 주말엔 줄이 길다.", 2},
    {3, 32, "을지로 골목 맛집", "간판도 없는 골목 안쪽의 노가리 집.", 1},
    {3, 32, "동네 국밥집 발견", "새벽까지 하는 국밥집을 찾았다. 깍두기가 일품.", 0},
    {4, 41, "노을 지는 바다", "강릉 안목해변에서 찍은 노을.", 2},
    {4, 41, "가을 단풍길", "내장산 단풍이 절정이었다.", 2},
    {4, 41, "눈 내린 아침", "밤새 눈이 내려 온 동네가 하얗다.", 1},
    {4, 42, "친구들과 한 컷", "오랜만에 대학 친구들이 모였다.", 1},
    {5, 0, "강릉 당일치기 여행", "KTX 타고 강릉에 다녀왔다. 커피거리와 바다, 그리고 순두부.", 2},
    {5, 0, "전주 한옥마을 1박 2일", "한옥 게스트하우스에서 하룻밤. 비빔밥과 막걸리.", 2},
};

// The same rules hold here for "aminji", which has no menu 5 and no folder 42.
const SamplePost kMinjiPosts[] = {
    {3, 31, "경주 벚꽃 여행", "보문호수를 따라 벚꽃이 끝없이 피어 있었다.", 2},
    {3, 31, "남해 독일마을", "이국적인 풍경과 바다가 어우러진 곳.", 1},
    {3, 32, "교토의 골목", "비 오는 날의 기온 거리.", 2},
    {3, 32, "방콕 야시장", "망고 스티키 라이스를 세 번이나 먹었다.", 1},
    {4, 41, "여행 사진 모음", "올해 다녀온 곳들의 사진을 모아봤다.", 3},
    {4, 41, "하늘 사진", "비행기 창밖으로 본 구름.", 1},
};

const char* const kBlogCommentTexts[] = {
    "사진 분위기 너무 좋네요!", "저도 여기 가봤어요. 정말 좋죠.", "다음 글도 기대할게요~",
    "정보 감사합니다!",         "와 여기 꼭 가봐야겠다.",
};

const char* const kBlogGuestbookTexts[] = {
    "블로그 잘 보고 있어요. 사진이 정말 멋져요!",
    "놀러 왔다 갑니다~",
    "여행기 덕분에 강릉 다녀왔어요. 감사해요!",
    "새해 복 많이 받으세요!",
    "오랜만에 들렀어. 잘 지내지?",
    "글 잘 읽었습니다. 자주 올게요.",
};

// Takes the array by reference, so passing a pointer does not compile instead of giving a wrong
// length. The result is an int to suit the int indexes it is used with.
template <typename T, std::size_t N>
constexpr int CountOf(const T (&)[N])
{
    return static_cast<int>(N);
}

// Writes the tables above into the database in one pass. The object holds what the steps share:
// the database, the moment taken as now, and the counter behind the clock times.
class CSampleWriter
{
public:
    // Keeps a reference to the database, which must outlive the writer, and a copy of `today`, so
    // that now stays the same moment for the whole run.
    CSampleWriter(CDatabase& db, const LocalTime& today) : m_db(db), m_today(today) {}

    // The order is part of the result. Members come before the steps that read their names, and
    // since each Stamp call moves the counter on, a step added in the middle shifts the clock
    // times of everything this writer dates after it.
    void Write()
    {
        WriteMembers();
        WriteFriends();
        WriteGuestbooks();
        WriteDiaries();
        WriteAlbums();
        WriteBlogs();
        WriteBlogSamples(m_db, m_today);
        WriteBlogWriteSamples(m_db);
        WriteBlogPhotoSamples(m_db, m_today);
        WriteVersions();
        // Last: the times of everything written before stay as they were.
        WriteClubGuestbook();
    }

private:
    // A time `daysAgo` days before today, at a time of day spread by the running counter.
    std::string Stamp(int daysAgo)
    {
        LocalTime time = AddDays(m_today, -daysAgo);
        ++m_counter;
        // Multiples of 7 modulo 14 are 0 or 7, so the hour is 8 for an even counter and 15 for an
        // odd one; minutes and seconds do the finer spreading. The first call, with the counter at
        // 1, gives 15:13:29 and the second gives 08:26:58.
        time.hour = 8 + static_cast<int>((m_counter * 7) % 14);
        time.minute = static_cast<int>((m_counter * 13) % 60);
        time.second = static_cast<int>((m_counter * 29) % 60);
        // The times are compared as texts, which relies on FormatStamp putting the larger units
        // first at a fixed width.
        if (daysAgo == 0 && FormatStamp(time) > FormatStamp(m_today)) {
            // Today's items are written before now.
            time = AddMinutes(m_today, -static_cast<int>(1 + m_counter % 50));
        }
        return FormatStamp(time);
    }

    // Reads the first four characters as the year, so it needs a text made by FormatStamp.
    // std::stoi throws if they do not start with a number.
    static int YearOf(const std::string& stamp) { return std::stoi(stamp.substr(0, 4)); }

    // Inserts the rows of kMembers and then makes the few settings that have no field there. The
    // values are bound by position, so their order has to follow the column list exactly.
    void WriteMembers()
    {
        for (const SampleMember& member : kMembers) {
            // Counting from today keeps some birthdays close at hand: seoyeon's 0 makes it today,
            // and junho's 3 puts it three days ahead. Just the month and day are taken from this
            // date; the year of birth is a field of its own.
            const LocalTime birthday = AddDays(m_today, member.birthdayInDays);
            // "MM-DD" and its terminator need six of the eight bytes.
            char monthDay[8];
            std::snprintf(monthDay, sizeof(monthDay), "%02d-%02d", birthday.month, birthday.day);
            const std::string door = member.picture ? std::string("door/") + member.id : std::string();
            m_db.Run(
                "INSERT INTO members(id, login, password, cmn, name, refusal, main_id, blog_id, hp_title, "
                "ma_com, "
                "propyl_type, door, sex, birthday, birth_year, solar, blood, email, cellphone, home_phone, "
                "address, carrier, diary_bopen, photo_bopen, cellphone_open, to_visit, tot_visit, visit_day) "
                "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {member.id,
                 member.login,
                 *member.password != 0 ? HashPassword(member.password) : std::string(),
                 member.cmn,
                 member.name,
                 member.refusal,
                 member.mainId,
                 member.blogId,
                 member.title,
                 member.comment,
                 member.propylType,
                 door,
                 member.sex,
                 std::string(monthDay),
                 member.birthYear,
                 member.solar,
                 member.blood,
                 member.login,
                 member.cellphone,
                 member.homePhone,
                 member.address,
                 member.carrier,
                 member.diaryOpen,
                 member.photoOpen,
                 member.cellphoneOpen,
                 member.totalVisits % 37,
                 member.totalVisits,
                 DayText(FormatStamp(m_today))});
        }
        // hyunwoo keeps his e-mail address and his birthday to himself as well as his number.
        m_db.Run("UPDATE members SET email_open = 0, birth_open = 0 WHERE id = 'hyunwoo'");
        // The guestbook switch is not a field of SampleMember, unlike those of the diary and the
        // album. An UPDATE that matches no row changes nothing and reports no error, so this has
        // to stay after the loop that inserts her.
        m_db.Run("UPDATE members SET visit_bopen = ? WHERE id = 'dayeon'", {kBoardOff});
        BlockMember(m_db, "eunbi", FormatStamp(m_today));
    }

    // Groups are written before the friendships that refer to their numbers, and the requests come
    // last.
    void WriteFriends()
    {
        for (const SampleGroup& group : kGroups) {
            m_db.Run("INSERT INTO friend_groups(member, group_no, name, is_default) VALUES(?, ?, ?, ?)",
                     {group.member, group.number, group.name, group.isDefault});
        }
        for (const SampleFriend& item : kFriends) {
            m_db.Run("INSERT INTO friends(member, friend, group_no, relation, concern, since) VALUES(?, ?, "
                     "?, ?, ?, ?)",
                     {item.member, item.friendId, item.group, item.relation, item.concern,
                      Stamp(item.sinceDaysAgo)});
        }
        AddFriendRequest("sora", "minji", "동창", "동창", "반가워요! 초등학교 동창 소라예요. 이음 맺어요 :)",
                         0, 1);
        // These two are friends already, so this request passes 1 for `change` and asks for new
        // names between them. The other two go between members who share no row in kFriends, and
        // pass 0.
        AddFriendRequest("junho", "minji", "베프", "베프", "우리 이음명 바꿔요~", 1, 0);
        AddFriendRequest("jiwoo", "sora", "언니", "동생", "안녕하세요, 지우예요!", 0, 4);
    }

    // `change` and `daysAgo` are both plain numbers at the end of the call, so swapping them
    // compiles. The request is stored with both relation names: `to` goes into relation_to and
    // `from` into relation_from.
    void AddFriendRequest(const char* sender, const char* receiver, const char* to, const char* from,
                          const char* content, int change, int daysAgo)
    {
        m_db.Run("INSERT INTO friend_requests(sender, receiver, relation_to, relation_from, content, change, "
                 "written) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?)",
                 {sender, receiver, to, from, content, change, Stamp(daysAgo)});
    }

    // One guestbook entry; its list number counts the owner's entries of its year.
    long long AddGuestbookEntry(const std::string& owner, const std::string& writer,
                                const std::string& content, int secret, const std::string& written)
    {
        // The year comes from the stamp itself, so an entry whose time was moved back over
        // midnight on New Year's Day is still counted in the year of its date.
        const int year = YearOf(written);
        // Counts before inserting, so the first entry of an owner's year gets 1. The number
        // follows the order of writing and not the date: callers that want both to agree must
        // write the oldest first.
        const long long listNo = m_db.QueryNumber(
            "SELECT count(*) + 1 FROM guestbook WHERE owner = ? AND year = ?", {owner, year});
        m_db.Run("INSERT INTO guestbook(owner, year, list_no, writer, content, is_secret, written) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?)",
                 {owner, year, listNo, writer, content, secret, written});
        // The row number is what AddGuestbookReply needs to attach an answer, so it has to be read
        // before the next insert.
        return m_db.GetLastInsertId();
    }

    void AddGuestbookReply(long long item, const std::string& writer, const std::string& content,
                           const std::string& written)
    {
        // Replies are numbered from 1 within their entry, independent of the entry's list number.
        const long long replyNo =
            m_db.QueryNumber("SELECT count(*) + 1 FROM guestbook_replies WHERE item_seq = ?", {item});
        m_db.Run("INSERT INTO guestbook_replies(item_seq, reply_no, writer, content, written) VALUES(?, ?, "
                 "?, ?, ?)",
                 {item, replyNo, writer, content, written});
    }

    void WriteGuestbooks()
    {
        // The member's own guestbook: entries over three years, the oldest first.
        const int daysAgo[] = {1000, 850, 760, 700, 600, 520, 450, 400, 330, 260, 200, 150,
                               120,  89,  55,  34,  21,  13,  8,   5,   3,   2,   1,   0};
        const char* const writers[] = {"junho", "seoyeon", "jiwoo", "hyunwoo"};
        // Drives the choices below: writer, text, secrecy and answer all follow from it, so the
        // result is the same on every run.
        int index = 0;
        for (const int days : daysAgo) {
            const std::string writer = writers[index % CountOf(writers)];
            // Makes entries 3, 10 and 17 of the 24 secret.
            const bool secret = index % 7 == 3;
            const std::string text = secret ? kSecretTexts[index % CountOf(kSecretTexts)]
                                            : kGuestbookTexts[index % CountOf(kGuestbookTexts)];
            const std::string written = Stamp(days);
            const long long item = AddGuestbookEntry("minji", writer, text, secret ? 1 : 0, written);
            // Every third entry stays unanswered, and today's would too, leaving 16 of the 24 with
            // a reply. A reply is dated one day after its entry; for the entry of yesterday that
            // is today.
            if (index % 3 != 2 && days > 0) {
                AddGuestbookReply(item, "minji", kReplyTexts[index % CountOf(kReplyTexts)],
                                  Stamp(days > 1 ? days - 1 : 0));
            }
            ++index;
        }
        // The member's entries in friends' guestbooks, answered by their owners.
        const long long inSeoyeon = AddGuestbookEntry(
            "seoyeon", "minji", "서연아 생일 미리 축하해! 케이크 뭐 먹고 싶어?", 0, Stamp(4));
        AddGuestbookReply(inSeoyeon, "seoyeon", "고마워 민지야! 초코 케이크~", Stamp(2));
        const long long inJunho =
            AddGuestbookEntry("junho", "minji", "블로그 사진 잘 봤어. 강릉 또 가고 싶다!", 0, Stamp(6));
        AddGuestbookReply(inJunho, "junho", "다음엔 같이 가자!", Stamp(1));
        AddGuestbookEntry("junho", "seoyeon", "준호야 산악회 사진 올려줘~", 0, Stamp(30));
        AddGuestbookEntry("hyunwoo", "minji", "선배님 이번 주 회식 장소 정해지면 알려주세요.", 0, Stamp(45));
        AddGuestbookEntry("hyunwoo", "junho", "형님 다음 산행은 언제예요?", 0, Stamp(120));
        AddGuestbookEntry("jiwoo", "minji", "지우야 과제 잘 끝냈어? 언니가 맛있는 거 사줄게.", 0, Stamp(9));
        AddGuestbookEntry("seoyeon", "jiwoo", "나비 사진 너무 귀여워요!", 0, Stamp(16));
        AddGuestbookEntry("sora", "jiwoo", "소라 언니 반가워요~", 0, Stamp(5));
    }

    // The days from the first of this year to today.
    int DaysIntoYear() const
    {
        // Walks back a day at a time until the year changes and leaves month lengths and leap
        // years to AddDays. On January 1 the first step already leaves the year and the result is
        // 0; on February 10 it is 40.
        int days = 0;
        while (AddDays(m_today, -(days + 1)).year == m_today.year) {
            ++days;
        }
        return days;
    }

    // An answer to what was written then: an hour and a half later, never after now.
    std::string AnswerTime(const std::string& written) const
    {
        LocalTime time;
        // A text that cannot be read as a time is handed back unchanged, which gives the answer
        // the same time as the entry.
        if (!ParseStamp(written, time)) {
            return written;
        }
        // An entry of 15:13:29 is answered at 16:43:29, or at the present moment if that comes
        // first. The counter is not touched, so answers do not shift the times of later entries.
        const std::string later = FormatStamp(AddMinutes(time, 90));
        const std::string now = FormatStamp(m_today);
        return later < now ? later : now;
    }

    // Jiwoo's guestbook: three pages this year (with the entry above), entries in the two years
    // before.
    void WriteClubGuestbook()
    {
        constexpr int kSpan = 60;
        const int intoYear = DaysIntoYear();
        // Early in the year fewer than 60 days have passed, and the entries are squeezed into
        // those that have. From 60 days on, the day counts are used as they stand.
        const int span = std::min(intoYear, kSpan);
        for (const SampleClubEntry& entry : kClubEntries) {
            // The product is taken before the division so that little is lost to rounding. On
            // January 31, with 30 days gone, 60 becomes 30, which is January 1, and 57 becomes
            // 1710 / 60 = 28. The result never exceeds the days gone this year, and the order of
            // the days is kept.
            const int days = entry.daysAgo * span / kSpan;
            const std::string written = Stamp(days);
            const long long item =
                AddGuestbookEntry("jiwoo", entry.writer, entry.text, entry.secret ? 1 : 0, written);
            if (entry.reply != nullptr) {
                AddGuestbookReply(item, "jiwoo", entry.reply, AnswerTime(written));
            }
        }
        for (const SampleEarlierEntry& entry : kClubEarlierEntries) {
            // Adding the days gone this year moves the starting point from today to January 1, so
            // these entries stay in earlier years whatever the date.
            AddGuestbookEntry("jiwoo", entry.writer, entry.text, 0, Stamp(intoYear + entry.daysBeforeYear));
        }
    }

    long long AddDiaryEntry(const std::string& owner, int folder, int days, const std::string& text,
                            int pictures, int face, int weather)
    {
        // The diary date is derived from this same stamp, so the day shown and the time written
        // agree.
        const std::string written = Stamp(days);
        m_db.Run(
            "INSERT INTO diary_entries(owner, folder_no, diary_date, content, face_cd, weather_cd, written) "
            "VALUES(?, ?, ?, ?, ?, ?, ?)",
            {owner, folder, DayText(written), text, face, weather, written});
        // The picture names contain the entry's number, which exists only after the insert. So the
        // row goes in with the bare text first and is updated once the tags can be built.
        const long long seq = m_db.GetLastInsertId();
        if (pictures > 0) {
            std::string content = text;
            for (int n = 1; n <= pictures; ++n) {
                // Two pictures of minji's entry 5 add "{{{pic:diary/minji/5_1_480x360}}}" and then
                // the same with "5_2". Numbering starts at 1, so the names differ within an entry
                // and between entries.
                content += "{{{pic:diary/" + owner + "/" + std::to_string(seq) + "_" + std::to_string(n) +
                           "_480x360}}}";
            }
            m_db.Run("UPDATE diary_entries SET content = ? WHERE diary_seq = ?", {content, seq});
        }
        return seq;
    }

    // `parent` is the number of the comment being answered; the default 0 marks a comment on the
    // entry itself.
    void AddDiaryComment(long long seq, const std::string& writer, const std::string& text, int days,
                         long long parent = 0)
    {
        m_db.Run("INSERT INTO diary_replies(diary_seq, parent_seq, writer, message, written) VALUES(?, ?, ?, "
                 "?, ?)",
                 {seq, parent, writer, text, Stamp(days)});
    }

    // Folders are written before the entries that use their numbers. Minji's folder 3 is the one
    // stored as not open.
    void WriteDiaries()
    {
        const struct
        {
            const char* owner;
            int folder;
            const char* name;
            int open;
        } folders[] = {
            {"minji", 1, "일상", 1},     {"minji", 2, "여행", 1},        {"minji", 3, "비밀일기", 0},
            {"seoyeon", 1, "일기장", 1}, {"hyunwoo", 1, "산행 일지", 1}, {"jiwoo", 1, "그림일기", 1},
            {"junho", 1, "일기", 1},     {"sora", 1, "일기", 1},
        };
        for (const auto& folder : folders) {
            m_db.Run("INSERT INTO diary_folders(owner, folder_no, name, bopen) VALUES(?, ?, ?, ?)",
                     {folder.owner, folder.folder, folder.name, folder.open});
        }
        const struct
        {
            int folder;
            int days;
            int text;
            int pictures;
        } entries[] = {
            {2, 58, 2, 2}, {2, 57, 3, 1}, {1, 44, 4, 0}, {1, 30, 5, 1}, {2, 26, 8, 2}, {1, 19, 6, 0},
            {1, 15, 7, 0}, {1, 11, 9, 0}, {3, 9, 11, 0}, {1, 6, 10, 0}, {1, 3, 0, 1},  {1, 1, 1, 0},
        };
        int index = 0;
        for (const auto& entry : entries) {
            // Face codes run from 1 to 5 and weather codes from 1 to 4. The two cycles have
            // different lengths, so the same pair does not return within these twelve entries.
            const long long seq = AddDiaryEntry("minji", entry.folder, entry.days, kDiaryTexts[entry.text],
                                                entry.pictures, 1 + index % 5, 1 + index % 4);
            // Even entries get a comment except the one in the closed folder, number 8, which
            // leaves 0, 2, 4, 6 and 10. Seoyeon writes under 0 and 4, and junho under the rest.
            if (entry.folder != 3 && index % 2 == 0) {
                AddDiaryComment(seq, index % 4 == 0 ? "seoyeon" : "junho",
                                kDiaryCommentTexts[index % CountOf(kDiaryCommentTexts)],
                                entry.days > 1 ? entry.days - 1 : 0);
            }
            // Entries from the last three days get a comment dated today. The entry of three days
            // ago has both kinds, this one and the one above.
            if (entry.days <= 3) {
                AddDiaryComment(seq, "jiwoo", kDiaryCommentTexts[3], 0);
            }
            ++index;
        }
        AddDiaryEntry("seoyeon", 1, 7, "나비가 창가에서 낮잠을 잤다. 나도 같이 잤다.", 1, 2, 1);
        AddDiaryEntry("hyunwoo", 1, 62, "북한산 백운대 등반. 정상에서 먹은 김밥이 꿀맛.", 1, 1, 1);
        const long long jiwoo = AddDiaryEntry("jiwoo", 1, 2, "오늘은 수채화로 벚꽃을 그렸다.", 1, 1, 2);
        AddDiaryComment(jiwoo, "minji", "지우 그림 실력 점점 늘고 있네!", 1);
        AddDiaryEntry("jiwoo", 1, 12, "기말고사 끝! 이제 방학이다.", 0, 3, 1);
    }

    // `isLine` is 1 for minji's food album alone; the others keep the default 0.
    void AddPhotoFolder(const std::string& owner, int board, const std::string& name, int isLine = 0)
    {
        m_db.Run("INSERT INTO photo_folders(owner, board_no, name, isline) VALUES(?, ?, ?, ?)",
                 {owner, board, name, isLine});
    }

    // The owner is stored as the writer as well, so this suits pictures that members put into
    // their own albums.
    long long AddPhoto(const std::string& owner, int board, const SamplePhoto& photo, int days)
    {
        m_db.Run(
            "INSERT INTO photos(owner, board_no, writer, title, message, written) VALUES(?, ?, ?, ?, ?, ?)",
            {owner, board, owner, photo.title, photo.message, Stamp(days)});
        return m_db.GetLastInsertId();
    }

    void AddPhotoComment(long long photo, const std::string& writer, const std::string& text, int days,
                         long long parent = 0)
    {
        m_db.Run(
            "INSERT INTO photo_replies(pph_no, parent_no, writer, message, written) VALUES(?, ?, ?, ?, ?)",
            {photo, parent, writer, text, Stamp(days)});
    }

    // Folders come before the photos filed under their board numbers. `index` runs on from the
    // travel photos into the daily ones, so commenters and texts continue their rotation instead
    // of starting over.
    void WriteAlbums()
    {
        AddPhotoFolder("minji", 1, "제주 여행");
        AddPhotoFolder("minji", 2, "일상");
        AddPhotoFolder("minji", 3, "맛집", 1);
        const char* const commenters[] = {"junho", "seoyeon", "jiwoo"};
        int index = 0;
        for (int i = 0; i < CountOf(kTravelPhotos); ++i) {
            const long long photo = AddPhoto("minji", 1, kTravelPhotos[i], 58 - i);
            // Photos 0, 2, 4 and 6 get a comment, dated 50, 48, 46 and 44 days ago. Each lies
            // eight days after its photo.
            if (i % 2 == 0) {
                AddPhotoComment(photo, commenters[index % 3],
                                kPhotoCommentTexts[index % CountOf(kPhotoCommentTexts)], 50 - i);
                ++index;
            }
        }
        for (int i = 0; i < CountOf(kDailyPhotos); ++i) {
            const long long photo = AddPhoto("minji", 2, kDailyPhotos[i], 40 - i * 6);
            const int days = 40 - i * 6 > 1 ? 40 - i * 6 - 1 : 0;
            AddPhotoComment(photo, commenters[index % 3],
                            kPhotoCommentTexts[index % CountOf(kPhotoCommentTexts)], days);
            if (i % 3 == 1) {
                // Has to be read right after the comment is inserted and before the answer is,
                // since it is the comment's own number that the answer names as its parent.
                const long long parent = m_db.GetLastInsertId();
                AddPhotoComment(photo, "minji", "고마워요 :)", days, parent);
            }
            ++index;
        }
        for (int i = 0; i < CountOf(kFoodPhotos); ++i) {
            AddPhoto("minji", 3, kFoodPhotos[i], 100 + i * 20);
        }
        AddPhotoFolder("junho", 1, "산행");
        AddPhoto("junho", 1, {"설악산 대청봉", "새벽 4시 출발, 드디어 정상!"}, 25);
        AddPhoto("junho", 1, {"지리산 천왕봉", "구름 위의 일출."}, 70);
        AddPhotoFolder("seoyeon", 1, "나비");
        const long long cat = AddPhoto("seoyeon", 1, {"창가의 나비", "햇볕 좋은 오후."}, 3);
        AddPhotoComment(cat, "minji", "나비 너무 귀엽다!", 2);
        AddPhoto("seoyeon", 1, {"박스 속 나비", "박스만 보면 들어가요."}, 9);
        AddPhoto("seoyeon", 1, {"나비 생일", "두 살이 됐어요."}, 40);
        AddPhotoFolder("hyunwoo", 1, "사진첩");
        AddPhotoFolder("jiwoo", 1, "그림");
        AddPhoto("jiwoo", 1, {"벚꽃 수채화", "첫 수채화 작품."}, 2);
        AddPhoto("jiwoo", 1, {"고양이 스케치", "연필 스케치."}, 20);
        AddPhotoFolder("sora", 1, "바다");
        AddPhoto("sora", 1, {"해운대 새벽", "아무도 없는 바다."}, 11);
    }

    void AddBlog(const std::string& blogId, const std::string& owner, const std::string& title,
                 const std::string& nickname, const std::string& intro, const std::string& todayis,
                 const std::string& profile, int visitors)
    {
        // The notice is the same text for both blogs. New visitors are the remainder of the total
        // by 23: 48210 gives 2 and 15733 gives 1.
        m_db.Run("INSERT INTO blogs(blog_id, owner, yard_title, nickname, intro, todayis, profile, notice, "
                 "total_visitor_cnt, new_visitor_cnt) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {blogId, owner, title, nickname, intro, todayis, profile, "방명록에 한마디 남겨주세요!",
                  visitors, visitors % 23});
    }

    void AddMenu(const std::string& blogId, int seq, const std::string& name, int requireType)
    {
        // `seq` is bound twice, as the menu's number and as its place in the order, so menus
        // appear in the order of their numbers.
        m_db.Run("INSERT INTO blog_menus(blog_id, lmenu_seq, name, menu_order, require_type) VALUES(?, ?, ?, "
                 "?, ?)",
                 {blogId, seq, name, seq, requireType});
    }

    void AddFolder(const std::string& blogId, int seq, int menu, const std::string& name)
    {
        m_db.Run("INSERT INTO blog_folders(blog_id, smenu_seq, lmenu_seq, name) VALUES(?, ?, ?, ?)",
                 {blogId, seq, menu, name});
    }

    // Writes a blog's posts with their picture tags and a fixed pattern of comments.
    // `commenterCount` must not be 0, since it is used as a divisor. The commenters and the writer
    // must already be members, because their names are looked up.
    void AddPosts(const std::string& blogId, const std::string& writer, const SamplePost* posts, int count,
                  const char* const* commenters, int commenterCount)
    {
        for (int i = 0; i < count; ++i) {
            const SamplePost& post = posts[i];
            // Spaces the posts nine days apart and ends yesterday. With 12 posts the first is 12 *
            // 9 - 8 = 100 days old and the last 9 - 8 = 1 day; with 6 posts the first is 46 days
            // old.
            const int days = (count - i) * 9 - 8;
            // The text stays empty until the post's number is known, because the picture names
            // contain it. The visit count is 10 plus the remainder of i * 17 by 90: post 6 gives
            // 102 % 90 = 12, so 22.
            m_db.Run("INSERT INTO blog_posts(blog_id, lmenu_seq, smenu_seq, writer, title, content, "
                     "visit_cnt, tag, "
                     "written) VALUES(?, ?, ?, ?, ?, '', ?, ?, ?)",
                     {blogId, post.menu, post.folder, writer, post.title, 10 + i * 17 % 90, post.title,
                      Stamp(days)});
            const long long seq = m_db.GetLastInsertId();
            std::string content = post.text;
            for (int n = 1; n <= post.pictures; ++n) {
                content += "{{{pic:blog/" + blogId + "/" + std::to_string(seq) + "_" + std::to_string(n) +
                           "_480x360}}}";
            }
            m_db.Run("UPDATE blog_posts SET content = ? WHERE post_seq = ?", {content, seq});
            // Posts 2, 5, 8 and 11 get no comments at all, so the anonymous comment below reaches
            // posts 1 and 9 but not 5.
            if (i % 3 == 2) {
                continue;
            }
            const std::string commenter = commenters[i % commenterCount];
            const long long comment =
                AddBlogComment(seq, 0, 0, commenter, kBlogCommentTexts[i % CountOf(kBlogCommentTexts)],
                               days > 0 ? days - 1 : 0);
            if (i % 2 == 0) {
                AddBlogComment(seq, comment, 1, writer, "감사합니다 :)", days > 1 ? days - 1 : 0);
            }
            if (i % 4 == 1) {
                AddAnonymousComment(seq, "지나가던 사람", "좋은 글 잘 보고 갑니다.", days > 2 ? days - 2 : 0);
            }
        }
    }

    // Adds a member's comment with the member's name copied into the row. Pass 0 as `upper` for a
    // comment on the post itself, or the number of the comment being answered together with an
    // indent of 1.
    long long AddBlogComment(long long post, long long upper, int indent, const std::string& writer,
                             const std::string& text, int days)
    {
        const std::string name = m_db.QueryRow("SELECT name FROM members WHERE id = ?", {writer}).Get("name");
        m_db.Run("INSERT INTO blog_comments(post_seq, upper_comment_seq, indent, writer, writer_name, "
                 "content, written) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?)",
                 {post, upper, indent, writer, name, text, Stamp(days)});
        const long long seq = m_db.GetLastInsertId();
        // A top comment points to itself, so a whole thread shares one upper_comment_seq: comment
        // 7 holds 7, and its answer 8 holds 7 too. The number is known only after the insert,
        // hence the second statement.
        if (upper == 0) {
            m_db.Run("UPDATE blog_comments SET upper_comment_seq = ? WHERE comment_seq = ?", {seq, seq});
        }
        return seq;
    }

    // A comment by someone who is no member: the writer is empty and the name comes from the
    // caller instead of the members table. It is made the head of its own thread in the same way
    // as above.
    void AddAnonymousComment(long long post, const std::string& name, const std::string& text, int days)
    {
        m_db.Run("INSERT INTO blog_comments(post_seq, upper_comment_seq, indent, writer, writer_name, "
                 "content, written) "
                 "VALUES(?, 0, 0, '', ?, ?, ?)",
                 {post, name, text, Stamp(days)});
        const long long seq = m_db.GetLastInsertId();
        m_db.Run("UPDATE blog_comments SET upper_comment_seq = ? WHERE comment_seq = ?", {seq, seq});
    }

    // Entries and answers share one table here, unlike the members' guestbooks, where replies have
    // their own. reply_no tells them apart: 0 for the entry and 1 for the owner's answer.
    void AddBlogGuestbookEntry(const std::string& blogId, const std::string& owner, const std::string& writer,
                               const std::string& writerName, const std::string& text, int days, bool reply)
    {
        const std::string written = Stamp(days);
        const int year = YearOf(written);
        // Counts entries alone, leaving the answers out; otherwise an answered entry would use up
        // two list numbers.
        const long long listNo = m_db.QueryNumber(
            "SELECT count(*) + 1 FROM blog_guestbook WHERE blog_id = ? AND year = ? AND reply_no = 0",
            {blogId, year});
        m_db.Run("INSERT INTO blog_guestbook(blog_id, year, list_no, reply_no, writer, writer_name, content, "
                 "written) "
                 "VALUES(?, ?, ?, 0, ?, ?, ?, ?)",
                 {blogId, year, listNo, writer, writerName, text, written});
        if (reply) {
            const std::string ownerName =
                m_db.QueryRow("SELECT name FROM members WHERE id = ?", {owner}).Get("name");
            // The answer repeats the entry's year and list number, as these are what join the two.
            // An entry of December 31 answered on January 1 therefore keeps its answer in the old
            // year, although the answer's own date lies in the new one.
            m_db.Run(
                "INSERT INTO blog_guestbook(blog_id, year, list_no, reply_no, writer, writer_name, content, "
                "written) "
                "VALUES(?, ?, ?, 1, ?, ?, ?, ?)",
                {blogId, year, listNo, owner, ownerName, "방문 감사해요!", Stamp(days > 0 ? days - 1 : 0)});
        }
    }

    // Each blog is set up in the same order: the blog, its menus, their folders, then the posts
    // that use those numbers. The blog ids must match those in kMembers.
    void WriteBlogs()
    {
        AddBlog("ajunho", "junho", "준호의 사진 일기", "사진쟁이 준호", "카메라 하나 들고 떠나는 이야기",
                "오늘도 셔터를 누르다", "사진과 여행, 맛집을 기록하는 블로그입니다.", 48210);
        AddMenu("ajunho", 1, "프로필", 1);
        AddMenu("ajunho", 2, "방명록", 2);
        AddMenu("ajunho", 3, "일상 이야기", 0);
        AddMenu("ajunho", 4, "사진 갤러리", 3);
        AddMenu("ajunho", 5, "여행기", 0);
        AddFolder("ajunho", 31, 3, "주말");
        AddFolder("ajunho", 32, 3, "맛집 탐방");
        AddFolder("ajunho", 41, 4, "풍경");
        AddFolder("ajunho", 42, 4, "사람");
        const char* const junhoReaders[] = {"minji", "seoyeon", "hyunwoo"};
        AddPosts("ajunho", "junho", kJunhoPosts, CountOf(kJunhoPosts), junhoReaders, CountOf(junhoReaders));

        AddBlog("aminji", "minji", "민지의 여행 노트", "여행하는 민지", "발길 닿는 곳마다 남기는 기록",
                "다음 여행지는 어디로?", "국내외 여행 이야기를 씁니다.", 15733);
        AddMenu("aminji", 1, "프로필", 1);
        AddMenu("aminji", 2, "방명록", 2);
        AddMenu("aminji", 3, "여행 노트", 0);
        AddMenu("aminji", 4, "사진", 3);
        AddFolder("aminji", 31, 3, "국내 여행");
        AddFolder("aminji", 32, 3, "해외 여행");
        AddFolder("aminji", 41, 4, "여행 사진");
        const char* const minjiReaders[] = {"junho", "seoyeon", "jiwoo"};
        AddPosts("aminji", "minji", kMinjiPosts, CountOf(kMinjiPosts), minjiReaders, CountOf(minjiReaders));

        const struct
        {
            const char* writer;
            int days;
            bool reply;
        } junhoGuests[] = {{"minji", 400, true}, {"seoyeon", 380, false}, {"", 200, true},
                           {"jiwoo", 40, true},  {"minji", 12, true},     {"hyunwoo", 4, false},
                           {"", 1, false}};
        int index = 0;
        for (const auto& guest : junhoGuests) {
            const std::string writer = guest.writer;
            // No member has an empty id, so an anonymous guest gets a fixed name instead of a
            // lookup.
            const std::string name =
                writer.empty() ? std::string("손님")
                               : m_db.QueryRow("SELECT name FROM members WHERE id = ?", {writer}).Get("name");
            AddBlogGuestbookEntry("ajunho", "junho", writer, name,
                                  kBlogGuestbookTexts[index % CountOf(kBlogGuestbookTexts)], guest.days,
                                  guest.reply);
            ++index;
        }
        AddBlogGuestbookEntry("aminji", "minji", "junho", "이준호", "여행 노트 잘 보고 있어!", 3, true);
        AddBlogGuestbookEntry("aminji", "minji", "jiwoo", "정지우", "언니 교토 사진 너무 예뻐요!", 1, false);
    }

    void WriteVersions()
    {
        const struct
        {
            const char* appId;
            const char* version;
            const char* package;
        } versions[] = {{"W61MO10", "1.1", "MobileOrivo.CAB"},
                        {"W61PC10", "1.1.1", "PiloContact.CAB"},
                        {"W61ST10", "1.1", "SnapTool.CAB"},
                        {"W61TP10", "1.1", "TunePlayer.cab"}};
        for (const auto& version : versions) {
            m_db.Run("INSERT INTO versions(appid, version, package) VALUES(?, ?, ?)",
                     {version.appId, version.version, version.package});
        }
    }

    // Not owned; the caller keeps it alive for the writer's lifetime.
    CDatabase& m_db;
    LocalTime m_today;
    // Goes up by one with each Stamp call and is never reset, so neighbouring rows get different
    // clock times without any randomness.
    unsigned m_counter = 0;
};

} // namespace

// The writer must finish first, so that the functions after it find the members, albums, diaries
// and blogs in place. They receive the same `today`, which keeps all dates relative to one moment.
void WriteSampleData(CDatabase& db, const LocalTime& today)
{
    CSampleWriter(db, today).Write();
    WritePhotoCommentSamples(db, today);
    WriteAlbumSamples(db, today);
    WriteDiarySamples(db, today);
    WriteBlogGuestbookSamples(db, today);
    WriteBlogCommentSamples(db, today);
    WriteBlogProfileSamples(db, today);
}

} // namespace devservice
