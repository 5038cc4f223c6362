// What the compiler makes of a screen that waits for a child's results: compiled once for each
// case by the tests of tests/CMakeLists.txt. The opener that takes every result compiles; each
// other case forgets a result, takes one the child never hands back, or waits for a child whose
// opening names no results, and must not compile.
#include "screens/common/ScreenResults.h"
#include "tests/compile/WordResults.h"

namespace compile_probe {

struct SSilentOpening
{};

[[maybe_unused]] void WaitForTheWord(CScreenResults& results)
{
    auto takeWord = [](const SWordChosen& /*chosen*/) {};
#if defined(TAKES_EVERY_RESULT)
    results.OpenForResult(SWordOpening{}, takeWord, LeftWithoutChoice<SWordLeft>());
    results.AwaitResultsOf<SWordOpening>(takeWord, [](const SWordLeft& /*left*/) {});
#elif defined(OPEN_FORGETS_A_RESULT)
    results.OpenForResult(SWordOpening{}, takeWord);
#elif defined(AWAIT_FORGETS_A_RESULT)
    results.AwaitResultsOf<SWordOpening>(takeWord);
#elif defined(AWAIT_TAKES_A_RESULT_NOT_NAMED)
    results.AwaitResultsOf<SWordOpening>(takeWord, LeftWithoutChoice<SWordLeft>(),
                                         [](const SOtherResult& /*other*/) {});
#elif defined(AWAIT_OPENING_NAMES_NO_RESULTS)
    results.AwaitResultsOf<SSilentOpening>(takeWord);
#else
#error "no case chosen"
#endif
}

} // namespace compile_probe
