// The numeric entry field: keystroke filter, focus colours, alignment and select-all,
// driven through real key, mouse and focus events on Qt's offscreen platform.

#include "controls/KvAlignEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

using namespace tarvello;

namespace {

// A window with a plain line edit ahead of the field, so the focus can be moved
// into the field by Tab or by a click, and out of it again.
struct FocusFixture {
    QWidget window;
    QLineEdit* before;
    TKvAlignEdit* field;

    FocusFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        field = new TKvAlignEdit(&window);
        layout->addWidget(before);
        layout->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::OtherFocusReason);
        QVERIFY(before->hasFocus());
    }

    void TabIn() { QTest::keyClick(before, Qt::Key_Tab); }
    void TabOut() { QTest::keyClick(field, Qt::Key_Backtab); }
};

QColor Background(const TKvAlignEdit& field) { return field.palette().color(QPalette::Base); }

// Types each character as a key press; control characters, which no QTest helper
// types, come as key events of their own carrying the character as text.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.isPrint()) {
            QTest::keyClicks(widget, QString(c));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }
}

QString Codes(const QString& chars)  // for readable failure messages
{
    QStringList out;
    for (QChar c : chars)
        out << QString::number(c.unicode());
    return out.join(' ');
}

} // namespace

class KvAlignEditTest : public QObject
{
    Q_OBJECT

private slots:
    void keystrokeFilter_data();
    void keystrokeFilter();
    void editingKeysAndShortcutsPassTheFilter();
    void keyDownHookRunsFirstAndCanSwallow();
    void pastedAndProgramTextIsNotFiltered();
    void inputMethodTextIsFiltered();
    void refusedKeystrokeShowsWhatIsAccepted_data();
    void refusedKeystrokeShowsWhatIsAccepted();
    void readingIsNotedWhenTheFocusLeaves_data();
    void readingIsNotedWhenTheFocusLeaves();

    void colorMapping();
    void constructionValues();
    void colorsFollowTheFocus();
    void colorWrites();
    void sameColorsNeverChange();
    void backgroundIsPainted();
    void systemColorFollowsTheDesktopPalette();
    void enterAndExitRunAfterTheColor();
    void contextMenuKeepsTheFocusState();

    void alignmentWrites();
    void autoSelect();
};

