/*
 * Ties a planner window to a plan file, with the unsaved state worked out by comparison instead of
 * being tracked edit by edit. The entries live in the window and are reached through the host's
 * callbacks; the document keeps a serialized copy of them from the last load or save, and the plan
 * counts as modified while a fresh serialization differs from it. Opening and saving both end in
 * Adopt, which renews that copy, so the window must already hold the final entries by then. Menu
 * commands, window closing and dropped files share the same question about unsaved changes. Two
 * session-wide variables, the list of documents and the one comparison window, let exit and
 * comparison reach across planners.
 */
#include "ui/planner/planner_document.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "engine/failures.h"
#include "engine/plan_file.h"
#include "ui/failure_report.h"
#include "ui/planner/comparison_window.h"
#include "ui/planner/plan_settings.h"

namespace tarvello::ui {

namespace {

// The planners open in this session, for the comparison's "Add Open Plans".
QList<QPointer<PlannerDocument>>& OpenDocuments()
{
    // The list keeps the order in which documents were constructed. An entry turns null when its
    // document is destroyed, so users of the list test each one before following it.
    static QList<QPointer<PlannerDocument>> documents;
    return documents;
}

// The session's one comparison window, or null. It deletes itself when closed, which resets this
// pointer, and the next Compare then builds a new one.
QPointer<ComparisonWindow>& SessionComparison()
{
    static QPointer<ComparisonWindow> comparison;
    return comparison;
}

// File name in the byte encoding the system uses for file names, as the engine takes its paths in
// a std::string.
std::string Encoded(const QString& fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

} // namespace

// The host's callbacks must work already when this runs, because the entries are read here as the
// first saved state: a fresh window starts unmodified whatever it is filled with. The window is
// the QObject parent and so deletes the document along with itself.
PlannerDocument::PlannerDocument(QMainWindow* window, QMenu* fileMenu, const NumberSeparators& separators,
                           PlanDocumentDialogs dialogs, PlanDocumentHost host)
    : QObject(window), window_(window), separators_(separators),
      dialogs_(WithStandardDialogs(std::move(dialogs))), host_(std::move(host)),
      untitled_(tr("Untitled", "the name of a plan never saved"))
{
    setObjectName(QStringLiteral("planDocument"));
    OpenDocuments().append(this);
    BuildActions(fileMenu);
    saved_ = Canonical(host_.entries());
    window_->installEventFilter(this);
    WatchDrops();
    const QByteArray geometry = PlannerGeometry();
    if (!geometry.isEmpty())
        window_->restoreGeometry(geometry);
    ShowTitle();
}

// The list must lose this entry here, since the guarded pointer is only reset later, in QObject's
// own destructor. The second call drops entries that have become null in the meantime.
PlannerDocument::~PlannerDocument()
{
    OpenDocuments().removeAll(this);
    OpenDocuments().removeAll(nullptr);
}

// Needs host_ to be set, as the duplicate command is left out when the host cannot make new
// windows.
void PlannerDocument::BuildActions(QMenu* fileMenu)
{
    // Takes the command by value, so the connected slot owns it after this method has returned.
    const auto guarded = [](const std::function<void()>& command) {
        return [command] { RunReportingFailures(command); };
    };
    // The item that headed the menu before is the fixed insertion point. Each addition goes right
    // before it and thus after the earlier additions, so the calls below stand in menu order. With
    // an empty menu it is null and Qt appends instead.
    QAction* first = fileMenu->actions().isEmpty() ? nullptr : fileMenu->actions().first();
    const auto add = [&](const char* name, const QString& text, const QKeySequence& keys,
                         const std::function<void()>& command) {
        auto* action = new QAction(text, fileMenu);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, guarded(command));
        fileMenu->insertAction(first, action);
        return action;
    };
    add("planNewAction", tr("&New"), QKeySequence::New, [this] { New(); });
    add("planOpenAction", tr("&Open..."), QKeySequence::Open, [this] { Open(); });
    recentMenu_ = new QMenu(tr("Open &Recent"), fileMenu);
    recentMenu_->setObjectName(QStringLiteral("planRecentMenu"));
    fileMenu->insertMenu(first, recentMenu_);
    // Refilled at each opening, because other planner windows may have changed the list of recent
    // files since.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { RunReportingFailures([this] { FillRecentMenu(); }); });
    FillRecentMenu();
    add("planSaveAction", tr("&Save"), QKeySequence::Save, [this] { Save(); });
    add("planSaveAsAction", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        [this] { SaveAs(); });
    fileMenu->insertSeparator(first);
    if (host_.newWindow)
        add("planDuplicateAction", tr("&Duplicate as New Scenario"), QKeySequence(),
            [this] { Duplicate(); });
    add("planCompareAction", tr("Co&mpare Plans..."), QKeySequence(), [this] { Compare(); });
    fileMenu->insertSeparator(first);
}

void PlannerDocument::FillRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = RecentPlanFiles();
    for (int i = 0; i < files.size(); ++i) {
        // The file name goes in with the last arg(), so a "%1" inside it is not taken for a
        // placeholder. Its "&" is doubled to show as a character and not mark a shortcut key: the
        // second file "a&b.tarvello" becomes "&2 a&&b.tarvello".
        const QString& file = files[i];
        // "&1 name.tarvello", the folder in the tooltip.
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName().replace(
                QLatin1Char('&'), QStringLiteral("&&"))));
        action->setObjectName(QStringLiteral("planRecentAction"));
        action->setData(file);
        action->setToolTip(file);
        // The path is captured by value; the reference points into a list that is gone when the
        // action is triggered.
        connect(action, &QAction::triggered, this, [this, file] {
            RunReportingFailures([this, file] { Open(file); });
        });
    }
    if (files.isEmpty())
        recentMenu_->addAction(tr("No recent plans"))->setEnabled(false);
}

