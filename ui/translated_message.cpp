/*
 * Turns engine messages and exceptions into text for the window. Templates and plain texts are
 * looked up in one translation context, values are put in after the lookup, and failure texts then
 * pass through the full stop rule.
 */
#include "ui/translated_message.h"

#include "engine/failures.h"

#include <QCoreApplication>

#include <vector>

namespace tarvello::ui {

namespace {

constexpr const char* kContext = "Messages";

// FailureReportText's rule on the text as shown: the rule reads UTF-8 bytes, so a text
// ending in a letter outside ASCII gets its full stop too.
QString WithFullStop(const QString& text)
{
    return QString::fromStdString(FailureReportText(text.toStdString()));
}

} // namespace

QString TranslatedMessage(const tarvello::Message& message)
{
    if (message.Source().empty())
        return QString();
    const QString source = QCoreApplication::translate(kContext, message.Source().c_str());
    if (message.Values().empty())
        return source;
    // The values are gathered as UTF-8 because FillInValues works on standard strings; their order
    // is kept, since the template refers to them by number.
    std::vector<std::string> values;
    values.reserve(message.Values().size());
    // A nested message goes through this same function, so its own values are filled in before it
    // becomes a value here.
    for (const MessageValue& value : message.Values())
        values.push_back(value.Nested() ? TranslatedMessage(*value.Nested()).toStdString()
                                        : value.Text());
    return QString::fromStdString(FillInValues(source.toStdString(), values));
}

QString TranslatedMessage(const std::string& english)
{
    return TranslatedMessage(english.c_str());
}

QString TranslatedMessage(const char* english)
{
    if (english == nullptr || *english == '\0')
        return QString();
    return QCoreApplication::translate(kContext, english);
}

QString FailureText(const std::exception& failure)
{
    // The cast needs a polymorphic type and finds a Failure even through a base reference; only
    // that type carries a message that can be translated.
    if (const auto* engine = dynamic_cast<const tarvello::Failure*>(&failure))
        return WithFullStop(TranslatedMessage(engine->message()));
    return WithFullStop(QString::fromStdString(failure.what()));
}

QString UnknownFailureText()
{
    return WithFullStop(QCoreApplication::translate("Messages", "Unknown failure"));
}

} // namespace tarvello::ui
