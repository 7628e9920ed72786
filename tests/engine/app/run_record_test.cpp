// Records asked for on the command line: written whole at close, or not at all.
#include "engine/app/run_record.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/platform/options.h"
#include "tests/engine/platform/platform_test_support.h"

using namespace eng;
using eng::testing_support::TempFolder;

namespace {

TEST(RunRecord, WritesItsLinesAtCloseOnlyWhenTheOptionNamesAFile) {
    TempFolder dir;
    std::string file = (dir / "record.txt").string();
    const char* argv[] = {"game", "--record", file.c_str()};
    // Options::Global() is one object shared by the whole process, so the test works on a copy and
    // puts it back at its end; otherwise later tests in this binary would still see --record.
    Options saved = Options::Global();
    Options::Global() = Options(3, argv);

    RunRecord absent;
    EXPECT_FALSE(absent.Open("other"));
    EXPECT_FALSE(absent.isOpen());

    RunRecord r;
    ASSERT_TRUE(r.Open("record"));
    r.AddLine("1 first");
    r.AddLine("2 second");
    // ReadAll gives an empty result for a file that does not exist, so this also shows that Open
    // creates no file.
    EXPECT_FALSE(Files::ReadAll(file)) << "nothing is written before the close";
    r.Close("record");
    EXPECT_FALSE(r.isOpen());
    EXPECT_EQ(Files::ReadAll(file).value_or(""), "1 first\n2 second\n");

    Options::Global() = saved;
}

}  // namespace