void KvAlignEditTest::keystrokeFilter_data()
{
    QTest::addColumn<bool>("realValueOnly");
    QTest::addColumn<QChar>("extraSeparator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("hookSees");  // \0 stands for a refused character

    const QChar none;
    const QChar comma(',');
    const QString zero(QChar(0));
    // Sequences the filter admits in full: it judges each character by itself.
    for (const char* s : {"-2.5E-3", "+7", "1e5", "1.2.3", "5-", "--", "0123456789"})
        QTest::newRow(s) << true << none << QString(s) << QString(s) << QString(s);

    // The other decimal mark typed into a number without one is kept as typed (grouping
    // or a decimal mark, which the reading tells apart); after a decimal mark it is
    // refused.
    QTest::newRow("comma kept for the reading") << true << none << "1,5" << "1,5" << "1,5";
    QTest::newRow("commas kept as grouping")
        << true << none << "1,250,000.5" << "1,250,000.5" << "1,250,000.5";
    QTest::newRow("comma after a point dropped")
        << true << none << "1.5,2" << "1.52" << "1.5" + zero + "2";
    QTest::newRow("letters and space refused")
        << true << none << "a Zx" << "" << zero + zero + zero + zero;
    QTest::newRow("other signs refused")
        << true << none << "1%$/*_5" << "15" << "1" + zero.repeated(5) + "5";
    QTest::newRow("control character refused")
        << true << none << QString("7\x01" "8") << "78" << "7" + zero + "8";
    QTest::newRow("filter off: everything reaches the field")
        << false << none << "a,1 Z%" << "a,1 Z%" << "a,1 Z%";

    // Under a locale whose decimal separator is a comma, the comma is admitted too.
    QTest::newRow("comma separator admitted") << true << comma << "1,5" << "1,5" << "1,5";
    QTest::newRow("point kept for the reading") << true << comma << "1.5" << "1.5" << "1.5";
    QTest::newRow("point after the comma still admitted")
        << true << comma << "1,5.2" << "1,5.2" << "1,5.2";
    QTest::newRow("other marks still refused")
        << true << comma << "1;5" << "15" << "1" + zero + "5";
}

void KvAlignEditTest::keystrokeFilter()
{
    QFETCH(bool, realValueOnly);
    QFETCH(QChar, extraSeparator);
    QFETCH(QString, typed);
    QFETCH(QString, expectedText);
    QFETCH(QString, hookSees);

    TKvAlignEdit field;
    field.SetRealValueOnly(realValueOnly);
    field.SetExtraDecimalSeparator(extraSeparator);
    QString seen;
    field.OnKeyPress = [&](QChar& ch) { seen += ch; };

    Type(&field, typed);

    QCOMPARE(field.text(), expectedText);
    QCOMPARE(Codes(seen), Codes(hookSees));
}

void KvAlignEditTest::editingKeysAndShortcutsPassTheFilter()
{
    TKvAlignEdit field;
    field.SetRealValueOnly(true);
    QString seen;
    field.OnKeyPress = [&](QChar& ch) { seen += ch; };

    QTest::keyClicks(&field, "1234");
    QTest::keyClick(&field, Qt::Key_Backspace);  // a character the filter admits
    QCOMPARE(field.text(), QString("123"));
    QCOMPARE(seen.back(), QChar('\b'));

    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), QString("23"));
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClicks(&field, "9");
    QCOMPARE(field.text(), QString("293"));

    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field.selectedText(), QString("293"));
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("293"));
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field.text(), QString());
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QString("293293"));
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field.text(), QString("293"));

    // Enter still reaches the line edit, which reports it.
    QSignalSpy returned(&field, &QLineEdit::returnPressed);
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(returned.count(), 1);
    // None of these keys counted as a typed character.
    QCOMPARE(Codes(seen), Codes("1234\b9"));
}

void KvAlignEditTest::keyDownHookRunsFirstAndCanSwallow()
{
    TKvAlignEdit field;
    field.SetRealValueOnly(true);
    QList<int> keys;
    QString order;
    field.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        keys << key;
        order += 'D';
        if (key == Qt::Key_9)
            key = 0;  // the hook takes this key for itself
    };
    field.OnKeyPress = [&](QChar&) { order += 'P'; };

    QTest::keyClicks(&field, "1x9");
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Left);

    QCOMPARE(field.text(), QString("1"));
    QCOMPARE(keys, (QList<int>{Qt::Key_1, Qt::Key_X, Qt::Key_9, Qt::Key_Return, Qt::Key_Left}));
    QCOMPARE(order, QString("DPDPDDD"));  // a swallowed key never reaches the filter
}

void KvAlignEditTest::pastedAndProgramTextIsNotFiltered()
{
    TKvAlignEdit field;
    field.SetRealValueOnly(true);
    field.setText("abc,1");
    QCOMPARE(field.text(), QString("abc,1"));

    QApplication::clipboard()->setText("x y");
    field.end(false);
    field.paste();
    QCOMPARE(field.text(), QString("abc,1x y"));
}

void KvAlignEditTest::inputMethodTextIsFiltered()
{
    TKvAlignEdit field;
    field.SetRealValueOnly(true);
    QString seen;
    field.OnKeyPress = [&](QChar& ch) { seen += ch; };

    QInputMethodEvent commit;
    commit.setCommitString("1a;5");
    QApplication::sendEvent(&field, &commit);

    QCOMPARE(field.text(), QString("15"));
    QCOMPARE(Codes(seen), Codes(QString("1") + QChar(0) + QChar(0) + "5"));
}

