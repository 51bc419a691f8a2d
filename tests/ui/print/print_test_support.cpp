/*
 * Produces report bytes for the printing tests and reads printed PDFs back as page counts, text
 * and word boxes. Reports are built by the engine and collected in memory through a sink. The PDF
 * readers start a poppler program, wait for it and parse its standard output, so a test should
 * check that the tools are installed first. A program that fails is recorded as a test failure,
 * and the reader still returns what it could parse.
 */
#include "print_test_support.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <string>

#include "engine/mortgage_report.h"

namespace tarvello::ui::testing {

namespace {

class BytesSink : public ReportSink {
public:
    // Appends, since a report may arrive in several pieces.
    void Write(const char* data, std::size_t size) override { bytes.append(data, qsizetype(size)); }
    QByteArray bytes;
};

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds, and is also false when the program could not be started.
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << program.toStdString() << " did not finish";
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QByteArray ReportBytes(const MortgageTerms& terms)
{
    BytesSink sink;
    WriteMortgageReport(terms, BuildMortgageSchedule(terms), '.', sink);
    return sink.bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves this function but not the calling test, which goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

bool HavePopplerTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

int PdfPageCount(const QString& pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    // The multiline option lets ^ and $ match around the one "Pages:" line within the longer
    // output.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(info);
    // -1 cannot be mistaken for a real page count.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfLayoutText(const QString& pdf, int page)
{
    // The same number as first and last page limits the output to that page; the final "-" sends
    // it to standard output.
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

QList<PdfWord> PdfWords(const QString& pdf)
{
    const QString html = Run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Matches either the start of a page or a word with its four coordinates, so one pass meets
    // both in document order.
    static const QRegularExpression pattern(QStringLiteral(
        "<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
        "yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = pattern.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            // Words carry no page number in this output, so pages are counted as their tags go by;
            // the first makes it 1.
            ++page;
            continue;
        }
        const qreal left = match.captured(1).toDouble();
        const qreal top = match.captured(2).toDouble();
        words.append(PdfWord{page, match.captured(5),
                             QRectF(QPointF(left, top), QPointF(match.captured(3).toDouble(),
                                                                match.captured(4).toDouble()))});
    }
    return words;
}

} // namespace tarvello::ui::testing
