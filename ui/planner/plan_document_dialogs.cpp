#include "ui/planner/plan_document_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace tarvello::ui {

namespace {

// The filters of the plan dialogs: their descriptions translated, their patterns as
// they are.
QString PlanFilter()
{
    return QCoreApplication::translate("PlanDocumentDialogs", "Tarvello plans")
        + QStringLiteral(" (*.tarvello);;")
        + QCoreApplication::translate("PlanDocumentDialogs", "All files") + QStringLiteral(" (*)");
}

QString AskForPlanFile(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("PlanDocumentDialogs", "Open Plan"), folder, PlanFilter());
}

QStringList AskForPlanFiles(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileNames(
        parent, QCoreApplication::translate("PlanDocumentDialogs", "Add Plans to Compare"), folder,
        PlanFilter());
}

QString AskWhereToSave(QWidget* parent, const QString& suggested)
{
    QString chosen = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("PlanDocumentDialogs", "Save Plan As"), suggested,
        PlanFilter());
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".tarvello");
    return chosen;
}

QMessageBox::StandardButton AskToSaveChanges(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("PlanDocumentDialogs", "Loan Planner"),
                    QCoreApplication::translate("PlanDocumentDialogs", "Save the changes to \"%1\"?")
                        .arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(
        QCoreApplication::translate("PlanDocumentDialogs", "Without saving, the changes are lost."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString AskForCsvFile(QWidget* parent, const QString& suggested)
{
    QString chosen = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("PlanDocumentDialogs", "Export CSV"), suggested,
        QCoreApplication::translate("PlanDocumentDialogs", "CSV", "description of the file filter")
            + QStringLiteral(" (*.csv)"));
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".csv");
    return chosen;
}

bool AskToPrint(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

PlanDocumentDialogs WithStandardDialogs(PlanDocumentDialogs dialogs)
{
    if (!dialogs.chooseOpenFile)
        dialogs.chooseOpenFile = AskForPlanFile;
    if (!dialogs.chooseCompareFiles)
        dialogs.chooseCompareFiles = AskForPlanFiles;
    if (!dialogs.chooseSaveFile)
        dialogs.chooseSaveFile = AskWhereToSave;
    if (!dialogs.askSaveChanges)
        dialogs.askSaveChanges = AskToSaveChanges;
    if (!dialogs.chooseCsvFile)
        dialogs.chooseCsvFile = AskForCsvFile;
    if (!dialogs.confirmPrint)
        dialogs.confirmPrint = AskToPrint;
    if (!dialogs.runPreview)
        dialogs.runPreview = [](QPrintPreviewDialog& dialog) { dialog.exec(); };
    return dialogs;
}

} // namespace tarvello::ui
