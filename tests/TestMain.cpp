// The main of every test program.
//
// Run through ctest, a test program gets its own user folder and the
// offscreen platform from the test's environment (cmake/TalvoLayout.cmake).
// Run by hand, as one does to debug a single test, it would otherwise read and
// write the developer's own history and log in ~/.config/talvo, and the
// workbench's start page would then list the test fixtures as recent files.
// So when TALVO_USER_DIR is not set, it is set here to a fresh temporary
// folder, removed again when the tests end; QT_QPA_PLATFORM defaults to
// offscreen in the same way.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::string madeUserDir;
    if (!std::getenv("TALVO_USER_DIR")) {
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "talvo-test-user-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data())) {
            madeUserDir = pattern;
            ::setenv("TALVO_USER_DIR", madeUserDir.c_str(), 1);
        }
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    if (!madeUserDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(madeUserDir, ec);
    }
    return result;
}
