#pragma once
// What the planner keeps between sessions, with QSettings: the planner window's size and
// position, the folder of the last plan opened or saved, and the plans opened last.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarvello::ui {

inline constexpr int kMostRecentPlans = 8;

// The folder plan dialogs start in: the last one used, else the user's documents.
QString LastPlanFolder();
void SetLastPlanFolder(const QString& folder);

// The plans opened or saved last, newest first, at most kMostRecentPlans.
QStringList RecentPlanFiles();
// Puts a plan first in the list (once; the oldest drops out beyond the limit).
void AddRecentPlanFile(const QString& fileName);

// QWidget::saveGeometry of the planner window; empty when none was kept.
QByteArray PlannerGeometry();
void SetPlannerGeometry(const QByteArray& geometry);

} // namespace tarvello::ui
