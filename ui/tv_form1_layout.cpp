// Construction of the main window: the control tree with its docking, positions, sizes,
// bevels, colours and fonts, the main menu and the toolbar, and FormCreate, which makes
// the nine entry fields.

#include "ui/tv_form1.h"

#include "controls/KvAlignEdit.h"
#include "engine/transactions.h"
#include "ui/application_title.h"
#include "ui/captions.h"
#include "ui/dock_layout.h"
#include "ui/help/context_help.h"
#include "ui/main_menu.h"
#include "ui/planner/planner_window.h"
#include "ui/fonts.h"
#include "ui/print/report_printing.h"
#include "ui/svg_pixmap.h"
#include "ui/system_separators.h"
#include "ui/timage.h"
#include "ui/tpanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include "ui/print/report_line_view.h"
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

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
// Room a push button needs beside its caption: frame and margins on both sides.
constexpr int kButtonTextMargins = 16;

// F1 anywhere in the work area without a context of its own: the entry area's topic.
constexpr int kEntryAreaHelpContext = 1;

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

// Selections are not shown in a field that lacks the focus.
void HideInactiveSelection(TKvAlignEdit* field)
{
    QPalette colours = field->palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Inactive, QPalette::Text));
    field->setPalette(colours);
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
    // Smaller than its design, the window would cut its entries off.
    client->setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    FormCreate();
    InstallHelpKey();
    InstallKeys();
    ApplyCaptionColours();
}

TTv_Form1::~TTv_Form1() = default;

void TTv_Form1::CreateMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    MenuBuilder menus(bar, this, staticMetaObject.className());
    const auto command = [this](QAction* action, void (TTv_Form1::*handler)()) {
        connect(action, &QAction::triggered, this, Command(handler));
        return action;
    };

    ui_.File1 = menus.Menu(QT_TR_NOOP("&File"));
    ui_.Print1 = command(menus.Item(ui_.File1, QT_TR_NOOP("&Print")), &TTv_Form1::Print1Click);
    ui_.PrintSetup1 = command(menus.Item(ui_.File1, QT_TR_NOOP("Print &Setup ")),
                              &TTv_Form1::PrintSetup1Click);
    menus.Separator(ui_.File1);
    ui_.Exit1 = command(menus.Item(ui_.File1, QT_TR_NOOP("E&xit")), &TTv_Form1::Exit1Click);
    ui_.Print1->setEnabled(false);
    ui_.PrintSetup1->setEnabled(false);

    menus.TransactionMenus([this](std::int32_t code) {
        RunCommand([this, code] { TransactionItemClick(code); });
    });
    // The mortgage's item becomes a menu that also opens the loan planner.
    ui_.Mortgage2 = menus.ItemIntoMenu(findChild<QAction*>(QStringLiteral("Mortgage1")));
    ui_.LoanPlanner1 = command(menus.Item(ui_.Mortgage2, QT_TR_NOOP("&Loan Planner..."),
                                          kPlannerHelpContext),
                               &TTv_Form1::LoanPlanner1Click);

    ui_.Help1 = menus.Menu(QT_TR_NOOP("&Help"));
    ui_.Contents1 = command(menus.Item(ui_.Help1, QT_TR_NOOP("&Contents")),
                            &TTv_Form1::Contents1Click);
    ui_.About1 = command(menus.Item(ui_.Help1, QT_TR_NOOP("&About")), &TTv_Form1::About1Click);
}

void TTv_Form1::CreateTitleStrip(QWidget* client)
{
    ui_.Panel3 = MakePanel(client, "Panel3", TPanelBevel::bvRaised, TPanelBevel::bvLowered);
    clientDocking_->Dock(ui_.Panel3, TAlign::alTop, kTitleStripHeight);
    DockLayout* docking = DockingOf(ui_.Panel3);

    ui_.Label6 = MakeLabel(ui_.Panel3, "Label6", QString(), MsSansSerifFont(13, true));
    ui_.Panel3->Place(ui_.Label6, 36, 16);

    ui_.Panel6 = MakePanel(ui_.Panel3, "Panel6", TPanelBevel::bvNone, TPanelBevel::bvLowered);
    ui_.Panel6->SetColor(clInfoBk);
    docking->Dock(ui_.Panel6, TAlign::alClient);
    ui_.Panel6->hide();

    // Column headings, each broken by word wrap into two lines over its report columns.
    const auto heading = [&](const char* name, const QString& caption, int left, int width,
                             int height) {
        QLabel* label = MakeLabel(ui_.Panel6, name, caption, TimesNewRomanFont(13));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui_.Panel6->Place(label, left, 4, width, height);
        label->setProperty(kDesignLeft, label->x());
        return label;
    };
    //: Report column headings: word wrap breaks each into two lines at its width, and the
    //: blanks place the words over the report's columns.
    ui_.Label10 = heading("Label10", tr("Payment     Remaining Number      Balance"), 16, 123, 33);
    //: Report column headings: two lines by word wrap, the blanks place the words.
    ui_.Label11 = heading("Label11", tr("====  Interest Paid  ==== This Time            To Date"),
                          160, 135, 33);
    //: Report column headings: two lines by word wrap, the blanks place the words.
    ui_.Label12 = heading("Label12", tr("== Amount Amortized == This Time             To Date"),
                          316, 141, 29);
}

