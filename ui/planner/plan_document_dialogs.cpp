/*
 * Supplies Qt's own dialogs for the questions that plan documents ask, as free functions that fit
 * the members of PlanDocumentDialogs. WithStandardDialogs puts them in where the caller has set
 * nothing, so code that uses its result can call the members without testing them first. A
 * cancelled file dialog comes back as an empty string or list, and the save functions leave that
 * empty answer untouched.
 */
#include "ui/planner/plan_document_dialogs.h"

#include <QAbstractButton>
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
    // ";;" separates the filters for QFileDialog. The patterns stay outside the translated texts,
    // so a translation cannot change which files are shown.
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
    // A name without a suffix gets the plans' own: "house" becomes "house.tarvello", while
    // "house.txt" stays as typed. An empty answer means cancelled and must stay empty.
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".tarvello");
    return chosen;
}

QMessageBox::StandardButton AskToSaveChanges(QWidget* parent, const QString& name)
{
    const std::unique_ptr<QMessageBox> box = NewSaveChangesBox(parent, name);
    // exec returns the value of the standard button pressed, and Esc or closing the box counts as
    // Cancel through the escape button set in NewSaveChangesBox.
    return static_cast<QMessageBox::StandardButton>(box->exec());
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
    // setOptions replaces the whole set of options, so printing to a file is the one option left
    // on.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// Kept apart from AskToSaveChanges so that the box can be looked at without running it.
std::unique_ptr<QMessageBox> NewSaveChangesBox(QWidget* parent, const QString& name)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, QCoreApplication::translate("PlanDocumentDialogs", "Loan Planner"),
        QCoreApplication::translate("PlanDocumentDialogs", "Save the changes to \"%1\"?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setInformativeText(
        QCoreApplication::translate("PlanDocumentDialogs", "Without saving, the changes are lost."));
    // Save and Discard by their Alt keys too; Cancel is Esc.
    box->button(QMessageBox::Save)->setText(
        QCoreApplication::translate("PlanDocumentDialogs", "&Save", "a button"));
    // Only the text changes; the button is still the standard Discard, so the value exec returns
    // stays the same.
    box->button(QMessageBox::Discard)->setText(
        QCoreApplication::translate("PlanDocumentDialogs", "&Discard", "a button"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

// Takes the dialogs by value: the caller's set is left as it was, and members already set pass
// through unchanged.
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
