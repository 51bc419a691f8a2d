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
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>

using namespace tarvello::ui;

namespace {

const QString HelpFile = QStringLiteral("TARVELLO.HLP");

// A translation of every text, installed for as long as it lives: each text in brackets.
class BracketTranslation : public QTranslator
{
public:
    BracketTranslation() { QCoreApplication::installTranslator(this); }
    ~BracketTranslation() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

QString PageText(const HelpViewer& viewer)
{
    return viewer.browser()->toPlainText();
}

// Every href in a topic, in order.
QStringList LinksIn(const QString& html)
{
    QStringList links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

bool WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A help folder TEST.HLP inside root with the map given; empty when it cannot be made.
QString MakeHelpFolder(const QTemporaryDir& root, const QByteArray& map)
{
    const QString folder = root.filePath(QStringLiteral("TEST.HLP"));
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
    ~WindowLanguage() { SetTranslationLanguage(QString()); }
};

QStringList TopLevelTitles(const HelpViewer& viewer)
{
    QStringList titles;
    for (int i = 0; i < viewer.contentsTree()->topLevelItemCount(); ++i)
        titles << viewer.contentsTree()->topLevelItem(i)->text(0);
    return titles;
}

} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void eachContextShowsItsTopic_data()
    {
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
        QCOMPARE(viewer.browser()->documentTitle(), title);
        QVERIFY(viewer.contentsTree()->currentItem() != nullptr);
        QCOMPARE(viewer.contentsTree()->currentItem()->data(0, Qt::UserRole).toString(), file);
    }

    void finderShowsTheContents()
    {
        HelpViewer viewer;
        viewer.showContext(HelpFile, 23);
        viewer.showContents(HelpFile);
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
        QVERIFY(PageText(viewer).contains(QStringLiteral("Tarvello Help")));
        QStringList groups;
        for (int i = 0; i < viewer.contentsTree()->topLevelItemCount(); ++i)
            groups << viewer.contentsTree()->topLevelItem(i)->text(0);
        QVERIFY(groups.contains(QStringLiteral("Loans")));
        QVERIFY(groups.contains(QStringLiteral("Mortgage")));
    }

    void unmappedContextIsToldInTheViewer()
    {
        HelpViewer viewer;
        viewer.showContext(HelpFile, 21);
        viewer.showContext(HelpFile, 99);
        QCOMPARE(viewer.pageKind(), HelpViewer::PageKind::MissingTopic);
        QVERIFY(viewer.currentTopicFile().isEmpty());
        QVERIFY(PageText(viewer).contains(QStringLiteral("context number 99")));
        // The help stays usable: back returns to the topic, and the next request works.
        viewer.goBack();
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-payment.html"));
        QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Loans: Payment"));
        viewer.showContext(HelpFile, 51);
        QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Mortgage"));
    }

    void missingHelpFileIsToldInTheViewer_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("unknown name") << QStringLiteral("NOSUCH.HLP");
        QTest::newRow("empty name") << QString();
        QTest::newRow("name with a folder") << QStringLiteral("../TARVELLO.HLP");
    }