void TTv_Form1::CreateStatusStrip(QWidget* client)
{
    ui_.Panel2 = MakePanel(client, "Panel2", TPanelBevel::bvNone, TPanelBevel::bvLowered);
    ui_.Panel2->SetSingleBorder(true);
    ui_.Panel2->setFont(MsSansSerifFont(13));
    clientDocking_->Dock(ui_.Panel2, TAlign::alBottom, kStatusStripHeight);
    ui_.Panel2->SetAccessibleRole(QAccessible::StatusBar);

    ui_.Label1 = MakeLabel(ui_.Panel2, "Label1", QString(), MsSansSerifFont(11));
    ui_.Panel2->Place(ui_.Label1, 9, 8);
    ui_.Label1->hide();

    // The buttons, from right to left. A translated caption that needs more room than
    // the designed width widens its button to the left, and the buttons to its left move
    // along, keeping their gaps; the English captions keep the designed places.
    struct Design {
        const char* name;
        const char* caption;
        int left;
        int width;
        void (TTv_Form1::*handler)();
    };
    const Design designs[] = {
        {"ClearBtn2", QT_TR_NOOP("&Close"), 404, 61, &TTv_Form1::ClearBtn2Click},
        {"PrintBtn", QT_TR_NOOP("&Print"), 336, 61, &TTv_Form1::PrintBtnClick},
        {"PlannerBtn", QT_TR_NOOP("L&oan Planner..."), 231, 100, &TTv_Form1::LoanPlanner1Click},
    };
    QPushButton** const buttons[] = {&ui_.ClearBtn2, &ui_.PrintBtn, &ui_.PlannerBtn};
    int shift = 0;  // how far the button to the right was moved to the left
    for (std::size_t i = 0; i < std::size(designs); ++i) {
        const Design& design = designs[i];
        auto* created = new QPushButton(tr(design.caption), ui_.Panel2);
        created->setObjectName(QString::fromLatin1(design.name));
        created->setFont(ArialFont(13));
        created->setAutoDefault(false);
        int extra = 0;
        if (created->text() != QLatin1String(design.caption)) {
            const int needed = QFontMetrics(created->font())
                                   .horizontalAdvance(WithoutAccelerator(created->text()))
                + kButtonTextMargins;
            extra = std::max(0, needed - design.width);
        }
        ui_.Panel2->Place(created, design.left - shift - extra, 4, design.width + extra, 22);
        shift += extra;
        created->hide();
        connect(created, &QPushButton::clicked, this, Command(design.handler));
        *buttons[i] = created;
    }
}

