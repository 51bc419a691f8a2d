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
#include <vector>

#include <nlohmann/json.hpp>

#include "atomic_file.h"

namespace tarvello {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ---- Member names ---------------------------------------------------------------------
// One name per entry of PlanEntryTexts; docs/plan-file.md describes each.

constexpr const char* kFormat = "format";
constexpr const char* kVersion = "version";
constexpr const char* kName = "name";
constexpr const char* kPrincipal = "principal";
constexpr const char* kRate = "rate";
constexpr const char* kMonths = "months";
constexpr const char* kPaymentsPerYear = "paymentsPerYear";
constexpr const char* kPaymentsPerMonth = "paymentsPerMonth";
constexpr const char* kCompounding = "compounding";
constexpr const char* kAccelerated = "accelerated";
constexpr const char* kInterestOnly = "interestOnlyPayments";
constexpr const char* kRateChanges = "rateChanges";
constexpr const char* kKeepPayment = "keepPayment";
constexpr const char* kExtra = "extra";
constexpr const char* kExtraFrom = "extraFrom";
constexpr const char* kExtraUntil = "extraUntil";
constexpr const char* kLumpSums = "lumpSums";
constexpr const char* kYearlyLumpSums = "yearlyLumpSums";
constexpr const char* kRecast = "recast";
constexpr const char* kTermMonths = "termMonths";
constexpr const char* kFirstPaymentDate = "firstPaymentDate";
// Members of a list item.
constexpr const char* kPayment = "payment";
constexpr const char* kAmount = "amount";

// In the order they are written.
constexpr const char* kTopMembers[] = {
    kFormat, kVersion, kName, kPrincipal, kRate, kMonths, kPaymentsPerYear,
    kPaymentsPerMonth, kCompounding, kAccelerated, kInterestOnly, kRateChanges,
    kKeepPayment, kExtra, kExtraFrom, kExtraUntil, kLumpSums, kYearlyLumpSums, kRecast,
    kTermMonths, kFirstPaymentDate,
};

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

template <typename Row>
OrderedJson Rows(const std::vector<Row>& rows, const char* valueKey,
                 const std::string Row::*value)
{
    OrderedJson list = OrderedJson::array();
    for (const Row& row : rows) {
        if (row.period.empty() && (row.*value).empty())
            continue;  // the planner skips an empty row
        OrderedJson item = OrderedJson::object();
        item[kPayment] = CountValue(row.period);
        item[valueKey] = row.*value;
        list.push_back(std::move(item));
    }
    return list;
}

// ---- Reading ----------------------------------------------------------------------------

[[noreturn]] void Fail(const std::string& message)
{
    throw PlanFileFailure(message);
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// What a value is, for "should be ..., not ..." messages.
std::string KindOf(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "a whole number";
    case Json::value_t::number_float:
        return "a number with a decimal point or exponent";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "something else";
    }
}

// Where a member is, for messages: "\"rate\"" or "\"payment\" in item 2 of \"lumpSums\"".
struct Place {
    const char* list = nullptr;  // the list an item belongs to; null at the top
    std::size_t item = 0;        // 1-based

    std::string Of(const char* key) const
    {
        std::string where = Quoted(key);
        if (list)
            where += " in item " + std::to_string(item) + " of " + Quoted(list);
        return where;
    }
    std::string Suffix() const
    {
        return list ? " in item " + std::to_string(item) + " of " + Quoted(list) : "";
    }
};

[[noreturn]] void WrongType(const Place& place, const char* key, const char* expected,
                            const Json& value)
{
    Fail(place.Of(key) + " should be " + expected + ", not " + KindOf(value));
}

void RejectUnknown(const Json& object, const std::set<std::string>& known, const Place& place)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (known.count(it.key()) == 0)
            Fail("unknown member " + Quoted(it.key()) + place.Suffix());
}

const Json* Find(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& Require(const Json& object, const char* key, const Place& place)
{
    if (const Json* value = Find(object, key))
        return *value;
    Fail("missing member " + place.Of(key));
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
        WrongType(place, key, "a whole number", value);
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
        WrongType(place, key, "a number or a text such as \"6.5\"", value);
    }
}

std::string StringMember(const Json& value, const Place& place, const char* key)
{
    if (!value.is_string())
        WrongType(place, key, "a text", value);
    return value.get<std::string>();
}

