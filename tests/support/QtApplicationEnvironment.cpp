// Gives every Qt test program one QApplication on Qt's offscreen platform,
// made before the first test runs, unless the program made its own.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (QApplication::instance() != nullptr)
            return;
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        Application = std::make_unique<QApplication>(ArgumentCount, Arguments);
    }
    void TearDown() override { Application.reset(); }

private:
    int ArgumentCount = 1;
    char ProgramName[16] = "miravel-tests";
    char* Arguments[2] = {ProgramName, nullptr};
    std::unique_ptr<QApplication> Application;
};

[[maybe_unused]] ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
