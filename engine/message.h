#pragma once
// A message of the engine as a template and its values, so that the window can show it
// in the user's language while the command line and the files print the English text.
//
// The source is the English text, marked where it is written with
// TARVELLO_TRANSLATE_NOOP("Messages", ...) so that it lands in the translations once,
// with %1 to %9 where the values go:
//
//     Message(TARVELLO_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"), {text})
//
// A value is a text shown as it is (an entry text, a file name, the system's reason, a
// JSON member name, a number written out), or a message of its own that the window
// translates in turn ("Cannot open %1: %2" with the reason a plan file is refused).
// English() fills the values in in one pass: a value that holds "%2" stays as it is.
// A plain English text converts to a message without values; the window looks such a
// text up as a whole.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvello {

class Message;

// One value of a message. A text (std::string, std::string_view, const char*) is shown
// as it is, never translated; a Message is translated in turn. Wrap a text the user
// should read in their language in Message(TARVELLO_TRANSLATE_NOOP(...)).
class MessageValue {
public:
    MessageValue(std::string text);
    MessageValue(std::string_view text);
    MessageValue(const char* text);
    MessageValue(Message message);

    // The nested message; null for a text.
    const Message* Nested() const noexcept { return nested_.get(); }
    // The text; empty for a nested message.
    const std::string& Text() const noexcept { return text_; }
    // The text, or the nested message's English().
    std::string English() const;

private:
    std::string text_;
    std::shared_ptr<const Message> nested_;
};

class Message {
public:
    Message() = default;
    // A message without values: its English text as it is.
    Message(std::string source);
    Message(const char* source);
    // A template with %1 to %9 and the values that go there (at most nine; a placeholder
    // without a value stays as it is).
    Message(std::string source, std::vector<MessageValue> values);

    // The English template as marked; with no values, the whole English text.
    const std::string& Source() const noexcept { return source_; }
    const std::vector<MessageValue>& Values() const noexcept { return values_; }

    // The English text with the values filled in: what the command line and the files
    // print, and what Failure::what() holds.
    std::string English() const;

    // True for the empty message of a check that passed.
    bool Empty() const noexcept { return source_.empty() && values_.empty(); }

private:
    std::string source_;
    std::vector<MessageValue> values_;
};

// `text` with each placeholder "%1" to "%9" that has a value replaced by that value, in
// one pass from the left: a value holding "%2" stays as it is. A placeholder without a
// value, and a "%" before anything else, stay as they are. English() fills in by this
// rule, and so does the window with the translated text and values.
std::string FillInValues(std::string_view text, const std::vector<std::string>& values);

} // namespace tarvello
