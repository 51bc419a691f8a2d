#include "controls/KvAlignEdit.h"

#include "controls/number_entry_reading.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace tarvello {

namespace {

Qt::Alignment QtAlignmentOf(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify:
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Whether a key press types a character (which the filter judges) rather than being an
// editing key or a shortcut, which always reach the line edit.
bool TypesCharacter(const QKeyEvent* event)
{
    if (event->text().isEmpty())
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool control = mods & (Qt::ControlModifier | Qt::MetaModifier);
    // Ctrl+Alt is AltGr on some keyboards: that still types a character.
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
    return !control || altGr;  // Ctrl+C, Ctrl+V, Ctrl+Z ... are shortcuts
}

// Qt tells only the application object when the desktop's palette changes, and a field's
// Base colour, being set explicitly, would keep the old value. One watcher passes the
// news on to every field.
class DesktopPaletteWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            const QWidgetList widgets = QApplication::allWidgets();
            for (QWidget* widget : widgets) {
                if (qobject_cast<TKvAlignEdit*>(widget)) {
                    QEvent change(QEvent::ApplicationPaletteChange);
                    QCoreApplication::sendEvent(widget, &change);
                }
            }
        }
        return false;
    }
};

void WatchDesktopPalette()
{
    static QPointer<DesktopPaletteWatcher> watcher;
    if (!watcher && qApp) {
        watcher = new DesktopPaletteWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace

TKvAlignEdit::TKvAlignEdit(QWidget* parent)
    : QLineEdit(parent),
      colorNormal_(clWindow),
      colorFocused_(clInfoBk),
      alignment_(taLeftJustify),
      HasFocus(false),
      realValueOnly_(false),
      background_(clWindow)
{
    // The fields are set directly; only the background needs painting.
    PaintBackground();
    setAlignment(QtAlignmentOf(alignment_));
    WatchDesktopPalette();
    connect(this, &QLineEdit::textChanged, this, &TKvAlignEdit::DescribeReading);
}

void TKvAlignEdit::SetColorNormal(TColor value)
{
    colorNormal_ = value;
    MakeBackground(value);
}

void TKvAlignEdit::SetColorFocused(TColor value)
{
    MakeBackground(value);
    colorFocused_ = value;
}

void TKvAlignEdit::SetAlignment(TAlignment value)
{
    if (value == alignment_)
        return;
    alignment_ = value;
    // Qt applies the alignment in place: text, colours and focus state are untouched.
    setAlignment(QtAlignmentOf(value));
}

void TKvAlignEdit::SetHasFocus(bool value)
{
    if (value == HasFocus)
        return;
    HasFocus = value;
    if (value)
        SetColorFocused(colorFocused_);
    else
        SetColorNormal(colorNormal_);
    if (alignment_ != taLeftJustify)
        update();
}

void TKvAlignEdit::MakeBackground(TColor color)
{
    if (color == background_)
        return;
    background_ = color;
    PaintBackground();
}

void TKvAlignEdit::PaintBackground()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(background_));
    setPalette(p);
    update();
}

bool TKvAlignEdit::event(QEvent* event)
{
    // A system colour follows the desktop's colour scheme when that changes.
    if (event->type() == QEvent::ApplicationPaletteChange && IsSystemColor(background_))
        PaintBackground();
    return QLineEdit::event(event);
}
void TKvAlignEdit::focusInEvent(QFocusEvent* event)
{
    // Back from the field's own context menu: the focus never really left.
    if (HasFocus) {
        QLineEdit::focusInEvent(event);
        return;
    }
    const bool hadSelection = hasSelectedText();
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);  // caret blinking; selects all on Tab by itself

    SetHasFocus(true);
    const bool byMouse = event->reason() == Qt::MouseFocusReason;
    if (autoSelect_ && !byMouse) {
        selectAll();
    } else if (!autoSelect_ && !hadSelection && hasSelectedText()) {
        deselect();
        setCursorPosition(caret);
    }
    update();

    SetColorFocused(colorFocused_);
    if (auto hook = OnEnter)
        hook();
}

void TKvAlignEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Opening the field's context menu does not take the focus away from it.
    if (event->reason() == Qt::PopupFocusReason)
        return;

    SetHasFocus(false);
    SetColorNormal(colorNormal_);
    // How the entry was read, when that differs from what was typed: 100,000 is not
    // 100.000. Shown once the focus has arrived where it goes, since a tooltip goes away
    // as the focus moves.
    if (!ReadingNote().isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            const QString note = ReadingNote();
            if (!note.isEmpty() && isVisible())
                ShowHint(note);
        });
    }
    if (auto hook = OnExit)
        hook();
}

