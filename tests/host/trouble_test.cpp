/*
 * Checks that a trouble repeated later is not reported again, even with others in between.
 */
#include "host/trouble.h"

#include <gmock/gmock.h>

#include "support/host/trouble_capture.h"

namespace miravune::host {
namespace {

TEST(Trouble, EachIsToldOnce) {
    test::TroubleCapture trouble;
    for (int lookUp = 0; lookUp < 3; ++lookUp) {
        ReportTrouble("a.pak", "damaged");
        ReportTrouble("b.pak", "damaged");
        // A known file with a new reason counts as a new trouble, so nine calls leave three lines.
        ReportTrouble("a.pak", "cannot be read");
    }
    EXPECT_THAT(trouble.Take(), testing::ElementsAre("miravune: a.pak: damaged", "miravune: b.pak: damaged",
                                                     "miravune: a.pak: cannot be read"));
}

}  // namespace
}  // namespace miravune::host