// A refused keystroke shows, at the field, a tooltip naming what it accepts; admitted
// keys and an unfiltered field show none. The other common decimal mark typed into a
// number without one is kept for the reading; typed where the number has a decimal mark
// already, it is refused as before.
void KvAlignEditTest::refusedKeystrokeShowsWhatIsAccepted_data()
{
    QTest::addColumn<bool>("realValueOnly");
    QTest::addColumn<QChar>("extraSeparator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");  // the field's text after typing
    QTest::addColumn<QString>("hint");  // empty: no tooltip

    const QString plain = QStringLiteral(
        "Numbers only: digits 0-9, \".\" or \",\" as decimal point, + or -, and E for an "
        "exponent");
    const QString withComma =
        QStringLiteral("Numbers only: digits 0-9, \",\" or \".\" as decimal point, + or "
                       "-, and E for an exponent");
    QTest::newRow("comma admitted") << true << QChar() << "6,5" << "6,5" << QString();
    QTest::newRow("second comma admitted") << true << QChar() << "6,5,2" << "6,5,2" << QString();
    QTest::newRow("comma after a point refused") << true << QChar() << "6.5,2" << "6.52" << plain;
    QTest::newRow("letter refused") << true << QChar() << "x" << "" << plain;
    QTest::newRow("admitted") << true << QChar() << "-6.5e2" << "-6.5e2" << QString();
    QTest::newRow("comma admitted as the locale's separator")
        << true << QChar(u',') << "6,5" << "6,5" << QString();
    QTest::newRow("point admitted beside the locale's comma")
        << true << QChar(u',') << "6.5" << "6.5" << QString();
    QTest::newRow("point after a comma kept as today")
        << true << QChar(u',') << "6,5.2" << "6,5.2" << QString();
    QTest::newRow("locale's separator named")
        << true << QChar(u',') << "6;5" << "65" << withComma;
    QTest::newRow("no filter") << false << QChar() << "a,b" << "a,b" << QString();
}

void KvAlignEditTest::refusedKeystrokeShowsWhatIsAccepted()
{
    QFETCH(bool, realValueOnly);
    QFETCH(QChar, extraSeparator);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    FocusFixture f;
    f.field->SetRealValueOnly(realValueOnly);
    f.field->SetExtraDecimalSeparator(extraSeparator);
    f.TabIn();
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::keyClicks(f.field, typed);
    QCOMPARE(f.field->text(), text);
    if (hint.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }
    QToolTip::hideText();
}

// The field keeps what was typed; ReadText is what the conversion gets. Where the two
// differ, leaving the field shows "read as ..." at it and the field's accessible
// description says the same, so 100,000 is never taken for 100.000 unseen.
void KvAlignEditTest::readingIsNotedWhenTheFocusLeaves_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<bool>("realValueOnly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("note");  // empty: none

    const QChar point(u'.');
    const QChar comma(u',');
    QTest::newRow("en grouped") << point << comma << true << "100,000" << "100000"
                                << "read as 100000";
    QTest::newRow("en comma as decimal") << point << comma << true << "6,5" << "6.5"
                                         << "read as 6.5";
    QTest::newRow("en as written") << point << comma << true << "6.5" << "6.5" << QString();
    QTest::newRow("de grouped") << comma << point << true << "1.250.000,50" << "1250000,50"
                                << "read as 1250000,50";
    QTest::newRow("de point as decimal") << comma << point << true << "6.5" << "6,5"
                                         << "read as 6,5";
    QTest::newRow("de as written") << comma << point << true << "100000" << "100000" << QString();
    QTest::newRow("filter off: read as typed") << point << comma << false << "100,000"
                                               << "100,000" << QString();
}

void KvAlignEditTest::readingIsNotedWhenTheFocusLeaves()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(bool, realValueOnly);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QFETCH(QString, note);

    FocusFixture f;
    f.field->SetRealValueOnly(realValueOnly);
    f.field->SetExtraDecimalSeparator(decimal == u'.' ? QChar() : decimal);
    f.field->SetGroupSeparator(thousands);
    f.TabIn();
    QTest::keyClicks(f.field, typed);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    f.TabOut();

    QCOMPARE(f.field->text(), typed);
    QCOMPARE(f.field->ReadText(), read);
    QCOMPARE(f.field->ReadingNote(), note);
    QCOMPARE(f.field->accessibleDescription(), note);
    if (note.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), note);
    }
    QToolTip::hideText();
}

