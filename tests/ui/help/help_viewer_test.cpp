// The help viewer with the help content built into the program.

#include "ui/help/help_content.h"
#include "ui/help/help_viewer.h"
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QImage>
#include <QPalette>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdlib>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>

using namespace tarvello::ui;

namespace {

// The help file as callers name it, a bare name without a folder. The tests that use the built-in
// content open it by this name, while those that need their own files build a folder with
// MakeHelpFolder.
const QString HelpFile = QStringLiteral("TARVELLO.HLP");

// A translation of every text, installed for as long as it lives: each text in brackets.
class BracketTranslation : public QTranslator
{
public:
    // Installing from the constructor works because the object is already a BracketTranslation in
    // its own constructor body, so Qt reaches the isEmpty below and not the base one.
    BracketTranslation() { QCoreApplication::installTranslator(this); }
    ~BracketTranslation() override { QCoreApplication::removeTranslator(this); }

    // A QTranslator counts as empty until a file is loaded, and Qt announces no language change
    // for an empty one. This translator has no file, so it must say that it holds texts.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored, so "Contents" becomes "[Contents]"
    // wherever it is used. A text that skipped translation shows by its missing brackets.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

// The viewer's widgets, found by their object names.
template <typename Widget>
Widget* Find(const HelpViewer& viewer, const char* name)
{
    // The search goes through all descendants and matches type and name together, so renaming a
    // widget in the viewer breaks the tests here.
    auto* widget = viewer.findChild<Widget*>(QLatin1String(name));
    // Callers use the result without a check, so a missing widget ends the whole test program here
    // with its name instead of crashing later on a null pointer.
    if (widget == nullptr)
        qFatal("The help viewer has no %s", name);
    return widget;
}
QTextBrowser* Browser(const HelpViewer& viewer)
{
    return Find<QTextBrowser>(viewer, "HelpTopicBrowser");
}
QTreeWidget* Tree(const HelpViewer& viewer)
{
    return Find<QTreeWidget>(viewer, "HelpContentsTree");
}
QListWidget* Results(const HelpViewer& viewer)
{
    return Find<QListWidget>(viewer, "HelpSearchResults");
}
QLineEdit* SearchField(const HelpViewer& viewer)
{
    return Find<QLineEdit>(viewer, "HelpSearchField");
}

QString PageText(const HelpViewer& viewer)
{
    // The rendered text without markup, so a check on it proves what the reader sees and not
    // merely what the topic's source holds.
    return Browser(viewer)->toPlainText();
}

// Every href in a topic, in order.
QStringList LinksIn(const QString& html)
{
    QStringList links;
    // Kept static so that the pattern is compiled once. It takes what stands between double
    // quotes, fragment included: href="loan-rate.html#example" gives loan-rate.html#example. The
    // href of a style sheet matches as well, so callers have to skip it.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

bool WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // WriteOnly empties a file that exists, which lets a test replace a topic's text. A short or
    // failed write gives false, and the file is closed when the object goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A help folder TEST.HLP inside root with the map given; empty when it cannot be made.
QString MakeHelpFolder(const QTemporaryDir& root, const QByteArray& map)
{
    const QString folder = root.filePath(QStringLiteral("TEST.HLP"));
    // The order matters: the folder must exist before the map can be written into it. mkpath also
    // succeeds when the folder is already there.
    if (!root.isValid() || !QDir().mkpath(folder)
        || !WriteFile(folder + QStringLiteral("/help.map"), map))
        return {};
    return folder;
}

// The window's language as InstallTranslations records it, for as long as it lives.
class WindowLanguage
{
public:
    explicit WindowLanguage(const QString& language) { SetTranslationLanguage(language); }
    // Clears the language instead of restoring the one before, so two of these must not be nested:
    // the end of the inner one would also end the outer one's language.
    ~WindowLanguage() { SetTranslationLanguage(QString()); }
};

// A link of a topic as shown: where its text stands in the document, and its target.
struct Link {
    // Counted in characters from the start of the document, as QTextCursor counts, and so valid
    // for as long as the same topic text is loaded.
    int position;
    QString href;
};

// Walks the fragments, which are runs of text with one format, and notes a link at the first
// fragment that carries its target. The position is one that can be clicked, near the middle of
// that fragment.
QList<Link> LinksOn(const QTextDocument& document)
{
    QList<Link> links;
    QString previous;  // a link of several fragments (a bold word in it) counts once
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().isAnchor()
                ? fragment.charFormat().anchorHref()
                : QString();
            // A letter of the link's text, not a blank where its line may break.
            const QString text = fragment.text();
            // Start in the middle and step left off any blank. For "one two" the middle is 7 / 2 =
            // 3, the blank, so the letter taken is 2, the "e" of "one".
            int letter = text.size() / 2;
            while (letter > 0 && text[letter].isSpace())
                --letter;
            // Plain text between two links resets the previous target to empty, so the same target
            // linked twice in a paragraph counts twice, while a link split by a bold word counts
            // once.
            if (!href.isEmpty() && href != previous)
                links.append({fragment.position() + letter, href});
            previous = href;
        }
        // A link does not run on into the next paragraph, so an equal target at the start of the
        // next block is a new link.
        previous.clear();
    }
    return links;
}

// The middle of the character at a position of the topic pane, scrolled into view.
QPoint PointOnCharacter(QTextBrowser& browser, int position)
{
    QTextCursor cursor(browser.document());
    cursor.setPosition(position);
    // Scrolling has to come before the rectangles are read, because cursorRect answers in viewport
    // coordinates, which change with the scroll position.
    browser.setTextCursor(cursor);
    browser.ensureCursorVisible();
    const QRect before = browser.cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = browser.cursorRect(cursor);
    // The next cursor position marks the right edge of the character: with edges at 100 and 108
    // the click goes to 104. If the next position is already on another line, its left edge says
    // nothing about this character, so a point just inside the left edge is used.
    const int x = after.top() == before.top() ? (before.left() + after.left()) / 2
                                              : before.left() + 2;
    return {x, before.center().y()};
}

// Looks for the name among the anchors the loaded document really carries, compared exactly and
// with case, so it shows whether a jump to that name has a place to land.
bool HasAnchor(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return true;
        }
    }
    return false;
}