QString PlannerDocument::DisplayName() const
{
    if (fileName_.isEmpty())
        return untitled_;
    tarvello::PlanDocument document;
    document.name = name_;
    return QString::fromStdString(PlanDisplayName(document, Encoded(fileName_)));
}

void PlannerDocument::ShowTitle()
{
    //: %1 is the plan's name; [*] is where the mark of unsaved changes goes
    const QString title = tr("%1[*] - Loan Planner").arg(DisplayName());
    // The title with its "[*]" has to be set before the modified state, since Qt shows the mark in
    // that place.
    window_->setWindowTitle(title);
    window_->setWindowModified(modified_);
    window_->setWindowFilePath(fileName_);
    // setWindowFilePath sets a title of its own on some platforms: ours wins.
    window_->setWindowTitle(title);
}

void PlannerDocument::SetModified(bool modified)
{
    modified_ = modified;
    window_->setWindowModified(modified);
}

// The entries as file text with "." for decimals, used on both sides of the modified test. The
// document's name is left blank here, so a difference in name alone does not count as a change.
std::string PlannerDocument::Canonical(const PlanEntryTexts& entries) const
{
    tarvello::PlanDocument document;
    document.entries = ConvertDecimal(entries, separators_.decimal, '.');
    try {
        return WritePlanDocument(document);
    } catch (const std::exception&) {
        // Entries the file cannot hold differ from every saved plan.
        return std::string();
    }
}

// Compares instead of just setting the flag, so typing a value and then putting the old one back
// clears the mark. The signal goes out in either case.
void PlannerDocument::EntriesEdited()
{
    SetModified(Canonical(host_.entries()) != saved_);
    emit changed();
}

void PlannerDocument::HandOver(const std::function<void()>& change)
{
    // Brings the flag up to date first. It is then copied, because the change itself may lead to
    // EntriesEdited and alter the flag before it is needed below.
    EntriesEdited();
    const bool modified = modified_;
    change();
    // Without earlier changes the new entries become the saved state; with them the old saved
    // state stays, and the plan remains compared with its file.
    if (!modified)
        saved_ = Canonical(host_.entries());
    EntriesEdited();
}

PlannerDocument::Answer PlannerDocument::AskAboutChanges()
{
    // Checks the entries afresh, so an edit that was not reported still leads to the question.
    EntriesEdited();
    if (!modified_)
        return Answer::NothingToSave;
    switch (dialogs_.askSaveChanges(window_, DisplayName())) {
    case QMessageBox::Save:
        // Save also returns false when the user leaves the file dialog without choosing, which
        // then counts as Cancelled.
        return Save() ? Answer::Saved : Answer::Cancelled;
    case QMessageBox::Discard:
        return Answer::Discarded;
    default:
        return Answer::Cancelled;
    }
}

bool PlannerDocument::MaybeSave()
{
    return AskAboutChanges() != Answer::Cancelled;
}

