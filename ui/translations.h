#pragma once
// The window's language. Tarvello's own texts are English in the source; a translation
// for the user's language, when one is installed, replaces them at start, together with
// Qt's own translations of its standard dialogs and buttons.

#include <QLocale>
#include <QString>

namespace tarvello::ui {

// Where the program's .qm files are: share/tarvello/translations beside the bin folder of
// the running program (the installed layout, and the build tree's, which mirrors it).
QString TranslationsFolder();

// Installs on the application the translators for `locale`: "tarvello_<language>.qm" from
// `folder`, and Qt's "qtbase_<language>.qm" from Qt's translations. A language without a
// translation keeps English; nothing is reported, as for any program without one. Returns
// whether Tarvello's own translation was found. The translators belong to the application.
bool InstallTranslations(const QLocale& locale, const QString& folder = TranslationsFolder());

// The language of Tarvello's own translation that InstallTranslations installed, as a
// language code ("de"), or "" while the window is English (no translation installed).
QString TranslationLanguage();

// Sets what TranslationLanguage() answers, for a test that installs a translator of its
// own; the program leaves it to InstallTranslations.
void SetTranslationLanguage(const QString& language);

} // namespace tarvello::ui
