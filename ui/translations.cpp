#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarvello::ui {

QString TranslationsFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/tarvello/translations"));
}

namespace {

QString g_language;  // TranslationLanguage()

// Loads the best file for `locale` ("name_de_DE.qm", then "name_de.qm", following the
// locale's languages in order) and installs it; returns the translator, or nullptr (and
// English stays) when no file matches.
QTranslator* InstallTranslator(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

bool InstallTranslations(const QLocale& locale, const QString& folder)
{
    // English is the source language: an English locale loads nothing, even when a stray
    // file would match one of its other languages.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    const QTranslator* own = InstallTranslator(locale, QStringLiteral("tarvello"), folder);
    if (own == nullptr)
        return false;
    // The file's own language ("de_DE" or "de"), whatever locale found it.
    const QLocale fileLocale(own->language().isEmpty() ? locale.name() : own->language());
    g_language = fileLocale.name().section(QLatin1Char('_'), 0, 0);
    // Qt's standard dialogs and buttons in the same language as the rest of the window
    // (and left English when Tarvello has no translation, so no window mixes languages).
    InstallTranslator(fileLocale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

QString TranslationLanguage()
{
    return g_language;
}

void SetTranslationLanguage(const QString& language)
{
    g_language = language;
}

} // namespace tarvello::ui