QStringList TopLevelTitles(const HelpViewer& viewer)
{
    // Nested topics are left out; the text comes from column 0, the same column whose user data
    // holds the topic's file name.
    QStringList titles;
    for (int i = 0; i < Tree(viewer)->topLevelItemCount(); ++i)
        titles << Tree(viewer)->topLevelItem(i)->text(0);
    return titles;
}

} // namespace

// Qt Test runs the private slots one by one and calls a slot's _data function first to fill its
// table of rows. The tests build their own viewer or content, so no page, history or search
// carries over. Translator and window language are global to the program, and the guard classes
// above undo them at the end of a scope.
class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void eachContextShowsItsTopic_data()
    {
        // The column names must match the QFETCH names in the test, and the values of a row must
        // be streamed in the order in which the columns are added.
        QTest::addColumn<quint32>("context");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        const struct {
            quint32 context;
            const char* file;
            const char* title;
        } rows[] = {
            {1, "entry-area.html", "Using the entry area"},
            {11, "investment-final-value.html", "Investment: Final Value"},
            {12, "investment-principal.html", "Investment: Initial Principal"},
            {13, "investment-rate.html", "Investment: Interest Rate"},
            {14, "investment-term.html", "Investment: Investment Term"},
            {21, "loan-payment.html", "Loans: Payment"},
            {22, "loan-principal.html", "Loans: Principal"},
            {23, "loan-term.html", "Loans: Loan Term"},
            {24, "loan-rate.html", "Loans: Interest Rate"},
            {31, "deposit-final-value.html", "Annuity: Final Value"},
            {32, "deposit-amount.html", "Annuity: Regular Deposit"},
            {33, "deposit-term.html", "Annuity: Annuity Term"},
            {34, "deposit-rate.html", "Annuity with Deposits: Interest Rate"},
            {41, "withdrawal-principal.html", "Annuity: Principal"},
            {42, "withdrawal-amount.html", "Annuity: Withdrawal Amount"},
            {43, "withdrawal-count.html", "Annuity: Number of Withdrawals"},
            {44, "withdrawal-rate.html", "Annuity with Withdrawals: Interest Rate"},
            {51, "mortgage.html", "Mortgage"},
            {0, "contents.html", "Contents"},
        };
        // The context number is the row's name, so a failure is reported for context 21 and not
        // for a position in the table. Qt Test stores the plain C strings as QString, which fits
        // the column type.
        for (const auto& row : rows)
            QTest::addRow("%u", row.context) << row.context << row.file << row.title;
    }

    void eachContextShowsItsTopic()
    {
        QFETCH(quint32, context);
        QFETCH(QString, file);
        QFETCH(QString, title);
        HelpViewer viewer;
        viewer.showContext(HelpFile, context);
        QCOMPARE(viewer.pageKind(), HelpViewer::PageKind::Topic);
        QCOMPARE(viewer.currentTopicFile(), file);
        // The topic itself was loaded into the pane, not just named.
        QCOMPARE(Browser(viewer)->documentTitle(), title);
        // Checked before the next line dereferences it. The contents tree has to follow a context
        // request too, so that its marked entry and the page shown agree.
        QVERIFY(Tree(viewer)->currentItem() != nullptr);
        QCOMPARE(Tree(viewer)->currentItem()->data(0, Qt::UserRole).toString(), file);
    }

    void finderShowsTheContents()
    {
        HelpViewer viewer;
        // Starts on another topic, so that showing the contents has to change the page and cannot
        // pass on the viewer's first state.
        viewer.showContext(HelpFile, 23);
        viewer.showContents(HelpFile);
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
        QVERIFY(PageText(viewer).contains(QStringLiteral("Tarvello Help")));
        QStringList groups;
        for (int i = 0; i < Tree(viewer)->topLevelItemCount(); ++i)
            groups << Tree(viewer)->topLevelItem(i)->text(0);
        QVERIFY(groups.contains(QStringLiteral("Loans")));
        QVERIFY(groups.contains(QStringLiteral("Mortgage")));
    }

    void unmappedContextIsToldInTheViewer()
    {
        HelpViewer viewer;
        // A valid topic first, so that the failed request after it leaves something in the history
        // to go back to.
        viewer.showContext(HelpFile, 21);
        viewer.showContext(HelpFile, 99);
        QCOMPARE(viewer.pageKind(), HelpViewer::PageKind::MissingTopic);
        // The page for a missing topic is not a topic itself, so there is no file name to report,
        // although the page is an entry in the history like any other.
        QVERIFY(viewer.currentTopicFile().isEmpty());
        QVERIFY(PageText(viewer).contains(QStringLiteral("context number 99")));
        // The help stays usable: back returns to the topic, and the next request works.
        viewer.goBack();
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-payment.html"));
        QCOMPARE(Browser(viewer)->documentTitle(), QStringLiteral("Loans: Payment"));
        viewer.showContext(HelpFile, 51);
        QCOMPARE(Browser(viewer)->documentTitle(), QStringLiteral("Mortgage"));
    }

    void missingHelpFileIsToldInTheViewer_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("unknown name") << QStringLiteral("NOSUCH.HLP");
        QTest::newRow("empty name") << QString();
        // The last part is the name of real help content, so this row shows that a name with a
        // path is refused as it stands and not shortened to its file name.
        QTest::newRow("name with a folder") << QStringLiteral("../TARVELLO.HLP");
    }

    void missingHelpFileIsToldInTheViewer()
    {
        QFETCH(QString, helpFile);
        HelpViewer viewer;
        // Both ways into the help are tried on one viewer, the second while it already shows the
        // error page, and must give the same result.
        for (bool contents : {true, false}) {
            if (contents)
                viewer.showContents(helpFile);
            else
                viewer.showContext(helpFile, 11);
            QCOMPARE(viewer.pageKind(), HelpViewer::PageKind::MissingHelpFile);
            QVERIFY(PageText(viewer).contains(QStringLiteral("Help file not found")));
            // The page quotes the name it was asked for, so that NOSUCH.HLP appears as
            // "NOSUCH.HLP" in quotation marks.
            QVERIFY(PageText(viewer).contains(QStringLiteral("\"%1\"").arg(helpFile)));
            // The tree must not offer topics of a help file that could not be opened.
            QCOMPARE(Tree(viewer)->topLevelItemCount(), 0);
        }
        // Once the name is right again, the help is back.
        viewer.showContext(HelpFile, 11);
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("investment-final-value.html"));
        QVERIFY(Tree(viewer)->topLevelItemCount() > 0);
    }

    void linksInsideTheHelpAreFollowed()
    {
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        // Emitting the signal stands in for a click and needs no visible window. It passes the
        // address as written in the topic, still relative.
        emit Browser(viewer)->anchorClicked(QUrl(QStringLiteral("loan-term.html")));
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-term.html"));
        QCOMPARE(Browser(viewer)->documentTitle(), QStringLiteral("Loans: Loan Term"));
        emit Browser(viewer)->anchorClicked(QUrl(QStringLiteral("mortgage.html")));
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("mortgage.html"));

        // The history now holds contents, loan-term and mortgage, with mortgage shown. Two steps
        // back reach the contents, and one step forward reaches loan-term.
        QVERIFY(viewer.canGoBack());
        QVERIFY(!viewer.canGoForward());
        viewer.goBack();
        viewer.goBack();
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
        QCOMPARE(Browser(viewer)->documentTitle(), QStringLiteral("Contents"));
        QVERIFY(!viewer.canGoBack());
        viewer.goForward();
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-term.html"));
        // A new link drops the forward history.
        emit Browser(viewer)->anchorClicked(QUrl(QStringLiteral("loans.html")));
        // Before this link mortgage.html was still ahead of loan-term.html; following a link from
        // the middle of the history discards it.
        QVERIFY(!viewer.canGoForward());
        QVERIFY(viewer.statusBar()->currentMessage().isEmpty());

        // The full address of a topic, as the topic pane hands a clicked link over, opens
        // it; one of a topic the help lacks is told as missing.
        emit Browser(viewer)->anchorClicked(
            QUrl(QStringLiteral("qrc:/help/TARVELLO.HLP/loan-rate.html#example")));
        // The fragment "#example" selects a place within the topic and is not part of the file
        // name reported.
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-rate.html"));
        QVERIFY(viewer.statusBar()->currentMessage().isEmpty());
        emit Browser(viewer)->anchorClicked(
            QUrl(QStringLiteral("qrc:/help/TARVELLO.HLP/nosuch.html")));
        // A link that cannot be followed leaves the page as it was and speaks through the status
        // bar alone.
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-rate.html"));
        QVERIFY(viewer.statusBar()->currentMessage().contains(QStringLiteral("missing")));
    }

    // Every link of every topic, English and German, clicked in the topic pane as a user
    // clicks it, opens the topic it names (and its anchor exists there).
    void everyLinkOpensItsTopic_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
    }

    void everyLinkOpensItsTopic()
    {
        QFETCH(QString, language);
        // Declared before the viewer, so the language is set when the viewer opens the help and
        // stays set until the viewer has been destroyed.
        const WindowLanguage windowLanguage(language);
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        viewer.show();
        // The clicks below aim at positions in the laid-out text, so the window must be on screen
        // first. Being exposed is enough, as mouse events sent to the viewport do not need
        // keyboard focus.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTextBrowser* browser = Browser(viewer);
        int clicked = 0;
        for (QTreeWidgetItemIterator it(Tree(viewer)); *it != nullptr; ++it) {
            const QString topic = (*it)->data(0, Qt::UserRole).toString();
            // Selecting an entry in the tree shows its topic, which loads the document that
            // LinksOn reads next.
            Tree(viewer)->setCurrentItem(*it);
            QCOMPARE(viewer.currentTopicFile(), topic);
            // The list of links is complete before the first click, so loading other topics inside
            // the loop does not disturb it. Its positions hold again each time this topic is shown
            // again.
            for (const Link& link : LinksOn(*browser->document())) {
                const QString where = topic + QStringLiteral(": ") + link.href;
                QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                                  PointOnCharacter(*browser, link.position));
                // For "loan-rate.html#example" the file is "loan-rate.html" and the anchor further
                // down is "example". For a bare "#example" the file is empty, which means the
                // topic being shown.
                const QString file = link.href.section(QLatin1Char('#'), 0, 0);
                // An opened link leaves the status bar empty, so a message here means that the
                // link was refused, and the message is added to the failure text.
                QVERIFY2(viewer.statusBar()->currentMessage().isEmpty(),
                         qPrintable(where + QStringLiteral(" -> ")
                                    + viewer.statusBar()->currentMessage()));
                QVERIFY2(viewer.currentTopicFile() == (file.isEmpty() ? topic : file),
                         qPrintable(where));
                const QString anchor = link.href.section(QLatin1Char('#'), 1);
                QVERIFY2(anchor.isEmpty() || HasAnchor(*browser->document(), anchor),
                         qPrintable(where));
                ++clicked;
                // Going back is right only if the link left the topic. After a jump within the
                // same topic a step back could lead away from it, so its tree entry is selected
                // instead.
                if (viewer.canGoBack() && viewer.currentTopicFile() != topic)
                    viewer.goBack();
                else
                    Tree(viewer)->setCurrentItem(*it);
                QCOMPARE(viewer.currentTopicFile(), topic);
            }
        }
        // Without this the test would also pass if the tree were empty or no link were found,
        // since the loops would then check nothing.
        QVERIFY(clicked > 0);
    }

    void linksLeadingOutAreRefused_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("web") << "https://example.com/";
        // The address ends in the name of a real topic, so a check of the last part alone would
        // wrongly accept it. The two resource rows below do the same with a different or missing
        // help folder.
        QTest::newRow("plain web") << "http://example.com/loans.html";
        QTest::newRow("mail") << "mailto:someone@example.com";
        QTest::newRow("local file") << "file:///etc/passwd";
        QTest::newRow("resource outside the help") << "qrc:/help/OTHER.HLP/loans.html";
        QTest::newRow("resource beside the help") << "qrc:/help/loans.html";
        QTest::newRow("climbing out") << "../../etc/passwd";
        // This address stays inside the help but names nothing there, and it is handled like the
        // links that lead out.
        QTest::newRow("no such topic") << "nosuch.html";
    }

    void linksLeadingOutAreRefused()
    {
        QFETCH(QString, link);
        HelpViewer viewer;
        viewer.showContext(HelpFile, 21);
        // With both properties off the text browser does not navigate by itself. It merely reports
        // a click, and the viewer decides whether to follow it.
        QVERIFY(!Browser(viewer)->openExternalLinks());
        QVERIFY(!Browser(viewer)->openLinks());
        emit Browser(viewer)->anchorClicked(QUrl(link));
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-payment.html"));
        QCOMPARE(Browser(viewer)->documentTitle(), QStringLiteral("Loans: Payment"));
        // A refused link adds no history entry; otherwise going back would seem to do nothing.
        QVERIFY(!viewer.canGoBack());
        // The message shows the refused address in Qt's display form, so the expected text is put
        // through the same conversion as the link.
        QVERIFY(viewer.statusBar()->currentMessage().contains(QUrl(link).toDisplayString()));
    }

    void searchListsTopicsHoldingTheWords()
    {
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        // Reads the list anew on every call, so the same helper serves after each change of the
        // search text. The rows carry the topic's file name in their user data, as the tree does.
        const auto found = [&] {
            QStringList files;
            for (int i = 0; i < Results(viewer)->count(); ++i)
                files << Results(viewer)->item(i)->data(Qt::UserRole).toString();
            return files;
        };
        // Setting the text is enough to start the search, with no Enter key, and the results are
        // there when the call returns. Capitals here also check that case is ignored.
        SearchField(viewer)->setText(QStringLiteral("AMORTIZATION"));
        QVERIFY(found().contains(QStringLiteral("loan-term.html")));
        QVERIFY(found().contains(QStringLiteral("messages.html")));
        QVERIFY(!found().contains(QStringLiteral("deposit-term.html")));
        // Results are named with their group, as several topics share a short title.
        QCOMPARE(Results(viewer)
                     ->findItems(QStringLiteral("Loans: Loan Term"), Qt::MatchExactly)
                     .size(),
                 1);

        // All words must stand in the topic, in any order and case.
        SearchField(viewer)->setText(QStringLiteral("courier  PAGE"));
        // The doubled blank must not count as an empty word, and the words are matched apart from
        // each other, not as one phrase. The exact list shows that a topic holding just one of
        // them is left out.
        QCOMPARE(found(), QStringList{QStringLiteral("mortgage.html")});

        SearchField(viewer)->setText(QStringLiteral("xylophone"));
        // A search without hits still gives one row, which tells the reader so. It has no item
        // flags, so it can be neither selected nor activated like a result.
        QCOMPARE(Results(viewer)->count(), 1);
        QCOMPARE(Results(viewer)->item(0)->flags(), Qt::NoItemFlags);

        SearchField(viewer)->setText(QStringLiteral("deplete"));
        QVERIFY(Results(viewer)->count() > 0);
        // Stands in for activating the row by key or mouse.
        emit Results(viewer)->itemActivated(Results(viewer)->item(0));
        QCOMPARE(viewer.currentTopicFile(),
                 Results(viewer)->item(0)->data(Qt::UserRole).toString());
        // Opening a result also selects the word searched for in the topic, in whatever case the
        // topic writes it.
        QVERIFY(Browser(viewer)->textCursor().selectedText().compare(
                    QStringLiteral("deplete"), Qt::CaseInsensitive) == 0);
    }

    // Keyboard use: the arrow keys in the contents show each topic they reach, a context
    // request clears an old search, Esc and Ctrl+W close the viewer.
    void keyboard()
    {
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        viewer.show();
        // Key presses and shortcuts depend on the active window, so being exposed, which is enough
        // for the mouse tests, is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QTreeWidget* tree = Tree(viewer);
        tree->setFocus();
        tree->setCurrentItem(tree->topLevelItem(0));
        const QString first = viewer.currentTopicFile();
        QTest::keyClick(tree, Qt::Key_Down);
        // The page has to change with the move of the selection itself; no Enter is sent.
        QVERIFY(viewer.currentTopicFile() != first);
        QCOMPARE(viewer.currentTopicFile(),
                 tree->currentItem()->data(0, Qt::UserRole).toString());

        SearchField(viewer)->setText(QStringLiteral("amortization"));
        QVERIFY(Results(viewer)->count() > 0);
        // The request comes from outside the search. Old results left beside the new topic would
        // suggest that they belong to it, so both field and list are emptied.
        viewer.showContext(HelpFile, 23);
        QCOMPARE(SearchField(viewer)->text(), QString());
        QCOMPARE(Results(viewer)->count(), 0);
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-term.html"));

        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            // The key of the round before has closed the window, so it is shown again. This relies
            // on closing merely hiding the viewer, which lives on the stack and must not delete
            // itself.
            viewer.show();
            QVERIFY(QTest::qWaitForWindowActive(&viewer));
            QTest::keySequence(&viewer, key);
            QVERIFY2(!viewer.isVisible(), qPrintable(key.toString()));
        }
    }

    // The content as shipped: every map entry exists, every topic is in the map and
    // reachable from the contents page, and every link leads to a topic.
    void contentIsComplete()
    {
        const auto content = HelpContent::open(HelpFile);
        QVERIFY(content.has_value());
        QSet<QString> mapped;
        QSet<quint32> contexts;
        for (const HelpContent::Topic& topic : content->topics()) {
            QVERIFY2(!content->readTopic(topic.file).isEmpty(), qPrintable(topic.file));
            mapped.insert(topic.file);
            // The context number is optional: a topic may be in the map without one and is then
            // reached by links, tree and search.
            if (topic.context)
                contexts.insert(*topic.context);
        }
        const QSet<quint32> needed{0,  1,  11, 12, 13, 14, 21, 22, 23, 24,
                                   31, 32, 33, 34, 41, 42, 43, 44, 51, 52};
        // The sets must be equal, so a number missing from the map fails the test, and so does a
        // number in the map that is not listed here.
        QCOMPARE(contexts, needed);

        const QStringList fromContents =
            LinksIn(content->readTopic(QString::fromLatin1(HelpContent::ContentsFile)));
        for (const QString& file : mapped) {
            if (file != QLatin1String(HelpContent::ContentsFile))
                QVERIFY2(fromContents.contains(file), qPrintable(file));
            for (const QString& link : LinksIn(content->readTopic(file))) {
                // The link pattern also catches the style sheet, which is part of the content but
                // not a topic in the map.
                if (link == QLatin1String("style.css"))
                    continue;
                // Follows the link as the viewer would: resolve it against the topic's own
                // address, then turn the result back into a file name. From mortgage.html the link
                // "loans.html" becomes an address in the same folder, and fileOf gives
                // "loans.html" again.
                const auto target = content->fileOf(content->urlOf(file).resolved(QUrl(link)));
                QVERIFY2(target && mapped.contains(*target),
                         qPrintable(file + QStringLiteral(": ") + link));
            }
        }
    }

    // An installed copy is a local folder: its links stay inside it.
    void installedCopyKeepsLinksInsideItsFolder()
    {
        QTemporaryDir root;
        // The map holds a comment line and a line without the expected fields besides its two
        // topics. Both must be passed over without failing the whole map, which the count of 2
        // below confirms.
        const QString folder = MakeHelpFolder(root, "# test\n0 | 0 | contents.html | Contents\n"
                                                    "0 | 7 | seven.html | Seven\nbroken line\n");
        QVERIFY(!folder.isEmpty());
        QVERIFY(WriteFile(folder + QStringLiteral("/contents.html"), "<p>c</p>"));
        QVERIFY(WriteFile(folder + QStringLiteral("/seven.html"), "<p>7</p>"));
        // This file really exists beside the help folder, so the refusal below comes from where it
        // lies and not from its absence.
        QVERIFY(WriteFile(root.filePath(QStringLiteral("outside.html")), "<p>o</p>"));

        const auto content = HelpContent::openFolder(folder);
        QVERIFY(content.has_value());
        QCOMPARE(content->topics().size(), 2);
        QCOMPARE(content->fileForContext(7), std::optional<QString>(QStringLiteral("seven.html")));
        QCOMPARE(content->fileForContext(8), std::nullopt);
        const QUrl base = content->urlOf(QStringLiteral("contents.html"));
        QVERIFY(base.isLocalFile());
        QCOMPARE(content->fileOf(base.resolved(QUrl(QStringLiteral("seven.html")))),
                 std::optional<QString>(QStringLiteral("seven.html")));
        // Resolving "../outside.html" against TEST.HLP/contents.html gives a path in the parent
        // folder, which is outside the help and therefore no topic.
        QCOMPARE(content->fileOf(base.resolved(QUrl(QStringLiteral("../outside.html")))),
                 std::nullopt);
        // The opposite case: the place is inside the folder, but no such topic is there.
        QCOMPARE(content->fileOf(base.resolved(QUrl(QStringLiteral("missing.html")))),
                 std::nullopt);
        QVERIFY(!HelpContent::openFolder(root.filePath(QStringLiteral("NONE.HLP"))));
    }

    // The page follows the window's palette, light or dark, also when it changes while a
    // topic is shown: the background is the palette's, and the text and the list bullets
    // stand out from it.
    void pageFollowsThePalette_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("link");
        // The text must differ clearly from the background for the contrast checks to work:
        // lightness 255 against 32 in the light row, 44 against 238 in the dark one.
        QTest::newRow("light") << QColor(Qt::white) << QColor(0x20, 0x20, 0x20)
                               << QColor(0x1a, 0x5f, 0xb4);
        QTest::newRow("dark") << QColor(0x2a, 0x2a, 0x2e) << QColor(0xee, 0xee, 0xee)
                              << QColor(0x8c, 0xc4, 0xff);
    }

    void pageFollowsThePalette()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, link);
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        viewer.resize(900, 700);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QPalette palette = viewer.palette();
        // Both groups are set because the window may or may not have the focus when it is painted,
        // and Qt picks the colours by that state.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, base);
            palette.setColor(group, QPalette::Window, base);
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Link, link);
        }
        // Set after the topic is already on screen, so the page has to recolour itself and cannot
        // rely on being loaded with the right colours.
        viewer.setPalette(palette);
        QTextBrowser* browser = Browser(viewer);
        const QImage page = browser->viewport()->grab().toImage();
        const auto distance = [&](int x, int y) {
            // On a screen with a scale factor the grabbed image has more pixels than the viewport
            // has units. With a viewport 600 wide and an image 1200 wide, x = 10 is read at pixel
            // 20.
            const QColor pixel = page.pixelColor(x * page.width() / browser->viewport()->width(),
                                                 y * page.height()
                                                     / browser->viewport()->height());
            // Compares lightness alone, from 0 to 255, so the result is a measure of contrast
            // whatever the hue.
            return std::abs(pixel.lightness() - base.lightness());
        };
        // The top left corner is the page's background.
        QVERIFY2(distance(1, 1) < 12, qPrintable(page.pixelColor(1, 1).name()));

        // The first item of the first list: its bullet (left of its text) and its text.
        const QTextDocument& document = *browser->document();
        QTextBlock item = document.begin();
        while (item.isValid() && item.textList() == nullptr)
            item = item.next();
        QVERIFY(item.isValid());
        // The layout gives document coordinates. They serve as viewport coordinates here because
        // the topic has just been shown and is not scrolled.
        const QPointF origin = item.layout()->position();
        const QTextLine line = item.layout()->lineAt(0);
        const int top = static_cast<int>(origin.y() + line.y());
        const int bottom = static_cast<int>(origin.y() + line.y() + line.height());
        const int textLeft = static_cast<int>(origin.x() + line.x());
        // Takes the strongest contrast in the area, not an average, since thin strokes cover few
        // of its pixels. The area is cut to the viewport, so an item lying outside it gives 0 and
        // fails the checks.
        const auto contrastIn = [&](int left, int right) {
            int most = 0;
            for (int y = std::max(top, 0); y < std::min(bottom, browser->viewport()->height()); ++y)
                for (int x = std::max(left, 0);
                     x < std::min(right, browser->viewport()->width()); ++x)
                    most = std::max(most, distance(x, y));
            return most;
        };
        // Qt draws the bullet in the margin before the text, so it is looked for between the
        // pane's left edge and the start of the line.
        QVERIFY2(contrastIn(0, textLeft) > 100, "the bullet does not stand out");
        QVERIFY2(contrastIn(textLeft, textLeft + 80) > 100, "the text does not stand out");
    }

    // A window in another language says above the topic that the topics are English
    // (the help has none in its language), and an English one does not.
    void languageNoteOnlyWhereTheWindowIsTranslated()
    {
        {
            // The inner scope ends this viewer before the translation is installed, so it is
            // judged purely as an untranslated window.
            HelpViewer viewer;
            viewer.showContents(HelpFile);
            QVERIFY(viewer.findChild<QLabel*>(QStringLiteral("HelpLanguageNote")) == nullptr);
        }
        const BracketTranslation translation;
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // There is one pair of brackets round the whole title, so the topic's own title is
        // inserted as it is and not translated separately.
        QCOMPARE(viewer.windowTitle(), QStringLiteral("[Contents - Tarvello Help]"));
        const auto* note = viewer.findChild<QLabel*>(QStringLiteral("HelpLanguageNote"));
        QVERIFY(note != nullptr);
        QCOMPARE(note->text(), QStringLiteral("[The help topics are in English.]"));
        QVERIFY(note->isVisible());
        // The note must be tall enough for its text when wrapped at its present width; otherwise
        // lines would be cut off.
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        // Both rectangles are converted to the viewer's coordinates, because the widgets may have
        // different parents and their own positions could not be compared.
        const QRect noteRect(note->mapTo(&viewer, QPoint()), note->size());
        const QRect topicRect(Browser(viewer)->mapTo(&viewer, QPoint()), Browser(viewer)->size());
        QVERIFY(noteRect.bottom() < topicRect.top());
        QVERIFY(noteRect.left() <= topicRect.left() && noteRect.right() >= topicRect.right());
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
    }

    // A window in German shows the German topics: contents, titles, context lookup, search
    // and no note; a language the help has no topics in shows the English ones with it.
    void topicsInTheWindowsLanguage()
    {
        // Covers both halves of the test. The window's texts are bracketed in either case, while
        // the language of the topics depends on the recorded window language alone.
        const BracketTranslation translation;
        {
            const WindowLanguage german(QStringLiteral("de"));
            HelpViewer viewer;
            viewer.showContext(HelpFile, 21);
            viewer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&viewer));
            QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-payment.html"));
            // The German folder shows in the address of the page but not in currentTopicFile, so
            // the same file name stands for a topic in every language.
            QVERIFY(Browser(viewer)->source().path().endsWith(
                QStringLiteral("/TARVELLO.HLP/de/loan-payment.html")));
            QCOMPARE(viewer.windowTitle(), QStringLiteral("[Darlehen: Rate - Tarvello Help]"));
            QVERIFY(TopLevelTitles(viewer).contains(QStringLiteral("Inhalt")));
            // The longer German titles widen the contents: none is cut short.
            QTreeWidget* tree = Tree(viewer);
            // The delegate's size hint depends on font and icon size, so the option is filled from
            // the tree itself to measure the width that the full title needs.
            QStyleOptionViewItem option;
            option.initFrom(tree->viewport());
            const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize);
            option.decorationSize = QSize(icon, icon);
            for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
                const QModelIndex index = tree->indexFromItem(*it);
                // The item's left edge includes its indentation. An entry starting at 40 and
                // needing 150 ends at 190, which must fit within the viewport.
                const int right = tree->visualItemRect(*it).left()
                    + tree->itemDelegateForIndex(index)->sizeHint(option, index).width();
                QVERIFY2(right <= tree->viewport()->width(), qPrintable((*it)->text(0)));
            }
            QVERIFY(TopLevelTitles(viewer).contains(QStringLiteral("Hypothekendarlehen")));
            const auto* note = viewer.findChild<QLabel*>(QStringLiteral("HelpLanguageNote"));
            // Either state will do: the note may not exist at all, or it may exist and be hidden.
            QVERIFY(note == nullptr || !note->isVisible());

            SearchField(viewer)->setText(QStringLiteral("rate"));
            QVERIFY(Results(viewer)
                        ->findItems(QStringLiteral("Darlehen: Rate"), Qt::MatchExactly)
                        .size()
                    == 1);
            viewer.showContext(HelpFile, 0);
            QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
            QCOMPARE(viewer.windowTitle(), QStringLiteral("[Inhalt - Tarvello Help]"));
        }
        // Created after the German guard's scope has ended, since that guard's destructor clears
        // the language and would otherwise wipe out this one.
        const WindowLanguage french(QStringLiteral("fr"));
        HelpViewer viewer;
        viewer.showContext(HelpFile, 21);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(Browser(viewer)->documentTitle(), QStringLiteral("Loans: Payment"));
        QVERIFY(TopLevelTitles(viewer).contains(QStringLiteral("Loans")));
        const auto* note = viewer.findChild<QLabel*>(QStringLiteral("HelpLanguageNote"));
        QVERIFY(note != nullptr && note->isVisible());
    }

    // A topic missing in the language's folder is read from the English one, and links
    // lead both ways between the two; a folder without a map is no language.
    void missingTopicFallsBackToEnglish()
    {
        QTemporaryDir root;
        const QString folder = MakeHelpFolder(root, "0 | 0 | contents.html | Contents\n"
                                                    "0 | 7 | seven.html | Seven\n");
        QVERIFY(!folder.isEmpty());
        QVERIFY(WriteFile(folder + QStringLiteral("/contents.html"), "<p>contents</p>"));
        QVERIFY(WriteFile(folder + QStringLiteral("/seven.html"),
                          "<p>seven <a href=\"contents.html\">back</a></p>"));
        QVERIFY(QDir(folder).mkpath(QStringLiteral("de")) && QDir(folder).mkpath(QStringLiteral("fr")));
        // The German map names both topics, but only contents.html gets a German file. The missing
        // seven.html is the case under test.
        QVERIFY(WriteFile(folder + QStringLiteral("/de/help.map"),
                          "0 | 0 | contents.html | Inhalt\n0 | 7 | seven.html | Sieben\n"));
        QVERIFY(WriteFile(folder + QStringLiteral("/de/contents.html"),
                          "<p>Inhalt <a href=\"seven.html\">sieben</a></p>"));
        // The French folder has a topic but no map, so it must not be taken for a language, and
        // its text must not appear below.
        QVERIFY(WriteFile(folder + QStringLiteral("/fr/contents.html"), "<p>contenu</p>"));

        const auto german = HelpContent::openFolder(folder, QStringLiteral("de"));
        QVERIFY(german.has_value());
        QCOMPARE(german->language(), QStringLiteral("de"));
        // The title comes from the German map even though the topic's text falls back to English.
        QCOMPARE(german->titleOf(QStringLiteral("seven.html")), QStringLiteral("Sieben"));
        QVERIFY(german->hasOwnTopic(QStringLiteral("contents.html")));
        QVERIFY(!german->hasOwnTopic(QStringLiteral("seven.html")));
        QCOMPARE(german->readTopic(QStringLiteral("contents.html")),
                 QStringLiteral("<p>Inhalt <a href=\"seven.html\">sieben</a></p>"));
        QVERIFY(german->readTopic(QStringLiteral("seven.html")).startsWith(QStringLiteral("<p>seven")));
        QVERIFY(german->plainTextOf(QStringLiteral("seven.html")).contains(QStringLiteral("seven")));
        const QUrl contents = german->urlOf(QStringLiteral("contents.html"));
        const QUrl seven = german->urlOf(QStringLiteral("seven.html"));
        QCOMPARE(contents, QUrl::fromLocalFile(folder + QStringLiteral("/de/contents.html")));
        // A topic that falls back has the address of the English file, so the links in it are
        // resolved from the English folder and not from de.
        QCOMPARE(seven, QUrl::fromLocalFile(folder + QStringLiteral("/seven.html")));
        // The link resolves to de/seven.html, a file that does not exist, and must still be
        // recognised as the topic seven.html.
        QCOMPARE(german->fileOf(contents.resolved(QUrl(QStringLiteral("seven.html")))),
                 std::optional<QString>(QStringLiteral("seven.html")));
        // The way back: the link resolves to the English contents.html, but the name returned is
        // the topic's, whose address in this content is the German file.
        QCOMPARE(german->fileOf(seven.resolved(QUrl(QStringLiteral("contents.html")))),
                 std::optional<QString>(QStringLiteral("contents.html")));
        // Two steps up from de lead out of the help folder altogether. One step up is still inside
        // it, as the English topics lie there.
        QCOMPARE(german->fileOf(contents.resolved(QUrl(QStringLiteral("../../outside.html")))),
                 std::nullopt);

        // The last name leads from the help folder back to that same folder, which does have a
        // map, so it would be accepted if it were simply joined as a path.
        for (const char* language : {"fr", "", "../TEST.HLP"}) {
            const auto english = HelpContent::openFolder(folder, QString::fromLatin1(language));
            QVERIFY2(english.has_value(), language);
            QCOMPARE(english->language(), QString());
            QCOMPARE(english->titleOf(QStringLiteral("seven.html")), QStringLiteral("Seven"));
            // The English text and not "contenu" shows that the French file is passed over when
            // its folder has no map.
            QCOMPARE(english->readTopic(QStringLiteral("contents.html")),
                     QStringLiteral("<p>contents</p>"));
        }
    }

    // The search reads each topic once: a topic's plain text is kept from the first
    // search on, so typing does not read and parse every topic again.
    void searchTextIsReadOnce()
    {
        QTemporaryDir root;
        const QString folder = MakeHelpFolder(root, "0 | 0 | contents.html | Contents\n");
        QVERIFY(!folder.isEmpty());
        QVERIFY(WriteFile(folder + QStringLiteral("/contents.html"),
                          "<p>Amortization &amp; <b>interest</b></p>"));
        const auto content = HelpContent::openFolder(folder);
        QVERIFY(content.has_value());
        const QString file = QStringLiteral("contents.html");
        // The plain text has its tags removed and its entities decoded, so a search for "&" or for
        // words parted by markup works on what the reader sees.
        QCOMPARE(content->plainTextOf(file), QStringLiteral("Amortization & interest"));

        // The file changes while the content is open. The unchanged answer on the next line shows
        // that the text comes from memory and not from the disk.
        QVERIFY(WriteFile(folder + QStringLiteral("/contents.html"), "<p>changed</p>"));
        QCOMPARE(content->plainTextOf(file), QStringLiteral("Amortization & interest"));
        // A help file opened afresh reads its topics afresh.
        QCOMPARE(HelpContent::openFolder(folder)->plainTextOf(file), QStringLiteral("changed"));
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
