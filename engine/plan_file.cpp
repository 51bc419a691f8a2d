#include "plan_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "atomic_file.h"
#include "plan_options.h"
#include "translatable.h"

namespace tarvello {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ---- Member names ---------------------------------------------------------------------
// The document's own members and the loan's four entries; each option's member is its
// row's in the table of options (plan_options.h). docs/plan-file.md describes each.

constexpr const char* kFormat = "format";
constexpr const char* kVersion = "version";
constexpr const char* kName = "name";
constexpr const char* kPrincipal = "principal";
constexpr const char* kRate = "rate";
constexpr const char* kMonths = "months";
// Given instead of the payments a year (the mortgage's fourth entry).
constexpr const char* kPaymentsPerMonth = "paymentsPerMonth";
// The period of a list item.
constexpr const char* kPayment = "payment";

// Every member a plan file may hold.
std::set<std::string> KnownMembers()
{
    std::set<std::string> known = {kFormat, kVersion,  kName,           kPrincipal,
                                   kRate,   kMonths,   kPaymentsPerMonth};
    for (const PlanOptionRow& row : PlanOptions())
        known.insert(row.member);
    return known;
}

// ---- Writing ----------------------------------------------------------------------------

// A count text that is exactly a whole number as JSON writes it ("360", "-1", "0"),
// within 64 bits.
bool IsPlainWholeNumber(const std::string& text)
{
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size() || (text[i] == '0' && text.size() > i + 1))
        return false;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9')
            return false;
    // At most 18 digits always fit; a longer one is kept as a string, losing nothing.
    return text.size() - i <= 18;
}

// A count as a JSON integer when its text is one exactly, else as the text itself, so
// that reading it back gives the same text.
OrderedJson CountValue(const std::string& text)
{
    if (IsPlainWholeNumber(text))
        return std::stoll(text);
    return text;
}

void PutCount(OrderedJson& object, const char* key, const std::string& text)
{
    if (!text.empty())
        object[key] = CountValue(text);
}

void PutText(OrderedJson& object, const char* key, const std::string& text)
{
    if (!text.empty())
        object[key] = text;
}

OrderedJson Rows(const PlanOptionRow& option, const PlanEntryTexts& texts)
{
    const PlanListAccess& rows = *option.list;
    OrderedJson list = OrderedJson::array();
    for (std::size_t i = 0; i < rows.typedSize(texts); ++i) {
        const std::string& period = rows.typedPeriod(texts, i);
        const std::string& value = rows.typedValue(texts, i);
        if (period.empty() && value.empty())
            continue;  // the planner skips an empty row
        OrderedJson item = OrderedJson::object();
        item[kPayment] = CountValue(period);
        item[option.valueMember] = value;
        list.push_back(std::move(item));
    }
    return list;
}

// An option's member, when it is set, in the form of its kind. The payments a year
// stand for the payments a month when set; else the loan's fourth entry is written.
void PutOption(OrderedJson& root, const PlanOptionRow& option, const PlanEntryTexts& t)
{
    switch (option.kind) {
    case PlanOptionKind::Choice:
        if (t.*option.number != 0)
            root[option.member] = t.*option.number;
        else
            root[kPaymentsPerMonth] = CountValue(t.perMonth);
        break;
    case PlanOptionKind::Count: PutCount(root, option.member, t.*option.text); break;
    case PlanOptionKind::Flag:
        if (t.*option.flag)
            root[option.member] = true;
        break;
    case PlanOptionKind::List:
        if (OrderedJson rows = Rows(option, t); !rows.empty())
            root[option.member] = std::move(rows);
        break;
    case PlanOptionKind::Word: {
        // An empty entry is written as the word it means when a missing member would
        // mean another.
        const std::string& text = t.*option.text;
        const std::int32_t index = WordIndex(option, text);
        if (!text.empty() || (option.missing >= 0 && index != option.missing))
            root[option.member] =
                text.empty() ? std::string(option.words[static_cast<std::size_t>(index)]) : text;
        break;
    }
    default: PutText(root, option.member, t.*option.text); break;
    }
}

// ---- Reading ----------------------------------------------------------------------------
// Each message is a whole sentence with its values: member names, numbers and JSON's
// own words (null, true, false) go in as they are, the phrases saying what a value is
// or should be are translated in turn.

[[noreturn]] void Fail(Message message)
{
    throw PlanFileFailure(std::move(message));
}

