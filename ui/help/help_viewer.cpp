#include "ui/help/help_viewer.h"

#include <QAction>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QTabWidget>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvello::ui {

namespace {

constexpr int FileRole = Qt::UserRole;

// The viewer's first size, and the part of its width that the contents and search pane
// takes; the topic gets the rest.
constexpr QSize kViewerSize(720, 540);
constexpr int kSidePaneWidth = 225;

// A colour between two: `share` of `to`, the rest of `from`.
QString Mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) {
        return static_cast<int>(a + (b - a) * share + 0.5);
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()))
        .name();
}

// The pages' colours, under every topic's own stylesheet (which sets fonts and spacing
// only) and for the viewer's own pages. Text and background are the palette's, so a dark
// desktop gets a dark page with light text, and list bullets and table rules, which the
// pane draws in the palette's text colour, stay visible on it; the tints of headings,
// boxes and marks are mixed into the palette's own colours so that they read on either.
QString PageStyleSheet(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const QColor link = palette.color(QPalette::Link);
    const auto tinted = [&](const char* hue, double share) {
        return Mixed(base, QColor(QLatin1String(hue)), share);
    };
    const auto marked = [&](const char* hue) {
        return Mixed(text, QColor(QLatin1String(hue)), 0.6);
    };
    return QStringLiteral(
               "body { font-family: 'Liberation Sans', 'DejaVu Sans', sans-serif;"
               " font-size: 14px; color: %1; background-color: %2; }"
               "h1, h2 { color: %3; }"
               "a { color: %4; }"
               "p.note { color: %5; }"
               "span.message { color: %6; }"
               "p.seealso { color: %7; }"
               "pre.formula, table.rates th { background-color: %8; }"
               "pre.report { background-color: %9; }"
               "tr.result td { background-color: %10; }"
               "p.tip { background-color: %11; }"
               "table.example, table.mortgage-example, table.plan-example, table.rates,"
               " table.example td, table.mortgage-example td, table.plan-example td,"
               " table.rates td, table.rates th { border-color: %12; }")
        .arg(text.name(), base.name(), Mixed(text, link, 0.7), link.name(),
             marked("#c07000"), marked("#d02020"), Mixed(text, base, 0.3),
             tinted("#3c78b4", 0.12), tinted("#a0a050", 0.12))
        .arg(tinted("#ffc000", 0.25), tinted("#50a050", 0.14), Mixed(base, text, 0.3));
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString MessagePage(const QString& title, const QString& body)
{
    return QStringLiteral("<html><body><h1>%1</h1>%2</body></html>").arg(Escaped(title), body);
}

// Keys that browse the history inside the topic pane go to the viewer's own history.
class HistoryKeyFilter : public QObject
{
public:
    HistoryKeyFilter(HelpViewer* viewer) : QObject(viewer), viewer_(viewer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool alt = key->modifiers() == Qt::AltModifier;
            if ((alt && key->key() == Qt::Key_Left)
                || (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Backspace)) {
                viewer_->goBack();
                return true;
            }
            if (alt && key->key() == Qt::Key_Right) {
                viewer_->goForward();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HelpViewer* viewer_;
};

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Tarvello Help"));
    // The help window never keeps the program running once its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    BuildToolBar();
    sidePane_ = new QTabWidget;
    sidePane_->setObjectName(QStringLiteral("HelpSidePane"));
    sidePane_->addTab(BuildContentsTree(), tr("Contents", "tab of the side pane"));
    sidePane_->addTab(BuildSearchPage(), tr("Search", "tab of the side pane"));
    BuildLayout(BuildTopicPane());
    AddCloseKeys();

    // The keyboard starts in the contents, where the arrow keys move from topic to topic.
    contentsTree_->setFocus();
    updateActions();
}

void HelpViewer::BuildToolBar()
{
    auto* toolBar = addToolBar(tr("Navigation"));
    toolBar->setObjectName(QStringLiteral("HelpToolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    backAction_ = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                                     tr("&Back"), this, &HelpViewer::goBack);
    backAction_->setObjectName(QStringLiteral("BackAction"));
    backAction_->setShortcut(QKeySequence::Back);
    forwardAction_ = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                        tr("&Forward"), this,
                                        &HelpViewer::goForward);
    forwardAction_->setObjectName(QStringLiteral("ForwardAction"));
    forwardAction_->setShortcut(QKeySequence::Forward);
    contentsAction_ = toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                         tr("&Contents"), this,
                                         [this] { showContents(helpFile_); });
    contentsAction_->setObjectName(QStringLiteral("ContentsAction"));
}

QWidget* HelpViewer::BuildContentsTree()
{
    contentsTree_ = new QTreeWidget;
    contentsTree_->setObjectName(QStringLiteral("HelpContentsTree"));
    contentsTree_->setHeaderHidden(true);
    contentsTree_->setRootIsDecorated(true);
    connect(contentsTree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { onContentsItemActivated(item); });
    connect(contentsTree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { onContentsItemActivated(item); });
    // Moving through the contents with the arrow keys shows each topic on the way.
    connect(contentsTree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { onContentsItemActivated(item); });
    return contentsTree_;
}

QWidget* HelpViewer::BuildSearchPage()
{
    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    auto* searchLabel = new QLabel(tr("&Words to find:"));
    searchField_ = new QLineEdit;
    searchField_->setObjectName(QStringLiteral("HelpSearchField"));
    searchField_->setClearButtonEnabled(true);
    searchLabel->setBuddy(searchField_);
    searchResults_ = new QListWidget;
    searchResults_->setObjectName(QStringLiteral("HelpSearchResults"));
    searchLayout->addWidget(searchLabel);
    searchLayout->addWidget(searchField_);
    searchLayout->addWidget(searchResults_);
    connect(searchField_, &QLineEdit::textChanged, this, &HelpViewer::search);
    connect(searchField_, &QLineEdit::returnPressed, this, [this] {
        if (searchResults_->count() > 0)
            onSearchResultActivated(searchResults_->item(0));
    });
    connect(searchResults_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onSearchResultActivated(item); });
    connect(searchResults_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { onSearchResultActivated(item); });
    return searchPage;
}

QWidget* HelpViewer::BuildTopicPane()
{
    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("HelpTopicBrowser"));
    // Links are followed here, never handed to another program.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);
    // The pages take their colours from the window's palette, light or dark: the
    // topics' own stylesheet sets none.
    browser_->document()->setDefaultStyleSheet(PageStyleSheet(browser_->palette()));
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::openLink);
    browser_->installEventFilter(new HistoryKeyFilter(this));

    // Where the window is translated, a line above the topic says when the topics are
    // English all the same (the help has none in the window's language).
    const QString languageNote = helpLanguageNote();
    if (languageNote.isEmpty())
        return browser_;
    auto* topicPane = new QWidget;
    auto* topicLayout = new QVBoxLayout(topicPane);
    topicLayout->setContentsMargins(0, 0, 0, 0);
    topicLayout->setSpacing(0);
    languageNote_ = new QLabel(languageNote);
    languageNote_->setObjectName(QStringLiteral("HelpLanguageNote"));
    languageNote_->setWordWrap(true);
    languageNote_->setContentsMargins(6, 3, 6, 3);
    topicLayout->addWidget(languageNote_);
    topicLayout->addWidget(browser_, 1);
    return topicPane;
}

