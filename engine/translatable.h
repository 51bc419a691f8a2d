#pragma once
// Texts the engine owns and the window shows in the user's language.
//
// The engine stays free of Qt, so it cannot translate; it only marks its texts. The
// macro expands to the English text itself, and Qt's lupdate reads it as an alias of
// QT_TRANSLATE_NOOP (the build passes -tr-function-alias), so every marked text lands
// in the translation sources under its context. The window then looks the English text
// up with QCoreApplication::translate(context, text). The command line and the files
// use the English text as it is.
//
// Contexts: "Transactions" for the transaction table (menus, captions, entry labels),
// "Messages" for the messages of checks and failures.
//
// A message with values (an entry text, a file name, a number) is a tarvello::Message
// (message.h): the marked template with %1 to %9 and the values apart, so that the
// window translates the template and fills the values in afterwards.

#define TARVELLO_TRANSLATE_NOOP(context, text) text