//: The reason a plan file is refused: it holds more than 1 MB.
constexpr const char* kTooLarge = TARVELLO_TRANSLATE_NOOP("Messages", "larger than 1 MB");

// The phrases for what a value is or should be.
//: What a JSON value is or should be, in "... should be ..., not ...".
constexpr const char* kWholeNumber = TARVELLO_TRANSLATE_NOOP("Messages", "a whole number");
//: What a JSON value is or should be, in "... should be ..., not ...".
constexpr const char* kText = TARVELLO_TRANSLATE_NOOP("Messages", "a text");
//: What a JSON value is or should be, in "... should be ..., not ...".
constexpr const char* kList = TARVELLO_TRANSLATE_NOOP("Messages", "a list");
//: What a JSON value should be, in "... should be ..., not ...".
constexpr const char* kNumberOrText =
    TARVELLO_TRANSLATE_NOOP("Messages", "a number or a text such as \"6.5\"");
//: What a JSON value should be, in "... should be ..., not ...": JSON's true or false,
//: which stay as they are.
constexpr const char* kTrueOrFalse = TARVELLO_TRANSLATE_NOOP("Messages", "true or false");

// What a value is, for "should be ..., not ..." messages.
MessageValue KindOf(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return Message(kWholeNumber);
    case Json::value_t::number_float:
        //: What a JSON value is, in "... should be ..., not ...".
        return Message(
            TARVELLO_TRANSLATE_NOOP("Messages", "a number with a decimal point or exponent"));
    case Json::value_t::string:
        return Message(kText);
    case Json::value_t::array:
        return Message(kList);
    case Json::value_t::object:
        //: What a JSON value is, in "... should be ..., not ...".
        return Message(TARVELLO_TRANSLATE_NOOP("Messages", "an object"));
    default:
        //: What a JSON value is, in "... should be ..., not ...".
        return Message(TARVELLO_TRANSLATE_NOOP("Messages", "something else"));
    }
}

// Where a member is: at the top of the plan, or in an item of a list.
struct Place {
    const char* list = nullptr;  // the list an item belongs to; null at the top
    std::size_t item = 0;        // 1-based

    std::string Item() const { return std::to_string(item); }
};

[[noreturn]] void WrongType(const Place& place, const char* key, Message expected,
                            const Json& value)
{
    if (place.list) {
        //: %1 a member of the plan file (JSON, as it is), %2 and %3 the item's number and list,
        //: %4 what its value should be, %5 what it is (a phrase, or JSON's null, true, false).
        Fail(Message(
            TARVELLO_TRANSLATE_NOOP("Messages", "\"%1\" in item %2 of \"%3\" should be %4, not %5"),
            {key, place.Item(), place.list, std::move(expected), KindOf(value)}));
    }
    //: %1 a member of the plan file (JSON, as it is), %2 what its value should be, %3 what
    //: it is (a phrase, or JSON's null, true, false).
    Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "\"%1\" should be %2, not %3"),
                 {key, std::move(expected), KindOf(value)}));
}

void RejectUnknown(const Json& object, const std::set<std::string>& known, const Place& place)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (known.count(it.key()) != 0)
            continue;
        if (place.list)
            Fail(Message(
                TARVELLO_TRANSLATE_NOOP("Messages", "unknown member \"%1\" in item %2 of \"%3\""),
                {it.key(), place.Item(), place.list}));
        Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "unknown member \"%1\""), {it.key()}));
    }
}

const Json* Find(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

[[noreturn]] void Missing(const Place& place, const char* key)
{
    if (place.list)
        Fail(Message(
            TARVELLO_TRANSLATE_NOOP("Messages", "missing member \"%1\" in item %2 of \"%3\""),
            {key, place.Item(), place.list}));
    Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "missing member \"%1\""), {key}));
}

const Json& Require(const Json& object, const char* key, const Place& place)
{
    if (const Json* value = Find(object, key))
        return *value;
    Missing(place, key);
}

// A count: a JSON integer, or a text kept as typed.
std::string CountText(const Json& value, const Place& place, const char* key)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::string:
        return value.get<std::string>();
    default:
        WrongType(place, key, kWholeNumber, value);
    }
}

// An amount or rate: a text in "." notation as typed, or a JSON number written back in
// its shortest form that reads as the same double.
std::string AmountText(const Json& value, const Place& place, const char* key)
{
    switch (value.type()) {
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return value.dump();
    default:
        WrongType(place, key, kNumberOrText, value);
    }
}

