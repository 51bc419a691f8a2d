#pragma once
// The planner as a document window: its plan is read from and saved to a plan file
// (File > New, Open..., Open Recent, Save, Save As...), the title shows the plan's name
// with a mark while it has unsaved changes, closing or opening another plan asks
// whether to save them (the program's Exit asks once for all plans, see CloseAll), a plan file dropped on the window opens, and the window's size
// and place, the last folder and the recent plans are kept between sessions. From here
// the plan is also duplicated as a new scenario and compared with others.
//
// Plan files hold "." as their decimal separator; the window types with its own, and
// the document converts between them.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

#include "engine/loan_plan.h"
#include "engine/number_text.h"
#include "ui/planner/plan_document_dialogs.h"

class QAction;
class QMainWindow;
class QMenu;
class QMimeData;

namespace tarvello::ui {

class ComparisonWindow;
class PlannerDocument;

// The window a document lives in, as the document sees it.
struct PlanDocumentHost {
    // The entries as typed, with the window's decimal separator.
    std::function<PlanEntryTexts()> entries;
    std::function<void(const PlanEntryTexts&)> setEntries;
    // A new planner window of the same kind, shown, with its document; for "Duplicate as
    // New Scenario". Empty: no duplicates.
    std::function<PlannerDocument*()> newWindow;
};

class PlannerDocument : public QObject
{
    Q_OBJECT

public:
    // Puts New, Open..., Open Recent, Save, Save As..., Duplicate as New Scenario and
    // Compare Plans... at the top of fileMenu, watches the window's closing and drops, and
    // gives the window its kept size and place.
    PlannerDocument(QMainWindow* window, QMenu* fileMenu, const NumberSeparators& separators,
                 PlanDocumentDialogs dialogs, PlanDocumentHost host);
    ~PlannerDocument() override;

    // The plan file's full path; empty for a plan never saved.
    QString FileName() const { return fileName_; }
    // The name in the title: the document's name, else the file name without
    // ".tarvello"; "Untitled" (or the name given to a duplicate) before it is saved.
    QString DisplayName() const;
    bool IsModified() const { return modified_; }

    // Each asks about unsaved changes first where it would lose them, and reports a
    // failure through the failure report (the plan stays as it was). True when done.
    bool New();
    bool Open();                            // asks for the file
    bool Open(const QString& fileName);
    bool Save();                            // Save As... for a plan never saved
    bool SaveAs();
    // Save / Discard / Cancel when there are unsaved changes; true when the caller may
    // go on (saved, discarded, or nothing to save).
    bool MaybeSave();

    // The program's Exit: asks once about each open plan with unsaved changes, in the
    // order the plans were opened. Cancel (or a save that fails) on any of them keeps
    // every window open and returns false; otherwise every planner window and the
    // comparison close without asking again, and true is returned.
    static bool CloseAll();

    // A copy of the plan in a new planner window, unsaved; nullptr without newWindow.
    PlannerDocument* Duplicate();
    // The comparison of the session, with this plan in it (it opens with every open plan
    // when it was not open).
    ComparisonWindow* Compare();

    // Runs `change` on the entries (such as the mortgage's entries handed to the planner)
    // without counting it as an unsaved change of its own: a plan without changes stays
    // without, one with changes keeps them.
    void HandOver(const std::function<void()>& change);

    // The plan file a drag carries, or empty: the first local file ending ".tarvello".
    static QString PlanFileOf(const QMimeData* mime);

public slots:
    // The entries changed: the modified mark follows whether they differ from the file.
    void EntriesEdited();

signals:
    // The entries or the name changed.
    void changed();
    // The window was closed and its unsaved changes discarded: the plan it holds is not
    // the user's any more, so whoever keeps the window for later should start anew.
    void discarded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Answer { NothingToSave, Saved, Discarded, Cancelled };
    // Save / Discard / Cancel when there are unsaved changes; a save that fails is
    // Cancelled.
    Answer AskAboutChanges();
    bool Closing(QEvent* event);
    void BuildActions(QMenu* fileMenu);
    void FillRecentMenu();
    void ShowTitle();
    void SetModified(bool modified);
    bool Load(const QString& fileName);
    void Adopt(const QString& fileName, const std::string& name);
    std::string Canonical(const PlanEntryTexts& entries) const;
    bool WriteTo(const QString& fileName);
    void WatchDrops();

    QMainWindow* window_;
    NumberSeparators separators_;
    PlanDocumentDialogs dialogs_;
    PlanDocumentHost host_;
    QString fileName_;
    std::string name_;            // the document's own name, kept through a save
    QString untitled_;            // the name before the first save
    std::string saved_;           // the entries as last saved or opened, as file bytes
    bool modified_ = false;
    QMenu* recentMenu_ = nullptr;
    bool closingForExit_ = false;  // the question was asked by CloseAll
};

} // namespace tarvello::ui
