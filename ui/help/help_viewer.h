#pragma once

#include "ui/help/help_content.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvello::ui {

// The help window: contents and search on the left, the topic on the right, with back and
// forward. It shows the topics of one help file at a time, found by the help-file name.
// Links move between the help's own topics only; anything else is refused with a note in
// the status bar. A missing topic or help file is told on a page of its own. The widgets
// stay private; tests find them by their object names (HelpContentsTree,
// HelpSearchField, HelpSearchResults, HelpTopicBrowser).
class HelpViewer : public QMainWindow
{
    Q_OBJECT

public:
    // What the topic pane shows.
    enum class PageKind { Topic, MissingTopic, MissingHelpFile };

    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

    // The help file's contents (its first topic, with the contents pane in front).
    void showContents(const QString& helpFile);
    // The topic mapped to a context number, or a page saying that there is none.
    void showContext(const QString& helpFile, quint32 context);

    // Lists the topics whose text holds the words (any case), in contents order.
    void search(const QString& text);

    // Follows a link as a click in the topic would: relative to the topic shown, or a full
    // address inside the help's own folder (the topic pane hands clicked links over
    // resolved).
    void openLink(const QUrl& url);

    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();
    void goForward();

    PageKind pageKind() const;
    QString currentTopicFile() const;  // empty unless a topic is shown
    QString helpFileName() const { return helpFile_; }

    static QString missingTopicHtml(quint32 context);
    // "The help topics are in English." in the window's language, or "" where that is
    // English. The viewer shows it above the topics while they are English ones.
    static QString helpLanguageNote();
    static QString missingHelpFileHtml(const QString& helpFile);

protected:
    void changeEvent(QEvent* event) override;

private:
    // One place in the history: a topic (file and anchor) or a message page.
    struct Location {
        PageKind kind = PageKind::Topic;
        QString file;
        QString fragment;
        QString messageHtml;
    };

    // The steps of building the window.
    void BuildToolBar();
    QWidget* BuildContentsTree();
    QWidget* BuildSearchPage();
    QWidget* BuildTopicPane();
    void BuildLayout(QWidget* topicPane);
    void AddCloseKeys();

    bool loadHelpFile(const QString& helpFile);
    void navigate(const Location& location);
    void display(const Location& location);
    void rebuildContentsTree();
    void selectInContents(const QString& file);
    void updateActions();
    void showNote(const QString& text);

    void onContentsItemActivated(QTreeWidgetItem* item);
    void onSearchResultActivated(QListWidgetItem* item);

    QString helpFile_;
    std::optional<HelpContent> content_;
    std::vector<Location> history_;
    int historyIndex_ = -1;

    QSplitter* splitter_ = nullptr;
    QTabWidget* sidePane_ = nullptr;
    QTreeWidget* contentsTree_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QListWidget* searchResults_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QLabel* languageNote_ = nullptr;  // only in a translated window
    QAction* backAction_ = nullptr;
    QAction* forwardAction_ = nullptr;
    QAction* contentsAction_ = nullptr;
};

} // namespace tarvello::ui
