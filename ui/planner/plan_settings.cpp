/*
 * Keeps the planner's folder, recent plans and window geometry through a QSettings built anew for
 * every call, so nothing is cached here; the folder is checked and the list trimmed as they are
 * read.
 */
#include "ui/planner/plan_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tarvello::ui {

namespace {

const QString kLastFolderKey = QStringLiteral("planner/lastFolder");
const QString kRecentKey = QStringLiteral("planner/recentFiles");
const QString kGeometryKey = QStringLiteral("planner/geometry");

QSettings Settings()
{
    return QSettings(QStringLiteral("tarvello"), QStringLiteral("tarvello"));
}

} // namespace

QString LastPlanFolder()
{
    const QString folder = Settings().value(kLastFolderKey).toString();
    // The kept folder may have been removed or renamed since, so it counts only while it is still
    // a directory.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void SetLastPlanFolder(const QString& folder)
{
    Settings().setValue(kLastFolderKey, folder);
}

QStringList RecentPlanFiles()
{
    QStringList files = Settings().value(kRecentKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, kMostRecentPlans);
}

void AddRecentPlanFile(const QString& fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = RecentPlanFiles();
    // Taking the path out before putting it first moves a known plan up instead of listing it
    // twice; with eight plans kept, a new one pushes out the eighth.
    files.removeAll(path);
    files.prepend(path);
    Settings().setValue(kRecentKey, files.mid(0, kMostRecentPlans));
}

QByteArray PlannerGeometry()
{
    return Settings().value(kGeometryKey).toByteArray();
}

void SetPlannerGeometry(const QByteArray& geometry)
{
    Settings().setValue(kGeometryKey, geometry);
}

} // namespace tarvello::ui
