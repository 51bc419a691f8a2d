// The planner as a document window: save and reopen (with a decimal comma in the window
// and "." in the file), the modified mark, Save / Discard / Cancel when closing or opening
// over unsaved changes, a file that cannot be opened, a file dropped on the window, the
// recent plans and the window's place kept in settings, and a duplicate scenario.
//
// The document is driven in a small window of entry fields, as a planner holds them.

#include "ui/planner/planner_document.h"

#include "engine/plan_file.h"
#include "tests/ui/recorded_message_boxes.h"
#include "ui/message_boxes.h"
#include "ui/planner/plan_settings.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// The answers a test gives, and what was asked.
struct Answers {
    // An empty name is what a cancelled file dialog gives back.
    QString openFile, saveFile;
    // Cancel is the answer unless a test sets another, so a question that a test did not expect
    // stops the action instead of losing entries.
    QMessageBox::StandardButton saveChanges = QMessageBox::Cancel;
    QStringList asked;
};

// A window with the loan's entries, a File menu with Close, and its document.
class EntryWindow : public QMainWindow
{
public:
    // The fields and the Close entry are made before the document, which is given the menu and
    // puts its own commands above Close. The document reaches the entries only through the host's
    // callbacks, and the user only through the dialogs' functions.
    EntryWindow(Answers& answers, const NumberSeparators& separators)
    {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        // The loop goes over the addresses of the members, so each new field is stored in its
        // member as well as added to the layout.
        for (QLineEdit** field : {&principal, &rate, &months, &perMonth, &extra}) {
            *field = new QLineEdit;
            layout->addWidget(*field);
        }
        extra->setObjectName(QStringLiteral("extraEdit"));
        setCentralWidget(central);
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Close"), this, &QWidget::close);

        PlanDocumentDialogs dialogs;
        // The answers are captured by reference, so a test can change them after the window is
        // made and the next question gets the new one.
        dialogs.chooseOpenFile = [&answers](QWidget*, const QString&) {
            answers.asked << QStringLiteral("open");
            return answers.openFile;
        };
        dialogs.chooseSaveFile = [&answers](QWidget*, const QString& suggested) {
            // Only the file name is recorded, so the tests do not depend on the folder that is
            // suggested.
            answers.asked << QStringLiteral("save as ") + QFileInfo(suggested).fileName();
            return answers.saveFile;
        };
        dialogs.askSaveChanges = [&answers](QWidget*, const QString& name) {
            answers.asked << QStringLiteral("save changes to ") + name;
            return answers.saveChanges;
        };
        PlanDocumentHost host;
        host.entries = [this] { return Entries(); };
        host.setEntries = [this](const PlanEntryTexts& texts) { SetEntries(texts); };
        // The copy shares the answers and separators of its original. It deletes itself when
        // closed, so the original keeps a guarded pointer to it rather than owning it.
        host.newWindow = [this, &answers, separators] {
            auto* copy = new EntryWindow(answers, separators);
            copy->setAttribute(Qt::WA_DeleteOnClose);
            copy->show();
            copies << copy;
            return copy->document;
        };
        document = new PlannerDocument(this, file, separators, dialogs, host);
        // textEdited comes from typing and not from setText, so filling the fields through
        // SetEntries does not report an edit by itself.
        for (QLineEdit* field : {principal, rate, months, perMonth, extra})
            connect(field, &QLineEdit::textEdited, document, &PlannerDocument::EntriesEdited);
    }

    PlanEntryTexts Entries() const
    {
        // The texts are taken as typed, with the window's own decimal sign; turning "6,5" into the
        // file's "6.5" is left to the document.
        PlanEntryTexts texts;
        texts.principal = principal->text().toStdString();
        texts.rate = rate->text().toStdString();
        texts.months = months->text().toStdString();
        texts.perMonth = perMonth->text().toStdString();
        texts.extra = extra->text().toStdString();
        return texts;
    }

    void SetEntries(const PlanEntryTexts& texts)
    {
        principal->setText(QString::fromStdString(texts.principal));
        rate->setText(QString::fromStdString(texts.rate));
        months->setText(QString::fromStdString(texts.months));
        perMonth->setText(QString::fromStdString(texts.perMonth));
        extra->setText(QString::fromStdString(texts.extra));
    }

    QStringList Texts() const
    {
        // The order is the one WritePlan takes its texts in, so the same list can be written to a
        // file and compared with the window.
        return {principal->text(), rate->text(), months->text(), perMonth->text(), extra->text()};
    }