void TTv_Form1::CreateWorkArea(QWidget* client)
{
    ui_.Panel1 = MakePanel(client, "Panel1", TPanelBevel::bvNone, TPanelBevel::bvNone);
    ui_.Panel1->setFont(ArialFont(13, true));
    SetHelpContext(ui_.Panel1, kEntryAreaHelpContext);
    clientDocking_->Dock(ui_.Panel1, TAlign::alClient);
    DockLayout* docking = DockingOf(ui_.Panel1);

    // Placeholder captions: they lie under the welcome panel until a transaction's
    // captions replace them.
    ui_.Label2 = MakeLabel(ui_.Panel1, "Label2", QStringLiteral("222"), ArialFont(13));
    ui_.Label3 = MakeLabel(ui_.Panel1, "Label3", QStringLiteral("333"), ArialFont(13));
    ui_.Label4 = MakeLabel(ui_.Panel1, "Label4", QStringLiteral("444"), ArialFont(13));
    ui_.Label5 = MakeLabel(ui_.Panel1, "Label5", QStringLiteral("555"), ArialFont(13));
    ui_.Panel1->Place(ui_.Label2, 36, 20);
    ui_.Panel1->Place(ui_.Label3, 36, 48);
    ui_.Panel1->Place(ui_.Label4, 36, 76);
    ui_.Panel1->Place(ui_.Label5, 36, 104);

    ui_.Panel4 = MakePanel(ui_.Panel1, "Panel4", TPanelBevel::bvRaised, TPanelBevel::bvLowered);
    docking->Dock(ui_.Panel4, TAlign::alBottom, kToolBarHolderHeight);
    CreateToolBar();

    ui_.Panel5 = MakePanel(ui_.Panel1, "Panel5", TPanelBevel::bvRaised, TPanelBevel::bvLowered);
    ui_.Panel5->SetColor(clTeal);
    ui_.Panel5->setFont(ArialFont(13, true));
    SetTextColor(ui_.Panel5, QPalette::WindowText, ToQColor(clGreen));
    docking->Dock(ui_.Panel5, TAlign::alClient);
    ui_.Panel5->hide();
    DockLayout* welcome = DockingOf(ui_.Panel5);

    ui_.Image1 = new TImage(QStringLiteral(":/artwork/banner.svg"), kBannerSize, ui_.Panel5);
    ui_.Image1->setObjectName(QStringLiteral("Image1"));
    ui_.Image1->setAccessibleName(QString::fromLatin1(kApplicationTitle));
    welcome->Dock(ui_.Image1, TAlign::alClient);

    ui_.Panel7 = MakePanel(ui_.Panel5, "Panel7", TPanelBevel::bvNone, TPanelBevel::bvNone);
    welcome->Dock(ui_.Panel7, TAlign::alClient);
    ui_.Panel7->hide();

    // The mortgage's entry labels of the transaction table, in the user's language.
    const TransactionInfo& mortgage = TransactionFor(kMortgageCode);
    const auto caption = [&](const char* name, std::size_t entry, int top) {
        QLabel* label = MakeLabel(
            ui_.Panel7, name,
            QCoreApplication::translate("Transactions", mortgage.entryLabels[entry]),
            MsSansSerifFont(13));
        ui_.Panel7->Place(label, 74, top);
        return label;
    };
    ui_.Label14 = caption("Label14", 0, 16);
    ui_.Label15 = caption("Label15", 1, 44);
    ui_.Label16 = caption("Label16", 2, 72);
    ui_.Label17 = caption("Label17", 3, 100);
}

void TTv_Form1::CreateToolBar()
{
    //: The toolbar's name, read by screen readers.
    ui_.ToolBar1 = new QToolBar(tr("Commands"), ui_.Panel4);
    ui_.ToolBar1->setAccessibleName(ui_.ToolBar1->windowTitle());
    ui_.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ui_.ToolBar1->setMovable(false);
    ui_.ToolBar1->setFloatable(false);
    ui_.ToolBar1->setFont(ArialFont(13));
    ui_.ToolBar1->setIconSize(kGlyphSize);
    ui_.ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ui_.ToolBar1->setFocusPolicy(Qt::NoFocus);
    // No frame and no gaps: the buttons stand side by side along the top of the holder
    // from a left indent of two pixels, with the rest of its height left blank below.
    ui_.ToolBar1->setStyleSheet(
        QStringLiteral("QToolBar { border: none; padding: 0px; spacing: 0px; }"));
    ui_.ToolBar1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    DockLayout* holder = DockingOf(ui_.Panel4);
    const int inset = ui_.Panel4->FrameWidth();
    holder->setContentsMargins(inset, inset, inset,
                               kToolBarHolderHeight - inset - kToolButtonSize.height());
    holder->Dock(ui_.ToolBar1, TAlign::alClient);
    auto* indent = new QWidget(ui_.ToolBar1);
    indent->setObjectName(QStringLiteral("ToolBar1Indent"));
    indent->setFixedSize(2, kToolButtonSize.height());
    ui_.ToolBar1->addWidget(indent);

    const auto button = [&](const char* name, const QString& caption, const char* glyph,
                            void (TTv_Form1::*handler)()) {
        auto* created = new QToolButton(ui_.ToolBar1);
        created->setObjectName(QString::fromLatin1(name));
        created->setText(caption);
        // Read out as the caption says it, without the blanks and the accelerator mark.
        created->setAccessibleName(WithoutAccelerator(caption).trimmed());
        const QString base = QStringLiteral(":/artwork/glyph-%1").arg(QLatin1String(glyph));
        created->setIcon(SvgIcon(base + QStringLiteral(".svg"), {kGlyphSize.width()},
                                 base + QStringLiteral("-hot.svg")));
        created->setIconSize(kGlyphSize);
        created->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        created->setAutoRaise(true);
        created->setFocusPolicy(Qt::NoFocus);
        created->setFixedSize(kToolButtonSize);
        // A desktop's own tool-button font (larger on some) would not fit the fixed
        // button size and would push Exit out of sight: the buttons keep the bar's font.
        created->setFont(ui_.ToolBar1->font());
        ui_.ToolBar1->addWidget(created);
        connect(created, &QToolButton::clicked, this, Command(handler));
        return created;
    };
    ui_.CalcBtn = button("CalcBtn", tr("   &Calculate   "), "calculate", &TTv_Form1::CalcBtnClick);
    ui_.RptBtn = button("RptBtn", tr("&Retry"), "retry", &TTv_Form1::RptBtnClick);
    ui_.CancelBtn = button("CancelBtn", tr("Ca&ncel"), "cancel", &TTv_Form1::CancelBtnClick);
    // No underlined letter: Alt+H belongs to the Help menu; F1 does what this button does.
    ui_.HelpBtn1 = button("HelpBtn1", tr("Help"), "help", &TTv_Form1::HelpBtn1Click);
    ui_.ExitBtn = button("ExitBtn", tr("E&xit"), "exit", &TTv_Form1::ExitBtnClick);

    // The Calculate caption, blanks included, is wider than a standard button.
    const int captionWidth = ui_.CalcBtn->fontMetrics().horizontalAdvance(
                                 WithoutAccelerator(ui_.CalcBtn->text()))
        + 8;
    ui_.CalcBtn->setFixedWidth(qMax(kToolButtonSize.width(), captionWidth));

    ui_.CalcBtn->setEnabled(false);
    ui_.RptBtn->setEnabled(false);
    ui_.CancelBtn->setEnabled(false);
}