bool TKvAlignEdit::Admits(QChar ch) const
{
    const char16_t c = ch.unicode();
    if (c == u'\b' || c == u'+' || c == u'-' || c == u'.' || c == u'E' || c == u'e')
        return true;
    if (c >= u'0' && c <= u'9')
        return true;
    return ch == DecimalMark();
}

QChar TKvAlignEdit::OtherDecimalMark() const
{
    const QChar mark = DecimalMark();
    return mark == u'.' ? QChar(u',') : mark == u',' ? QChar(u'.') : QChar();
}

QString TKvAlignEdit::AcceptedCharactersHint() const
{
    const QChar other = OtherDecimalMark();
    const QString point = other.isNull()
        ? tr("\"%1\"", "a decimal mark, quoted").arg(DecimalMark())
        : tr("\"%1\" or \"%2\"", "the two decimal marks, quoted").arg(DecimalMark(), other);
    if (groupSeparator_.isNull()) {
        return tr("Numbers only: digits 0-9, %1 as decimal point, + or -, and E for an exponent")
            .arg(point);
    }
    //: %1 the decimal marks, quoted; %2 the thousands separator.
    return tr("Numbers only: digits 0-9, %1 as decimal point, \"%2\" between thousands, + or -, "
              "and E for an exponent")
        .arg(point, groupSeparator_);
}

void TKvAlignEdit::ShowRefusalHint()
{
    ShowHint(AcceptedCharactersHint());
}

void TKvAlignEdit::ShowHint(const QString& hint)
{
    constexpr int kHintMilliseconds = 4000;
    QToolTip::showText(mapToGlobal(QPoint(0, height())), hint, this, rect(), kHintMilliseconds);
}

QChar TKvAlignEdit::DecimalMark() const
{
    return extraDecimalSeparator_.isNull() ? QChar(u'.') : extraDecimalSeparator_;
}

QString TKvAlignEdit::ReadText() const
{
    return realValueOnly_ ? ReadNumberEntry(text(), DecimalMark(), groupSeparator_) : text();
}

QString TKvAlignEdit::ReadingNote() const
{
    const QString read = ReadText();
    if (read == text())
        return QString();
    //: How an entry such as 100,000 was read: %1 the number as converted, e.g. 100000.
    return tr("read as %1").arg(read.trimmed());
}

void TKvAlignEdit::DescribeReading()
{
    if (realValueOnly_)
        setAccessibleDescription(ReadingNote());
}

QString TKvAlignEdit::FilterTyped(const QString& text)
{
    // The other common decimal mark (a comma where the locale writes a point, or the
    // reverse) and the thousands separator are admitted while the number has no decimal
    // mark: they may be grouping (100,000) or the decimal mark (6,5), which ReadText
    // tells apart once the number is whole. After the decimal mark they can be neither.
    const QChar mark = DecimalMark();
    const QChar otherMark = OtherDecimalMark();
    QString before = QLineEdit::text();
    if (hasSelectedText())
        before.remove(selectionStart(), selectedText().size());
    bool hasMark = before.contains(mark);

    QString kept;
    bool refused = false;
    for (const QChar typed : text) {
        QChar ch = typed;
        const bool separator = !hasMark && !ch.isNull()
            && (ch == otherMark || ch == groupSeparator_);
        const bool admitted = !realValueOnly_ || Admits(ch) || separator;
        refused = refused || !admitted;
        if (!admitted)
            ch = QChar();
        if (auto hook = OnKeyPress)
            hook(ch);
        if (!ch.isNull())
            kept += ch;
        hasMark = hasMark || ch == mark;
    }
    if (refused)
        ShowRefusalHint();
    return kept;
}

void TKvAlignEdit::keyPressEvent(QKeyEvent* event)
{
    if (auto hook = OnKeyDown) {
        int key = event->key();
        hook(key, event->modifiers());
        if (key == 0) {
            event->accept();
            return;
        }
    }

    if (!TypesCharacter(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    const QString kept = FilterTyped(event->text());
    if (kept == event->text()) {
        QLineEdit::keyPressEvent(event);
    } else if (kept.isEmpty()) {
        event->accept();  // refused: dropped without a sound
    } else {
        QKeyEvent changed(event->type(), event->key(), event->modifiers(),
                          event->nativeScanCode(), event->nativeVirtualKey(),
                          event->nativeModifiers(), kept, event->isAutoRepeat(),
                          static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&changed);
        event->setAccepted(changed.isAccepted());
    }
}

void TKvAlignEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters committed by an input method are typed characters too.
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString kept = FilterTyped(commit);
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&changed);
}

} // namespace tarvello
