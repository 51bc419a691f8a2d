// The locale separators shared by the window and tarvello-calc, taken as single ASCII
// characters.

#include <gtest/gtest.h>

#include <QLocale>

#include <ostream>

#include "ui/system_separators.h"

namespace tarvello {
namespace {

struct LocaleCase {
    const char* name;
    char decimal;
    char thousands;
};

std::ostream& operator<<(std::ostream& os, const LocaleCase& c)
{
    return os << (c.name[0] ? c.name : "C");
}

class SeparatorsOfTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(SeparatorsOfTest, TakesTheLocalesSeparatorsAsAscii)
{
    const LocaleCase& c = GetParam();
    const QLocale locale = c.name[0] ? QLocale(QString::fromLatin1(c.name)) : QLocale::c();
    const NumberSeparators separators = SeparatorsOf(locale);
    EXPECT_EQ(separators.decimal, c.decimal);
    EXPECT_EQ(separators.thousands, c.thousands);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorsOfTest,
    testing::Values(LocaleCase{"", '.', ','},            // the C locale
                    LocaleCase{"en_US", '.', ','},
                    LocaleCase{"de_DE", ',', '.'},
                    LocaleCase{"fr_FR", ',', ' '},       // narrow no-break space
                    LocaleCase{"ru_RU", ',', ' '},       // no-break space
                    LocaleCase{"de_CH", '.', '\''},      // right single quotation mark
                    LocaleCase{"ar_EG", '.', ','}),      // Arabic separators: no ASCII form
    [](const testing::TestParamInfo<LocaleCase>& locale) {
        return std::string(locale.param.name[0] ? locale.param.name : "C");
    });

} // namespace
} // namespace tarvello