void TTv_Form1::InstallKeys()
{
    // F10 opens the menu bar, as on other desktops; Alt alone still does.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    connect(menuKey, &QShortcut::activated, this, Command(&TTv_Form1::MenuKeyPress));
    // Esc: Cancel on an entry screen, Close in the report view.
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escapeKey->setObjectName(QStringLiteral("EscapeKey"));
    connect(escapeKey, &QShortcut::activated, this, Command(&TTv_Form1::EscapeKeyPress));
}

void TTv_Form1::CreateReportText(QWidget* client)
{
    ui_.Tv_Memo1 = new ReportLineView(client);
    ui_.Tv_Memo1->setObjectName(QStringLiteral("Tv_Memo1"));
    ui_.Tv_Memo1->setFont(CourierNewFont(12));
    ui_.Tv_Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui_.Tv_Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The report is English text in fixed columns under the column headings: it reads left
    // to right also in a right-to-left language, where the lines would otherwise be set
    // flush right with their numbers in reverse order.
    ui_.Tv_Memo1->setLayoutDirection(Qt::LeftToRight);
    // Read out by the title the report view shows over it.
    ui_.Tv_Memo1->setAccessibleName(tr("MORTGAGE - Analysis of loan repayments"));
    // Not docked until the report view docks it to fill the window.
    ui_.Tv_Memo1->setGeometry(4, -12, 185, 77);
    ui_.Tv_Memo1->hide();
}

TKvAlignEdit* TTv_Form1::CreateEntryField(TPanel* parent, int left, int top, int width,
                                          int height)
{
    auto* field = new TKvAlignEdit(parent);
    field->SetAlignment(taRightJustify);
    field->SetRealValueOnly(true);
    parent->Place(field, left, top, width, height);
    // The filter also admits the locale's decimal separator where it is not "."; the
    // locale's thousands separator is read as grouping where it stands as one.
    if (separators_.decimal != '.')
        field->SetExtraDecimalSeparator(QChar::fromLatin1(separators_.decimal));
    if (separators_.thousands != 0)
        field->SetGroupSeparator(QChar::fromLatin1(separators_.thousands));
    return field;
}

void TTv_Form1::FormCreate()
{
    CreateEntryFields();
    ConnectEntryFields();
    DisableEdits();
    ui_.Panel5->show();
}

