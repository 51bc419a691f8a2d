#pragma once
// Shared pieces of the printing tests: mortgage reports from the engine, and what
// poppler-utils read back from a printed PDF.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "engine/mortgage.h"

namespace tarvello::ui::testing {

// The report file's bytes for terms, as WriteMortgageReport writes them.
QByteArray ReportBytes(const MortgageTerms& terms);

// Writes bytes to path; fails the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);

// Whether pdfinfo and pdftotext are installed.
bool HavePopplerTools();

int PdfPageCount(const QString& pdf);
// pdftotext -layout of one page (1-based).
QString PdfLayoutText(const QString& pdf, int page);

struct PdfWord {
    int page = 0;       // 1-based
    QString text;
    QRectF box;         // points, from the top left of the page
};
// Every word of the document with its box, as pdftotext -bbox finds them.
QList<PdfWord> PdfWords(const QString& pdf);

} // namespace tarvello::ui::testing