    void missingHelpFileIsToldInTheViewer()
    {
        QFETCH(QString, helpFile);
        HelpViewer viewer;
        for (bool contents : {true, false}) {
            if (contents)
                viewer.showContents(helpFile);
            else
                viewer.showContext(helpFile, 11);
            QCOMPARE(viewer.pageKind(), HelpViewer::PageKind::MissingHelpFile);
            QVERIFY(PageText(viewer).contains(QStringLiteral("Help file not found")));
            QVERIFY(PageText(viewer).contains(QStringLiteral("\"%1\"").arg(helpFile)));
            QCOMPARE(viewer.contentsTree()->topLevelItemCount(), 0);
        }
        // Once the name is right again, the help is back.
        viewer.showContext(HelpFile, 11);
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("investment-final-value.html"));
        QVERIFY(viewer.contentsTree()->topLevelItemCount() > 0);
    }

    void linksInsideTheHelpAreFollowed()
    {
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        emit viewer.browser()->anchorClicked(QUrl(QStringLiteral("loan-term.html")));
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-term.html"));
        QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Loans: Loan Term"));
        emit viewer.browser()->anchorClicked(QUrl(QStringLiteral("mortgage.html")));
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("mortgage.html"));

        QVERIFY(viewer.canGoBack());
        QVERIFY(!viewer.canGoForward());
        viewer.goBack();
        viewer.goBack();
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
        QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Contents"));
        QVERIFY(!viewer.canGoBack());
        viewer.goForward();
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-term.html"));
        // A new link drops the forward history.
        emit viewer.browser()->anchorClicked(QUrl(QStringLiteral("loans.html")));
        QVERIFY(!viewer.canGoForward());
        QVERIFY(viewer.statusBar()->currentMessage().isEmpty());
    }

    void linksLeadingOutAreRefused_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("web") << "https://example.com/";
        QTest::newRow("plain web") << "http://example.com/loans.html";
        QTest::newRow("mail") << "mailto:someone@example.com";
        QTest::newRow("local file") << "file:///etc/passwd";
        QTest::newRow("full resource address") << "qrc:/help/TARVELLO.HLP/loans.html";
        QTest::newRow("climbing out") << "../../etc/passwd";
        QTest::newRow("no such topic") << "nosuch.html";
    }

    void linksLeadingOutAreRefused()
    {
        QFETCH(QString, link);
        HelpViewer viewer;
        viewer.showContext(HelpFile, 21);
        QVERIFY(!viewer.browser()->openExternalLinks());
        QVERIFY(!viewer.browser()->openLinks());
        emit viewer.browser()->anchorClicked(QUrl(link));
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-payment.html"));
        QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Loans: Payment"));
        QVERIFY(!viewer.canGoBack());
        QVERIFY(viewer.statusBar()->currentMessage().contains(QUrl(link).toDisplayString()));
    }

    void searchListsTopicsHoldingTheWords()
    {
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        const auto found = [&] {
            QStringList files;
            for (int i = 0; i < viewer.searchResults()->count(); ++i)
                files << viewer.searchResults()->item(i)->data(Qt::UserRole).toString();
            return files;
        };
        viewer.searchField()->setText(QStringLiteral("AMORTIZATION"));
        QVERIFY(found().contains(QStringLiteral("loan-term.html")));
        QVERIFY(found().contains(QStringLiteral("messages.html")));
        QVERIFY(!found().contains(QStringLiteral("deposit-term.html")));
        // Results are named with their group, as several topics share a short title.
        QCOMPARE(viewer.searchResults()
                     ->findItems(QStringLiteral("Loans: Loan Term"), Qt::MatchExactly)
                     .size(),
                 1);

        // All words must stand in the topic, in any order and case.
        viewer.searchField()->setText(QStringLiteral("courier  PAGE"));
        QCOMPARE(found(), QStringList{QStringLiteral("mortgage.html")});

        viewer.searchField()->setText(QStringLiteral("xylophone"));
        QCOMPARE(viewer.searchResults()->count(), 1);
        QCOMPARE(viewer.searchResults()->item(0)->flags(), Qt::NoItemFlags);

        viewer.searchField()->setText(QStringLiteral("deplete"));
        QVERIFY(viewer.searchResults()->count() > 0);
        emit viewer.searchResults()->itemActivated(viewer.searchResults()->item(0));
        QCOMPARE(viewer.currentTopicFile(),
                 viewer.searchResults()->item(0)->data(Qt::UserRole).toString());
        QVERIFY(viewer.browser()->textCursor().selectedText().compare(
                    QStringLiteral("deplete"), Qt::CaseInsensitive) == 0);
    }

    // Keyboard use: the arrow keys in the contents show each topic they reach, a context
    // request clears an old search, Esc and Ctrl+W close the viewer.
    void keyboard()
    {
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QTreeWidget* tree = viewer.contentsTree();
        tree->setFocus();
        tree->setCurrentItem(tree->topLevelItem(0));
        const QString first = viewer.currentTopicFile();
        QTest::keyClick(tree, Qt::Key_Down);
        QVERIFY(viewer.currentTopicFile() != first);
        QCOMPARE(viewer.currentTopicFile(),
                 tree->currentItem()->data(0, Qt::UserRole).toString());

        viewer.searchField()->setText(QStringLiteral("amortization"));
        QVERIFY(viewer.searchResults()->count() > 0);
        viewer.showContext(HelpFile, 23);
        QCOMPARE(viewer.searchField()->text(), QString());
        QCOMPARE(viewer.searchResults()->count(), 0);
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-term.html"));

        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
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
            if (topic.context)
                contexts.insert(*topic.context);
        }
        const QSet<quint32> needed{0,  1,  11, 12, 13, 14, 21, 22, 23, 24,
                                   31, 32, 33, 34, 41, 42, 43, 44, 51, 52};
        QCOMPARE(contexts, needed);

        const QStringList fromContents =
            LinksIn(content->readTopic(QString::fromLatin1(HelpContent::ContentsFile)));
        for (const QString& file : mapped) {
            if (file != QLatin1String(HelpContent::ContentsFile))
                QVERIFY2(fromContents.contains(file), qPrintable(file));
            for (const QString& link : LinksIn(content->readTopic(file))) {
                if (link == QLatin1String("style.css"))
                    continue;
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
        const QString folder = MakeHelpFolder(root, "# test\n0 | 0 | contents.html | Contents\n"
                                                    "0 | 7 | seven.html | Seven\nbroken line\n");
        QVERIFY(!folder.isEmpty());
        QVERIFY(WriteFile(folder + QStringLiteral("/contents.html"), "<p>c</p>"));
        QVERIFY(WriteFile(folder + QStringLiteral("/seven.html"), "<p>7</p>"));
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
        QCOMPARE(content->fileOf(base.resolved(QUrl(QStringLiteral("../outside.html")))),
                 std::nullopt);
        QCOMPARE(content->fileOf(base.resolved(QUrl(QStringLiteral("missing.html")))),
                 std::nullopt);
        QVERIFY(!HelpContent::openFolder(root.filePath(QStringLiteral("NONE.HLP"))));
    }

    // A window in another language says above the topic that the topics are English
    // (the help has none in its language), and an English one does not.
    void languageNoteOnlyWhereTheWindowIsTranslated()
    {
        {
            HelpViewer viewer;
            viewer.showContents(HelpFile);
            QVERIFY(viewer.findChild<QLabel*>(QStringLiteral("HelpLanguageNote")) == nullptr);
        }
        const BracketTranslation translation;
        HelpViewer viewer;
        viewer.showContents(HelpFile);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("[Contents - Tarvello Help]"));
        const auto* note = viewer.findChild<QLabel*>(QStringLiteral("HelpLanguageNote"));
        QVERIFY(note != nullptr);
        QCOMPARE(note->text(), QStringLiteral("[The help topics are in English.]"));
        QVERIFY(note->isVisible());
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        const QRect noteRect(note->mapTo(&viewer, QPoint()), note->size());
        const QRect topicRect(viewer.browser()->mapTo(&viewer, QPoint()), viewer.browser()->size());
        QVERIFY(noteRect.bottom() < topicRect.top());
        QVERIFY(noteRect.left() <= topicRect.left() && noteRect.right() >= topicRect.right());
        QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
    }

    // A window in German shows the German topics: contents, titles, context lookup, search
    // and no note; a language the help has no topics in shows the English ones with it.
    void topicsInTheWindowsLanguage()
    {
        const BracketTranslation translation;
        {
            const WindowLanguage german(QStringLiteral("de"));
            HelpViewer viewer;
            viewer.showContext(HelpFile, 21);
            viewer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&viewer));
            QCOMPARE(viewer.currentTopicFile(), QStringLiteral("loan-payment.html"));
            QVERIFY(viewer.browser()->source().path().endsWith(
                QStringLiteral("/TARVELLO.HLP/de/loan-payment.html")));
            QCOMPARE(viewer.windowTitle(), QStringLiteral("[Darlehen: Rate - Tarvello Help]"));
            QVERIFY(TopLevelTitles(viewer).contains(QStringLiteral("Inhalt")));
            // The longer German titles widen the contents: none is cut short.
            QTreeWidget* tree = viewer.contentsTree();
            QStyleOptionViewItem option;
            option.initFrom(tree->viewport());
            const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize);
            option.decorationSize = QSize(icon, icon);
            for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
                const QModelIndex index = tree->indexFromItem(*it);
                const int right = tree->visualItemRect(*it).left()
                    + tree->itemDelegateForIndex(index)->sizeHint(option, index).width();
                QVERIFY2(right <= tree->viewport()->width(), qPrintable((*it)->text(0)));
            }
            QVERIFY(TopLevelTitles(viewer).contains(QStringLiteral("Hypothekendarlehen")));
            const auto* note = viewer.findChild<QLabel*>(QStringLiteral("HelpLanguageNote"));
            QVERIFY(note == nullptr || !note->isVisible());

            viewer.searchField()->setText(QStringLiteral("rate"));
            QVERIFY(viewer.searchResults()
                        ->findItems(QStringLiteral("Darlehen: Rate"), Qt::MatchExactly)
                        .size()
                    == 1);
            viewer.showContext(HelpFile, 0);
            QCOMPARE(viewer.currentTopicFile(), QStringLiteral("contents.html"));
            QCOMPARE(viewer.windowTitle(), QStringLiteral("[Inhalt - Tarvello Help]"));
        }
        const WindowLanguage french(QStringLiteral("fr"));
        HelpViewer viewer;
        viewer.showContext(HelpFile, 21);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Loans: Payment"));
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
        QVERIFY(WriteFile(folder + QStringLiteral("/de/help.map"),
                          "0 | 0 | contents.html | Inhalt\n0 | 7 | seven.html | Sieben\n"));
        QVERIFY(WriteFile(folder + QStringLiteral("/de/contents.html"),
                          "<p>Inhalt <a href=\"seven.html\">sieben</a></p>"));
        QVERIFY(WriteFile(folder + QStringLiteral("/fr/contents.html"), "<p>contenu</p>"));

        const auto german = HelpContent::openFolder(folder, QStringLiteral("de"));
        QVERIFY(german.has_value());
        QCOMPARE(german->language(), QStringLiteral("de"));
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
        QCOMPARE(seven, QUrl::fromLocalFile(folder + QStringLiteral("/seven.html")));
        QCOMPARE(german->fileOf(contents.resolved(QUrl(QStringLiteral("seven.html")))),
                 std::optional<QString>(QStringLiteral("seven.html")));
        QCOMPARE(german->fileOf(seven.resolved(QUrl(QStringLiteral("contents.html")))),
                 std::optional<QString>(QStringLiteral("contents.html")));
        QCOMPARE(german->fileOf(contents.resolved(QUrl(QStringLiteral("../../outside.html")))),
                 std::nullopt);

        for (const char* language : {"fr", "", "../TEST.HLP"}) {
            const auto english = HelpContent::openFolder(folder, QString::fromLatin1(language));
            QVERIFY2(english.has_value(), language);
            QCOMPARE(english->language(), QString());
            QCOMPARE(english->titleOf(QStringLiteral("seven.html")), QStringLiteral("Seven"));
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
        QCOMPARE(content->plainTextOf(file), QStringLiteral("Amortization & interest"));

        QVERIFY(WriteFile(folder + QStringLiteral("/contents.html"), "<p>changed</p>"));
        QCOMPARE(content->plainTextOf(file), QStringLiteral("Amortization & interest"));
        // A help file opened afresh reads its topics afresh.
        QCOMPARE(HelpContent::openFolder(folder)->plainTextOf(file), QStringLiteral("changed"));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
