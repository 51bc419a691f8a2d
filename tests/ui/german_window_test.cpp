// The window as a German user sees it, started under LANG=de_DE.UTF-8: the translation
// the build made, loaded as the program loads it at start, gives German menus, captions
// and messages, Qt's own dialogs speak German too, and numbers keep the German format.

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "ui/application_title.h"
#include "ui/help/help_layer.h"
#include "ui/help/help_viewer.h"
#include "ui/translations.h"
#include "ui/tv_form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// The title, text and button captions of the modal box that `show` opens, answered at
// once with its default button.
QStringList ModalBoxSeen(const std::function<void()>& show)
{
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen << box->windowTitle() << box->text();
        for (QAbstractButton* button : box->buttons())
            seen << button->text();
        box->defaultButton()->click();
    });
    show();
    return seen;
}

} // namespace

class GermanWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryWorkingDirectory> directory_;
    std::unique_ptr<TTv_Form1> window_;

    TKvAlignEdit* Field(const char* name) const
    {
        return Find<TKvAlignEdit>(*window_, QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        // The test runs under LANG=de_DE.UTF-8 (see CMakeLists.txt), as a user would.
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));

        // A language without a translation stays English, Qt's dialogs included.
        QVERIFY(!InstallTranslations(QLocale(QLocale::French, QLocale::France),
                                     QStringLiteral(TARVELLO_QM_FOLDER)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Cancel"));

        QVERIFY(InstallTranslations(QLocale::system(), QStringLiteral(TARVELLO_QM_FOLDER)));
        // Qt's own translation came with it: standard buttons speak German.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    void init()
    {
        directory_ = std::make_unique<TemporaryWorkingDirectory>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory_->path());
        // The separators the window takes from the system's (German) locale.
        window_ = std::make_unique<TTv_Form1>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup()
    {
        window_.reset();
        directory_.reset();
    }

    void menusAndCaptionsAreGerman()
    {
        QStringList menus;
        for (QAction* action : Find<QMenuBar>(*window_, QStringLiteral("MainMenu1"))->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Geldanlage"),
                                     QStringLiteral("Dar&lehen"), QStringLiteral("Rente"),
                                     QStringLiteral("Hypothe&kendarlehen"),
                                     QStringLiteral("&Hilfe")}));

        Run(*window_, QStringLiteral("FinalValue1"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Tarvello (GELDANLAGE - Endwert)"));
    }

    // The help speaks German too: a screen's Help button opens its German topic, without
    // the note that the topics are English.
    void helpIsGerman()
    {
        QCOMPARE(TranslationLanguage(), QStringLiteral("de"));
        HelpLayer::instance().setHelpFile(QString::fromLatin1(kHelpFileName));  // as at start
        Run(*window_, QStringLiteral("Payment1;HelpBtn1"));
        HelpViewer* viewer = HelpLayer::instance().viewer();
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->currentTopicFile(), QStringLiteral("loan-payment.html"));
        const auto* topic = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpTopicBrowser"));
        QVERIFY(topic != nullptr);
        QVERIFY(topic->source().path().endsWith(
            QStringLiteral("/TARVELLO.HLP/de/loan-payment.html")));
        const auto* note = viewer->findChild<QLabel*>(QStringLiteral("HelpLanguageNote"));
        QVERIFY(note == nullptr || note->isHidden());
        viewer->close();
    }

    // The entries take the German decimal comma and the result comes back in German
    // format, as it does in any German-speaking program.
    void calculationGivesAGermanNumber()
    {
        Run(*window_, QStringLiteral("FinalValue1;EntryEdit1=1000;EntryEdit2=6,5;"
                                     "EntryEdit3=12;EntryEdit4=12;CalcBtn"));
        QCOMPARE(Field("ResultEdit")->text(), QStringLiteral("1.066,97"));
    }

    // The messages of the checks and of the formulas' refusals in the real message box:
    // German title and text, and the refused result field says so in German.
    void messageBoxIsGerman_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::newRow("entries incomplete")
            << "FinalValue1;EntryEdit1=1000" << QStringLiteral("Eingaben unvollständig!");
        QTest::newRow("a formula's refusal")
            << "InterestRate3;EntryEdit1=100;EntryEdit2=100;EntryEdit3=12;EntryEdit4=12"
            << QStringLiteral("Kein Zinssatz ergibt diesen Endwert");
        QTest::newRow("the table's refusal")
            << "LoanTerm1;EntryEdit1=10000;EntryEdit2=99;EntryEdit3=12;EntryEdit4=12"
            << QStringLiteral("Ihre Raten sind zu klein, um das Darlehen zu tilgen");
    }

    void messageBoxIsGerman()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        Run(*window_, script);
        const QStringList seen = ModalBoxSeen([this] { Run(*window_, QStringLiteral("CalcBtn")); });
        QCOMPARE(seen.mid(0, 2), (QStringList{QStringLiteral("Fehler"), text}));
    }

    // An engine failure with the entry's text in it: translated, the value kept as typed.
    void failureBoxIsGerman()
    {
        Run(*window_, QStringLiteral("FinalValue1;EntryEdit1=1000;EntryEdit2=6;"
                                     "EntryEdit3=12,5;EntryEdit4=12"));
        const QStringList seen = ModalBoxSeen([this] { Run(*window_, QStringLiteral("CalcBtn")); });
        QCOMPARE(seen.mid(0, 2), (QStringList{QStringLiteral("Tarvello"),
                                             QStringLiteral("'12,5' ist keine gültige ganze Zahl.")}));
    }
};

QTEST_MAIN(GermanWindowTest)
#include "german_window_test.moc"
