/*
 * Turns a template and its values into English text. Message::English() asks each value for its
 * own English, which for a nested message runs the same steps one level down, and FillInValues
 * then puts the results into the template.
 */
#include "message.h"

#include <utility>

namespace tarvello {

MessageValue::MessageValue(std::string text) : text_(std::move(text)) {}

MessageValue::MessageValue(std::string_view text) : text_(text) {}

MessageValue::MessageValue(const char* text) : text_(text) {}

// Shared and const, so copies of a value refer to one nested message that none of them can change.
MessageValue::MessageValue(Message message)
    : nested_(std::make_shared<const Message>(std::move(message)))
{
}

std::string MessageValue::English() const
{
    return nested_ ? nested_->English() : text_;
}

Message::Message(std::string source) : source_(std::move(source)) {}

Message::Message(const char* source) : source_(source) {}

Message::Message(std::string source, std::vector<MessageValue> values)
    : source_(std::move(source)), values_(std::move(values))
{
}

std::string Message::English() const
{
    if (values_.empty())
        return source_;
    std::vector<std::string> values;
    values.reserve(values_.size());
    for (const MessageValue& value : values_)
        values.push_back(value.English());
    return FillInValues(source_, values);
}

std::string FillInValues(std::string_view text, const std::vector<std::string>& values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            // A number without a value falls through to the plain copy below; "%12" is value 1
            // followed by "2".
            if (index < values.size()) {
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

} // namespace tarvello