std::string StringMember(const Json& value, const Place& place, const char* key)
{
    if (!value.is_string())
        WrongType(place, key, kText, value);
    return value.get<std::string>();
}

bool BoolMember(const Json& object, const char* key)
{
    const Json* value = Find(object, key);
    if (!value)
        return false;
    if (!value->is_boolean())
        WrongType(Place{}, key, kTrueOrFalse, *value);
    return value->get<bool>();
}

std::string OptionalCount(const Json& object, const char* key)
{
    const Json* value = Find(object, key);
    return value ? CountText(*value, Place{}, key) : std::string();
}

std::string OptionalAmount(const Json& object, const char* key)
{
    const Json* value = Find(object, key);
    return value ? AmountText(*value, Place{}, key) : std::string();
}

// A list of {payment, <valueKey>} items into the option's rows of PlanEntryTexts.
void ReadRows(const Json& object, const PlanOptionRow& option, PlanEntryTexts& texts)
{
    const char* listKey = option.member;
    const char* valueKey = option.valueMember;
    const Json* list = Find(object, listKey);
    if (!list)
        return;
    if (!list->is_array())
        WrongType(Place{}, listKey, kList, *list);
    const std::set<std::string> known = {kPayment, valueKey};
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        const Place place{listKey, i + 1};
        if (!item.is_object())
            Fail(Message(TARVELLO_TRANSLATE_NOOP(
                             "Messages", "item %1 of \"%2\" should be an object such as "
                                         "{\"%3\": 12, \"%4\": \"1000\"}, not %5"),
                         {place.Item(), listKey, kPayment, valueKey, KindOf(item)}));
        RejectUnknown(item, known, place);
        std::string period = CountText(Require(item, kPayment, place), place, kPayment);
        option.list->addTyped(texts, std::move(period),
                              AmountText(Require(item, valueKey, place), place, valueKey));
    }
}

// The parser's message without its exception prefix, "line 3, column 5: syntax error
// while parsing ...", as "not valid JSON at line %1, column %2: %3" (the parser's own
// words staying English).
Message ParserMessage(const nlohmann::json::parse_error& error)
{
    std::string text = error.what();
    const std::string marker = "parse error at ";
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) {
        text = text.substr(at + marker.size());
    } else {
        const std::size_t close = text.find("] ");
        if (close != std::string::npos)
            text = text.substr(close + 2);
    }
    // "line L, column C: detail"
    const std::string line = "line ";
    const std::string column = ", column ";
    const std::size_t digitsEnd = text.find(column);
    const std::size_t detail = text.find(": ");
    const auto digits = [&text](std::size_t from, std::size_t to) {
        return to > from && text.find_first_not_of("0123456789", from) == to;
    };
    if (text.compare(0, line.size(), line) == 0 && digitsEnd != std::string::npos &&
        detail != std::string::npos && digits(line.size(), digitsEnd) &&
        digits(digitsEnd + column.size(), detail)) {
        //: %3 the JSON reader's own words, in English.
        return Message(
            TARVELLO_TRANSLATE_NOOP("Messages", "not valid JSON at line %1, column %2: %3"),
            {text.substr(line.size(), digitsEnd - line.size()),
             text.substr(digitsEnd + column.size(), detail - digitsEnd - column.size()),
             text.substr(detail + 2)});
    }
    //: %1 the JSON reader's own words, in English.
    return Message(TARVELLO_TRANSLATE_NOOP("Messages", "not valid JSON at %1"), {text});
}

Json ParseJson(std::string_view bytes)
{
    // Members named twice would leave one silently unread: the parser's callback sees
    // each key of each object in turn.
    std::vector<std::set<std::string>> keys;
    const auto callback = [&keys](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keys.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            if (!keys.empty())
                keys.pop_back();
            break;
        case Json::parse_event_t::key: {
            std::string key = parsed.get<std::string>();
            if (!keys.empty() && !keys.back().insert(key).second)
                Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "member \"%1\" given twice"),
                             {std::move(key)}));
            break;
        }
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(bytes.begin(), bytes.end(), callback);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(ParserMessage(error));
    } catch (const nlohmann::json::exception& error) {
        // A number beyond the double range: "number overflow parsing '1e400'".
        const std::string text = error.what();
        const std::size_t close = text.find("] ");
        //: %1 the JSON reader's own words, in English.
        Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "not valid JSON: %1"),
                     {close == std::string::npos ? text : text.substr(close + 2)}));
    }
}

