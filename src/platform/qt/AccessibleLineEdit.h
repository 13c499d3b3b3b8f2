#pragma once
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

// Where a piece of one-line text starts and ends.
struct TextSegment {
    int Start = 0;
    int End = 0;
};

// The character, word, sentence, line or paragraph of one-line text at an
// offset (and the one before and after it), as assistive technology asks
// for them. Words run from one word start to the next, the spaces after a
// word belonging to it; a line of one-line text is the whole text. Every
// offset, outside the text too, gives an answer at once: an offset before
// the start is the start, one past the end the end, where the segment at
// the end is the last one (empty for characters).
TextSegment SegmentAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSegment SegmentBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSegment SegmentAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

// The property of a line edit that keeps its text unselected when Tab
// moves into it.
inline constexpr const char* KeepsTextUnselected = "keepsTextUnselected";

// A one-line text box as assistive technology sees it: an editable text
// with its value, caret and selection, whose text is read by the segments
// above. It replaces the toolkit's own interface for every line edit of
// the program, which on some library versions never returns when asked for
// the word at the end of the text.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    QLineEdit* Edit() const;

    // Puts the factory for line edits in place; once per program is enough.
    static void Install();

private:
    // The text as shown (stars for a password).
    QString Shown() const;
    QString Answer(TextSegment segment, int* startOffset, int* endOffset) const;
};