void TTv_Form1::CreateEntryFields()
{
    const QFont entryFont = MsSansSerifFont(12, true);
    const auto entry = [&](const char* name, TPanel* parent, int left, int top, int width) {
        TKvAlignEdit* field = CreateEntryField(parent, left, top, width, 23);
        field->setObjectName(QString::fromLatin1(name));
        field->setFont(entryFont);
        HideInactiveSelection(field);
        field->setFocusPolicy(Qt::StrongFocus);
        return field;
    };
    const auto enterKey = [this](TKvAlignEdit* field) {
        field->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) {
            RunCommand([&] { EditKeyDown(key, shift); });
        };
    };

    ui_.EntryEdit1 = entry("EntryEdit1", ui_.Panel1, 308, 20, 121);
    ui_.EntryEdit2 = entry("EntryEdit2", ui_.Panel1, 308, 48, 121);
    ui_.EntryEdit3 = entry("EntryEdit3", ui_.Panel1, 308, 76, 121);
    ui_.EntryEdit4 = entry("EntryEdit4", ui_.Panel1, 308, 104, 121);
    enterKey(ui_.EntryEdit4);

    ui_.ResultEdit = CreateEntryField(ui_.Panel3, 308, 8, 121, 29);
    ui_.ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    ui_.ResultEdit->SetColorNormal(clBlack);
    ui_.ResultEdit->SetColorFocused(clBlack);
    ui_.ResultEdit->setFont(MsSansSerifFont(13, true));
    SetTextColor(ui_.ResultEdit, QPalette::Text, ToQColor(clLime));
    HideInactiveSelection(ui_.ResultEdit);
    // Never a tab stop; a click still puts the caret into it. A result is written, not
    // read: its grouping is the window's own, with nothing to say about its reading.
    ui_.ResultEdit->setFocusPolicy(Qt::ClickFocus);
    ui_.ResultEdit->SetGroupSeparator(QChar());
    // A rate result's effective annual rate, on a line of its own right under the result.
    ui_.EffectiveRate = MakeLabel(ui_.Panel1, "EffectiveRate", QString(), ArialFont(11));
    ui_.EffectiveRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui_.EffectiveRate->setToolTip(
        tr("What the nominal annual rate above comes to in a year, with interest earning "
           "interest: (1 + r/100/n)^n - 1, n periods a year"));
    ui_.Panel1->Place(ui_.EffectiveRate, 189, 2, 240, 16);
    ui_.EffectiveRate->hide();

    ui_.MortEdit1 = entry("MortEdit1", ui_.Panel7, 272, 16, 97);
    ui_.MortEdit2 = entry("MortEdit2", ui_.Panel7, 272, 44, 97);
    ui_.MortEdit3 = entry("MortEdit3", ui_.Panel7, 272, 72, 97);
    ui_.MortEdit4 = entry("MortEdit4", ui_.Panel7, 272, 100, 97);
    enterKey(ui_.MortEdit4);
}

void TTv_Form1::ConnectEntryFields()
{
    // Each caption names its field for accessibility tools; SetCaption keeps the field's
    // accessible name in step with it.
    const std::pair<QLabel*, TKvAlignEdit*> captions[] = {
        {ui_.Label2, ui_.EntryEdit1}, {ui_.Label3, ui_.EntryEdit2}, {ui_.Label4, ui_.EntryEdit3},
        {ui_.Label5, ui_.EntryEdit4}, {ui_.Label6, ui_.ResultEdit}, {ui_.Label14, ui_.MortEdit1},
        {ui_.Label15, ui_.MortEdit2}, {ui_.Label16, ui_.MortEdit3}, {ui_.Label17, ui_.MortEdit4}};
    for (const auto& [label, field] : captions) {
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }
    // The placeholder captions under the welcome panel, and the result caption under the
    // column headings, are hidden while covered.
    ui_.Panel5->installEventFilter(this);
    ui_.Panel6->installEventFilter(this);
    resultDesign_ = {ui_.ResultEdit->geometry(), ui_.ResultEdit->font().pixelSize()};
    connect(ui_.ResultEdit, &QLineEdit::textChanged, this, [this] {
        MarkResultOutOfDate(false);
        FitResult();
        ShowEffectiveRate();
    });
    ui_.ResultEdit->installEventFilter(this);
    // An entry edited after a result leaves that result out of date until Calculate.
    for (TKvAlignEdit* edited : {ui_.EntryEdit1, ui_.EntryEdit2, ui_.EntryEdit3, ui_.EntryEdit4})
        connect(edited, &QLineEdit::textChanged, this, [this] { MarkResultOutOfDate(true); });

    // Tab order: the calculator entries, the mortgage entries, Close, Print, the report.
    QWidget* const order[] = {ui_.EntryEdit1, ui_.EntryEdit2, ui_.EntryEdit3, ui_.EntryEdit4,
                              ui_.MortEdit1,  ui_.MortEdit2,  ui_.MortEdit3,  ui_.MortEdit4,
                              ui_.ClearBtn2,  ui_.PrintBtn,   ui_.Tv_Memo1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace tarvello::ui