// The payments a year, or else the payments a month: one of the two is the loan's.
void ReadPaymentsPerYear(const Json& root, const PlanOptionRow& option, PlanEntryTexts& t)
{
    const Place top;
    const char* member = option.member;
    const Json* perYear = Find(root, member);
    const Json* perMonth = Find(root, kPaymentsPerMonth);
    if (perYear && perMonth)
        Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "give \"%1\" or \"%2\", not both"),
                     {member, kPaymentsPerMonth}));
    if (perMonth) {
        t.perMonth = CountText(*perMonth, top, kPaymentsPerMonth);
        return;
    }
    if (!perYear)
        Missing(top, member);
    if (!perYear->is_number_integer())
        WrongType(top, member, kWholeNumber, *perYear);
    const bool fits = perYear->is_number_unsigned()
                          ? perYear->get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                          : perYear->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min();
    if (!fits || perYear->get<std::int64_t>() == 0)
        Fail(Message(TARVELLO_TRANSLATE_NOOP(
                         "Messages", "\"%1\" should be 1, 2, 4, 12, 24, 26 or 52, not %2"),
                     {member, perYear->dump()}));
    t.*option.number = static_cast<std::int32_t>(perYear->get<std::int64_t>());
}

// An option's member, read in the form of its kind; a missing member is an empty
// entry (a flag off).
void ReadOption(const Json& root, const PlanOptionRow& option, PlanEntryTexts& t)
{
    switch (option.kind) {
    case PlanOptionKind::Choice: ReadPaymentsPerYear(root, option, t); break;
    case PlanOptionKind::Count: t.*option.text = OptionalCount(root, option.member); break;
    case PlanOptionKind::Amount:
    case PlanOptionKind::Percent: t.*option.text = OptionalAmount(root, option.member); break;
    case PlanOptionKind::Date:
        if (const Json* value = Find(root, option.member))
            t.*option.text = StringMember(*value, Place{}, option.member);
        break;
    case PlanOptionKind::Word:
        if (const Json* value = Find(root, option.member))
            t.*option.text = StringMember(*value, Place{}, option.member);
        else if (option.missing >= 0)
            t.*option.text = option.words[static_cast<std::size_t>(option.missing)];
        break;
    case PlanOptionKind::Flag: t.*option.flag = BoolMember(root, option.member); break;
    case PlanOptionKind::List: ReadRows(root, option, t); break;
    }
}

} // namespace

std::string WritePlanDocument(const PlanDocument& document)
{
    const PlanEntryTexts& t = document.entries;
    OrderedJson root = OrderedJson::object();
    root[kFormat] = kPlanFileFormat;
    root[kVersion] = kPlanFileVersion;
    PutText(root, kName, document.name);
    root[kPrincipal] = t.principal;
    root[kRate] = t.rate;
    root[kMonths] = CountValue(t.months);
    for (const PlanOptionRow& option : PlanOptions())
        PutOption(root, option, t);
    // Texts typed in the window are UTF-8; anything else cannot be JSON and is replaced
    // rather than refused, so saving never fails on content.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PlanDocument ParsePlanDocument(std::string_view bytes)
{
    if (bytes.size() > kLargestPlanFile)
        Fail(Message(kTooLarge));
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        //: The reason in "Cannot open %1: %2".
        Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "the file is empty")));
    }
    const Json root = ParseJson(bytes);
    if (!root.is_object())
        Fail(Message(TARVELLO_TRANSLATE_NOOP(
                         "Messages", "not a Tarvello plan file: it holds %1, not an object"),
                     {KindOf(root)}));

    const Json* format = Find(root, kFormat);
    if (!format)
        Fail(Message(TARVELLO_TRANSLATE_NOOP(
                         "Messages", "not a Tarvello plan file: no \"%1\": \"%2\""),
                     {kFormat, kPlanFileFormat}));
    if (!format->is_string() || format->get<std::string>() != kPlanFileFormat)
        Fail(Message(TARVELLO_TRANSLATE_NOOP(
                         "Messages", "not a Tarvello plan file: \"%1\" should be \"%2\""),
                     {kFormat, kPlanFileFormat}));

    const Place top;
    const Json& version = Require(root, kVersion, top);
    if (!version.is_number_integer())
        WrongType(top, kVersion, kWholeNumber, version);
    // Non-negative numbers are read as unsigned, negative ones as signed.
    const bool nonNegative = version.is_number_unsigned();
    if (nonNegative &&
        version.get<std::uint64_t>() > static_cast<std::uint64_t>(kPlanFileVersion))
        Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages",
                                             "written by a newer Tarvello (plan file version %1; "
                                             "this Tarvello reads version %2)"),
                     {version.dump(), std::to_string(kPlanFileVersion)}));
    if (!nonNegative || version.get<std::uint64_t>() == 0)
        Fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "unknown plan file version %1"),
                     {version.dump()}));

    RejectUnknown(root, KnownMembers(), top);

    PlanDocument document;
    if (const Json* name = Find(root, kName))
        document.name = StringMember(*name, top, kName);
    PlanEntryTexts& t = document.entries;
    t.principal = AmountText(Require(root, kPrincipal, top), top, kPrincipal);
    t.rate = AmountText(Require(root, kRate, top), top, kRate);
    t.months = CountText(Require(root, kMonths, top), top, kMonths);

    for (const PlanOptionRow& option : PlanOptions())
        ReadOption(root, option, t);
    return document;
}

