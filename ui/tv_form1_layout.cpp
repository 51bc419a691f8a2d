// Construction of the main window: the control tree with its docking, positions, sizes,
// bevels, colours and fonts, the main menu and the toolbar; FormCreate, which makes the
// nine entry fields, and FormActivate, which runs at the first activation.

#include "ui/tv_form1.h"

#include "controls/KvAlignEdit.h"
#include "ui/application_title.h"
#include "ui/dock_layout.h"
#include "ui/failure_report.h"
#include "ui/fonts.h"
#include "ui/print/report_printing.h"
#include "ui/svg_pixmap.h"
#include "ui/system_separators.h"
#include "ui/timage.h"
#include "ui/tpanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace tarvello::ui {

namespace {

// Client area of the window at 96 dpi; Qt scales it on denser screens.
constexpr int kClientWidth = 476;
constexpr int kClientHeight = 278;

constexpr int kTitleStripHeight = 45;
constexpr int kStatusStripHeight = 34;
constexpr int kToolBarHolderHeight = 53;
constexpr QSize kToolButtonSize(94, 47);
constexpr QSize kGlyphSize(24, 24);
constexpr QSize kBannerSize(470, 140);

const char* const kWelcomeStatus = "Select financial transactions from the Main Menu";

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette colours = widget->palette();
    colours.setColor(role, color);
    widget->setPalette(colours);
}

// Docking inside a panel: children that fill it stay inside its border and bevels.
DockLayout* DockingOf(TPanel* panel)
{
    auto* docking = new DockLayout(panel);
    const int inset = panel->FrameWidth();
    docking->setContentsMargins(inset, inset, inset, inset);
    return docking;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->adjustSize();
    return label;
}

TPanel* MakePanel(QWidget* parent, const char* name, TPanelBevel outer, TPanelBevel inner)
{
    auto* panel = new TPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetBevelOuter(outer);
    panel->SetBevelInner(inner);
    return panel;
}

} // namespace

TTv_Form1::TTv_Form1(QWidget* parent) : TTv_Form1(SystemSeparators(), parent)
{
}