void HelpViewer::BuildLayout(QWidget* topicPane)
{
    splitter_ = new QSplitter;
    splitter_->addWidget(sidePane_);
    splitter_->addWidget(topicPane);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({kSidePaneWidth, kViewerSize.width() - kSidePaneWidth});
    setCentralWidget(splitter_);
    statusBar();
    resize(kViewerSize);
}

void HelpViewer::AddCloseKeys()
{
    // Esc and Ctrl+W close the viewer, as they close help windows elsewhere.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void HelpViewer::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A palette changed while the help is open (the desktop switched to dark) recolours
    // the page shown, as it recolours the rest of the window. The topic pane inherits the
    // window's palette, but hears of the change only after the window.
    if (event->type() == QEvent::PaletteChange && browser_ != nullptr) {
        browser_->document()->setDefaultStyleSheet(PageStyleSheet(palette()));
        if (historyIndex_ >= 0)
            display(history_[static_cast<size_t>(historyIndex_)]);
    }
}

HelpViewer::~HelpViewer() = default;

QString HelpViewer::helpLanguageNote()
{
    // Shown when this text has a translation, that is when the window speaks a language
    // other than English, and only while the help shows English topics.
    //: Shown above every help topic when the window is translated but the help topics
    //: are not (the help has no topics in your language).
    const char* const source = QT_TR_NOOP("The help topics are in English.");
    const QString note = tr(source);
    return note == QLatin1String(source) ? QString() : note;
}

