#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

namespace tarvello::ui {

// One help file: a folder of HTML topics and a map file, "help.map", that lists the topics
// in contents order with their context numbers. The help-file name (such as
// "TARVELLO.HLP") names the folder: an installed copy at
// <program folder>/../share/tarvello/help/<name>/ is used first, else the copy built into
// the program under :/help/<name>/.
//
// A help file may hold its topics in other languages too: a subfolder named by the
// language ("de") with a help.map of its own and the topics under the English file names.
// The help opens in the window's language where that subfolder has a map; a topic missing
// from it is read from the English topics instead.
class HelpContent
{
public:
    struct Topic {
        int level = 0;                    // 0 top level, 1 under the group before it
        std::optional<quint32> context;   // the context number, if it has one
        QString file;                     // topic file inside the folder; empty for a heading
        QString title;
    };

    static constexpr const char* MapFileName = "help.map";
    static constexpr const char* ContentsFile = "contents.html";

    // The content of a help file in the window's language (TranslationLanguage()), or in
    // English where it has no topics in that language; nothing when it cannot be found
    // or read.
    static std::optional<HelpContent> open(const QString& helpFile);
    // The same in `language` ("" for English).
    static std::optional<HelpContent> open(const QString& helpFile, const QString& language);

    // Reads a content folder directly (a resource path ":/..." or a local folder), in
    // `language` where the folder has a map in that language, else in English.
    static std::optional<HelpContent> openFolder(const QString& folder,
                                                 const QString& language = {});

    // The installed and the built-in folder for a help-file name; empty for a name that
    // is not a plain file name.
    static QString installedFolder(const QString& helpFile);
    static QString builtInFolder(const QString& helpFile);

    QString folder() const { return folder_; }
    // The language of the map and the topics: "" for English, else the subfolder's name.
    QString language() const { return language_; }
    // Whether the topic is there in the content's language (else its English is read).
    bool hasOwnTopic(const QString& file) const;
    const QList<Topic>& topics() const { return topics_; }

    // The topic file mapped to a context number, if any.
    std::optional<QString> fileForContext(quint32 context) const;
    // The title of a topic file ("" when it is not in the map); a topic under a group
    // is named with its group, such as "Loans: Payment".
    QString titleOf(const QString& file) const;

    // The URL a topic file is shown from.
    QUrl urlOf(const QString& file) const;
    // The topic file that a URL names when it lies inside this help's folder and exists
    // there; nothing otherwise (another folder, another scheme, a missing file).
    std::optional<QString> fileOf(const QUrl& url) const;
    // Whether a URL lies inside this help's folder (its topic may still be missing).
    bool holds(const QUrl& url) const;

    // The text of a topic file as read (HTML), empty when it cannot be read.
    QString readTopic(const QString& file) const;
    // The topic's text without its markup, for searching. Each topic is read and parsed
    // once, on the first request, and kept: a search runs on every keystroke.
    QString plainTextOf(const QString& file) const;

private:
    // The folder's path of a topic: its own, or the English one it falls back to.
    QString pathOf(const QString& file) const;
    // The file name a URL gives directly inside the help's folder, existing or not.
    std::optional<QString> nameInside(const QUrl& url) const;

    QString folder_;       // ":/help/NAME" or an absolute local path, no trailing slash
    QString language_;
    QString englishFolder_;  // for a language: the English topics' folder, else empty
    QList<Topic> topics_;
    mutable QHash<QString, QString> plainTexts_;  // by topic file, filled as asked for
};

} // namespace tarvello::ui
