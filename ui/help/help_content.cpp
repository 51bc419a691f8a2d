/*
 * Loads a help folder's map into a topic list and answers from it: which file a context number
 * means, what its title is, which URL shows it and which file a URL stands for. The open functions
 * choose the folder and openFolder reads it, trying the wanted language first. From then on pathOf
 * leads from a file name to a path, with English as the fallback, and nameInside leads back from a
 * URL to a file name. Both rely on the folder paths that openFolder stored.
 */
#include "ui/help/help_content.h"

#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextDocument>

namespace tarvello::ui {

namespace {

// A help-file name is a plain file name: no folders, nothing that climbs out of the help
// folder.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool IsResourcePath(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

// "level | context | file | title"; a context of "-" means none, an empty file a heading.
std::optional<HelpContent::Topic> ParseMapLine(const QString& line)
{
    const QStringList fields = line.split(QLatin1Char('|'));
    // Exactly four fields are needed, so a title cannot contain "|". For example, "1 | 20 |
    // pay.html | Payment" gives level 1, context 20, that file and that title.
    if (fields.size() != 4)
        return std::nullopt;
    HelpContent::Topic topic;
    bool ok = false;
    topic.level = fields[0].trimmed().toInt(&ok);
    if (!ok || topic.level < 0 || topic.level > 1)
        return std::nullopt;
    const QString context = fields[1].trimmed();
    if (context != QLatin1String("-")) {
        const uint number = context.toUInt(&ok);
        if (!ok)
            return std::nullopt;
        topic.context = number;
    }
    topic.file = fields[2].trimmed();
    topic.title = fields[3].trimmed();
    // The file name is later joined to the folder path, so anything but a plain name drops the
    // line.
    if (topic.title.isEmpty() || (!topic.file.isEmpty() && !IsPlainFileName(topic.file)))
        return std::nullopt;
    return topic;
}

} // namespace

QString HelpContent::installedFolder(const QString& helpFile)
{
    // applicationDirPath needs the application object; without one the result is empty and open
    // goes on to the built-in folder.
    if (!IsPlainFileName(helpFile) || QCoreApplication::instance() == nullptr)
        return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QLatin1String("/../share/tarvello/help/") + helpFile);
}

QString HelpContent::builtInFolder(const QString& helpFile)
{
    if (!IsPlainFileName(helpFile))
        return {};
    return QLatin1String(":/help/") + helpFile;
}

std::optional<HelpContent> HelpContent::open(const QString& helpFile)
{
    return open(helpFile, TranslationLanguage());
}

std::optional<HelpContent> HelpContent::open(const QString& helpFile, const QString& language)
{
    for (const QString& folder : {installedFolder(helpFile), builtInFolder(helpFile)}) {
        if (folder.isEmpty())
            continue;
        // The language is settled within each folder before the next is tried, so an installed
        // copy with only English topics wins over a built-in one that has the language.
        if (auto content = openFolder(folder, language))
            return content;
    }
    return std::nullopt;
}

