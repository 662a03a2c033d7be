// Test entry point. Window tests run headless unless a platform is chosen.
// Listing the cases (--gtest_list_tests, run by the build to register them)
// starts no application, so it needs no window system at all.
#include <cstdlib>

#include <gtest/gtest.h>

#ifdef KORVENTA_UI_TESTS
#include <QApplication>
#endif

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
#ifdef KORVENTA_UI_TESTS
    QApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