QString HelpViewer::missingTopicHtml(quint32 context)
{
    return MessagePage(tr("Topic not found"),
                       QStringLiteral("<p>%1</p><p>%2</p>")
                           .arg(Escaped(tr("This help has no topic for context number %1.")
                                            .arg(context)),
                                Escaped(tr("Choose a topic from the Contents, or search for "
                                           "the words you need."))));
}

QString HelpViewer::missingHelpFileHtml(const QString& helpFile)
{
    return MessagePage(
        tr("Help file not found"),
        QStringLiteral("<p>%1</p><p>%2</p>")
            .arg(Escaped(tr("The help file \"%1\" could not be found or read.").arg(helpFile)),
                 Escaped(tr("Tarvello itself works as before; only its help is missing."))));
}

bool HelpViewer::loadHelpFile(const QString& helpFile)
{
    if (helpFile == helpFile_ && content_)
        return true;
    if (helpFile != helpFile_) {
        history_.clear();
        historyIndex_ = -1;
    }
    helpFile_ = helpFile;
    content_ = HelpContent::open(helpFile);
    if (languageNote_ != nullptr)
        languageNote_->setVisible(content_ && content_->language().isEmpty());
    rebuildContentsTree();
    searchField_->clear();
    searchResults_->clear();
    return content_.has_value();
}

void HelpViewer::showContents(const QString& helpFile)
{
    if (!loadHelpFile(helpFile)) {
        navigate({PageKind::MissingHelpFile, {}, {}, missingHelpFileHtml(helpFile)});
        return;
    }
    sidePane_->setCurrentIndex(0);
    navigate({PageKind::Topic, QString::fromLatin1(HelpContent::ContentsFile), {}, {}});
}

void HelpViewer::showContext(const QString& helpFile, quint32 context)
{
    if (!loadHelpFile(helpFile)) {
        navigate({PageKind::MissingHelpFile, {}, {}, missingHelpFileHtml(helpFile)});
        return;
    }
    // A topic asked for from the program starts afresh: an old search goes.
    searchField_->clear();
    sidePane_->setCurrentIndex(0);
    if (const auto file = content_->fileForContext(context))
        navigate({PageKind::Topic, *file, {}, {}});
    else
        navigate({PageKind::MissingTopic, {}, {}, missingTopicHtml(context)});
}

void HelpViewer::search(const QString& text)
{
    searchResults_->clear();
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || !content_)
        return;
    for (const HelpContent::Topic& topic : content_->topics()) {
        if (topic.file.isEmpty())
            continue;
        const QString haystack = topic.title + QLatin1Char('\n')
            + content_->plainTextOf(topic.file);
        bool all = true;
        for (const QString& word : words)
            all = all && haystack.contains(word, Qt::CaseInsensitive);
        if (!all)
            continue;
        auto* item = new QListWidgetItem(content_->titleOf(topic.file), searchResults_);
        item->setData(FileRole, topic.file);
    }
    if (searchResults_->count() == 0) {
        auto* none = new QListWidgetItem(tr("(No topic holds these words)"),
                                         searchResults_);
        none->setFlags(Qt::NoItemFlags);
    }
}

