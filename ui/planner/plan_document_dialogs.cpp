#include "ui/planner/plan_document_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace tarvello::ui {

namespace {

const QString kPlanFilter = QStringLiteral("Tarvello plans (*.tarvello);;All files (*)");

QString AskForPlanFile(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Plan"), folder, kPlanFilter);
}

QStringList AskForPlanFiles(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("Add Plans to Compare"), folder,
                                         kPlanFilter);
}

QString AskWhereToSave(QWidget* parent, const QString& suggested)
{
    QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Plan As"),
                                                  suggested, kPlanFilter);
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".tarvello");
    return chosen;
}

QMessageBox::StandardButton AskToSaveChanges(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Loan Planner"),
                    QStringLiteral("Save the changes to \"%1\"?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(QStringLiteral("Without saving, the changes are lost."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString AskForCsvFile(QWidget* parent, const QString& suggested)
{
    QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Export CSV"), suggested,
                                                  QStringLiteral("CSV (*.csv)"));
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
