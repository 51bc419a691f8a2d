// The About box: layout, OK, Enter, F1 and where it opens.

#include "ui/about/about_box.h"
#include "ui/translations.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using tarvello::ui::TAboutBox;

namespace {

template <typename T>
T* Child(const QWidget& box, const char* name)
{
    return box.findChild<T*>(QString::fromLatin1(name));
}

// A translation that makes every text much longer, installed for as long as it lives.
class LongTranslation : public QTranslator
{
public:
    LongTranslation() { QCoreApplication::installTranslator(this); }
    ~LongTranslation() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source) + QStringLiteral(" (übersetzt und viel länger)");
    }
};

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TAboutBox::forgetPosition(); }

    // On a dark palette the title and version take the palette's link and text colours.
    void darkPalette()
    {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        for (const auto role : {QPalette::Window, QPalette::Button})
            dark.setColor(role, QColor(50, 50, 50));
        dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
        dark.setColor(QPalette::Link, QColor(100, 160, 255));
        QApplication::setPalette(dark);
        {
            TAboutBox box;
            QCOMPARE(Child<QLabel>(box, "Label2")->palette().color(QPalette::WindowText),
                     QColor(100, 160, 255));
            QCOMPARE(Child<QLabel>(box, "Label5")->palette().color(QPalette::WindowText),
                     QColor(235, 235, 235));
        }
        QApplication::setPalette(original);
    }

    void layout()
    {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.size(), QSize(290, 219));
        QCOMPARE(box.minimumSize(), box.maximumSize());

        const struct {
            const char* name;
            QRect geometry;
        } placed[] = {
            {"Panel1", QRect(8, 8, 273, 129)},
            {"ProgramIcon", QRect(2, 2, 269, 125)},
            {"OKButton", QRect(107, 180, 77, 27)},
        };
        for (const auto& widget : placed) {
            auto* found = Child<QWidget>(box, widget.name);
            QVERIFY2(found != nullptr, widget.name);
            QCOMPARE(found->geometry(), widget.geometry);
        }
        auto* picture = Child<QLabel>(box, "ProgramIcon");
        QCOMPARE(picture->parentWidget(), Child<QWidget>(box, "Panel1"));
        QVERIFY(picture->hasScaledContents());
        // The picture is drawn when the artwork is in the program, and nothing otherwise.
        QCOMPARE(!picture->pixmap().isNull(), QFile::exists(TAboutBox::PicturePath));

        const struct {
            const char* name;
            const char* text;
            QColor colour;
        } labels[] = {
            {"Label1", "Tarvello", QColor(0xC0, 0xC0, 0xC0)},
            {"Label2", "Tarvello", QColor(0x00, 0x00, 0xFF)},
            {"Label5", "Version 2.10.0", QColor(0x00, 0x00, 0x80)},
        };
        QList<QWidget*> drawOrder =
            box.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const QRect panel = Child<QWidget>(box, "Panel1")->geometry();
        const QRect button = Child<QWidget>(box, "OKButton")->geometry();
        for (const auto& expected : labels) {
            auto* label = Child<QLabel>(box, expected.name);
            QVERIFY2(label != nullptr, expected.name);
            // Off the picture, inside the box, clear of the button.
            QCOMPARE(label->parentWidget(), &box);
            QVERIFY2(!label->geometry().intersects(panel), expected.name);
            QVERIFY2(!label->geometry().intersects(button), expected.name);
            QVERIFY2(box.rect().contains(label->geometry()), expected.name);
            QCOMPARE(label->text(), QString::fromLatin1(expected.text));
            QCOMPARE(label->palette().color(QPalette::WindowText), expected.colour);
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->size(), label->sizeHint()); // sized to its text
        }
        // The silver shadow lies under the blue title, two pixels down and right; the
        // version stands beside the title.
        QCOMPARE(Child<QWidget>(box, "Label1")->pos(),
                 Child<QWidget>(box, "Label2")->pos() + QPoint(2, 2));
        QVERIFY(Child<QWidget>(box, "Label5")->x() > Child<QWidget>(box, "Label2")->geometry().right());
        QVERIFY(drawOrder.indexOf(Child<QWidget>(box, "Label1"))
                < drawOrder.indexOf(Child<QWidget>(box, "Label2")));
        QCOMPARE(Child<QLabel>(box, "Label2")->font().pixelSize(), 19);
        QVERIFY(Child<QLabel>(box, "Label5")->font().bold());

        auto* ok = Child<QPushButton>(box, "OKButton");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(!ok->icon().isNull());
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->font().pixelSize(), 11);
        QVERIFY(ok->font().bold());
    }

    // A translated box grows to its texts, says that the help is in English, and keeps
    // every text whole, off the picture and clear of the others.
    void translatedTextsFit()
    {
        {
            TAboutBox english;
            QVERIFY(Child<QLabel>(english, "HelpLanguageNote") == nullptr);
        }

        const LongTranslation translation;
        TAboutBox box;
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(box.width() > 290 && box.height() > 219);
        auto* note = Child<QLabel>(box, "HelpLanguageNote");
        QVERIFY(note != nullptr);
        QVERIFY(note->text().startsWith(QStringLiteral("The help topics are in English.")));
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        QCOMPARE(Child<QLabel>(box, "Label5")->text(),
                 QStringLiteral("Version %1 (übersetzt und viel länger)").arg("2.10.0"));
        auto* ok = Child<QPushButton>(box, "OKButton");
        QVERIFY(ok->width() >= ok->fontMetrics().horizontalAdvance(ok->text())
                                   + ok->iconSize().width());

        const QRect panel = Child<QWidget>(box, "Panel1")->geometry();
        QVERIFY(box.rect().contains(panel));
        const char* const texts[] = {"Label2", "Label5", "HelpLanguageNote", "OKButton"};
        for (const char* name : texts) {
            const QRect geometry = Child<QWidget>(box, name)->geometry();
            QVERIFY2(box.rect().contains(geometry), name);
            QVERIFY2(!geometry.intersects(panel), name);
            for (const char* other : texts) {
                if (other != name)
                    QVERIFY2(!geometry.intersects(Child<QWidget>(box, other)->geometry()), name);
            }
        }
        QCOMPARE(Child<QLabel>(box, "Label5")->size(), Child<QLabel>(box, "Label5")->sizeHint());
    }

    // The note on the help's language shows only while the help's topics are English:
    // a German window has German topics, a French one English.
    void languageNoteOnlyForEnglishTopics_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("note");
        QTest::newRow("German topics") << QStringLiteral("de") << false;
        QTest::newRow("no French topics") << QStringLiteral("fr") << true;
    }

    void languageNoteOnlyForEnglishTopics()
    {
        QFETCH(QString, language);
        QFETCH(bool, note);
        const LongTranslation translation;
        tarvello::ui::SetTranslationLanguage(language);
        const TAboutBox box;
        tarvello::ui::SetTranslationLanguage(QString());
        QCOMPARE(Child<QLabel>(box, "HelpLanguageNote") != nullptr, note);
    }

    void okIsFocusedAndEnterAcceptsIt()
    {
        TAboutBox box;
        auto* ok = Child<QPushButton>(box, "OKButton");
        QWidget* focused = nullptr;
        QTimer::singleShot(0, &box, [&] {
            focused = box.focusWidget();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box,
                            Qt::Key_Return);
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QCOMPARE(focused, ok);
        QVERIFY(!box.isVisible());
    }

    void f1DoesNothing()
    {
        // An application-wide F1, as a main window may have, must not answer inside the box.
        QWidget main;
        int helpRequests = 0;
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &main);
        f1->setContext(Qt::ApplicationShortcut);
        connect(f1, &QShortcut::activated, &main, [&] { ++helpRequests; });
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // Shown without modality, so that nothing but the box itself keeps F1 from the
        // main window's shortcut.
        TAboutBox box(&main);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(Child<QPushButton>(box, "OKButton"), Qt::Key_F1);
        QTest::keyClick(&box, Qt::Key_F1);
        QCOMPARE(helpRequests, 0);
        QVERIFY(box.isVisible());
        box.accept();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F1);
        QCOMPARE(helpRequests, 1);
    }

    void centredTheFirstTimeThenWhereItWasClosed()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QPoint firstPlace;
        {
            TAboutBox box;
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QVERIFY((box.frameGeometry().center() - screen.center()).manhattanLength() <= 2);
            firstPlace = box.pos();
            box.accept();
        }
        {
            // Not moved: it comes back at the same place, not centred anew by Qt.
            TAboutBox box;
            box.show();
            QCOMPARE(box.pos(), firstPlace);
            box.move(37, 41);
            box.reject(); // as the close button does
            box.show();
            QCOMPARE(box.pos(), QPoint(37, 41));
            box.accept();
        }
        TAboutBox another;
        another.show();
        QCOMPARE(another.pos(), QPoint(37, 41));
        another.accept();
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