std::optional<HelpContent> HelpContent::openFolder(const QString& folder, const QString& language)
{
    // The inner call passes no language, so this goes just one folder deep. If the subfolder has
    // no usable map, the English map below is read instead.
    if (!language.isEmpty() && IsPlainFileName(language)) {
        if (auto content = openFolder(folder + QLatin1Char('/') + language)) {
            content->language_ = language;
            content->englishFolder_ =
                IsResourcePath(folder) ? folder : QFileInfo(folder).absoluteFilePath();
            return content;
        }
    }

    QFile map(folder + QLatin1Char('/') + QLatin1String(MapFileName));
    if (!map.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;

    HelpContent content;
    // nameInside compares paths as text and urlOf builds file URLs from this one, so a local
    // folder is stored as an absolute path.
    content.folder_ = IsResourcePath(folder) ? folder : QFileInfo(folder).absoluteFilePath();
    const QStringList lines = QString::fromUtf8(map.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line that cannot be parsed is skipped without spoiling the rest of the map.
        if (auto topic = ParseMapLine(line))
            content.topics_.append(*topic);
    }
    // A map without one usable line counts as no content, which sends the caller on to English or
    // to the next folder.
    if (content.topics_.isEmpty())
        return std::nullopt;
    return content;
}

std::optional<QString> HelpContent::fileForContext(quint32 context) const
{
    for (const Topic& topic : topics_) {
        // With a duplicate number the first topic in map order wins. Headings are passed over,
        // since they have no file to show.
        if (topic.context == context && !topic.file.isEmpty())
            return topic.file;
    }
    return std::nullopt;
}

QString HelpContent::titleOf(const QString& file) const
{
    QString group;
    for (const Topic& topic : topics_) {
        // The map is read in contents order, so when a level 1 topic matches, group holds the
        // title of the last level 0 line before it.
        if (topic.level == 0)
            group = topic.title;
        if (topic.file == file)
            return topic.level > 0 ? group + QStringLiteral(": ") + topic.title : topic.title;
    }
    return {};
}

bool HelpContent::hasOwnTopic(const QString& file) const
{
    return IsPlainFileName(file) && QFileInfo::exists(folder_ + QLatin1Char('/') + file);
}

QString HelpContent::pathOf(const QString& file) const
{
    // The English path is returned without a check that the file is there, so callers must cope
    // with a path that does not exist.
    if (!englishFolder_.isEmpty() && !hasOwnTopic(file))
        return englishFolder_ + QLatin1Char('/') + file;
    return folder_ + QLatin1Char('/') + file;
}

QUrl HelpContent::urlOf(const QString& file) const
{
    const QString path = pathOf(file);
    // Testing folder_ is enough even when the path is the English one: the language folder lies
    // inside the English folder, so both are resources or both are local.
    if (IsResourcePath(folder_)) {
        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        url.setPath(path.mid(1)); // ":/help/..." becomes "qrc:/help/..."
        return url;
    }
    return QUrl::fromLocalFile(path);
}

std::optional<QString> HelpContent::nameInside(const QUrl& url) const
{
    QString path;
    if (IsResourcePath(folder_)) {
        if (url.scheme() != QLatin1String("qrc"))
            return std::nullopt;
        // Resolving ".." before the comparison matters: "/help/NAME/../a.html" becomes
        // ":/help/a.html", which is outside the folder.
        path = QLatin1Char(':') + QDir::cleanPath(url.path());
    } else {
        if (!url.isLocalFile())
            return std::nullopt;
        path = QDir::cleanPath(url.toLocalFile());
    }
    // Inside the content's language folder, or inside the English one (from a topic read
    // in English in place of a missing one).
    for (const QString& folder : {folder_, englishFolder_}) {
        // The slash keeps out a sibling whose name merely begins the same, such as "NAME2" beside
        // "NAME". An empty English folder must be skipped, as its prefix "/" would match any
        // absolute local path.
        const QString prefix = folder + QLatin1Char('/');
        if (folder.isEmpty() || !path.startsWith(prefix))
            continue;
        const QString file = path.mid(prefix.size());
        // Files in deeper folders are refused: in English content, "de/a.html" left after the
        // prefix is not a plain name.
        if (IsPlainFileName(file))
            return file;
    }
    return std::nullopt;
}

bool HelpContent::holds(const QUrl& url) const
{
    return nameInside(url).has_value();
}

std::optional<QString> HelpContent::fileOf(const QUrl& url) const
{
    // Either way the topic is shown in the content's language where it has it, else in
    // English.
    const auto file = nameInside(url);
    if (file && QFileInfo::exists(pathOf(*file)))
        return file;
    return std::nullopt;
}

QString HelpContent::readTopic(const QString& file) const
{
    if (!IsPlainFileName(file))
        return {};
    QFile topic(pathOf(file));
    if (!topic.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(topic.readAll());
}

QString HelpContent::plainTextOf(const QString& file) const
{
    const auto kept = plainTexts_.constFind(file);
    if (kept != plainTexts_.constEnd())
        return *kept;
    QTextDocument document;
    document.setHtml(readTopic(file));
    const QString text = document.toPlainText();
    // A topic that could not be read is kept too, as an empty text, so it is not tried again by
    // this object.
    plainTexts_.insert(file, text);
    return text;
}

} // namespace tarvello::ui
