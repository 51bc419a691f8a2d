#include "ui/system_separators.h"

#include <QLocale>
#include <QString>

#include "engine/locale_separators.h"

namespace tarvello {

namespace {

// The one character of a separator, or 0 when it has none or several.
char32_t OnlyCharacter(const QString& separator)
{
    const QList<uint> codePoints = separator.toUcs4();
    return codePoints.size() == 1 ? static_cast<char32_t>(codePoints.front()) : 0;
}

} // namespace

NumberSeparators SeparatorsOf(const QLocale& locale)
{
    return SeparatorsOfCodePoints(OnlyCharacter(locale.decimalPoint()),
                                  OnlyCharacter(locale.groupSeparator()));
}

NumberSeparators SystemSeparators()
{
    return SeparatorsOf(QLocale::system());
}

} // namespace tarvello
