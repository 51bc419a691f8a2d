#pragma once
// The dialogs that plan documents and the comparison of plans ask through, so that tests
// can answer them. Members left empty get the ordinary Qt dialogs (WithStandardDialogs).

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace tarvello::ui {

struct PlanDocumentDialogs {
    // A plan file to open, starting in folder; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> chooseOpenFile;
    // Plan files to compare (several may be chosen), starting in folder; empty when
    // cancelled.
    std::function<QStringList(QWidget* parent, const QString& folder)> chooseCompareFiles;
    // Where to save a plan; suggested is a full path. Empty when cancelled.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseSaveFile;
    // The plan `name` has unsaved changes: QMessageBox::Save, Discard or Cancel.
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& name)> askSaveChanges;
    // Where to export the comparison as CSV; suggested is a full path. Empty when
    // cancelled.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseCsvFile;
    // The print dialog on the printer. False when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> confirmPrint;
    // Runs the print preview dialog.
    std::function<void(QPrintPreviewDialog& dialog)> runPreview;
};

// The question askSaveChanges puts by default, built but not shown: Save, Discard and
// Cancel, Save and Discard with their Alt keys.
std::unique_ptr<QMessageBox> NewSaveChangesBox(QWidget* parent, const QString& name);

// The dialogs with every empty member set to Qt's own dialog.
PlanDocumentDialogs WithStandardDialogs(PlanDocumentDialogs dialogs);

} // namespace tarvello::ui
