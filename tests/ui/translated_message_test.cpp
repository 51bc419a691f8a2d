// The engine's messages in the window's language: the template translated and the
// values filled in once (a value holding "%1" stays as typed), nested reasons
// translated in turn, the English where no translation has the text, and the failure
// box's full stop decided on the text shown.

#include "ui/translated_message.h"

#include "engine/failures.h"
#include "engine/number_text.h"
#include "engine/plan_file.h"
#include "ui/failure_report.h"
#include "tests/ui/recorded_message_boxes.h"
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <fstream>
#include <stdexcept>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// A German translator for a few texts of the context "Messages", as a .qm would give.
class GermanMessages : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "Messages") != 0)
            return QString();
        return texts_.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    const QHash<QString, QString> texts_ = {
        {"'%1' is not a valid floating point value", "'%1' ist keine gültige Gleitkommazahl"},
        {"Cannot open %1: %2", "%1 lässt sich nicht öffnen: %2"},
        {"\"%1\" in item %2 of \"%3\" should be %4, not %5",
         "\"%1\" in Eintrag %2 von \"%3\" sollte %4 sein, ist aber %5"},
        {"a whole number", "eine ganze Zahl"},
        {"Data entries incomplete!", "Eingaben unvollständig!"},
        {"Stopped!", "Angehalten"},
        {"Unknown failure", "Unbekannter Fehler"},
    };
};

Message ConversionMessage(const char* text)
{
    try {
        ConvertReal(text, '.');
    } catch (const ConversionFailure& failure) {
        return failure.message();
    }
    return Message();
}

} // namespace

class TranslatedMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QCoreApplication::removeTranslator(&german_);
        InstallMessageBoxes(nullptr);
    }

    void englishWithoutATranslator()
    {
        const Message message = ConversionMessage("1%2x");
        QCOMPARE(TranslatedMessage(message),
                 QStringLiteral("'1%2x' is not a valid floating point value"));
        QCOMPARE(TranslatedMessage(std::string("Data entries incomplete!")),
                 QStringLiteral("Data entries incomplete!"));
        QCOMPARE(TranslatedMessage(Message()), QString());
    }

    void germanWithItsValuesFilledInOnce()
    {
        QVERIFY(QCoreApplication::installTranslator(&german_));
        // The entry text holds placeholders of its own: they stay as typed.
        QCOMPARE(TranslatedMessage(ConversionMessage("%1 und %2")),
                 QStringLiteral("'%1 und %2' ist keine gültige Gleitkommazahl"));
        QCOMPARE(TranslatedMessage(std::string("Data entries incomplete!")),
                 QStringLiteral("Eingaben unvollständig!"));
    }

    void nestedReasonsTranslatedInTurn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string name = dir.filePath(QStringLiteral("plan %2.tarvello")).toStdString();
        std::ofstream(name) << R"({"format": "tarvello-plan", "version": 1, "principal": "1",
            "rate": "6", "months": 12, "paymentsPerYear": 12,
            "lumpSums": [{"payment": true, "amount": "5"}]})";
        Message message;
        try {
            ReadPlanFile(name);
        } catch (const FileFailure& failure) {
            message = failure.message();
        }
        QVERIFY(!message.Empty());
        QVERIFY(QCoreApplication::installTranslator(&german_));
        QCOMPARE(TranslatedMessage(message),
                 QString::fromStdString(name)
                     + QStringLiteral(" lässt sich nicht öffnen: \"payment\" in Eintrag 1 von "
                                      "\"lumpSums\" sollte eine ganze Zahl sein, ist aber true"));
    }

    void unknownTextsFallBackToTheEnglish()
    {
        QVERIFY(QCoreApplication::installTranslator(&german_));
        QCOMPARE(TranslatedMessage(Message("Nobody translated %1 of %2", {"%2", "this"})),
                 QStringLiteral("Nobody translated %2 of this"));
        QCOMPARE(TranslatedMessage(std::string("Cannot open file a.txt")),
                 QStringLiteral("Cannot open file a.txt"));
        // A message without values keeps a "%1" of its text: nothing is filled in.
        QCOMPARE(TranslatedMessage(Message(std::string("Cannot open %1"))),
                 QStringLiteral("Cannot open %1"));
    }

    void failureBoxShowsTheTranslationWithItsFullStop()
    {
        RecordedBoxes boxes;
        QVERIFY(!RunReportingFailures([] { throw Failure("Stopped!"); }));
        QVERIFY(QCoreApplication::installTranslator(&german_));
        QVERIFY(!RunReportingFailures([] { throw Failure("Stopped!"); }));
        QVERIFY(!RunReportingFailures([] { ConvertReal("x", '.'); }));
        QVERIFY(!RunReportingFailures([] { throw std::runtime_error("Data entries incomplete!"); }));
        QVERIFY(!RunReportingFailures([] { throw 1; }));
        QVERIFY(RunReportingFailures([] {}));
        // The full stop follows the text shown: none after the English "!", one after
        // the German that ends in a letter. Exceptions that are not the engine's keep
        // their what() as it is.
        QCOMPARE(boxes.shown,
                 QStringList({QStringLiteral("Stopped!"), QStringLiteral("Angehalten."),
                              QStringLiteral("'x' ist keine gültige Gleitkommazahl."),
                              QStringLiteral("Data entries incomplete!"),
                              QStringLiteral("Unbekannter Fehler.")}));
    }

private:
    GermanMessages german_;
};

QTEST_GUILESS_MAIN(TranslatedMessageTest)
#include "translated_message_test.moc"
