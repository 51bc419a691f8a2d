// The separators of a locale as single ASCII characters, from Qt's locale data (the
// window) and from the C library's (tarvello-calc): both must agree.

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/locale_separators.h"
#include "ui/system_separators.h"

namespace tarvello {
namespace {

struct LocaleCase {
    const char* name;
    char decimal;
    char thousands;
    bool required;  // made by the test build, so it must be there
};

std::ostream& operator<<(std::ostream& os, const LocaleCase& c)
{
    return os << (c.name[0] ? c.name : "C");
}

class SeparatorsOfTest : public testing::TestWithParam<LocaleCase> {
protected:
    static void SetUpTestSuite()
    {
        // The C library's locales made for the tests (tests/cli/CMakeLists.txt).
        if (std::filesystem::is_directory(TARVELLO_TEST_LOCALE_DIR))
            ::setenv("LOCPATH", TARVELLO_TEST_LOCALE_DIR, 1);
    }
};

TEST_P(SeparatorsOfTest, QtAndTheCLibraryGiveTheSameAsciiSeparators)
{
    const LocaleCase& c = GetParam();
    const QLocale qtLocale = c.name[0] ? QLocale(QString::fromLatin1(c.name)) : QLocale::c();
    const NumberSeparators qt = SeparatorsOf(qtLocale);
    EXPECT_EQ(qt.decimal, c.decimal);
    EXPECT_EQ(qt.thousands, c.thousands);

    const std::string name = c.name[0] ? std::string(c.name) + ".UTF-8" : "C";
    bool found = false;
    const NumberSeparators library = SeparatorsOfCLocale(name.c_str(), &found);
    if (!found) {
        ASSERT_FALSE(c.required) << name << " was not made for the tests (localedef missing?)";
        GTEST_SKIP() << "the C library has no locale " << name;
    }
    EXPECT_EQ(library.decimal, c.decimal);
    EXPECT_EQ(library.thousands, c.thousands);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorsOfTest,
    testing::Values(LocaleCase{"", '.', ',', true},             // the C locale
                    LocaleCase{"en_US", '.', ',', true},
                    LocaleCase{"de_DE", ',', '.', true},
                    LocaleCase{"fr_FR", ',', ' ', false},       // narrow no-break space
                    LocaleCase{"ru_RU", ',', ' ', false},       // no-break space
                    LocaleCase{"de_CH", '.', '\'', false},      // right single quotation mark
                    LocaleCase{"ar_EG", '.', ',', false}),      // Arabic separators: no ASCII form
    [](const testing::TestParamInfo<LocaleCase>& locale) {
        return std::string(locale.param.name[0] ? locale.param.name : "C");
    });

// A locale the C library does not have gives the defaults, and says so.
TEST(SeparatorsOfCLocaleTest, GivesTheDefaultsForALocaleThatIsNotThere)
{
    bool found = true;
    const NumberSeparators separators = SeparatorsOfCLocale("xx_NOWHERE.UTF-8", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(separators.decimal, '.');
    EXPECT_EQ(separators.thousands, ',');
}

} // namespace
} // namespace tarvello
