/*
 * Lets assistive technology read and edit the text of line edits and spin boxes. Install registers
 * a factory, which wraps a line edit itself and has a spin box hand text requests to its inner
 * line edit, and an application-wide filter that puts off selecting on focus. Questions about the
 * text before, at or after an offset go through the Segment functions on the displayed text and
 * then through Answer. The text is not kept here: each call reads the widget afresh, and offsets
 * from outside are clamped first.
 */
#include "platform/qt/AccessibleLineEdit.h"

#include "platform/qt/AccessibleParts.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

enum class CharKind { Space, Word, Other };

CharKind KindOf(QChar c)
{
    if (c.isSpace())
        return CharKind::Space;
    // Combining marks count as word characters, so an accent stored apart from its letter does not
    // split the word.
    if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_'))
        return CharKind::Word;
    return CharKind::Other;
}

int Length(const QString& text)
{
    return static_cast<int>(text.size());
}

// Whether a word starts at the offset, 0 < offset < length: a letter or a
// sign after something else, a space never.
bool WordStartsAt(const QString& text, int offset)
{
    const CharKind kind = KindOf(text.at(offset));
    return kind != CharKind::Space && kind != KindOf(text.at(offset - 1));
}

// A segment runs from one word start to the next, so it takes the blanks after the word along. In
// "ab, cd" offset 1 gives {0, 2} and offset 3, the blank, gives {2, 4}: the comma with its blank.
TextSegment WordAt(const QString& text, int offset)
{
    const int length = Length(text);
    if (length == 0)
        return {};
    // At the end: the last word.
    const int inside = std::min(offset, length - 1);
    int start = inside;
    // Stops at 0 without asking, since WordStartsAt looks at the character before. Leading blanks
    // thus form a segment of their own.
    while (start > 0 && !WordStartsAt(text, start))
        --start;
    int end = inside + 1;
    while (end < length && !WordStartsAt(text, end))
        ++end;
    return {start, end};
}

}  // namespace

TextSegment SegmentAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = Length(text);
    const int at = std::clamp(offset, 0, length);
    switch (boundary) {
    case QAccessible::CharBoundary:
        // At the end of the text this is an empty segment, not the last character.
        return {at, std::min(at + 1, length)};
    case QAccessible::WordBoundary:
        return WordAt(text, at);
    // A line edit holds a single line, so these all mean the whole text.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    return {0, length};
}

// Steps to the last character before the current segment and asks for the segment there. In "one
// two" offset 5 lies in {4, 7}, so offset 3 is asked and gives {0, 4}.
TextSegment SegmentBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    const TextSegment at = SegmentAt(text, offset, boundary);
    if (at.Start == 0)
        return {};
    return SegmentAt(text, at.Start - 1, boundary);
}

TextSegment SegmentAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int length = Length(text);
    const TextSegment at = SegmentAt(text, offset, boundary);
    // Nothing follows, so the answer is an empty segment at the end of the text.
    if (at.End >= length)
        return {length, length};
    return SegmentAt(text, at.End, boundary);
}

namespace {

// A line edit that Tab (or a shortcut) moves into selects its text as it
// takes the focus, and tells assistive technology of its selection and
// caret before the toolkit tells of the focus; a screen reader hearing
// of the caret first takes the box as focused already and never says
// which box it is. While assistive technology listens, such a box takes
// the focus plainly and selects its text once the focus is told.
class SelectAfterFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and sees the events of all its objects, so the cheap
        // tests come first. They also make the cast to QFocusEvent below valid.
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
            return QObject::eventFilter(watched, event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (edit == nullptr ||
            (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason))
            return QObject::eventFilter(watched, event);
        // Read before the focus is given, while the box is still as it was. A box with an input
        // mask or an existing selection is left alone, as Qt itself does on Tab.
        const bool selects =
            !edit->property(KeepsTextUnselected).toBool() && edit->inputMask().isEmpty() && !edit->hasSelectedText();
        // The other reason keeps Qt from selecting at once. It also lets this event pass the
        // filter, which sees it too; with the Tab reason it would be replaced again without end.
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(edit, &plain);
        // Queued, so it runs from the event loop after the focus has been told; Qt drops the call
        // if the box is deleted before then.
        if (selects)
            QMetaObject::invokeMethod(edit, "selectAll", Qt::QueuedConnection);
        // The original event stops here, or the box would take the focus a second time.
        return true;
    }
};

// A spin box or date box: its text is its line edit's, read as above; Qt
// 6.4's own spin box reads its text by the same code that never returns.
class AccessibleSpinBox : public QAccessibleWidget {
public:
    explicit AccessibleSpinBox(QAbstractSpinBox* box)
        : QAccessibleWidget(box, QAccessible::SpinBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QAbstractSpinBox*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !static_cast<QAbstractSpinBox*>(widget())->isReadOnly();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) {
            // Only a direct child is the box's own line edit. Without one the answer is null,
            // meaning no text interface.
            auto* edit = widget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            QAccessibleInterface* inner = edit != nullptr ? QAccessible::queryAccessibleInterface(edit) : nullptr;
            return inner != nullptr ? inner->interface_cast(type) : nullptr;
        }
        return QAccessibleWidget::interface_cast(type);
    }
};