    QLineEdit *principal, *rate, *months, *perMonth, *extra;
    PlannerDocument* document = nullptr;
    // A QPointer turns null when its window is deleted, which is how a test sees that a closed
    // copy is really gone.
    QList<QPointer<EntryWindow>> copies;
};

// Goes through key presses because setText would not emit textEdited, and the document would not
// hear of the change. The old text is selected and deleted first, so the new one replaces it.
void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// A file that cannot be opened reads as empty, so a check for some text in it fails instead of
// stopping the test.
QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes principal, rate, months, payments a month and extra, in that order. QStringList::value
// gives an empty text past the end, so a list of four leaves the extra blank. The texts go into
// the file as they are and need "." for decimals.
QString WritePlan(const QString& fileName, const QString& name, const QStringList& texts)
{
    PlanDocument document;
    document.name = name.toStdString();
    document.entries.principal = texts.value(0).toStdString();
    document.entries.rate = texts.value(1).toStdString();
    document.entries.months = texts.value(2).toStdString();
    document.entries.perMonth = texts.value(3).toStdString();
    document.entries.extra = texts.value(4).toStdString();
    WritePlanFile(document, QFile::encodeName(fileName).toStdString());
    return fileName;
}

// A drag of files as a file manager gives it, dropped on a widget.
bool Drop(QWidget* target, const QStringList& files)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    // The names are also given as plain text, which an entry field would gladly insert. That makes
    // a drop over a field a real test of who takes it.
    mime.setText(files.join(QLatin1Char('\n')));
    const QPoint at = target->rect().center();
    // A drop comes only after its enter event was accepted, as in a real drag. A refused file
    // therefore ends here with false and no drop is sent.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Lets work that was queued by the drop run before the result is looked at.
    QApplication::processEvents();
    return drop.isAccepted();
}

} // namespace

// Each test drives one EntryWindow: it sets the answers, types into the fields or calls the
// document, then looks at the title, the entries, the file on disk and the list of questions
// asked. Before each test the answers, message boxes and settings start afresh, and the window is
// taken down after it. The folder for plan files is shared by all tests, so their files stay until
// the end.
class PlannerDocumentTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;
    QTemporaryDir files_;
    // Declared before the window, which holds a reference to it: members are destroyed in reverse
    // order, so the answers outlive the window.
    Answers answers_;
    std::unique_ptr<RecordedBoxes> boxes_;
    std::unique_ptr<EntryWindow> window_;

    QString path(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }

    // Replaces the window of the test. The new one is built while the old one still exists, and a
    // reference to the old one must not be used afterwards.
    EntryWindow& NewWindow(const NumberSeparators& separators = {'.', ','})
    {
        window_ = std::make_unique<EntryWindow>(answers_, separators);
        window_->show();
        return *window_;
    }

    // The rate is a text so that a test can type it with its window's decimal sign, "6,5" or "6".
    // The extra is left blank.
    void TypeLoan(EntryWindow& window, const QString& rate)
    {
        Type(window.principal, QStringLiteral("100000"));
        Type(window.rate, rate);
        Type(window.months, QStringLiteral("360"));
        Type(window.perMonth, QStringLiteral("1"));
    }

