// The planner on a crowded screen: run at QT_SCALE_FACTOR=2 on a 1600×1200 screen and
// with an 11 pt font on a 1280×800 one (CMakeLists.txt sets the screen), in English and
// in German. Nothing may be cut (a label narrower than its text, a wrapped label shorter
// than its lines), nothing may scroll sideways, no half of the page may stay empty, and
// Alt+G brings the goal into view.

#include "ui/planner/document_planner.h"

#include "ui/planner/planner_window.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// A plan that shows every line of the comparison and a long time saved.
PlanEntryTexts BusyPlan()
{
    PlanEntryTexts texts;
    texts.principal = "1250000";
    texts.rate = "6.5";
    texts.months = "360";
    texts.perMonth = "1";
    texts.rateChanges = {{"61", "7.25"}};
    texts.termMonths = "60";
    texts.extra = "1500";
    texts.lumps = {{"12", "25000"}};
    texts.yearlyLumps = {{"24", "5000"}};
    texts.recast = false;
    texts.start = "2027-01";
    return texts;
}

// Where a widget is cut: its text wider than the widget, or wrapped onto more lines
// than its height holds. Empty when it is whole.
QString Cut(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false)
            return {};
        if (label->wordWrap()) {
            if (label->height() + 1 < label->heightForWidth(label->width()))
                return QStringLiteral("%1 high, needs %2").arg(label->height()).arg(label->heightForWidth(label->width()));
            return {};
        }
        if (label->width() + 1 < label->minimumSizeHint().width())
            return QStringLiteral("%1 wide, needs %2").arg(label->width()).arg(label->minimumSizeHint().width());
        return {};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (!button->text().isEmpty() && button->width() + 1 < button->sizeHint().width())
            return QStringLiteral("%1 wide, needs %2").arg(button->width()).arg(button->sizeHint().width());
    }
    return {};
}

QString Name(const QWidget& widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    return QStringLiteral("%1 \"%2\"").arg(widget.objectName(), text);
}

} // namespace

class PlannerFitsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        const int points = qEnvironmentVariableIntValue("PLANNER_TEST_FONT_POINTS");
        if (points > 0) {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
    }

    void nothingIsCutOrScrollsSideways_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
    }

    void nothingIsCutOrScrollsSideways()
    {
        QFETCH(QString, language);
        if (language != QLatin1String("en"))
            QVERIFY(InstallTranslations(QLocale(language), QStringLiteral(TARVELLO_QM_FOLDER)));
        std::unique_ptr<PlannerWindow> planner(NewDocumentPlanner({'.', ','}, nullptr, {}, {}));
        planner->SetEntryTexts(BusyPlan());
        planner->show();
        QVERIFY(QTest::qWaitForWindowExposed(planner.get()));
        QTRY_VERIFY(!planner->Working());
        // The window as it opens fits the screen.
        QVERIFY(planner->frameGeometry().width() <= planner->screen()->availableGeometry().width());

        // Every arrangement settles once the layouts have heard of the figures.
        auto* scroll = planner->findChild<QScrollArea*>(QStringLiteral("plannerScrollArea"));
        QVERIFY(scroll != nullptr);
        QWidget* page = scroll->widget();
        QTRY_VERIFY2(page->width() <= scroll->viewport()->width(),
                     qPrintable(QStringLiteral("page %1 wide in %2").arg(page->width()).arg(scroll->viewport()->width())));

        // No scrolling sideways: not the page, not the schedule.
        auto* table = planner->findChild<QTableView*>(QStringLiteral("scheduleTable"));
        QVERIFY(table != nullptr);
        QTRY_VERIFY(!table->horizontalScrollBar()->isVisible());
        int columns = 0;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            columns += table->isColumnHidden(column) ? 0 : table->columnWidth(column);
        QVERIFY2(columns <= table->viewport()->width(),
                 qPrintable(QStringLiteral("columns %1 wide in %2").arg(columns).arg(table->viewport()->width())));

        // Nothing cut.
        QStringList cut;
        for (QWidget* widget : planner->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(planner.get()))
                continue;
            const QString problem = Cut(*widget);
            if (!problem.isEmpty())
                cut << Name(*widget) + QStringLiteral(": ") + problem;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        // No empty half: the entries and the comparison fill the page's width, side by
        // side or one above the other.
        QWidget* entries = planner->findChild<QWidget*>(QStringLiteral("plannerEntries"));
        QWidget* comparison = planner->findChild<QWidget*>(QStringLiteral("comparisonPanel"));
        const QRect entriesBox(entries->mapTo(page, QPoint()), entries->size());
        const QRect comparisonBox(comparison->mapTo(page, QPoint()), comparison->size());
        const bool sideBySide = comparisonBox.left() >= entriesBox.right();
        const int filled = sideBySide ? comparisonBox.right() - entriesBox.left()
                                      : std::min(entriesBox.width(), comparisonBox.width());
        QVERIFY2(filled >= page->width() * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 filled").arg(filled).arg(page->width())));

        // Alt+G takes the keyboard to the goal and the page to it.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::setActiveWindow(planner.get());
        QVERIFY(QTest::qWaitForWindowActive(planner.get()));
        planner->findChild<QLineEdit*>(QStringLiteral("principalEdit"))->setFocus();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        auto* goal = planner->findChild<QLineEdit*>(QStringLiteral("goalSeekTargetEdit"));
        QChar key;
        for (const QLabel* label : planner->findChildren<QLabel*>()) {
            if (label->buddy() == goal)
                key = label->text().at(label->text().indexOf(QLatin1Char('&')) + 1).toUpper();
        }
        QVERIFY(key.isLetter());
        QTest::keyClick(planner.get(), char(key.toLatin1()), Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), goal);
        const QRect goalBox(goal->mapTo(scroll->viewport(), QPoint()), goal->size());
        QVERIFY2(scroll->viewport()->rect().contains(goalBox),
                 qPrintable(QStringLiteral("goal at %1,%2").arg(goalBox.x()).arg(goalBox.y())));
    }
};

QTEST_MAIN(PlannerFitsTest)
#include "planner_fits_test.moc"
