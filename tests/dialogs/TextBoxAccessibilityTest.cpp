/*
 * The tests question text boxes as a screen reader would, through Qt's accessibility interfaces,
 * and check the text segments behind the answers. AskEverything sweeps a live box and checks only
 * that each answer agrees with the box's own text, while a Watchdog ends the program if the sweep
 * hangs. The exact segments are pinned separately, by a table of plain strings run through
 * SegmentAt, SegmentBefore and SegmentAfter. A box must hold some text before it is swept, so the
 * command box is typed into first.
 */
#include "DialogsFixture.h"
#include "OptionsDialogFixture.h"

#include "platform/qt/AccessibleLineEdit.h"

#include <QAccessible>
#include <QDateEdit>
#include <QLineEdit>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Boundary = QAccessible::TextBoundaryType;

constexpr Boundary AllBoundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                      QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                      QAccessible::LineBoundary,     QAccessible::NoBoundary};

// Ends the test program with a message when the questions have not all
// been answered in time: a box that never answers would otherwise hold the
// test until the runner's own limit.
class Watchdog {
public:
    explicit Watchdog(const char* what)
        : Thread([this, what] {
            std::unique_lock lock(Mutex);
            // The predicate is tested before the first sleep and after each wake-up, so a sweep
            // that ended before this thread got here, or a spurious wake-up, does no harm. False
            // comes back only when the time is up and Finished is still unset.
            if (!Done.wait_for(lock, std::chrono::seconds(60), [this] { return Finished; })) {
                std::fprintf(stderr, "FAIL: %s did not answer within 60 seconds\n", what);
                // A plain exit would run exit handlers and static destructors while the test's
                // thread is still stuck in the box.
                std::_Exit(1);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            // Without the lock the flag could change between the thread's look at it and its going
            // to sleep; the notice would be lost and join would wait out the rest of the 60
            // seconds.
            std::lock_guard lock(Mutex);
            Finished = true;
        }
        Done.notify_one();
        // The thread uses the members above it, so it must end before they go; destroying a thread
        // still joinable would also terminate the program.
        Thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    // Declared last because it starts running as soon as it is built and uses the mutex, the
    // condition and the flag at once.
    std::thread Thread;
};

// Asks the box's text interface for every offset from one before the start
// to one past the end, by every boundary, at, before and after; each answer
// must come back and be a piece of the shown text with its true offsets.
void AskEverything(QWidget* box, const char* name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr) << name;
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr) << name;
    const int length = text->characterCount();
    const QString whole = text->text(0, length);
    // An empty box would make the sweep prove next to nothing. A failed ASSERT leaves only this
    // function, so the caller still goes on to its next box.
    ASSERT_GT(length, 0) << name;
    const Watchdog watchdog(name);
    for (const Boundary boundary : AllBoundaries) {
        // For "+10" the length is 3 and the offsets run from -1 to 4: six offsets, six boundaries
        // and three questions make 108 answers.
        for (int offset = -1; offset <= length + 1; ++offset) {
            struct Question {
                const char* kind;
                QString answer;
                // Starting at -2 makes a call that never sets its offsets fail the range checks
                // below, as does one that answers -1.
                int start = -2;
                int end = -2;
            };
            std::vector<Question> asked(3);
            asked[0].kind = "at";
            asked[0].answer = text->textAtOffset(offset, boundary, &asked[0].start, &asked[0].end);
            asked[1].kind = "before";
            asked[1].answer = text->textBeforeOffset(offset, boundary, &asked[1].start, &asked[1].end);
            asked[2].kind = "after";
            asked[2].answer = text->textAfterOffset(offset, boundary, &asked[2].start, &asked[2].end);
            for (const Question& q : asked) {
                SCOPED_TRACE(testing::Message() << name << " " << q.kind << " offset " << offset << " boundary "
                                                << static_cast<int>(boundary));
                EXPECT_LE(0, q.start);
                EXPECT_LE(q.start, q.end);
                EXPECT_LE(q.end, length);
                // An empty segment, with start equal to end, must come with an empty answer.
                EXPECT_EQ(q.answer, whole.mid(q.start, q.end - q.start));
            }
        }
    }
}

// The typing that froze the command box: "+10", the caret at the end.
void TypeCommand(QLineEdit* box, const QString& typed)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, typed);
}

class TextBoxAccessibilityTest : public DialogsTest {};

TEST_F(TextBoxAccessibilityTest, EveryBoxOfTheWindowsAnswersEveryOffsetAndBoundary)
{
    TypeCommand(Form->CommandBox, QStringLiteral("+10"));
    AskEverything(Form->CommandBox, "the command box with +10");
    // Double spaces at both ends, hyphens, a comma and a full stop give the word and sentence
    // boundaries more to trip over than "+10" does.
    TypeCommand(Form->CommandBox, QStringLiteral("  2027-03-01, then +10 days.  "));
    AskEverything(Form->CommandBox, "the command box with a sentence");

    QAction item{QStringLiteral("Annual Calendar")};
    Windows->AnnualCalendarCommand(&item);
    ASSERT_NE(Windows->MadeAnnualWindow(), nullptr);
    AskEverything(Windows->MadeAnnualWindow()->YearBox, "the annual window's year box");

    Windows->DayOfYearCommand();
    DayNumberWindow* days = Windows->MadeDayNumberWindow();
    ASSERT_NE(days, nullptr);
    AskEverything(days->DayOfYearBox, "the day-of-year box");
    AskEverything(days->YearBox, "the day-number window's year box");
}