PlanDocument ReadPlanFile(const std::string& fileName)
{
    const auto fail = [&fileName](MessageValue reason) -> FileFailure {
        //: %1 the file's name, %2 why it cannot be opened: the system's reason (in English) or
        //: a reason of these messages.
        return FileFailure(Message(TARVELLO_TRANSLATE_NOOP("Messages", "Cannot open %1: %2"),
                                   {fileName, std::move(reason)}));
    };
    const auto systemReason = [](int error) { return std::generic_category().message(error); };

    // Non-blocking, so that a FIFO or a device named by mistake cannot hang the open.
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw fail(systemReason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw fail(systemReason(errno));
    if (S_ISDIR(status.st_mode))
        throw fail(systemReason(EISDIR));
    if (!S_ISREG(status.st_mode)) {
        //: The reason in "Cannot open %1: %2": the name is a device, a pipe or the like.
        throw fail(Message(TARVELLO_TRANSLATE_NOOP("Messages", "not a regular file")));
    }
    if (static_cast<std::uint64_t>(status.st_size) > kLargestPlanFile)
        throw fail(Message(kTooLarge));

    // Read one byte beyond the limit, in case the file grew since fstat.
    std::string bytes(kLargestPlanFile + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw fail(systemReason(errno));
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    try {
        return ParsePlanDocument(bytes);
    } catch (const PlanFileFailure& failure) {
        throw fail(failure.message());
    }
}

void WritePlanFile(const PlanDocument& document, const std::string& fileName)
{
    const std::string bytes = WritePlanDocument(document);
    ReplaceFile(fileName, [&bytes](ByteSink& sink) { sink.Write(bytes.data(), bytes.size()); });
}

PlanEntryTexts ConvertDecimal(const PlanEntryTexts& texts, char from, char to)
{
    PlanEntryTexts converted = texts;
    if (from == to)
        return converted;
    const auto swap = [from, to](std::string& text) {
        for (char& c : text) {
            if (c == from)
                c = to;
            else if (c == to)
                c = from;
        }
    };
    swap(converted.principal);
    swap(converted.rate);
    for (const PlanOptionRow& option : PlanOptions()) {
        if (option.kind == PlanOptionKind::Amount || option.kind == PlanOptionKind::Percent)
            swap(converted.*option.text);
        if (option.kind == PlanOptionKind::List && option.valueKind != PlanOptionKind::Count)
            for (std::size_t i = 0; i < option.list->typedSize(converted); ++i)
                swap(option.list->editValue(converted, i));
    }
    return converted;
}

const char* PlanFileMember(PlanField field)
{
    switch (field) {
    case PlanField::None: return nullptr;
    case PlanField::Principal: return kPrincipal;
    case PlanField::Rate: return kRate;
    case PlanField::Months: return kMonths;
    case PlanField::PerMonth: return kPaymentsPerMonth;
    default: break;
    }
    const PlanOptionRow* option = PlanOptionOf(field);
    return option ? option->member : nullptr;
}

std::string PlanDisplayName(const PlanDocument& document, const std::string& fileName)
{
    if (!document.name.empty())
        return document.name;
    const std::size_t slash = fileName.find_last_of('/');
    std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const std::string extension = kPlanFileExtension;
    if (base.size() > extension.size() &&
        base.compare(base.size() - extension.size(), extension.size(), extension) == 0)
        base.resize(base.size() - extension.size());
    return base;
}

} // namespace tarvello
