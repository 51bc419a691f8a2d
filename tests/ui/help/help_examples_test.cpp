// Every worked example and every figure quoted in the help topics is the program's own:
// each is run through the engine and compared with the topic's text.
//
// The topics mark them in their HTML:
// - <table class="example" data-code="N">: rows of label and entry, then the result row
//   (class "result") holding what the user sees.
// - <span class="example" data-code="N" data-entries="a|b|c|d">what the user sees</span>.
// - <table class="mortgage-example">: the four mortgage entries, then the schedule's
//   figures (classes regular, rows, last, total, cost).
// - <pre class="report">: lines of MORTGAGE.TXT, with " ..." for lines left out.
// - <table class="plan-example">: the mortgage's entries (the first three, and the
//   payments a month unless the example names its payments), then the planner's entries
//   (classes extra, extra-from, extra-until, lump and lump-yearly "period: amount",
//   rate-change "period: rate", recast and keep-payment "on", frequency and compounding
//   by the window's names, interest-only, term-months, start), then the plan's figures
//   (classes regular, final-regular, payments, interest, base-payments, base-interest,
//   payments-saved, interest-saved, last-payment, last-date, term-balance,
//   term-interest), amounts written as the planner window writes them ("39,900.40").
// - <span class="effective" data-rate="r" data-periods="n" [data-decimals="d"]>: the
//   effective annual rate of the nominal rate r with n periods a year, with six decimals
//   as the window shows it beside a rate, or d decimals in the running text.
// What the user sees is the result text without its padding blanks, "Error!" for a refusal
// (whose message must stand in the topic too), or the failure report's text.
//
// The topics in another language (content/<language>/, checked where a topic is there)
// carry the same marks with the same data-* attributes; their visible texts are what the
// window shows in that language, with its translation loaded and its separators (German:
// decimal comma, thousands point):
// - typed entries (td cells of class entry, extra, lump "period: amount", ...) with the
//   decimal comma and no thousands separator, "6,5"; a span's data-entries stay in "."
//   notation and are typed with the comma;
// - results and figures as the window writes them: "1.061,68", "39.900,40", "5,999992";
//   the mortgage-example figures as the report writes them ("215838,42");
// - labels, refusals ("Fehler!"), messages and failure texts, and the planner's payment
//   frequencies and compoundings in the window's words; recast and keep-payment "on"
//   (or German "ein");
// - the report lines as a German window writes MORTGAGE.TXT (decimal comma).
// Each translated topic has the same examples as its English one: the same transactions
// with the same entries, and as many mortgage, plan and effective-rate examples.

#include "engine/effective_rate.h"
#include "engine/evaluation.h"
#include "engine/loan_plan.h"
#include "engine/failures.h"
#include "engine/mortgage.h"
#include "engine/mortgage_report.h"
#include "engine/number_text.h"
#include "engine/transactions.h"
#include "ui/help/help_content.h"
#include "ui/planner/planner_window.h"
#include "ui/translated_message.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <string>

using namespace tarvello;
using tarvello::ui::HelpContent;