TTv_Form1::TTv_Form1(const NumberSeparators& separators, QWidget* parent)
    : QMainWindow(parent), separators_(separators)
{
    setObjectName(QStringLiteral("Tv_Form1"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFont(SystemFont(13, true));
    clientDocking_ = new DockLayout(client);

    CreateMenus();
    CreateTitleStrip(client);
    CreateStatusStrip(client);
    CreateWorkArea(client);
    CreateReportText(client);
    setCentralWidget(client);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    FormCreate();
    InstallHelpKey();
}

TTv_Form1::~TTv_Form1() = default;

void TTv_Form1::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    const auto menu = [&](const char* name, const QString& caption) {
        QMenu* created = bar->addMenu(caption);
        created->setObjectName(QString::fromLatin1(name));
        created->menuAction()->setObjectName(QString::fromLatin1(name));
        created->menuAction()->setProperty("helpContext", 0);
        return created;
    };
    const auto item = [&](QWidget* owner, const char* name, const QString& caption,
                          int helpContext, void (TTv_Form1::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty("helpContext", helpContext);
        owner->addAction(action);
        if (handler != nullptr)
            connect(action, &QAction::triggered, this, Command(handler));
        return action;
    };
    const auto separator = [&](QMenu* owner, const char* name) {
        QAction* action = owner->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty("helpContext", 0);
        return action;
    };
    // The Annuity menu's group headings: items without a command, set in bold so that the
    // indented items under them read as two groups.
    const auto heading = [&](QMenu* owner, const char* name, const QString& caption) {
        QAction* action = item(owner, name, caption, 0, nullptr);
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        return action;
    };

    File1 = menu("File1", QStringLiteral("&File"));
    Print1 = item(File1, "Print1", QStringLiteral("&Print"), 0, &TTv_Form1::Print1Click);
    PrintSetup1 = item(File1, "PrintSetup1", QStringLiteral("Print &Setup "), 0,
                       &TTv_Form1::PrintSetup1Click);
    N1 = separator(File1, "N1");
    Exit1 = item(File1, "Exit1", QStringLiteral("E&xit"), 0, &TTv_Form1::Exit1Click);
    Print1->setEnabled(false);
    PrintSetup1->setEnabled(false);

    Investment1 = menu("Investment1", QStringLiteral("&Investment"));
    FinalValue1 = item(Investment1, "FinalValue1", QStringLiteral("&Final Value"), 11,
                       &TTv_Form1::FinalValue1Click);
    InitialPrincipal1 = item(Investment1, "InitialPrincipal1",
                             QStringLiteral("Initial &Principal"), 12,
                             &TTv_Form1::InitialPrincipal1Click);
    InterestRate1 = item(Investment1, "InterestRate1", QStringLiteral("&Interest Rate"), 13,
                         &TTv_Form1::InterestRate1Click);
    Investmentterm1 = item(Investment1, "Investmentterm1", QStringLiteral("Investment &term"),
                           14, &TTv_Form1::Investmentterm1Click);

    Loans1 = menu("Loans1", QStringLiteral("&Loans"));
    Payment1 = item(Loans1, "Payment1", QStringLiteral("Pay&ment"), 21,
                    &TTv_Form1::Payment1Click);
    Principal1 = item(Loans1, "Principal1", QStringLiteral("&Principal"), 22,
                      &TTv_Form1::Principal1Click);
    LoanTerm1 = item(Loans1, "LoanTerm1", QStringLiteral("Loan &Term"), 23,
                     &TTv_Form1::LoanTerm1Click);

    Annuity1 = menu("Annuity1", QStringLiteral("Annuity"));
    AnnuitywithDeposit1 = heading(Annuity1, "AnnuitywithDeposit1",
                                  QStringLiteral("Annuity with Deposit"));
    FinalValue2 = item(Annuity1, "FinalValue2", QStringLiteral("   &Final Value"), 31,
                       &TTv_Form1::FinalValue2Click);
    RegularDeposit1 = item(Annuity1, "RegularDeposit1", QStringLiteral("   Regular &Deposit"),
                           32, &TTv_Form1::RegularDeposit1Click);
    AnnuityTerm1 = item(Annuity1, "AnnuityTerm1", QStringLiteral("   Annuity &Term"), 33,
                        &TTv_Form1::AnnuityTerm1Click);
    N2 = separator(Annuity1, "N2");
    AnnuitywithWithdrawals1 = heading(Annuity1, "AnnuitywithWithdrawals1",
                                      QStringLiteral("Annuity with Withdrawals"));
    Principal2 = item(Annuity1, "Principal2", QStringLiteral("   &Principal"), 41,
                      &TTv_Form1::Principal2Click);
    WithdrawalAmount1 = item(Annuity1, "WithdrawalAmount1",
                             QStringLiteral("   &Withdrawal Amount"), 42,
                             &TTv_Form1::WithdrawalAmount1Click);
    NumberofWithdrawals1 = item(Annuity1, "NumberofWithdrawals1",
                                QStringLiteral("   &Number of Withdrawals"), 43,
                                &TTv_Form1::NumberofWithdrawals1Click);

    // A command on the menu bar itself.
    Mortgage1 = item(bar, "Mortgage1", QStringLiteral("&Mortgage"), 51,
                     &TTv_Form1::Mortgage1Click);

    Help1 = menu("Help1", QStringLiteral("&Help"));
    Contents1 = item(Help1, "Contents1", QStringLiteral("&Contents"), 0,
                     &TTv_Form1::Contents1Click);
    About1 = item(Help1, "About1", QStringLiteral("&About"), 0, &TTv_Form1::About1Click);
}

void TTv_Form1::CreateTitleStrip(QWidget* client)
{
    Panel3 = MakePanel(client, "Panel3", TPanelBevel::bvRaised, TPanelBevel::bvLowered);
    clientDocking_->Dock(Panel3, TAlign::alTop, kTitleStripHeight);
    DockLayout* docking = DockingOf(Panel3);

    Label6 = MakeLabel(Panel3, "Label6", QString(), MsSansSerifFont(13, true));
    SetTextColor(Label6, QPalette::WindowText, ToQColor(clBlue));
    Panel3->Place(Label6, 36, 16);

    Panel6 = MakePanel(Panel3, "Panel6", TPanelBevel::bvNone, TPanelBevel::bvLowered);
    Panel6->SetColor(clInfoBk);
    docking->Dock(Panel6, TAlign::alClient);
    Panel6->hide();

    // Column headings, each broken by word wrap into two lines over its report columns.
    const auto heading = [&](const char* name, const char* caption, int left, int width,
                             int height) {
        QLabel* label = MakeLabel(Panel6, name, QString::fromLatin1(caption),
                                  TimesNewRomanFont(13));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Panel6->Place(label, left, 4, width, height);
        return label;
    };
    Label10 = heading("Label10", "Payment     Remaining Number      Balance", 16, 123, 33);
    Label11 = heading("Label11", "====  Interest Paid  ==== This Time            To Date", 160,
                      135, 33);
    Label12 = heading("Label12", "== Amount Amortized == This Time             To Date", 316,
                      141, 29);
}

void TTv_Form1::CreateStatusStrip(QWidget* client)
{
    Panel2 = MakePanel(client, "Panel2", TPanelBevel::bvNone, TPanelBevel::bvLowered);
    Panel2->SetSingleBorder(true);
    Panel2->setFont(MsSansSerifFont(13));
    clientDocking_->Dock(Panel2, TAlign::alBottom, kStatusStripHeight);

    Label1 = MakeLabel(Panel2, "Label1", QString(), MsSansSerifFont(11));
    Panel2->Place(Label1, 9, 8);
    Label1->hide();

    const auto button = [&](const char* name, const QString& caption, int left,
                            void (TTv_Form1::*handler)()) {
        auto* created = new QPushButton(caption, Panel2);
        created->setObjectName(QString::fromLatin1(name));
        created->setFont(ArialFont(13));
        created->setAutoDefault(false);
        Panel2->Place(created, left, 4, 61, 22);
        created->hide();
        connect(created, &QPushButton::clicked, this, Command(handler));
        return created;
    };
    ClearBtn2 = button("ClearBtn2", QStringLiteral("&Close"), 404, &TTv_Form1::ClearBtn2Click);
    PrintBtn = button("PrintBtn", QStringLiteral("&Print"), 336, &TTv_Form1::PrintBtnClick);
}

void TTv_Form1::CreateWorkArea(QWidget* client)
{
    Panel1 = MakePanel(client, "Panel1", TPanelBevel::bvNone, TPanelBevel::bvNone);
    Panel1->setFont(ArialFont(13, true));
    Panel1->setProperty("helpContext", 1);
    clientDocking_->Dock(Panel1, TAlign::alClient);
    DockLayout* docking = DockingOf(Panel1);

    // Placeholder captions: they lie under the welcome panel until a transaction's
    // captions replace them.
    Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("222"), ArialFont(13));
    Label3 = MakeLabel(Panel1, "Label3", QStringLiteral("333"), ArialFont(13));
    Label4 = MakeLabel(Panel1, "Label4", QStringLiteral("444"), ArialFont(13));
    Label5 = MakeLabel(Panel1, "Label5", QStringLiteral("555"), ArialFont(13));
    Panel1->Place(Label2, 36, 20);
    Panel1->Place(Label3, 36, 48);
    Panel1->Place(Label4, 36, 76);
    Panel1->Place(Label5, 36, 104);

    Panel4 = MakePanel(Panel1, "Panel4", TPanelBevel::bvRaised, TPanelBevel::bvLowered);
    docking->Dock(Panel4, TAlign::alBottom, kToolBarHolderHeight);
    CreateToolBar();

    Panel5 = MakePanel(Panel1, "Panel5", TPanelBevel::bvRaised, TPanelBevel::bvLowered);
    Panel5->SetColor(clTeal);
    Panel5->setFont(ArialFont(13, true));
    SetTextColor(Panel5, QPalette::WindowText, ToQColor(clGreen));
    docking->Dock(Panel5, TAlign::alClient);
    Panel5->hide();
    DockLayout* welcome = DockingOf(Panel5);

    Image1 = new TImage(QStringLiteral(":/artwork/banner.svg"), kBannerSize, Panel5);
    Image1->setObjectName(QStringLiteral("Image1"));
    welcome->Dock(Image1, TAlign::alClient);

    Panel7 = MakePanel(Panel5, "Panel7", TPanelBevel::bvNone, TPanelBevel::bvNone);
    welcome->Dock(Panel7, TAlign::alClient);
    Panel7->hide();

    const QColor captionColor = QApplication::palette().color(QPalette::WindowText);
    const auto caption = [&](const char* name, const char* text, int top) {
        QLabel* label = MakeLabel(Panel7, name, QString::fromLatin1(text), MsSansSerifFont(13));
        SetTextColor(label, QPalette::WindowText, captionColor);
        Panel7->Place(label, 74, top);
        return label;
    };
    Label14 = caption("Label14", "Principal (Amount borrowed)", 16);
    Label15 = caption("Label15", "Annual Interest (in percent)", 44);
    Label16 = caption("Label16", "Term of Loan (in months)", 72);
    Label17 = caption("Label17", "Number of repayment / month", 100);
}

void TTv_Form1::CreateToolBar()
{
    ToolBar1 = new QToolBar(QStringLiteral("ToolBar1"), Panel4);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFont(ArialFont(13));
    ToolBar1->setIconSize(kGlyphSize);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setFocusPolicy(Qt::NoFocus);
    // No frame and no gaps: the buttons stand side by side along the top of the holder
    // from a left indent of two pixels, with the rest of its height left blank below.
    ToolBar1->setStyleSheet(
        QStringLiteral("QToolBar { border: none; padding: 0px; spacing: 0px; }"));
    ToolBar1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    DockLayout* holder = DockingOf(Panel4);
    const int inset = Panel4->FrameWidth();
    holder->setContentsMargins(inset, inset, inset,
                               kToolBarHolderHeight - inset - kToolButtonSize.height());
    holder->Dock(ToolBar1, TAlign::alClient);
    auto* indent = new QWidget(ToolBar1);
    indent->setObjectName(QStringLiteral("ToolBar1Indent"));
    indent->setFixedSize(2, kToolButtonSize.height());
    ToolBar1->addWidget(indent);

    const auto button = [&](const char* name, const QString& caption, const char* glyph,
                            void (TTv_Form1::*handler)()) {
        auto* created = new QToolButton(ToolBar1);
        created->setObjectName(QString::fromLatin1(name));
        created->setText(caption);
        const QString base = QStringLiteral(":/artwork/glyph-%1").arg(QLatin1String(glyph));
        created->setIcon(SvgIcon(base + QStringLiteral(".svg"), {kGlyphSize.width()},
                                 base + QStringLiteral("-hot.svg")));
        created->setIconSize(kGlyphSize);
        created->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        created->setAutoRaise(true);
        created->setFocusPolicy(Qt::NoFocus);
        created->setFixedSize(kToolButtonSize);
        ToolBar1->addWidget(created);
        connect(created, &QToolButton::clicked, this, Command(handler));
        return created;
    };
    CalcBtn = button("CalcBtn", QStringLiteral("   &Calculate   "), "calculate",
                     &TTv_Form1::CalcBtnClick);
    RptBtn = button("RptBtn", QStringLiteral("&Retry"), "retry", &TTv_Form1::RptBtnClick);
    CancelBtn = button("CancelBtn", QStringLiteral("Cancel"), "cancel",
                       &TTv_Form1::CancelBtnClick);
    HelpBtn1 = button("HelpBtn1", QStringLiteral("&Help"), "help", &TTv_Form1::HelpBtn1Click);
    ExitBtn = button("ExitBtn", QStringLiteral("E&xit"), "exit", &TTv_Form1::ExitBtnClick);

    // The Calculate caption, blanks included, is wider than a standard button.
    const int captionWidth =
        CalcBtn->fontMetrics().horizontalAdvance(QStringLiteral("   Calculate   ")) + 8;
    CalcBtn->setFixedWidth(qMax(kToolButtonSize.width(), captionWidth));

    // Alt+H belongs to the Help menu: two owners of one key would leave it doing nothing.
    HelpBtn1->setShortcut(QKeySequence());

    CalcBtn->setEnabled(false);
    RptBtn->setEnabled(false);
    CancelBtn->setEnabled(false);
}

void TTv_Form1::CreateReportText(QWidget* client)
{
    Tv_Memo1 = new QPlainTextEdit(client);
    Tv_Memo1->setObjectName(QStringLiteral("Tv_Memo1"));
    Tv_Memo1->setFont(CourierNewFont(12));
    Tv_Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Tv_Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Tv_Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tv_Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Tv_Memo1->setTabChangesFocus(true);
    // Not docked until the report view docks it to fill the window.
    Tv_Memo1->setGeometry(4, -12, 185, 77);
    Tv_Memo1->hide();
}

TKvAlignEdit* TTv_Form1::CreateEntryField(TPanel* parent, int left, int top, int width,
                                          int height)
{
    auto* field = new TKvAlignEdit(parent);
    field->SetAlignment(taRightJustify);
    field->SetRealValueOnly(true);
    parent->Place(field, left, top, width, height);
    // The filter also admits the locale's decimal separator where it is not ".".
    if (separators_.decimal != '.')
        field->SetExtraDecimalSeparator(QChar::fromLatin1(separators_.decimal));
    return field;
}

void TTv_Form1::FormCreate()
{
    const QFont entryFont = MsSansSerifFont(12, true);
    // Selections are not shown in a field that lacks the focus.
    const auto hideSelection = [](TKvAlignEdit* field) {
        QPalette colours = field->palette();
        colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         colours.color(QPalette::Inactive, QPalette::Text));
        field->setPalette(colours);
    };
    const auto entry = [&](const char* name, TPanel* parent, int left, int top, int width) {
        TKvAlignEdit* field = CreateEntryField(parent, left, top, width, 23);
        field->setObjectName(QString::fromLatin1(name));
        field->setFont(entryFont);
        hideSelection(field);
        field->setFocusPolicy(Qt::StrongFocus);
        return field;
    };
    const auto enterKey = [this](TKvAlignEdit* field) {
        field->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) {
            RunCommand([&] { EditKeyDown(key, shift); });
        };
    };

    EntryEdit1 = entry("EntryEdit1", Panel1, 308, 20, 121);
    EntryEdit2 = entry("EntryEdit2", Panel1, 308, 48, 121);
    EntryEdit3 = entry("EntryEdit3", Panel1, 308, 76, 121);
    EntryEdit4 = entry("EntryEdit4", Panel1, 308, 104, 121);
    enterKey(EntryEdit4);

    ResultEdit = CreateEntryField(Panel3, 308, 8, 121, 29);
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    ResultEdit->SetColorNormal(clBlack);
    ResultEdit->SetColorFocused(clBlack);
    ResultEdit->setFont(MsSansSerifFont(13, true));
    SetTextColor(ResultEdit, QPalette::Text, ToQColor(clLime));
    hideSelection(ResultEdit);
    // Never a tab stop; a click still puts the caret into it.
    ResultEdit->setFocusPolicy(Qt::ClickFocus);

    MortEdit1 = entry("MortEdit1", Panel7, 272, 16, 97);
    MortEdit2 = entry("MortEdit2", Panel7, 272, 44, 97);
    MortEdit3 = entry("MortEdit3", Panel7, 272, 72, 97);
    MortEdit4 = entry("MortEdit4", Panel7, 272, 100, 97);
    enterKey(MortEdit4);

    // Tab order: the calculator entries, the mortgage entries, Close, Print, the report.
    QWidget* const order[] = {EntryEdit1, EntryEdit2, EntryEdit3, EntryEdit4,
                              MortEdit1,  MortEdit2,  MortEdit3,  MortEdit4,
                              ClearBtn2,  PrintBtn,   Tv_Memo1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    DisableEdits();
    Panel5->show();
}

void TTv_Form1::FormActivate()
{
    ClearMortgageEntries = true;
    Panel5->show();
    Panel2->SetCaption(QString::fromLatin1(kWelcomeStatus));
}

bool TTv_Form1::event(QEvent* event)
{
    // FormActivate runs once, when the window first becomes active; closing a message
    // box or the About box gives the focus back without running it again.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        RunReportingFailures([this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TTv_Form1::showEvent(QShowEvent* event)
{
    // Centred on the screen the first time it is shown.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        if (QScreen* screen = this->screen()) {
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            screen->availableGeometry()));
        }
    }
    QMainWindow::showEvent(event);
}

std::function<void()> TTv_Form1::Command(void (TTv_Form1::*handler)())
{
    return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
}

void TTv_Form1::RunCommand(const std::function<void()>& command)
{
    RunReportingFailures(command);
    // A command that hides the control with the focus leaves the focus to the window
    // itself when no other control takes it, so keys never reach a hidden field.
    QWidget* focus = focusWidget();
    if (focus != nullptr && focus != this && !focus->isVisibleTo(this))
        focus->clearFocus();
}

void TTv_Form1::SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace tarvello::ui
