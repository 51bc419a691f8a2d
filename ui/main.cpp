// Tarvello: loads the translations for the user's language, sets the application title
// and the help file, creates the main window and the hidden About box, opens the plan
// files named on the command line, and runs the event loop until the main window closes.

#include "engine/atomic_file.h"
#include "ui/about/about_box.h"
#include "ui/application_title.h"
#include "ui/help/help_layer.h"
#include "ui/planner/document_planner.h"
#include "ui/svg_pixmap.h"
#include "ui/tarvello_application.h"
#include "ui/translations.h"
#include "ui/tv_form1.h"

int main(int argc, char* argv[])
{
    using namespace tarvello::ui;

    // A report or export cut short by Ctrl-C, a logout (HUP) or a kill leaves no
    // temporary file behind.
    tarvello::RemoveTemporaryFilesOnSignals();

    TarvelloApplication application(argc, argv);
    // Before the first widget, so every text is created in the user's language.
    InstallTranslations(QLocale::system());
    TarvelloApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    // Lets Wayland desktops match the window to its installed desktop entry.
    TarvelloApplication::setDesktopFileName(QStringLiteral("io.tarvello.Tarvello"));
    TarvelloApplication::setWindowIcon(
        SvgIcon(QStringLiteral(":/artwork/tarvello.svg"), {16, 32, 48, 64}));
    HelpLayer::instance().setHelpFile(QString::fromLatin1(kHelpFileName));

    TTv_Form1 Tv_Form1;
    TAboutBox AboutBox;
    Tv_Form1.SetAboutBox(&AboutBox);

    Tv_Form1.show();
    Tv_Form1.activateWindow();
    // `tarvello PLAN.tarvello` (and a plan file opened from the desktop) opens the planner
    // with the plan.
    for (const QString& file : PlanFileArguments(TarvelloApplication::arguments()))
        Tv_Form1.OpenPlanFile(file);
    return TarvelloApplication::exec();
}