class OptionsTextBoxAccessibilityTest : public OptionsDialogTest {};

TEST_F(OptionsTextBoxAccessibilityTest, ThePictureAndDateBoxesAnswerEveryOffsetAndBoundary)
{
    OptionsDialog& dialog = Open();
    AskEverything(dialog.OwnPictureBox, "the picture box");
    AskEverything(dialog.ExcludedDatePicker, "the excluded date box");
}

// One question and its three expected segments, each from its start up to but not including its
// end. For "go to 2027" at offset 3 by words, the segment at the offset is 3 to 6, "to ", the one
// before is 0 to 3, "go ", and the one after is 6 to 10, "2027".
struct SegmentCase {
    const char* text;
    int offset;
    Boundary boundary;
    int start, end;  // at the offset
    int beforeStart, beforeEnd;
    int afterStart, afterEnd;
};

// In each row the segments touch: the one before ends where the middle one starts, and the one
// after starts where it ends. Where nothing is left on a side, that segment is empty and sits at
// the text's edge, such as 0 to 0 or 3 to 3.
TEST(TextSegments, FollowWordsCharactersAndTheWholeLine)
{
    const SegmentCase cases[] = {
        // At the end of "+10" the word is the last one, "10".
        {"+10", 3, QAccessible::WordBoundary, 1, 3, 0, 1, 3, 3},
        {"+10", 0, QAccessible::WordBoundary, 0, 1, 0, 0, 1, 3},
        {"+10", 2, QAccessible::WordBoundary, 1, 3, 0, 1, 3, 3},
        // Past either end reads as that end.
        {"+10", 7, QAccessible::WordBoundary, 1, 3, 0, 1, 3, 3},
        {"+10", -4, QAccessible::WordBoundary, 0, 1, 0, 0, 1, 3},
        // The spaces after a word belong to it.
        {"go to 2027", 3, QAccessible::WordBoundary, 3, 6, 0, 3, 6, 10},
        {"go to 2027", 2, QAccessible::WordBoundary, 0, 3, 0, 0, 3, 6},
        {"  go", 0, QAccessible::WordBoundary, 0, 2, 0, 0, 2, 4},
        {"", 0, QAccessible::WordBoundary, 0, 0, 0, 0, 0, 0},
        {"+10", 1, QAccessible::CharBoundary, 1, 2, 0, 1, 2, 3},
        {"+10", 3, QAccessible::CharBoundary, 3, 3, 2, 3, 3, 3},
        {"+10", 0, QAccessible::CharBoundary, 0, 1, 0, 0, 1, 2},
        {"+10 days", 5, QAccessible::LineBoundary, 0, 8, 0, 0, 8, 8},
        {"+10 days", 8, QAccessible::SentenceBoundary, 0, 8, 0, 0, 8, 8},
        {"+10 days", 2, QAccessible::ParagraphBoundary, 0, 8, 0, 0, 8, 8},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" offset " << c.offset << " boundary "
                                        << static_cast<int>(c.boundary));
        const QString text = QString::fromLatin1(c.text);
        const TextSegment at = SegmentAt(text, c.offset, c.boundary);
        EXPECT_EQ(at.Start, c.start);
        EXPECT_EQ(at.End, c.end);
        const TextSegment before = SegmentBefore(text, c.offset, c.boundary);
        EXPECT_EQ(before.Start, c.beforeStart);
        EXPECT_EQ(before.End, c.beforeEnd);
        const TextSegment after = SegmentAfter(text, c.offset, c.boundary);
        EXPECT_EQ(after.Start, c.afterStart);
        EXPECT_EQ(after.End, c.afterEnd);
    }
}

TEST_F(TextBoxAccessibilityTest, TheCommandBoxReadsAsANamedEditableTextWithItsValueAndCaret)
{
    TypeCommand(Form->CommandBox, QStringLiteral("+10"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Form->CommandBox);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Date command"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("+10"));
    EXPECT_TRUE(face->state().editable);
    ASSERT_NE(face->textInterface(), nullptr);
    EXPECT_EQ(face->textInterface()->cursorPosition(), 3);
    // The first argument is the selection's index, the others its range: 1 to 3 of "+10" is "10".
    // The replacement below uses the same range, which leaves "+7".
    face->textInterface()->setSelection(0, 1, 3);
    EXPECT_EQ(Form->CommandBox->selectedText(), QStringLiteral("10"));
    ASSERT_NE(face->editableTextInterface(), nullptr);
    face->editableTextInterface()->replaceText(1, 3, QStringLiteral("7"));
    EXPECT_EQ(Form->CommandBox->text(), QStringLiteral("+7"));
}

}  // namespace