private slots:
    void initTestCase()
    {
        // Settings go to a folder of the test's own, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        // The list must be empty at the start, which shows that the settings now come from the new
        // folder.
        QVERIFY(RecentPlanFiles().isEmpty());
    }

    void init()
    {
        answers_ = Answers{};
        boxes_ = std::make_unique<RecordedBoxes>();
        // Recent plans and the window's place live in these settings; left over, they would change
        // what the next test finds.
        QSettings(QStringLiteral("tarvello"), QStringLiteral("tarvello")).clear();
    }

    void cleanup()
    {
        if (window_)
            window_->document->EntriesEdited();
        // Closing a modified window would ask: tests end with the answer Discard.
        answers_.saveChanges = QMessageBox::Discard;
        // The window goes first, while the recorder for message boxes is still there.
        window_.reset();
        boxes_.reset();
    }

    void savesWithPointDecimalsAndReopensWithTheWindows()
    {
        // A window typing with a decimal comma writes "." in the file and reads it back.
        EntryWindow& window = NewWindow({',', '.'});
        QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] - Loan Planner"));
        TypeLoan(window, QStringLiteral("6,5"));
        Type(window.extra, QStringLiteral("100,25"));
        QVERIFY(window.isWindowModified());

        answers_.saveFile = path("house.tarvello");
        // The document has no file yet, so Save has to ask for one and proposes Untitled.tarvello.
        QVERIFY(window.document->Save());
        QCOMPARE(answers_.asked, QStringList{QStringLiteral("save as Untitled.tarvello")});
        const QByteArray bytes = Contents(answers_.saveFile);
        // The numbers are stored as quoted texts. Looking for "6,5" as well makes sure that the
        // window's comma did not get into the file beside the converted value.
        QVERIFY2(bytes.contains("\"6.5\"") && bytes.contains("\"100.25\"") && !bytes.contains("6,5"),
                 bytes.constData());
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("house[*] - Loan Planner"));
        QCOMPARE(RecentPlanFiles(), QStringList{answers_.saveFile});

        // A second save writes to the same file without asking, the same bytes.
        answers_.asked.clear();
        QVERIFY(window.document->Save());
        QVERIFY(answers_.asked.isEmpty());
        QCOMPARE(Contents(answers_.saveFile), bytes);

        // Everything is saved at this point, so New clears the entries without a question.
        QVERIFY(window.document->New());
        QCOMPARE(window.Texts(), (QStringList{"", "", "", "", ""}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] - Loan Planner"));

        answers_.openFile = answers_.saveFile;
        QVERIFY(window.document->Open());
        QCOMPARE(window.Texts(), (QStringList{"100000", "6,5", "360", "1", "100,25"}));
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.document->FileName(), answers_.saveFile);
    }

    void theTitleShowsTheDocumentsOwnName()
    {
        EntryWindow& window = NewWindow();
        // The stored name differs from the file's name, so the title shows which of the two is
        // used.
        const QString file = WritePlan(path("a.tarvello"), QStringLiteral("Stay fixed"),
                                       {"100000", "6", "360", "1"});
        QVERIFY(window.document->Open(file));
        QCOMPARE(window.windowTitle(), QStringLiteral("Stay fixed[*] - Loan Planner"));
        // Saved again, it keeps its name; saved under a new file name, that names it.
        QVERIFY(window.document->Save());
        QVERIFY(Contents(file).contains("Stay fixed"));
        answers_.saveFile = path("b.tarvello");
        QVERIFY(window.document->SaveAs());
        QCOMPARE(window.windowTitle(), QStringLiteral("b[*] - Loan Planner"));
        // The old name must be gone from the new file too; otherwise reopening it would bring
        // "Stay fixed" back into the title.
        QVERIFY(!Contents(answers_.saveFile).contains("Stay fixed"));
    }

    void theModifiedMarkFollowsTheEntries()
    {
        EntryWindow& window = NewWindow();
        QVERIFY(window.document->Open(WritePlan(path("m.tarvello"), QString(),
                                                {"100000", "6", "360", "1", "50"})));
        QVERIFY(!window.isWindowModified());
        Type(window.extra, QStringLiteral("75"));
        QVERIFY(window.isWindowModified());
        QVERIFY(window.document->IsModified());
        // Typed back as it was in the file, the plan has no changes left.
        Type(window.extra, QStringLiteral("50"));
        QVERIFY(!window.isWindowModified());
    }

    void closingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("inFile");
        QTest::newRow("Save") << int(QMessageBox::Save) << true << QStringLiteral("\"75\"");
        // The file still holds 50 after Discard and after Cancel; only Save writes the 75 that was
        // typed.
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true << QStringLiteral("\"50\"");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << QStringLiteral("\"50\"");
    }

    void closingAsksAboutUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, inFile);
        EntryWindow& window = NewWindow();
        const QString file = WritePlan(path("c.tarvello"), QString(), {"100000", "6", "360", "1", "50"});
        QVERIFY(window.document->Open(file));
        // Unchanged, it closes without a question.
        QVERIFY(window.close());
        QVERIFY(answers_.asked.isEmpty());
        // The window is not deleted when it closes, so it can be shown again for the second half
        // of the test.
        window.show();

        Type(window.extra, QStringLiteral("75"));
        // The data column holds a plain int, so the answer is turned back into a button here.
        answers_.saveChanges = QMessageBox::StandardButton(answer);
        QCOMPARE(window.close(), closed);
        QCOMPARE(answers_.asked, QStringList{QStringLiteral("save changes to c")});
        QCOMPARE(window.isVisible(), !closed);
        QVERIFY(Contents(file).contains(inFile.toUtf8()));
        // The entries keep what was typed whatever the answer: Discard closes the window but does
        // not put the old text back.
        QCOMPARE(window.Texts().last(), QStringLiteral("75"));
    }

    void savingANewPlanOnCloseAsksWhereAndCancelKeepsItOpen()
    {
        EntryWindow& window = NewWindow();
        TypeLoan(window, QStringLiteral("6"));
        answers_.saveChanges = QMessageBox::Save;
        answers_.saveFile.clear();  // the Save As dialog is cancelled
        // Save is chosen but no file is named, so nothing was saved. Closing must then be refused,
        // or the entries would be lost.
        QVERIFY(!window.close());
        QCOMPARE(answers_.asked, (QStringList{QStringLiteral("save changes to Untitled"),
                                              QStringLiteral("save as Untitled.tarvello")}));
        QVERIFY(window.isVisible());
    }

    void openingOverUnsavedChangesAsksFirst()
    {
        EntryWindow& window = NewWindow();
        TypeLoan(window, QStringLiteral("6"));
        const QString file = WritePlan(path("o.tarvello"), QString(), {"200000", "5", "240", "1"});
        answers_.openFile = file;
        answers_.saveChanges = QMessageBox::Cancel;
        // Cancel ends it at the first question: the list of questions has no "open", so the file
        // dialog did not come up.
        QVERIFY(!window.document->Open());
        QCOMPARE(answers_.asked, QStringList{QStringLiteral("save changes to Untitled")});
        QCOMPARE(window.Texts().first(), QStringLiteral("100000"));

        answers_.asked.clear();
        answers_.saveChanges = QMessageBox::Discard;
        QVERIFY(window.document->Open());
        QCOMPARE(answers_.asked, (QStringList{QStringLiteral("save changes to Untitled"),
                                              QStringLiteral("open")}));
        QCOMPARE(window.Texts().first(), QStringLiteral("200000"));
    }

    void aFileThatCannotBeOpenedIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("{ not json");
        QTest::newRow("another format") << QByteArray("{\"format\": \"other\", \"version\": 1}\n");
        // Empty bytes stand for a file that does not exist; the test writes none for this row.
        QTest::newRow("missing") << QByteArray();
    }

    void aFileThatCannotBeOpenedIsReportedAndChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        EntryWindow& window = NewWindow();
        QVERIFY(window.document->Open(WritePlan(path("good.tarvello"), QString(),
                                                {"100000", "6", "360", "1"})));
        Type(window.extra, QStringLiteral("10"));
        const QString bad = path("bad.tarvello");
        // The folder is shared by the rows, so the bad file of the row before is removed first.
        // Without this the "missing" row would find the old contents.
        QFile::remove(bad);
        if (!bytes.isEmpty()) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // With Discard the question about changes does not stand in the way, so the refusal comes
        // from the file itself. The typed extra must survive even so.
        answers_.saveChanges = QMessageBox::Discard;
        QVERIFY(!window.document->Open(bad));
        QCOMPARE(boxes_->shown.size(), 1);
        // The engine's own message, naming the file.
        QString expected;
        // The same file is read directly to get the expected message. Should the reading not
        // throw, the text stays empty and the check for "Cannot open " fails.
        try {
            ReadPlanFile(QFile::encodeName(bad).toStdString());
        } catch (const FileFailure& failure) {
            expected = QString::fromStdString(FailureReportText(failure.what()));
        }
        QVERIFY(expected.startsWith(QStringLiteral("Cannot open ")));
        QCOMPARE(boxes_->shown.first(), expected);
        QCOMPARE(window.Texts(), (QStringList{"100000", "6", "360", "1", "10"}));
        QCOMPARE(window.document->FileName(), path("good.tarvello"));
        QVERIFY(window.isWindowModified());
        // A file that failed to open does not enter the recent plans.
        QCOMPARE(RecentPlanFiles(), QStringList{path("good.tarvello")});
    }

    void aPlanFileDroppedOnTheWindowOpens()
    {
        EntryWindow& window = NewWindow();
        const QString file = WritePlan(path("dropped.tarvello"), QStringLiteral("Dropped"),
                                       {"150000", "4", "300", "1"});
        // Another kind of file is not taken, neither by the window nor by an entry field.
        QVERIFY(!Drop(&window, {path("notes.txt")}));
        // Dropped over an entry field, the plan opens rather than its name being typed.
        QVERIFY(Drop(window.rate, {file}));
        // The opening may come after the drop has returned, so the entries are waited for instead
        // of compared at once.
        QTRY_COMPARE(window.Texts(), (QStringList{"150000", "4", "300", "1", ""}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Dropped[*] - Loan Planner"));

        // Over unsaved changes it asks first; Cancel keeps them.
        Type(window.extra, QStringLiteral("20"));
        answers_.saveChanges = QMessageBox::Cancel;
        // The drop counts as accepted although Cancel follows: taking the file and opening it are
        // separate steps.
        QVERIFY(Drop(&window, {file}));
        QTRY_COMPARE(answers_.asked, QStringList{QStringLiteral("save changes to Dropped")});
        QCOMPARE(window.Texts().last(), QStringLiteral("20"));
    }

    void theLastEightPlansAreKeptNewestFirst()
    {
        EntryWindow& window = NewWindow();
        QStringList opened;
        // Nine files are one more than the list keeps. Each is put in front, so opened runs from
        // r9 down to r1.
        for (int i = 1; i <= 9; ++i) {
            const QString file = WritePlan(path(qPrintable(QStringLiteral("r%1.tarvello").arg(i))),
                                           QString(), {"100000", "6", "360", "1"});
            QVERIFY(window.document->Open(file));
            opened.prepend(file);
        }
        // Opened again, a plan moves to the top instead of coming twice.
        QVERIFY(window.document->Open(opened.at(3)));
        // Index 3 is r6, so the expected order is r6, r9, r8, r7, r5 and on down to r2, with r1
        // dropped.
        opened.move(3, 0);
        QCOMPARE(RecentPlanFiles(), opened.mid(0, kMostRecentPlans));

        auto* recent = window.findChild<QMenu*>(QStringLiteral("planRecentMenu"));
        QVERIFY(recent != nullptr);
        // The signal is sent by hand because the menu is never really opened here; its entries are
        // read only after it.
        emit recent->aboutToShow();
        QStringList listed;
        for (QAction* action : recent->actions())
            listed << action->data().toString();
        QCOMPARE(listed, opened.mid(0, kMostRecentPlans));
        // Its entries open their plan.
        WritePlan(opened.at(2), QString(), {"123456", "6", "360", "1"});
        // The file was rewritten just before with another principal, so 123456 in the window shows
        // that the entry reads the file again.
        recent->actions().at(2)->trigger();
        QCOMPARE(window.Texts().first(), QStringLiteral("123456"));
        QCOMPARE(window.document->FileName(), opened.at(2));
    }

    void theMenuHasTheDocumentCommandsAboveClose()
    {
        EntryWindow& window = NewWindow();
        QStringList texts;
        for (QAction* action : window.menuBar()->actions().first()->menu()->actions())
            texts << action->text();
        // Separators are actions with an empty text; they are taken out so that only the commands
        // and their order are compared.
        texts.removeAll(QString());
        QCOMPARE(texts, (QStringList{"&New", "&Open...", "Open &Recent", "&Save", "Save &As...",
                                     "&Duplicate as New Scenario", "Co&mpare Plans...", "&Close"}));
    }

    void theWindowsPlaceIsKept()
    {
        EntryWindow& window = NewWindow();
        window.setGeometry(130, 140, 640, 480);
        QVERIFY(window.close());
        const QByteArray kept = PlannerGeometry();
        QVERIFY(!kept.isEmpty());
        // The first window stored its geometry when it closed, and a new one has to take it up
        // without being told. Its size alone is compared.
        EntryWindow& next = NewWindow();
        QCOMPARE(next.size(), QSize(640, 480));
    }

    void aDuplicateIsAnUnsavedCopyInANewWindow()
    {
        EntryWindow& window = NewWindow();
        QVERIFY(window.document->Open(WritePlan(path("base.tarvello"), QString(),
                                                {"100000", "6", "360", "1", "100"})));
        // Duplicate makes its window through the host's newWindow callback, so the copy turns up
        // in copies and shares the test's answers.
        PlannerDocument* copy = window.document->Duplicate();
        QVERIFY(copy != nullptr);
        QCOMPARE(window.copies.size(), 1);
        EntryWindow* copyWindow = window.copies.first();
        QCOMPARE(copyWindow->Texts(), window.Texts());
        QCOMPARE(copyWindow->windowTitle(), QStringLiteral("Copy of base[*] - Loan Planner"));
        // The copy counts as modified though nothing was typed in it, because its entries are in
        // no file yet.
        QVERIFY(copyWindow->isWindowModified());
        QVERIFY(copy->FileName().isEmpty());
        // The original is untouched; the copy asks before it closes.
        QVERIFY(!window.isWindowModified());
        answers_.saveChanges = QMessageBox::Discard;
        QVERIFY(copyWindow->close());
        QCOMPARE(answers_.asked, QStringList{QStringLiteral("save changes to Copy of base")});
        // A window with WA_DeleteOnClose is deleted later, from the event loop, so the pointer
        // turns null only after some waiting.
        QTRY_VERIFY(window.copies.first().isNull());
    }
};

QTEST_MAIN(PlannerDocumentTest)
#include "planner_document_test.moc"
