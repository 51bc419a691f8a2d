#include "ui/system_separators.h"

#include <QLocale>
#include <QString>

namespace tarvello {

namespace {

// The ASCII character that stands for a separator, or 0 when there is none.
char AsciiFor(const QString& separator)
{
    if (separator.size() != 1)
        return 0;
    const char16_t c = separator.at(0).unicode();
    if (c > 0x20 && c < 0x7f)
        return static_cast<char>(c);
    switch (c) {
    case u' ':
    case u'\u00a0':  // no-break space
    case u'\u2007':  // figure space
    case u'\u2009':  // thin space
    case u'\u202f':  // narrow no-break space
        return ' ';
    case u'\u2019':  // right single quotation mark (Swiss grouping)
    case u'\u02bc':  // modifier letter apostrophe
        return '\'';
    case u'\u060c':  // Arabic comma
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

} // namespace

NumberSeparators SeparatorsOf(const QLocale& locale)
{
    NumberSeparators separators;  // "." and ","
    const char decimal = AsciiFor(locale.decimalPoint());
    if (CanBeDecimalPoint(decimal))
        separators.decimal = decimal;
    const char thousands = AsciiFor(locale.groupSeparator());
    if (thousands != 0)
        separators.thousands = thousands;
    if (separators.thousands == separators.decimal)
        separators.thousands = separators.decimal == ',' ? '.' : ',';
    return separators;
}

NumberSeparators SystemSeparators()
{
    return SeparatorsOf(QLocale::system());
}

} // namespace tarvello
