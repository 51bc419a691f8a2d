#pragma once
// TTv_Form1: the program's main window. Its look is a tree of panels docked into the
// client area: the title strip Panel3 (result caption and field, or the report's column
// headings), the status strip Panel2 (status text, description line, Print and Close), and
// the work area Panel1 (entry captions and fields, the welcome picture or the mortgage
// panel, and the toolbar), which the report text Tv_Memo1 replaces in the report view.
// What the window shows is the sum of the visible, enabled and text states of those
// controls, set by the fixed sequences of steps of its commands; TransType says which
// transaction Calculate, Retry, Cancel and Help act on.
//
// The controls are the window's own: every one carries an object name, by which tests
// and accessibility tools find it.

#include "engine/number_text.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;

namespace tarvello {
class TKvAlignEdit;
}

namespace tarvello::ui {

class DockLayout;
class PlannerWindow;
class ReportLineView;
class ReportPrinting;
class TAboutBox;
class TImage;
class TPanel;

class TTv_Form1 : public QMainWindow
{
    Q_OBJECT

public:
    // Numbers are read and written with the system locale's separators.
    explicit TTv_Form1(QWidget* parent = nullptr);
    // Numbers are read and written with the given separators.
    explicit TTv_Form1(const NumberSeparators& separators, QWidget* parent = nullptr);
    ~TTv_Form1() override;

    // The About box that Help > About shows; the main routine creates it.
    void SetAboutBox(TAboutBox* aboutBox) { AboutBox = aboutBox; }

    // Opens the loan planner with a plan file; a file that cannot be read is reported.
    void OpenPlanFile(const QString& fileName);

