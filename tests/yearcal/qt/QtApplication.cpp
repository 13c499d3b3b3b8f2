#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One application object for the whole test program, made before the first
// test and gone after the last.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_yearcal_qt";
        static char* argv[] = {name, nullptr};
        Application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { Application.reset(); }

private:
    std::unique_ptr<QApplication> Application;
};

[[maybe_unused]] ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