void KvAlignEditTest::colorMapping()
{
    QCOMPARE(ToQColor(RgbColor(1, 2, 3)), QColor(1, 2, 3));
    QCOMPARE(ToQColor(0x00030201), QColor(1, 2, 3));  // red in the lowest byte
    QCOMPARE(ToQColor(clTeal), QColor(0, 128, 128));
    QCOMPARE(ToQColor(clLime), QColor(0, 255, 0));
    QCOMPARE(clWindow, TColor(0x80000005u));
    QCOMPARE(clInfoBk, TColor(0x80000018u));
    QCOMPARE(ToQColor(clWindow), QApplication::palette().color(QPalette::Base));
    QCOMPARE(ToQColor(clInfoBk), QApplication::palette().color(QPalette::ToolTipBase));
    QVERIFY(ToQColor(clWindow) != ToQColor(clInfoBk));  // the tests below rely on this
}

void KvAlignEditTest::constructionValues()
{
    TKvAlignEdit field;
    QCOMPARE(field.ColorNormal(), clWindow);
    QCOMPARE(field.ColorFocused(), clInfoBk);
    QCOMPARE(field.Alignment(), taLeftJustify);
    QCOMPARE(field.RealValueOnly(), false);
    QCOMPARE(field.AutoSelect(), true);
    QCOMPARE(field.CurrentColor(), clWindow);
    QCOMPARE(Background(field), ToQColor(clWindow));
    QVERIFY(field.alignment() & Qt::AlignLeft);
}

void KvAlignEditTest::colorsFollowTheFocus()
{
    FocusFixture f;
    QCOMPARE(Background(*f.field), ToQColor(clWindow));
    f.TabIn();
    QVERIFY(f.field->hasFocus());
    QCOMPARE(Background(*f.field), ToQColor(clInfoBk));
    f.TabOut();
    QVERIFY(!f.field->hasFocus());
    QCOMPARE(Background(*f.field), ToQColor(clWindow));
}

void KvAlignEditTest::colorWrites()
{
    FocusFixture f;
    TKvAlignEdit& field = *f.field;

    // ColorFocused paints at once, even without the focus ...
    field.SetColorFocused(clYellow);
    QCOMPARE(Background(field), QColor(Qt::yellow));
    // ... and stays until the focus has come and gone.
    f.TabIn();
    QCOMPARE(Background(field), QColor(Qt::yellow));
    f.TabOut();
    QCOMPARE(Background(field), ToQColor(clWindow));

    // Written without the focus, ColorFocused is undone by a ColorNormal write.
    field.SetColorFocused(clAqua);
    field.SetColorNormal(clSilver);
    QCOMPARE(Background(field), QColor(192, 192, 192));

    // ColorNormal written while the field has the focus paints at once too; the
    // focused colour comes back only with the next gain of the focus.
    f.TabIn();
    QCOMPARE(Background(field), QColor(Qt::cyan));
    field.SetColorNormal(clWhite);
    QCOMPARE(Background(field), QColor(Qt::white));
    QTest::keyClicks(&field, "12");
    QCOMPARE(Background(field), QColor(Qt::white));
    f.TabOut();
    f.TabIn();
    QCOMPARE(Background(field), QColor(Qt::cyan));
    QCOMPARE(field.ColorNormal(), clWhite);
    QCOMPARE(field.ColorFocused(), clAqua);
}

void KvAlignEditTest::sameColorsNeverChange()
{
    FocusFixture f;
    f.field->SetColorNormal(clBlack);
    f.field->SetColorFocused(clBlack);
    QList<QColor> seen{Background(*f.field)};
    f.TabIn();
    seen << Background(*f.field);
    f.TabOut();
    seen << Background(*f.field);
    QCOMPARE(seen, (QList<QColor>{Qt::black, Qt::black, Qt::black}));
}

void KvAlignEditTest::backgroundIsPainted()
{
    // The style must actually paint the palette's Base colour.
    TKvAlignEdit field;
    field.resize(120, 24);
    field.SetColorNormal(clTeal);
    const QImage image = field.grab().toImage();
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(0, 128, 128));
}