    std::int32_t transType() const { return TransType; }
    bool clearMortgageEntries() const { return ClearMortgageEntries; }
    const NumberSeparators& separators() const { return separators_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Exit: every planner is asked about once; a Cancel keeps the whole program open.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls, named as in the window's description.
    struct Widgets {
        // Main menu: the File and Help menus; the transaction menus are built from the
        // transaction table and need no names here.
        QMenu* File1 = nullptr;
        QAction* Print1 = nullptr;
        QAction* PrintSetup1 = nullptr;
        QAction* Exit1 = nullptr;
        // The mortgage's menu: the mortgage item of the transaction menus and the planner.
        QMenu* Mortgage2 = nullptr;
        QAction* LoanPlanner1 = nullptr;
        QMenu* Help1 = nullptr;
        QAction* Contents1 = nullptr;
        QAction* About1 = nullptr;

        // Panels, labels, buttons and the report text.
        TPanel* Panel1 = nullptr;  // work area: entry area and toolbar
        TPanel* Panel2 = nullptr;  // status strip; its caption is the status text
        TPanel* Panel3 = nullptr;  // title strip
        TPanel* Panel4 = nullptr;  // toolbar holder
        TPanel* Panel5 = nullptr;  // welcome panel
        TPanel* Panel6 = nullptr;  // the report's column headings
        TPanel* Panel7 = nullptr;  // mortgage panel
        QLabel* Label1 = nullptr;  // description line
        QLabel* Label2 = nullptr;  // entry captions
        QLabel* Label3 = nullptr;
        QLabel* Label4 = nullptr;
        QLabel* Label5 = nullptr;
        QLabel* Label6 = nullptr;  // result caption
        QLabel* EffectiveRate = nullptr;  // the effective annual rate under a rate result
        QLabel* Label10 = nullptr; // column headings
        QLabel* Label11 = nullptr;
        QLabel* Label12 = nullptr;
        QLabel* Label14 = nullptr; // mortgage captions
        QLabel* Label15 = nullptr;
        QLabel* Label16 = nullptr;
        QLabel* Label17 = nullptr;
        ReportLineView* Tv_Memo1 = nullptr;  // the report's lines
        QPushButton* ClearBtn2 = nullptr;
        QPushButton* PrintBtn = nullptr;
        QPushButton* PlannerBtn = nullptr;
        TImage* Image1 = nullptr;
        QToolBar* ToolBar1 = nullptr;
        QToolButton* CalcBtn = nullptr;
        QToolButton* RptBtn = nullptr;
        QToolButton* CancelBtn = nullptr;
        QToolButton* HelpBtn1 = nullptr;
        QToolButton* ExitBtn = nullptr;

        // The entry fields, created by FormCreate.
        TKvAlignEdit* EntryEdit1 = nullptr;
        TKvAlignEdit* EntryEdit2 = nullptr;
        TKvAlignEdit* EntryEdit3 = nullptr;
        TKvAlignEdit* EntryEdit4 = nullptr;
        TKvAlignEdit* ResultEdit = nullptr;
        TKvAlignEdit* MortEdit1 = nullptr;
        TKvAlignEdit* MortEdit2 = nullptr;
        TKvAlignEdit* MortEdit3 = nullptr;
        TKvAlignEdit* MortEdit4 = nullptr;
    };

    // Construction of the window's parts, in the order of the control tree.
    void CreateMenus();
    void CreateTitleStrip(QWidget* client);
    void CreateStatusStrip(QWidget* client);
    void CreateWorkArea(QWidget* client);
    void CreateToolBar();
    void CreateReportText(QWidget* client);
    TKvAlignEdit* CreateEntryField(TPanel* parent, int left, int top, int width, int height);
    void FormCreate();
    void CreateEntryFields();
    void ConnectEntryFields();
    void InstallHelpKey();
    void InstallKeys();

    // Commands: the handlers of the menu items, buttons and keys.
    void FormActivate();
    void TransactionItemClick(std::int32_t code);
    void Mortgage1Click();
    void CalcBtnClick();
    void RptBtnClick();
    void CancelBtnClick();
    void ExitBtnClick();
    void Exit1Click();
    void EditKeyDown(int& key, Qt::KeyboardModifiers shift);
    void ProcessMortgage();
    void ClearBtn2Click();
    void PrintBtnClick();
    void Print1Click();
    void PrintSetup1Click();
    void LoanPlanner1Click();
    // The session's planner, made when first needed (and again after its unsaved changes
    // were discarded), shown and raised.
    PlannerWindow& ShownPlanner();
    void HelpBtn1Click();
    void Contents1Click();
    void About1Click();
    void EnableEdits();
    void DisableEdits();
    void MenuKeyPress();
    void EscapeKeyPress();

    // Commands run on behalf of Qt through the failure report. A command may name a step
    // that puts the screen right after a failure; it runs once the failure box is closed.
    std::function<void()> Command(void (TTv_Form1::*handler)());
    void RunCommand(const std::function<void()>& command);
    void OnFailure(std::function<void()> recovery) { recovery_ = std::move(recovery); }

    // Display: the result fitted into its field, the captions' colours for the palette in
    // use, covered captions hidden.
    void FitResult();
    void ShowResult(const QString& text);
    void ShowEffectiveRate();
    // Dims the result and says "out of date" in its accessible description; cleared by
    // the next result or an emptied field.
    void MarkResultOutOfDate(bool outOfDate);
    void ApplyCaptionColours();

    // Screen routines.
    void ShowEntryScreen();
    void ResetScreen();
    void ClearEntries();
    void SelectTransaction(std::int32_t code);
    void CalculateMortgage();
    void ReturnToMortgageScreen(TKvAlignEdit* focus);
    TKvAlignEdit* UnconvertibleEntry(const std::array<TKvAlignEdit*, 4>& entries,
                                     const std::array<bool, 4>& whole) const;

    void SetCaption(QLabel* label, const QString& text);
    // The report view: the column headings over the columns as the report shows them, and
    // the window grown to show a good part of the report (and back when it closes).
    void PlaceColumnHeadings();
    void GrowForReport();
    void RestoreSizeAfterReport();
    // The property holding a column heading's designed left edge.
    static constexpr const char* kDesignLeft = "designLeft";
    ReportPrinting& Printing();

    Widgets ui_;
    std::int32_t TransType = 0;
    bool ClearMortgageEntries = false;
    bool activated_ = false;
    bool placed_ = false;
    bool resultOutOfDate_ = false;
    NumberSeparators separators_;
    DockLayout* clientDocking_ = nullptr;
    TAboutBox* AboutBox = nullptr;
    std::unique_ptr<ReportPrinting> printing_;  // one for the session, made at first use
    std::unique_ptr<QObject> helpKey_;
    QPointer<PlannerWindow> planner_;  // made when first opened, kept while the window lives
    std::function<void()> recovery_;
    // The window's size before the report grew it, and the size it grew to.
    QSize sizeBeforeReport_;
    QSize sizeForReport_;
    // The result field as designed, before FitResult adapts it to a long result.
    struct {
        QRect geometry;
        int pixelSize = 0;
    } resultDesign_;
};

} // namespace tarvello::ui