bool PlannerDocument::CloseAll()
{
    // Every question first, then the closing: a Cancel halfway closes nothing.
    const QList<QPointer<PlannerDocument>> documents = OpenDocuments();
    for (const QPointer<PlannerDocument>& document : documents) {
        if (!document || !document->window_->isVisible())
            continue;
        // Stays false when the question or the save throws, so a reported failure stops the exit
        // just as Cancel does.
        bool mayClose = false;
        RunReportingFailures([&] { mayClose = document->MaybeSave(); });
        if (!mayClose)
            return false;
    }
    for (const QPointer<PlannerDocument>& document : documents) {
        if (!document)
            continue;
        // Makes Closing skip its question, which was settled in the first loop.
        document->closingForExit_ = true;
        document->window_->close();
    }
    if (SessionComparison())
        SessionComparison()->close();
    return true;
}

bool PlannerDocument::New()
{
    if (!MaybeSave())
        return false;
    host_.setEntries(PlanEntryTexts{});
    fileName_.clear();
    name_.clear();
    untitled_ = tr("Untitled", "the name of a plan never saved");
    // Read back from the window instead of serializing the blank entries, so whatever the window
    // makes of them counts as unchanged.
    saved_ = Canonical(host_.entries());
    SetModified(false);
    ShowTitle();
    emit changed();
    return true;
}

bool PlannerDocument::Open()
{
    if (!MaybeSave())
        return false;
    const QString fileName = dialogs_.chooseOpenFile(window_, LastPlanFolder());
    if (fileName.isEmpty())
        return false;
    SetLastPlanFolder(QFileInfo(fileName).absolutePath());
    return Load(fileName);
}

bool PlannerDocument::Open(const QString& fileName)
{
    return MaybeSave() && Load(fileName);
}

bool PlannerDocument::Load(const QString& fileName)
{
    // Made absolute so that the path stays valid if the working directory changes, and so that
    // SaveAs can compare it with its own absolute path.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    return RunReportingFailures([&] {
        // Read whole before anything changes: a file that fails leaves the plan as it was.
        const tarvello::PlanDocument document = ReadPlanFile(Encoded(path));
        host_.setEntries(ConvertDecimal(document.entries, '.', separators_.decimal));
        Adopt(path, document.name);
        AddRecentPlanFile(path);
        SetLastPlanFolder(QFileInfo(path).absolutePath());
    });
}

// Makes the window's present entries the saved state under this file and name. Call it only after
// the entries have been set or written.
void PlannerDocument::Adopt(const QString& fileName, const std::string& name)
{
    fileName_ = fileName;
    name_ = name;
    saved_ = Canonical(host_.entries());
    SetModified(false);
    ShowTitle();
    emit changed();
}

bool PlannerDocument::WriteTo(const QString& fileName)
{
    return RunReportingFailures([&] {
        tarvello::PlanDocument document;
        document.name = name_;
        document.entries = ConvertDecimal(host_.entries(), separators_.decimal, '.');
        // Comes before Adopt: a write that throws skips the rest, and the plan keeps its file name
        // and its unsaved mark.
        WritePlanFile(document, Encoded(fileName));
        Adopt(fileName, name_);
        AddRecentPlanFile(fileName);
        SetLastPlanFolder(QFileInfo(fileName).absolutePath());
    });
}

bool PlannerDocument::Save()
{
    if (fileName_.isEmpty())
        return SaveAs();
    return WriteTo(fileName_);
}

bool PlannerDocument::SaveAs()
{
    const QString suggested = fileName_.isEmpty()
        ? QDir(LastPlanFolder()).filePath(DisplayName() + QStringLiteral(".tarvello"))
        : fileName_;
    const QString chosen = dialogs_.chooseSaveFile(window_, suggested);
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // Saved under a new file name, the plan is named by that file, as a copy of it.
    if (path == fileName_)
        return WriteTo(path);
    // The name is cleared before writing because WriteTo puts it in the file, and restored if that
    // fails. A plan named "House" saved as "b.tarvello" is shown as "b" afterwards.
    const std::string name = name_;
    name_.clear();
    if (WriteTo(path))
        return true;
    name_ = name;
    return false;
}

PlannerDocument* PlannerDocument::Duplicate()
{
    if (!host_.newWindow)
        return nullptr;
    PlannerDocument* copy = host_.newWindow();
    if (copy == nullptr)
        return nullptr;
    // Converts straight from this window's decimal separator to the copy's, as the two may differ.
    copy->host_.setEntries(ConvertDecimal(host_.entries(), separators_.decimal,
                                          copy->separators_.decimal));
    // With no file name, the copy's first Save goes to SaveAs and cannot overwrite the original's
    // file.
    copy->fileName_.clear();
    copy->name_.clear();
    copy->untitled_ = tr("Copy of %1", "the name of a duplicated plan").arg(DisplayName());
    // Unsaved from the start: closing it asks.
    copy->saved_.clear();
    copy->SetModified(true);
    copy->ShowTitle();
    emit copy->changed();
    // A comparison that is open takes the new scenario at once.
    if (ComparisonWindow* comparison = SessionComparison())
        comparison->AddLivePlan(copy, [copy] { return copy->DisplayName(); },
                                copy->host_.entries, copy->separators_.decimal);
    if (SessionComparison())
        connect(copy, &PlannerDocument::changed, SessionComparison(), &ComparisonWindow::FollowChanges);
    return copy;
}