void KvAlignEditTest::systemColorFollowsTheDesktopPalette()
{
    const QPalette original = QApplication::palette();
    TKvAlignEdit field;
    QPalette changed = original;
    changed.setColor(QPalette::Base, QColor(10, 20, 30));
    QApplication::setPalette(changed);
    const QColor shown = Background(field);
    QApplication::setPalette(original);
    QCOMPARE(shown, QColor(10, 20, 30));
    QCOMPARE(Background(field), original.color(QPalette::Base));
}

void KvAlignEditTest::enterAndExitRunAfterTheColor()
{
    FocusFixture f;
    f.field->SetColorFocused(clMaroon);
    f.field->SetColorNormal(clNavy);  // written last, so navy shows before the first focus
    QStringList events;
    f.field->OnEnter = [&] { events << "enter " + Background(*f.field).name(); };
    f.field->OnExit = [&] { events << "exit " + Background(*f.field).name(); };

    f.TabIn();
    f.TabOut();
    QTest::mouseClick(f.field, Qt::LeftButton);
    f.before->setFocus(Qt::OtherFocusReason);

    QCOMPARE(events, (QStringList{"enter #800000", "exit #000080", "enter #800000",
                                  "exit #000080"}));
}

void KvAlignEditTest::contextMenuKeepsTheFocusState()
{
    // Opening the field's context menu moves Qt's focus to the menu for a while; for the
    // field that is no loss of the focus: same colour, same selection, no OnExit/OnEnter.
    FocusFixture f;
    TKvAlignEdit& field = *f.field;
    field.setText("250");
    f.TabIn();
    field.setSelection(0, 1);
    int hooks = 0;
    field.OnEnter = [&] { ++hooks; };
    field.OnExit = [&] { ++hooks; };

    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&field, &out);
    QCOMPARE(Background(field), ToQColor(clInfoBk));
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(&field, &in);

    QCOMPARE(Background(field), ToQColor(clInfoBk));
    QCOMPARE(field.selectedText(), QString("2"));
    QCOMPARE(hooks, 0);
}

void KvAlignEditTest::alignmentWrites()
{
    FocusFixture f;
    TKvAlignEdit& field = *f.field;
    f.TabIn();
    field.setText("1234.5");
    field.setSelection(1, 2);

    const struct {
        TAlignment value;
        Qt::Alignment qt;
    } cases[] = {{taRightJustify, Qt::AlignRight}, {taCenter, Qt::AlignHCenter},
                 {taLeftJustify, Qt::AlignLeft}, {taRightJustify, Qt::AlignRight}};
    for (const auto& c : cases) {
        field.SetAlignment(c.value);
        QCOMPARE(field.Alignment(), c.value);
        QCOMPARE(field.alignment() & Qt::AlignHorizontal_Mask, c.qt);
        // Nothing else about the field changes.
        QCOMPARE(field.text(), QString("1234.5"));
        QCOMPARE(field.selectedText(), QString("23"));
        QVERIFY(field.hasFocus());
        QCOMPARE(Background(field), ToQColor(clInfoBk));
    }

    // Writing the current value does nothing at all.
    field.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field.SetAlignment(taRightJustify);
    QCOMPARE(field.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void KvAlignEditTest::autoSelect()
{
    FocusFixture f;
    TKvAlignEdit& field = *f.field;
    field.setText("1500");

    f.TabIn();
    QCOMPARE(field.selectedText(), QString("1500"));
    f.TabOut();

    // A click puts the caret where it lands and selects nothing.
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 4, field.height() / 2));
    QVERIFY(field.hasFocus());
    QVERIFY(!field.hasSelectedText());
    QCOMPARE(field.cursorPosition(), 4);
    f.TabOut();

    // Focus given by the program counts as keyboard arrival.
    field.setFocus(Qt::OtherFocusReason);
    QCOMPARE(field.selectedText(), QString("1500"));
    f.TabOut();

    // With AutoSelect off, not even Tab selects.
    field.SetAutoSelect(false);
    field.setCursorPosition(2);
    f.TabIn();
    QVERIFY(!field.hasSelectedText());
    QCOMPARE(field.cursorPosition(), 2);
}

QTEST_MAIN(KvAlignEditTest)
#include "kv_align_edit_test.moc"