bool BoolMember(const Json& object, const char* key)
{
    const Json* value = Find(object, key);
    if (!value)
        return false;
    if (!value->is_boolean())
        WrongType(Place{}, key, "true or false", *value);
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

// A list of {payment, <valueKey>} items into rows of PlanEntryTexts.
template <typename Row>
std::vector<Row> ReadRows(const Json& object, const char* listKey, const char* valueKey,
                          std::string Row::*value)
{
    std::vector<Row> rows;
    const Json* list = Find(object, listKey);
    if (!list)
        return rows;
    if (!list->is_array())
        WrongType(Place{}, listKey, "a list", *list);
    const std::set<std::string> known = {kPayment, valueKey};
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        const Place place{listKey, i + 1};
        if (!item.is_object())
            Fail("item " + std::to_string(i + 1) + " of " + Quoted(listKey) +
                 " should be an object such as {\"" + kPayment + "\": 12, \"" + valueKey +
                 "\": \"1000\"}, not " + KindOf(item));
        RejectUnknown(item, known, place);
        Row row;
        row.period = CountText(Require(item, kPayment, place), place, kPayment);
        row.*value = AmountText(Require(item, valueKey, place), place, valueKey);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The parser's message without its exception prefix: "line 3, column 5: syntax error
// while parsing ...".
std::string ParserMessage(const nlohmann::json::parse_error& error)
{
    std::string text = error.what();
    const std::string marker = "parse error at ";
    const std::size_t at = text.find(marker);
    if (at != std::string::npos)
        return text.substr(at + marker.size());
    const std::size_t close = text.find("] ");
    return close == std::string::npos ? text : text.substr(close + 2);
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
                Fail("member " + Quoted(key) + " given twice");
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
        Fail("not valid JSON at " + ParserMessage(error));
    } catch (const nlohmann::json::exception& error) {
        // A number beyond the double range: "number overflow parsing '1e400'".
        const std::string text = error.what();
        const std::size_t close = text.find("] ");
        Fail("not valid JSON: " + (close == std::string::npos ? text : text.substr(close + 2)));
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
    if (t.perYear != 0)
        root[kPaymentsPerYear] = t.perYear;
    else
        root[kPaymentsPerMonth] = CountValue(t.perMonth);
    PutCount(root, kCompounding, t.compounding);
    if (t.accelerated)
        root[kAccelerated] = true;
    PutCount(root, kInterestOnly, t.interestOnly);
    if (OrderedJson changes = Rows(t.rateChanges, kRate, &PlanEntryTexts::RateChange::rate);
        !changes.empty())
        root[kRateChanges] = std::move(changes);
    if (t.keepPayment)
        root[kKeepPayment] = true;
    PutText(root, kExtra, t.extra);
    PutCount(root, kExtraFrom, t.extraFrom);
    PutCount(root, kExtraUntil, t.extraUntil);
    if (OrderedJson lumps = Rows(t.lumps, kAmount, &PlanEntryTexts::Lump::amount);
        !lumps.empty())
        root[kLumpSums] = std::move(lumps);
    if (OrderedJson yearly = Rows(t.yearlyLumps, kAmount, &PlanEntryTexts::Lump::amount);
        !yearly.empty())
        root[kYearlyLumpSums] = std::move(yearly);
    if (t.recast)
        root[kRecast] = true;
    PutCount(root, kTermMonths, t.termMonths);
    PutText(root, kFirstPaymentDate, t.start);
    // Texts typed in the window are UTF-8; anything else cannot be JSON and is replaced
    // rather than refused, so saving never fails on content.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PlanDocument ParsePlanDocument(std::string_view bytes)
{
    if (bytes.size() > kLargestPlanFile)
        Fail("larger than 1 MB");
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        Fail("the file is empty");
    const Json root = ParseJson(bytes);
    if (!root.is_object())
        Fail("not a Tarvello plan file: it holds " + KindOf(root) + ", not an object");

    const Json* format = Find(root, kFormat);
    if (!format)
        Fail(std::string("not a Tarvello plan file: no \"format\": \"") + kPlanFileFormat + "\"");
    if (!format->is_string() || format->get<std::string>() != kPlanFileFormat)
        Fail(std::string("not a Tarvello plan file: \"format\" should be \"") +
             kPlanFileFormat + "\"");

    const Place top;
    const Json& version = Require(root, kVersion, top);
    if (!version.is_number_integer())
        WrongType(top, kVersion, "a whole number", version);
    // Non-negative numbers are read as unsigned, negative ones as signed.
    const bool nonNegative = version.is_number_unsigned();
    if (nonNegative &&
        version.get<std::uint64_t>() > static_cast<std::uint64_t>(kPlanFileVersion))
        Fail("written by a newer Tarvello (plan file version " + version.dump() +
             "; this Tarvello reads version " + std::to_string(kPlanFileVersion) + ")");
    if (!nonNegative || version.get<std::uint64_t>() == 0)
        Fail("unknown plan file version " + version.dump());

    RejectUnknown(root, std::set<std::string>(std::begin(kTopMembers), std::end(kTopMembers)),
                  top);

    PlanDocument document;
    if (const Json* name = Find(root, kName))
        document.name = StringMember(*name, top, kName);
    PlanEntryTexts& t = document.entries;
    t.principal = AmountText(Require(root, kPrincipal, top), top, kPrincipal);
    t.rate = AmountText(Require(root, kRate, top), top, kRate);
    t.months = CountText(Require(root, kMonths, top), top, kMonths);

    const Json* perYear = Find(root, kPaymentsPerYear);
    const Json* perMonth = Find(root, kPaymentsPerMonth);
    if (perYear && perMonth)
        Fail(std::string("give \"") + kPaymentsPerYear + "\" or \"" + kPaymentsPerMonth +
             "\", not both");
    if (perYear) {
        if (!perYear->is_number_integer())
            WrongType(top, kPaymentsPerYear, "a whole number", *perYear);
        const bool fits = perYear->is_number_unsigned()
                              ? perYear->get<std::uint64_t>() <=
                                    static_cast<std::uint64_t>(
                                        std::numeric_limits<std::int32_t>::max())
                              : perYear->get<std::int64_t>() >=
                                    std::numeric_limits<std::int32_t>::min();
        if (!fits || perYear->get<std::int64_t>() == 0)
            Fail(std::string("\"") + kPaymentsPerYear + "\" should be 1, 2, 4, 12, 24, 26 or 52, not " +
                 perYear->dump());
        t.perYear = static_cast<std::int32_t>(perYear->get<std::int64_t>());
    } else if (perMonth) {
        t.perMonth = CountText(*perMonth, top, kPaymentsPerMonth);
    } else {
        Fail("missing member " + Quoted(kPaymentsPerYear));
    }

    t.compounding = OptionalCount(root, kCompounding);
    t.accelerated = BoolMember(root, kAccelerated);
    t.interestOnly = OptionalCount(root, kInterestOnly);
    t.rateChanges = ReadRows(root, kRateChanges, kRate, &PlanEntryTexts::RateChange::rate);
    t.keepPayment = BoolMember(root, kKeepPayment);
    t.extra = OptionalAmount(root, kExtra);
    t.extraFrom = OptionalCount(root, kExtraFrom);
    t.extraUntil = OptionalCount(root, kExtraUntil);
    t.lumps = ReadRows(root, kLumpSums, kAmount, &PlanEntryTexts::Lump::amount);
    t.yearlyLumps = ReadRows(root, kYearlyLumpSums, kAmount, &PlanEntryTexts::Lump::amount);
    t.recast = BoolMember(root, kRecast);
    t.termMonths = OptionalCount(root, kTermMonths);
    if (const Json* start = Find(root, kFirstPaymentDate))
        t.start = StringMember(*start, top, kFirstPaymentDate);
    return document;
}

PlanDocument ReadPlanFile(const std::string& fileName)
{
    const auto fail = [&fileName](const std::string& reason) -> FileFailure {
        return FileFailure("Cannot open " + fileName + ": " + reason);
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
    if (!S_ISREG(status.st_mode))
        throw fail("not a regular file");
    if (static_cast<std::uint64_t>(status.st_size) > kLargestPlanFile)
        throw fail("larger than 1 MB");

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
        throw fail(failure.what());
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
    swap(converted.extra);
    for (auto& change : converted.rateChanges)
        swap(change.rate);
    for (auto& lump : converted.lumps)
        swap(lump.amount);
    for (auto& lump : converted.yearlyLumps)
        swap(lump.amount);
    return converted;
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