void HelpViewer::openLink(const QUrl& url)
{
    // Links are followed inside the help only: written relative to the topic, or the full
    // address of a topic in the help's own folder, which is what a click in the topic
    // pane hands over. Any other full address (web, mail, a local file, another
    // resource) is refused.
    if (!content_) {
        showNote(tr("Links that lead outside the help are not opened: %1")
                     .arg(url.toDisplayString()));
        return;
    }
    const bool onTopic = pageKind() == PageKind::Topic;
    const QString currentFile = onTopic ? currentTopicFile()
                                        : QString::fromLatin1(HelpContent::ContentsFile);
    if (url.isRelative() && url.path().isEmpty()) {
        // An anchor in the same topic.
        if (onTopic)
            navigate({PageKind::Topic, currentFile, url.fragment(), {}});
        return;
    }
    const QUrl target = url.isRelative() ? content_->urlOf(currentFile).resolved(url) : url;
    if (const auto file = content_->fileOf(target)) {
        navigate({PageKind::Topic, *file, url.fragment(), {}});
        return;
    }
    if (url.isRelative() || content_->holds(target))
        showNote(tr("This topic is missing from the help: %1").arg(url.toDisplayString()));
    else
        showNote(tr("Links that lead outside the help are not opened: %1")
                     .arg(url.toDisplayString()));
}

bool HelpViewer::canGoBack() const
{
    return historyIndex_ > 0;
}

bool HelpViewer::canGoForward() const
{
    return historyIndex_ + 1 < static_cast<int>(history_.size());
}

void HelpViewer::goBack()
{
    if (!canGoBack())
        return;
    --historyIndex_;
    display(history_[static_cast<size_t>(historyIndex_)]);
}

void HelpViewer::goForward()
{
    if (!canGoForward())
        return;
    ++historyIndex_;
    display(history_[static_cast<size_t>(historyIndex_)]);
}

HelpViewer::PageKind HelpViewer::pageKind() const
{
    if (historyIndex_ < 0)
        return PageKind::MissingHelpFile;
    return history_[static_cast<size_t>(historyIndex_)].kind;
}

QString HelpViewer::currentTopicFile() const
{
    if (historyIndex_ < 0)
        return {};
    const Location& location = history_[static_cast<size_t>(historyIndex_)];
    return location.kind == PageKind::Topic ? location.file : QString();
}

void HelpViewer::navigate(const Location& location)
{
    // The index names a page of the history, or none (-1); past its end, the resize
    // below would fill the history with empty pages.
    Q_ASSERT(historyIndex_ >= -1 && historyIndex_ < static_cast<int>(history_.size()));
    if (historyIndex_ >= 0) {
        const Location& current = history_[static_cast<size_t>(historyIndex_)];
        const bool same = current.kind == location.kind && current.file == location.file
            && current.fragment == location.fragment
            && current.messageHtml == location.messageHtml;
        if (same) {
            display(current);
            return;
        }
    }
    history_.resize(static_cast<size_t>(historyIndex_ + 1));
    history_.push_back(location);
    historyIndex_ = static_cast<int>(history_.size()) - 1;
    display(location);
}

void HelpViewer::display(const Location& location)
{
    statusBar()->clearMessage();
    if (location.kind != PageKind::Topic || !content_) {
        browser_->setHtml(location.messageHtml);
        setWindowTitle(tr("Tarvello Help"));
        selectInContents({});
        updateActions();
        return;
    }
    QUrl url = content_->urlOf(location.file);
    const bool reload = browser_->source() == url;
    browser_->setSource(url);
    if (reload)
        browser_->reload(); // the pane may hold a message page since
    browser_->clearHistory();
    if (location.fragment.isEmpty())
        browser_->verticalScrollBar()->setValue(0);
    else
        browser_->scrollToAnchor(location.fragment);
    const QString title = content_->titleOf(location.file);
    if (title.isEmpty())
        setWindowTitle(tr("Tarvello Help"));
    else
        //: The window's title; %1 is the title of the help topic shown.
        setWindowTitle(tr("%1 - Tarvello Help").arg(title));
    selectInContents(location.file);
    updateActions();
}