namespace {

const NumberSeparators PointDecimal{'.', ','};
const NumberSeparators CommaDecimal{',', '.'};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString PlainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

struct Cell {
    QString label;
    QString kind;   // the value cell's class
    QString value;
};

QList<Cell> CellsOf(const QString& tableHtml)
{
    static const QRegularExpression row(QString::fromUtf8("<tr[^>]*>\\s*<td>(.*?)</td>\\s*<td class=\"([\\w-]+)\"[^>]*>(.*?)</td>\\s*</tr>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<Cell> cells;
    for (auto it = row.globalMatch(tableHtml); it.hasNext();) {
        const auto match = it.next();
        cells.append({PlainText(match.captured(1)), match.captured(2),
                      PlainText(match.captured(3))});
    }
    return cells;
}

// What the user sees for a calculator transaction with these entries, in the window's
// language (the translator installed, English without one).
struct Shown {
    QString text;
    QString refusal;  // the refusal's message, if refused
};

Shown Evaluate(int code, const QStringList& entries, const NumberSeparators& separators,
               bool translated = false)
{
    try {
        const EvaluationOutcome outcome = EvaluateTransaction(
            code, entries[0].toStdString(), entries[1].toStdString(),
            entries[2].toStdString(), entries[3].toStdString(), separators);
        switch (outcome.kind) {
        case EvaluationOutcome::Computed:
            return {Text(outcome.resultText).trimmed(), {}};
        case EvaluationOutcome::Refused:
            return {ui::TranslatedMessage(outcome.resultText),
                    ui::TranslatedMessage(outcome.message)};
        case EvaluationOutcome::Incomplete:
            return {ui::TranslatedMessage(outcome.message), {}};
        }
    } catch (const Failure& failure) {
        return {translated ? ui::FailureText(failure) : Text(FailureReportText(failure.what())),
                {}};
    }
    return {};
}

// A window text in the window's language.
QString Translated(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english);
}

// One language of the help, as the window shows its numbers.
struct Language {
    QString code;  // "" for English
    NumberSeparators separators;
    char decimal() const { return separators.decimal; }
    bool translated() const { return !code.isEmpty(); }
    // An entry in "." notation as a user of the language types it.
    QString typed(QString entry) const
    {
        return translated() ? entry.replace(QLatin1Char('.'), QChar::fromLatin1(decimal()))
                            : entry;
    }
};

// What a topic's examples are, to compare a translated topic with its English one.
struct TopicExamples {
    QStringList calculator;  // "code: entries" in "." notation, in order
    int mortgage = 0;
    int plans = 0;
    int effective = 0;
    bool report = false;
    bool operator==(const TopicExamples& other) const
    {
        return calculator == other.calculator && mortgage == other.mortgage
            && plans == other.plans && effective == other.effective && report == other.report;
    }
    QString describe() const
    {
        return QStringLiteral("calculator [%1], %2 mortgage, %3 plan, %4 effective, report %5")
            .arg(calculator.join(QStringLiteral("; ")))
            .arg(mortgage)
            .arg(plans)
            .arg(effective)
            .arg(report ? QStringLiteral("yes") : QStringLiteral("no"));
    }
};

// A result text written with the other separators: "1,061.68" becomes "1.061,68".
QString SwapSeparators(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return text;
}

class StringSink : public ReportSink
{
public:
    void Write(const char* data, std::size_t size) override { text.append(data, size); }
    std::string text;
};

QString RightTrimmed(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

} // namespace

class HelpExamplesTest : public QObject
{
    Q_OBJECT

private:
    Language language_;
    TopicExamples found_;  // in the topic being checked
    // Every mismatch found, so that one run lists them all.
    QStringList problems_;
    int calculatorExamples_ = 0;
    int mortgageExamples_ = 0;
    int planExamples_ = 0;
    int effectiveFigures_ = 0;

    // The language of a data row: its separators and, for a translation, the window's
    // translation as the build makes it, installed for as long as the row runs.
    void setLanguage(const QString& code, QTranslator& translator)
    {
        language_ = {code, code.isEmpty() ? PointDecimal : CommaDecimal};
        if (code.isEmpty())
            return;
        QVERIFY2(translator.load(QStringLiteral("tarvello_") + code,
                                 QStringLiteral(TARVELLO_QM_FOLDER)),
                 qPrintable(code));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }

    void expect(bool ok, const QString& problem)
    {
        if (!ok)
            problems_ << problem;
    }

    // entries as typed in the window's language.
    void checkCalculatorExample(const QString& file, int code, const QStringList& entries,
                                const QString& shownInTopic, const QString& topicText)
    {
        ++calculatorExamples_;
        found_.calculator << QStringLiteral("%1: %2").arg(code).arg(
            (language_.translated()
                 ? QStringList(entries).replaceInStrings(QChar::fromLatin1(language_.decimal()),
                                                         QStringLiteral("."))
                 : entries)
                .join(QLatin1Char('|')));
        const QString where = QStringLiteral("%1, code %2, entries %3")
                                  .arg(file).arg(code).arg(entries.join(QLatin1Char('|')));
        if (!IsCalculatorCode(code) || entries.size() != 4) {
            problems_ << where + QStringLiteral(": not a calculator example");
            return;
        }
        const Shown shown =
            Evaluate(code, entries, language_.separators, language_.translated());
        expect(shown.text == shownInTopic,
               where + QStringLiteral(": the engine shows \"%1\", the topic \"%2\"")
                           .arg(shown.text, shownInTopic));
        expect(shown.refusal.isEmpty() || topicText.contains(shown.refusal),
               where + QStringLiteral(": the topic does not quote \"%1\"").arg(shown.refusal));

        // With a decimal comma the same entries give the same figures, written the other
        // way. Messages quote entries and end in a full stop, so only figures are compared.
        // (A translated topic is read with the decimal comma already.)
        if (language_.translated())
            return;
        const Shown comma = Evaluate(code, QStringList(entries).replaceInStrings(".", ","),
                                     CommaDecimal);
        if (shown.refusal.isEmpty() && !shown.text.isEmpty() && shown.text.back().isDigit())
            expect(comma.text == SwapSeparators(shownInTopic),
                   where + QStringLiteral(": with a decimal comma the engine shows \"%1\"")
                               .arg(comma.text));
        else
            expect(comma.refusal == shown.refusal,
                   where + QStringLiteral(": with a decimal comma the outcome differs"));
    }

    // The label column of an example must read as the window labels its entries.
    void checkLabels(const QString& file, const QList<Cell>& cells,
                     const TransactionInfo& info, int entries = 4)
    {
        for (int i = 0; i < entries && i < cells.size(); ++i) {
            const QString label = Translated("Transactions", info.entryLabels[i]);
            expect(cells[i].kind == QLatin1String("entry") && cells[i].label == label,
                   QStringLiteral("%1: entry %2 is labelled \"%3\", the window says \"%4\"")
                       .arg(file).arg(i + 1).arg(cells[i].label, label));
        }
    }

    void checkCalculatorTopic(const QString& file, const QString& html)
    {
        const QString topicText = PlainText(html);
        static const QRegularExpression table(
            QString::fromUtf8("<table class=\"example\" data-code=\"(\\d+)\"[^>]*>(.*?)</table>"),
            QRegularExpression::DotMatchesEverythingOption);
        for (auto it = table.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            const int code = match.captured(1).toInt();
            const QList<Cell> cells = CellsOf(match.captured(2));
            if (!IsCalculatorCode(code) || cells.size() != 5) {
                problems_ << QStringLiteral("%1: example table for code %2 is malformed")
                                 .arg(file).arg(code);
                continue;
            }
            const TransactionInfo& info = TransactionFor(code);
            checkLabels(file, cells, info);
            const QString resultLabel = Translated("Transactions", info.resultLabel);
            expect(cells[4].kind == QLatin1String("result") && cells[4].label == resultLabel,
                   QStringLiteral("%1: the result is labelled \"%2\", the window says \"%3\"")
                       .arg(file, cells[4].label, resultLabel));
            QStringList entries;
            for (int i = 0; i < 4; ++i)
                entries << cells[i].value;
            checkCalculatorExample(file, code, entries, cells[4].value, topicText);
        }

        static const QRegularExpression span(
            QString::fromUtf8("<span class=\"example\" data-code=\"(\\d+)\" "
                              "data-entries=\"([^\"]*)\">(.*?)</span>"),
            QRegularExpression::DotMatchesEverythingOption);
        for (auto it = span.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            QStringList entries = match.captured(2).split(QLatin1Char('|'));
            for (QString& entry : entries)
                entry = language_.typed(entry);
            checkCalculatorExample(file, match.captured(1).toInt(), entries,
                                   PlainText(match.captured(3)), topicText);
        }
    }

    void checkMortgageTopic(const QString& file, const QString& html)
    {
        static const QRegularExpression table(
            QString::fromUtf8("<table class=\"mortgage-example\"[^>]*>(.*?)</table>"),
            QRegularExpression::DotMatchesEverythingOption);
        std::optional<std::string> firstReport;
        const char decimal = language_.decimal();
        for (auto it = table.globalMatch(html); it.hasNext();) {
            ++mortgageExamples_;
            ++found_.mortgage;
            const QList<Cell> cells = CellsOf(it.next().captured(1));
            if (cells.size() <= 4) {
                problems_ << file + QStringLiteral(": mortgage example table is malformed");
                continue;
            }
            checkLabels(file, cells, TransactionFor(kMortgageCode));
            std::string entries[4];
            for (int i = 0; i < 4; ++i)
                entries[i] = cells[i].value.toStdString();
            const MortgageCheck check =
                ValidateMortgageEntries(entries[0], entries[1], entries[2], entries[3], decimal);
            if (!check.Passed()) {
                problems_ << file + QStringLiteral(": the example fails its check: ")
                        + Text(check.message.English());
                continue;
            }
            const MortgageTerms terms =
                ReadMortgageTerms(entries[0], entries[1], entries[2], entries[3], decimal);
            const MortgageSchedule schedule = BuildMortgageSchedule(terms);
            for (int i = 4; i < cells.size(); ++i) {
                const Cell& cell = cells[i];
                QString figure;
                std::optional<double> amount;
                if (cell.kind == QLatin1String("regular"))
                    amount = schedule.regularPayment;
                else if (cell.kind == QLatin1String("last"))
                    amount = schedule.lastPayment;
                else if (cell.kind == QLatin1String("total"))
                    amount = schedule.totalPayments;
                else if (cell.kind == QLatin1String("cost"))
                    amount = schedule.costOfBorrowing;
                else if (cell.kind == QLatin1String("rows"))
                    figure = QString::number(schedule.rows.size());
                if (amount)
                    figure = Text(FormatFixed(*amount, 2, decimal));
                expect(figure == cell.value,
                       QStringLiteral("%1: %2 is %3 in the topic, %4 by the engine")
                           .arg(file, cell.label, cell.value, figure));
            }
            if (!firstReport) {
                StringSink sink;
                WriteMortgageReport(terms, schedule, decimal, sink);
                firstReport = sink.text;
            }
        }

        // The report excerpt belongs to the first example: its lines, in order, with
        // " ..." standing for lines left out, from the report's first line to its last.
        static const QRegularExpression pre(
            QString::fromUtf8("<pre class=\"report\">(.*?)</pre>"),
            QRegularExpression::DotMatchesEverythingOption);
        const auto excerpt = pre.match(html);
        if (!excerpt.hasMatch())
            return;
        found_.report = true;
        if (!firstReport) {
            problems_ << file + QStringLiteral(": a report excerpt without an example");
            return;
        }
        QStringList reportLines;
        for (const QString& line : Text(*firstReport).split(QStringLiteral("\r\n")))
            reportLines << RightTrimmed(line);
        while (!reportLines.isEmpty() && reportLines.back().isEmpty())
            reportLines.removeLast();
        const QStringList shown =
            QTextDocumentFragment::fromHtml(QStringLiteral("<pre>%1</pre>")
                                                .arg(excerpt.captured(1)))
                .toPlainText()
                .split(QLatin1Char('\n'));
        int next = 0;
        bool skipping = false;
        for (const QString& raw : shown) {
            const QString line = RightTrimmed(raw);
            if (line == QLatin1String(" ...")) {
                skipping = true;
                continue;
            }
            while (skipping && next < reportLines.size() && reportLines[next] != line)
                ++next;
            if (next >= reportLines.size() || reportLines[next] != line) {
                problems_ << file + QStringLiteral(": report line not in MORTGAGE.TXT: \"%1\"")
                                        .arg(line);
                return;
            }
            ++next;
            skipping = false;
        }
        expect(next == reportLines.size(),
               file + QStringLiteral(": the report excerpt stops before the report's end"));
    }

    void checkPlanTopic(const QString& file, const QString& html)
    {
        static const QRegularExpression table(
            QString::fromUtf8("<table class=\"plan-example\"[^>]*>(.*?)</table>"),
            QRegularExpression::DotMatchesEverythingOption);
        const char decimal = language_.decimal();
        for (auto it = table.globalMatch(html); it.hasNext();) {
            ++planExamples_;
            ++found_.plans;
            const QList<Cell> cells = CellsOf(it.next().captured(1));
            // The mortgage's entries: the first three, and the payments a month unless
            // the example names its payments.
            int entries = 0;
            while (entries < 4 && entries < cells.size() && cells[entries].kind == QLatin1String("entry"))
                ++entries;
            if (entries < 3 || cells.size() <= entries) {
                problems_ << file + QStringLiteral(": plan example table is malformed");
                continue;
            }
            checkLabels(file, cells, TransactionFor(kMortgageCode), entries);
            PlanEntryTexts texts;
            texts.principal = cells[0].value.toStdString();
            texts.rate = cells[1].value.toStdString();
            texts.months = cells[2].value.toStdString();
            if (entries == 4)
                texts.perMonth = cells[3].value.toStdString();
            else
                texts.perYear = 12;
            const auto pair = [](const QString& value) {
                return std::pair(value.section(QLatin1Char(':'), 0, 0).trimmed().toStdString(),
                                 value.section(QLatin1Char(':'), 1).trimmed().toStdString());
            };
            // The window's names of the payment frequencies and compoundings, in its
            // language.
            const auto planner = [](const char* english) {
                return Translated("tarvello::ui::PlanEntriesPanel", english);
            };
            const QMap<QString, std::pair<int, bool>> frequencies{
                {planner("Monthly"), {12, false}},
                {planner("Twice a month"), {24, false}},
                {planner("Every two weeks"), {26, false}},
                {planner("Every two weeks (accelerated)"), {26, true}},
                {planner("Weekly"), {52, false}},
                {planner("Weekly (accelerated)"), {52, true}},
                {planner("Quarterly"), {4, false}},
                {planner("Twice a year"), {2, false}},
                {planner("Yearly"), {1, false}}};
            const QMap<QString, QString> compoundings{
                {planner("With each payment"), QString()},
                {planner("Twice a year (Canada)"), QStringLiteral("2")},
                {planner("Yearly"), QStringLiteral("1")},
                {planner("Monthly"), QStringLiteral("12")},
                {planner("Daily (365)"), QStringLiteral("365")}};
            // A switch that is on; a translated topic may say so in its language.
            const auto on = [this](const QString& value) {
                return value == QLatin1String("on")
                    || (language_.translated() && value == QLatin1String("ein"));
            };
            QList<Cell> figures;
            for (int i = entries; i < cells.size(); ++i) {
                const Cell& cell = cells[i];
                const std::string value = cell.value.toStdString();
                if (cell.kind == QLatin1String("extra"))
                    texts.extra = value;
                else if (cell.kind == QLatin1String("extra-from"))
                    texts.extraFrom = value;
                else if (cell.kind == QLatin1String("extra-until"))
                    texts.extraUntil = value;
                else if (cell.kind == QLatin1String("lump")) {
                    const auto [period, amount] = pair(cell.value);
                    texts.lumps.push_back({period, amount});
                } else if (cell.kind == QLatin1String("lump-yearly")) {
                    const auto [period, amount] = pair(cell.value);
                    texts.yearlyLumps.push_back({period, amount});
                } else if (cell.kind == QLatin1String("rate-change")) {
                    const auto [period, rate] = pair(cell.value);
                    texts.rateChanges.push_back({period, rate});
                } else if (cell.kind == QLatin1String("recast"))
                    texts.recast = on(cell.value);
                else if (cell.kind == QLatin1String("keep-payment"))
                    texts.keepPayment = on(cell.value);
                else if (cell.kind == QLatin1String("frequency")) {
                    if (!frequencies.contains(cell.value))
                        problems_ << QStringLiteral("%1: no payments \"%2\" in the window").arg(file, cell.value);
                    texts.perYear = frequencies.value(cell.value).first;
                    texts.accelerated = frequencies.value(cell.value).second;
                } else if (cell.kind == QLatin1String("compounding"))
                    texts.compounding = compoundings.value(cell.value, cell.value).toStdString();
                else if (cell.kind == QLatin1String("interest-only"))
                    texts.interestOnly = value;
                else if (cell.kind == QLatin1String("term-months"))
                    texts.termMonths = value;
                else if (cell.kind == QLatin1String("start"))
                    texts.start = value;
                else
                    figures << cell;
            }
            const PlanCheck check = CheckPlanEntries(texts, decimal);
            if (check.field != PlanField::None) {
                problems_ << file + QStringLiteral(": the plan example fails its check: ")
                        + Text(check.message.English());
                continue;
            }
            const LoanPlan plan = BuildLoanPlan(ReadPlanEntries(texts, decimal));
            const PlanSummary& s = plan.Summary();
            const auto money = [this](double value) {
                return Text(FormatMoney(value, language_.separators));
            };
            // Cents well inside the double's exact range: the division gives back the cents.
            const auto cents = [&money](Cents value) { return money(static_cast<double>(value) / 100); };
            for (const Cell& cell : figures) {
                QString figure;
                if (cell.kind == QLatin1String("regular"))
                    figure = money(s.regularPayment);
                else if (cell.kind == QLatin1String("final-regular"))
                    figure = money(s.finalRegularPayment);
                else if (cell.kind == QLatin1String("payments"))
                    figure = QString::number(s.payments);
                else if (cell.kind == QLatin1String("interest"))
                    figure = cents(s.totalInterest);
                else if (cell.kind == QLatin1String("base-payments"))
                    figure = QString::number(s.basePayments);
                else if (cell.kind == QLatin1String("base-interest"))
                    figure = cents(s.baseTotalInterest);
                else if (cell.kind == QLatin1String("payments-saved"))
                    figure = QString::number(s.paymentsSaved);
                else if (cell.kind == QLatin1String("interest-saved"))
                    figure = cents(s.interestSaved);
                else if (cell.kind == QLatin1String("last-payment"))
                    figure = money(s.lastPayment);
                else if (cell.kind == QLatin1String("last-date"))
                    figure = s.payoffDate ? Text(FormatPlanDate(*s.payoffDate)) : QString();
                else if (cell.kind == QLatin1String("term-balance"))
                    figure = s.termEnd ? money(s.termEnd->balance) : QString();
                else if (cell.kind == QLatin1String("term-interest"))
                    figure = s.termEnd ? cents(s.termEnd->interest) : QString();
                else
                    problems_ << QStringLiteral("%1: unknown figure \"%2\"").arg(file, cell.kind);
                expect(figure == cell.value,
                       QStringLiteral("%1: %2 is %3 in the topic, %4 by the engine")
                           .arg(file, cell.label, cell.value, figure));
            }
        }
    }

    void checkEffectiveFigures(const QString& file, const QString& html)
    {
        static const QRegularExpression span(
            QString::fromUtf8("<span class=\"effective\" data-rate=\"([^\"]*)\" "
                              "data-periods=\"(\\d+)\"(?: data-decimals=\"(\\d)\")?>(.*?)</span>"));
        for (auto it = span.globalMatch(html); it.hasNext();) {
            ++effectiveFigures_;
            ++found_.effective;
            const auto match = it.next();
            const QString where = QStringLiteral("%1, effective rate of %2 % with %3 a year")
                                      .arg(file, match.captured(1), match.captured(2));
            try {
                const double effective = EffectiveAnnualRate(
                    ConvertReal(match.captured(1).toStdString(), '.'), match.captured(2).toInt());
                const int decimals = match.captured(3).isEmpty() ? 6 : match.captured(3).toInt();
                const QString figure =
                    Text(FormatFixed(effective, decimals, language_.decimal()));
                expect(figure == PlainText(match.captured(4)),
                       where + QStringLiteral(": the topic says %1, the engine %2")
                                   .arg(PlainText(match.captured(4)), figure));
            } catch (const Failure& failure) {
                problems_ << where + QStringLiteral(": ") + QString::fromUtf8(failure.what());
            }
        }
    }

    // Checks every topic of the content in the language set; a translated content only
    // where it has the topic (else the English one is shown, checked in English).
    void checkTopics(const HelpContent& content, QMap<QString, TopicExamples>& examples)
    {
        for (const HelpContent::Topic& topic : content.topics()) {
            if (language_.translated() && !content.hasOwnTopic(topic.file))
                continue;
            const QString name = language_.translated()
                ? language_.code + QLatin1Char('/') + topic.file
                : topic.file;
            found_ = {};
            const QString html = content.readTopic(topic.file);
            checkCalculatorTopic(name, html);
            checkMortgageTopic(name, html);
            checkPlanTopic(name, html);
            checkEffectiveFigures(name, html);
            examples.insert(topic.file, found_);
        }
    }

private slots:
    void init()
    {
        problems_.clear();
        calculatorExamples_ = mortgageExamples_ = planExamples_ = effectiveFigures_ = 0;
    }

    void examplesAreTheEnginesOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
    }

    void examplesAreTheEnginesOwn()
    {
        QFETCH(QString, language);
        const QString helpFile = QStringLiteral("TARVELLO.HLP");
        const auto english = HelpContent::open(helpFile, QString());
        QVERIFY(english.has_value());
        QTranslator translator;
        setLanguage(QString(), translator);
        QMap<QString, TopicExamples> englishExamples;
        checkTopics(*english, englishExamples);
        if (language.isEmpty()) {
            QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
            QVERIFY(calculatorExamples_ >= 16);
            QVERIFY(mortgageExamples_ >= 1);
            QVERIFY(planExamples_ >= 1);
            QVERIFY(effectiveFigures_ >= 4);
            return;
        }

        // The translated topics, each with the examples of its English one.
        init();
        setLanguage(language, translator);
        if (QTest::currentTestFailed())
            return;
        const auto translated = HelpContent::open(helpFile, language);
        QVERIFY(translated.has_value());
        QCOMPARE(translated->language(), language);
        QMap<QString, TopicExamples> translatedExamples;
        checkTopics(*translated, translatedExamples);
        QVERIFY(!translatedExamples.isEmpty());
        for (auto it = translatedExamples.cbegin(); it != translatedExamples.cend(); ++it) {
            const TopicExamples& original = englishExamples.value(it.key());
            expect(*it == original,
                   QStringLiteral("%1/%2 has other examples than its English topic:\n  %3\n"
                                  "  English: %4")
                       .arg(language, it.key(), it->describe(), original.describe()));
        }
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }

    void everyTransactionTopicHasAWorkedExample_data()
    {
        examplesAreTheEnginesOwn_data();
    }

    // Each transaction's topic (found by its context) has a worked example of its own. A
    // translated help maps the same contexts to the same files, in the same contents.
    void everyTransactionTopicHasAWorkedExample()
    {
        QFETCH(QString, language);
        const auto english = HelpContent::open(QStringLiteral("TARVELLO.HLP"), QString());
        const auto content = HelpContent::open(QStringLiteral("TARVELLO.HLP"), language);
        QVERIFY(english.has_value() && content.has_value());
        QCOMPARE(content->language(), language);
        QCOMPARE(content->topics().size(), english->topics().size());
        for (qsizetype i = 0; i < english->topics().size(); ++i) {
            const HelpContent::Topic& mine = content->topics()[i];
            const HelpContent::Topic& theirs = english->topics()[i];
            const QString where = QStringLiteral("map line %1, %2").arg(i + 1).arg(theirs.file);
            QVERIFY2(mine.level == theirs.level && mine.context == theirs.context
                         && mine.file == theirs.file,
                     qPrintable(where));
            QVERIFY2(!mine.title.isEmpty(), qPrintable(where));
        }
        const auto hasExample = [&content](quint32 context, const QString& mark) {
            const auto file = content->fileForContext(context);
            if (!file)
                return false;
            // An untranslated topic is shown in English, checked in the English row.
            return !content->hasOwnTopic(*file) || content->readTopic(*file).contains(mark);
        };
        for (const TransactionInfo& info : TransactionTable) {
            const QString mark = info.code == kMortgageCode
                ? QStringLiteral("<table class=\"mortgage-example\"")
                : QStringLiteral("<table class=\"example\" data-code=\"%1\"").arg(info.code);
            QVERIFY2(hasExample(static_cast<quint32>(info.helpContext), mark), info.windowCaption);
        }
        QVERIFY(hasExample(tarvello::ui::kPlannerHelpContext,
                           QStringLiteral("<table class=\"plan-example\"")));

        // Every link of a translated topic leads to a topic of the help.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        for (const HelpContent::Topic& topic : content->topics()) {
            if (!language.isEmpty() && !content->hasOwnTopic(topic.file))
                continue;
            const QString html = content->readTopic(topic.file);
            for (auto it = href.globalMatch(html); it.hasNext();) {
                const QString link = it.next().captured(1);
                if (link == QLatin1String("style.css"))
                    continue;
                const auto target = content->fileOf(
                    content->urlOf(topic.file).resolved(QUrl(link)));
                QVERIFY2(target && !content->titleOf(*target).isEmpty(),
                         qPrintable(topic.file + QStringLiteral(": ") + link));
            }
        }
    }
};

QTEST_MAIN(HelpExamplesTest)
#include "help_examples_test.moc"
