#pragma once
// The engine's messages in the user's language. The engine marks its English texts in
// the translation context "Messages" and hands them over as they are (a plain English
// text) or as a tarvello::Message (a template and its values); here they are looked up
// in the installed translators and their values filled in. Where no translation has a
// text, the English is shown.

#include "engine/message.h"

#include <QString>

#include <exception>
#include <string>

namespace tarvello::ui {

// The template translated (context "Messages"), with the values filled in in one pass:
// a text as it is, a nested message translated in turn. A value holding "%2" stays as
// it is.
QString TranslatedMessage(const tarvello::Message& message);

// A whole English message without values, looked up as it is.
QString TranslatedMessage(const std::string& english);
QString TranslatedMessage(const char* english);

// What the window shows for a failure: a tarvello::Failure's message translated, the
// what() of any other exception as it is, each with FailureReportText's full stop (added
// when the last character of the text shown sorts after ".").
QString FailureText(const std::exception& failure);

// The text for a failure that is not even an exception: "Unknown failure", translated,
// with its full stop.
QString UnknownFailureText();

} // namespace tarvello::ui
