#pragma once
// The loan planner as the program opens it: a planner window that is a document (its
// plan read from and saved to plan files, duplicated and compared, see
// planner_document.h) with the goal seek beside its extra payment.

#include <QString>

#include "engine/number_text.h"
#include "ui/planner/plan_document_dialogs.h"
#include "ui/planner/planner_window.h"

class QWidget;

namespace tarvello::ui {

class GoalSeekPanel;
class PlannerDocument;

// A new planner window with its document and goal seek. Its duplicates are made alike,
// with the same parent and dialogs, and are deleted when closed.
PlannerWindow* NewDocumentPlanner(const NumberSeparators& separators, QWidget* parent = nullptr,
                                  PlannerDialogs plannerDialogs = {},
                                  PlanDocumentDialogs documentDialogs = {});

// The document and the goal seek of a planner made by NewDocumentPlanner.
PlannerDocument* DocumentOf(const PlannerWindow& planner);
GoalSeekPanel* GoalSeekOf(const PlannerWindow& planner);

// The plan files named on a command line (arguments after the program's name that do
// not start with "-").
QStringList PlanFileArguments(const QStringList& arguments);

} // namespace tarvello::ui