ComparisonWindow* PlannerDocument::Compare()
{
    QPointer<ComparisonWindow>& comparison = SessionComparison();
    // Captures nothing, as the comparison window receives it too and may call it after this method
    // has returned. A plan is connected only when AddLivePlan reports it as added; a second
    // connection would run FollowChanges twice for each change.
    const auto addOpen = [](ComparisonWindow& into) {
        for (const QPointer<PlannerDocument>& document : OpenDocuments()) {
            if (!document || !document->window_->isVisible())
                continue;
            PlannerDocument* plan = document;
            if (into.AddLivePlan(plan, [plan] { return plan->DisplayName(); }, plan->host_.entries,
                                 plan->separators_.decimal))
                connect(plan, &PlannerDocument::changed, &into, &ComparisonWindow::FollowChanges);
        }
    };
    if (!comparison) {
        // Owned by the window above the planner where there is one, so the comparison can outlive
        // this planner. The Qt::Window flag keeps it a window of its own in spite of the parent.
        QWidget* owner = window_->parentWidget() ? window_->parentWidget()->window() : window_;
        comparison = new ComparisonWindow(separators_, dialogs_, addOpen, owner);
        comparison->setWindowFlag(Qt::Window);
        comparison->setAttribute(Qt::WA_DeleteOnClose);
        // This plan first, then the other open ones.
        if (comparison->AddLivePlan(this, [this] { return DisplayName(); }, host_.entries,
                                    separators_.decimal))
            connect(this, &PlannerDocument::changed, comparison, &ComparisonWindow::FollowChanges);
        addOpen(*comparison);
    } else if (comparison->AddLivePlan(this, [this] { return DisplayName(); }, host_.entries,
                                       separators_.decimal)) {
        connect(this, &PlannerDocument::changed, comparison, &ComparisonWindow::FollowChanges);
    }
    comparison->show();
    comparison->raise();
    comparison->activateWindow();
    return comparison;
}

QString PlannerDocument::PlanFileOf(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasUrls())
        return QString();
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()
            && url.toLocalFile().endsWith(QLatin1String(kPlanFileExtension), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return QString();
}

void PlannerDocument::WatchDrops()
{
    // A file dropped anywhere on the window opens, also over an entry field that would
    // otherwise take the file's name as text.
    window_->setAcceptDrops(true);
    // Finds only widgets that exist at this moment, at any depth. Entry fields must therefore be
    // built before the document; later ones are not watched.
    for (QWidget* child : window_->findChildren<QWidget*>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
}

// Returns true when the close event is used up and the window stays open, false to let the window
// handle it and close.
bool PlannerDocument::Closing(QEvent* event)
{
    // Starts as Cancelled so that a failure while asking or saving keeps the window and its
    // entries.
    Answer answer = Answer::Cancelled;
    if (closingForExit_)
        answer = Answer::NothingToSave;  // asked already, by CloseAll
    else
        RunReportingFailures([&] { answer = AskAboutChanges(); });
    if (answer == Answer::Cancelled) {
        event->ignore();
        return true;
    }
    // Reached only when the window really closes, so a cancelled close leaves the kept geometry
    // alone.
    SetPlannerGeometry(window_->saveGeometry());
    if (answer == Answer::Discarded)
        emit discarded();
    return false;
}

bool PlannerDocument::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // The filter also sits on child widgets; a close event of theirs passes through.
        return watched == window_ && Closing(event);
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Qt's drag enter and drag move events both derive from QDropEvent, so one cast serves the
        // two cases. Accepting them is what allows the drop to follow; other drags return false
        // and reach the widget as usual, such as text dragged to a field.
        auto* drag = static_cast<QDropEvent*>(event);
        if (PlanFileOf(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = PlanFileOf(drop->mimeData());
        if (file.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Opened after the drop has ended, so that the question about unsaved changes
        // does not hold up the program the file came from.
        QTimer::singleShot(0, this, [this, file] { RunReportingFailures([this, file] { Open(file); }); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tarvello::ui