// Qt asks by class name, going from the object's own class up through its bases, so a derived box
// can arrive under its base's name. The match on the name is what makes the casts valid; null
// leaves the object to other factories.
QAccessibleInterface* LineEditFactory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QAbstractSpinBox"))
        return new AccessibleSpinBox(static_cast<QAbstractSpinBox*>(object));
    return nullptr;
}

}  // namespace

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

void AccessibleLineEdit::Install()
{
    InstallAccessibleFactoryOnce(LineEditFactory);
    static bool filtering = false;
    // Without an application object there is nothing to filter yet, so the flag stays false and a
    // later call installs it. The application owns the filter as its parent.
    if (!filtering && qApp != nullptr) {
        qApp->installEventFilter(new SelectAfterFocus(qApp));
        filtering = true;
    }
}

QLineEdit* AccessibleLineEdit::Edit() const
{
    return static_cast<QLineEdit*>(widget());
}

// What the box displays: under a password echo the mask characters, under no echo nothing. Offsets
// in the text interface count in this string.
QString AccessibleLineEdit::Shown() const
{
    return Edit()->displayText();
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        // The real text is given only under normal echo, so a password is not read out.
        if (Edit()->echoMode() == QLineEdit::Normal)
            return Edit()->text();
        return {};
    }
    QString answer = QAccessibleWidget::text(t);
    // A box without a name of its own is called by its placeholder.
    if (t == QAccessible::Name && answer.isEmpty())
        answer = Edit()->placeholderText();
    return answer;
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Qt's read-only flag stops the user's typing but not calls like this one, so it is checked
    // here.
    if (!Edit()->isReadOnly())
        Edit()->setText(text);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (Edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    if (Edit()->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a base with its own address inside the object. The cast must come before
    // the pointer turns into void*, or the caller would read the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    // A line edit has at most one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of plain text.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

int AccessibleLineEdit::cursorPosition() const
{
    return Edit()->cursorPosition();
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    // Measured from the caret's rectangle, which the box knows with its
    // scrolling and alignment.
    const QString shown = Shown();
    // The offset may equal the length: the place after the last character, given a width of one
    // pixel.
    const int at = std::clamp(offset, 0, characterCount());
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(Edit()->font());
    // Moves from the caret by the difference of two text widths. With the caret at x 40 after 6
    // characters of 5 pixels each, offset 2 lies at 40 + 10 - 30 = 20.
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(at)) -
                  metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    const int width = at < characterCount() ? metrics.horizontalAdvance(shown.at(at)) : 1;
    const QRect local(x, caret.y(), width, caret.height());
    // Assistive technology works in screen coordinates, so the corner is mapped; the size stays.
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLineEdit::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // For another index, or without a selection, both offsets stay 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    const QString shown = Shown();
    const int start = std::clamp(startOffset, 0, Length(shown));
    // Clamped from start upward, so a reversed range gives an empty string and not a negative
    // length.
    const int end = std::clamp(endOffset, start, Length(shown));
    return shown.mid(start, end - start);
}

// Turns a segment into the triple that the three offset questions return: both ends through the
// pointers, the text as the result.
QString AccessibleLineEdit::Answer(TextSegment segment, int* startOffset, int* endOffset) const
{
    *startOffset = segment.Start;
    *endOffset = segment.End;
    return text(segment.Start, segment.End);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    return Answer(SegmentBefore(Shown(), offset, boundaryType), startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    return Answer(SegmentAfter(Shown(), offset, boundaryType), startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    return Answer(SegmentAt(Shown(), offset, boundaryType), startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // The ends are clamped apart, so end may lie before start. The length is then negative and Qt
    // selects backward: 5 to 2 selects characters 2 to 5 with the caret at 2.
    const int start = std::clamp(startOffset, 0, characterCount());
    const int end = std::clamp(endOffset, 0, characterCount());
    Edit()->setSelection(start, end - start);
}

int AccessibleLineEdit::characterCount() const
{
    return Length(Shown());
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to show its caret.
    setCursorPosition(endIndex);
    // The start comes last, so it is the end that may scroll out of view when both do not fit. The
    // caret stays at the start.
    setCursorPosition(startIndex);
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    // Replacing with an empty text only removes the range.
    replaceText(startOffset, endOffset, {});
}

void AccessibleLineEdit::insertText(int offset, const QString& text)
{
    // An empty range selects nothing, so the text goes in at the offset and nothing is removed.
    replaceText(offset, offset, text);
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Also covers deleteText and insertText, which both end here.
    if (Edit()->isReadOnly())
        return;
    // Through the box's own editing, so its validator and undo take part.
    const int start = std::clamp(startOffset, 0, Length(Edit()->text()));
    const int end = std::clamp(endOffset, start, Length(Edit()->text()));
    Edit()->setSelection(start, end - start);
    // Takes the place of the selection just made, or goes in at the caret when the range was
    // empty.
    Edit()->insert(text);
}