void HelpViewer::rebuildContentsTree()
{
    contentsTree_->clear();
    if (!content_)
        return;
    QTreeWidgetItem* group = nullptr;
    for (const HelpContent::Topic& topic : content_->topics()) {
        QTreeWidgetItem* item = nullptr;
        if (topic.level > 0 && group != nullptr)
            item = new QTreeWidgetItem(group);
        else
            item = new QTreeWidgetItem(contentsTree_);
        if (topic.level == 0)
            group = item;
        item->setText(0, topic.title);
        item->setData(0, FileRole, topic.file);
        item->setIcon(0, style()->standardIcon(topic.file.isEmpty() ? QStyle::SP_DirIcon
                                                                    : QStyle::SP_FileIcon));
    }
    contentsTree_->expandAll();

    // Longer titles (a translation's) widen the pane, so that no title is cut short; the
    // window keeps its size (it is placed already), the topic gets the rest.
    QStyleOptionViewItem option;
    option.initFrom(contentsTree_->viewport());
    const int icon = contentsTree_->style()->pixelMetric(QStyle::PM_SmallIconSize);
    option.decorationSize = QSize(icon, icon);
    int widest = 0;
    for (QTreeWidgetItemIterator it(contentsTree_); *it != nullptr; ++it) {
        const int depth = (*it)->parent() != nullptr ? 2 : 1;  // the root is decorated
        const QModelIndex index = contentsTree_->indexFromItem(*it);
        widest = std::max(widest, depth * contentsTree_->indentation()
                                      + contentsTree_->itemDelegateForIndex(index)
                                            ->sizeHint(option, index)
                                            .width());
    }
    const int needed = widest + 2 * contentsTree_->frameWidth()
        + contentsTree_->verticalScrollBar()->sizeHint().width()
        + 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QList<int> sizes = splitter_->sizes();
    if (sizes.size() == 2 && needed > sizes[0])
        splitter_->setSizes({needed, std::max(sizes[0] + sizes[1] - needed, 0)});
}

void HelpViewer::selectInContents(const QString& file)
{
    const QSignalBlocker blocker(contentsTree_);
    contentsTree_->clearSelection();
    if (file.isEmpty())
        return;
    for (QTreeWidgetItemIterator it(contentsTree_); *it != nullptr; ++it) {
        if ((*it)->data(0, FileRole).toString() == file) {
            contentsTree_->setCurrentItem(*it);
            contentsTree_->scrollToItem(*it);
            return;
        }
    }
}

void HelpViewer::updateActions()
{
    backAction_->setEnabled(canGoBack());
    forwardAction_->setEnabled(canGoForward());
    contentsAction_->setEnabled(!helpFile_.isEmpty());
}

void HelpViewer::showNote(const QString& text)
{
    statusBar()->showMessage(text);
}

void HelpViewer::onContentsItemActivated(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    const QString file = item->data(0, FileRole).toString();
    if (!file.isEmpty() && content_)
        navigate({PageKind::Topic, file, {}, {}});
}

void HelpViewer::onSearchResultActivated(QListWidgetItem* item)
{
    if (item == nullptr || !content_)
        return;
    const QString file = item->data(FileRole).toString();
    if (file.isEmpty())
        return;
    navigate({PageKind::Topic, file, {}, {}});
    // Mark the first place where the first word stands.
    const QStringList words =
        searchField_->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty()) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->find(words.first());
    }
}

} // namespace tarvello::ui
