/*
 * Assembles a planner window with a document for its plan files and a goal seek panel, and finds
 * those two again later among the window's child objects. Both reach the planner's entries through
 * functions handed to them. Signals keep them in step: an edit in the planner reaches both, and an
 * extra applied by the goal seek reaches the document as an edit.
 */
#include "ui/planner/document_planner.h"

#include <QFormLayout>
#include <QMenu>

#include "ui/planner/goal_seek_panel.h"
#include "ui/planner/plan_extra_panel.h"
#include "ui/planner/planner_document.h"

namespace tarvello::ui {

PlannerWindow* NewDocumentPlanner(const NumberSeparators& separators, QWidget* parent,
                                  PlannerDialogs plannerDialogs, PlanDocumentDialogs documentDialogs)
{
    auto* planner = new PlannerWindow(separators, parent, plannerDialogs);

    PlanDocumentHost host;
    host.entries = [planner] { return planner->EntryTexts(); };
    host.setEntries = [planner](const PlanEntryTexts& texts) { planner->SetEntryTexts(texts); };
    // Runs after this call has returned, so it holds copies of the arguments. It calls
    // NewDocumentPlanner again, which gives the copy a newWindow of its own.
    host.newWindow = [separators, parent, plannerDialogs, documentDialogs]() -> PlannerDocument* {
        PlannerWindow* copy = NewDocumentPlanner(separators, parent, plannerDialogs, documentDialogs);
        copy->setAttribute(Qt::WA_DeleteOnClose);
        copy->show();
        return DocumentOf(*copy);
    };
    auto* fileMenu = planner->findChild<QMenu*>(QStringLiteral("plannerFileMenu"));
    auto* document = new PlannerDocument(planner, fileMenu, separators, documentDialogs, host);
    QObject::connect(planner, &PlannerWindow::entriesChanged, document,
                     &PlannerDocument::EntriesEdited);

    // Goal seek stands in the extra's panel, under the extra's own entries.
    auto* goalSeek = new GoalSeekPanel(
        separators, [planner] { return planner->EntryTexts(); },
        [planner](const QString& extra) {
            // Read at the moment of writing, so the other entries go back as they stand and the
            // extra alone changes.
            PlanEntryTexts texts = planner->EntryTexts();
            texts.extra = extra.toStdString();
            planner->SetEntryTexts(texts);
        });
    if (auto* extraPanel = planner->findChild<PlanExtraPanel*>())
        extraPanel->Form()->addRow(goalSeek);
    QObject::connect(planner, &PlannerWindow::entriesChanged, goalSeek, &GoalSeekPanel::FollowChanges);
    QObject::connect(document, &PlannerDocument::changed, goalSeek, &GoalSeekPanel::FollowChanges);
    QObject::connect(goalSeek, &GoalSeekPanel::extraApplied, document, &PlannerDocument::EntriesEdited);
    return planner;
}

PlannerDocument* DocumentOf(const PlannerWindow& planner)
{
    return planner.findChild<PlannerDocument*>(QString(), Qt::FindDirectChildrenOnly);
}

GoalSeekPanel* GoalSeekOf(const PlannerWindow& planner)
{
    // Searched at any depth: addRow puts the panel inside the extra's panel, not directly under
    // the window.
    return planner.findChild<GoalSeekPanel*>();
}

QStringList PlanFileArguments(const QStringList& arguments)
{
    QStringList files;
    // mid(1) skips the program's name and gives an empty list when there are no arguments.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')) && !argument.isEmpty())
            files << argument;
    }
    return files;
}

} // namespace tarvello::ui
