#include "locale_separators.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <cwchar>

namespace tarvello {

namespace {

// The ASCII character that stands for a separator, or 0 when there is none.
char AsciiFor(char32_t c)
{
    if (c > 0x20 && c < 0x7f)
        return static_cast<char>(c);
    switch (c) {
    case U' ':
    case U'\u00a0':  // no-break space
    case U'\u2007':  // figure space
    case U'\u2009':  // thin space
    case U'\u202f':  // narrow no-break space
        return ' ';
    case U'\u2019':  // right single quotation mark (Swiss grouping)
    case U'\u02bc':  // modifier letter apostrophe
        return '\'';
    case U'\u060c':  // Arabic comma
        return ',';
    default:
        return 0;
    }
}

bool CanBeDecimalPoint(char c)
{
    // The entry conversion reads blanks, signs, digits and exponents itself.
    return c != 0 && c != ' ' && c != '+' && c != '-' && c != 'e' && c != 'E' &&
           !(c >= '0' && c <= '9');
}

// The one character of text in the locale's character set, or 0 when text is empty or
// holds more than one. The locale must be the calling thread's.
char32_t OnlyCharacter(const char* text)
{
    std::mbstate_t state{};
    wchar_t c = 0;
    const std::size_t size = std::strlen(text);
    const std::size_t used = std::mbrtowc(&c, text, size, &state);
    if (size == 0 || used != size)
        return 0;
    // The C library's wide characters are Unicode code points.
    return static_cast<char32_t>(c);
}

} // namespace

NumberSeparators SeparatorsOfCodePoints(char32_t decimal, char32_t thousands)
{
    NumberSeparators separators;  // "." and ","
    const char decimalAscii = AsciiFor(decimal);
    if (CanBeDecimalPoint(decimalAscii))
        separators.decimal = decimalAscii;
    const char thousandsAscii = AsciiFor(thousands);
    if (thousandsAscii != 0)
        separators.thousands = thousandsAscii;
    if (separators.thousands == separators.decimal)
        separators.thousands = separators.decimal == ',' ? '.' : ',';
    return separators;
}

NumberSeparators SeparatorsOfCLocale(const char* name, bool* found)
{
    // The character set (LC_CTYPE) comes with the numbers so that the separators'
    // bytes can be read as characters.
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name, locale_t{});
    if (found != nullptr)
        *found = locale != locale_t{};
    if (locale == locale_t{})
        return NumberSeparators{};
    // mbrtowc reads the calling thread's locale: this one, for a moment.
    const locale_t previous = ::uselocale(locale);
    const char32_t decimal = OnlyCharacter(::nl_langinfo_l(RADIXCHAR, locale));
    const char32_t thousands = OnlyCharacter(::nl_langinfo_l(THOUSEP, locale));
    ::uselocale(previous);
    ::freelocale(locale);
    return SeparatorsOfCodePoints(decimal, thousands);
}

} // namespace tarvello
