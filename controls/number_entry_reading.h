#pragma once
// How a number typed into an entry field is read before it is converted. People type
// amounts with the thousands separator they write by hand (100,000 or, in German,
// 100.000) and a decimal mark that may be the other common one (6,5 where the locale
// writes 6.5). The conversion knows only the locale's decimal mark, so the text is first
// brought into that form:
//
// - the locale's thousands separator is grouping where it stands as one: one to three
//   digits (not starting with 0), then groups of exactly three digits, each after the
//   separator, then at most the decimal mark and an exponent: 100,000 and 1,250,000.50
//   (German 100.000 and 1.250.000,50) are read as 100000 and 1250000.50;
// - otherwise the other common decimal mark ("," where the locale writes "." and the
//   reverse) is the decimal mark where it stands once, the text has no decimal mark of
//   its own, and it cannot be grouping: 6,5 is read as 6.5;
// - any other text is left as typed, so the conversion's message quotes what was typed.

#include <QChar>
#include <QString>

namespace tarvello {

// The text the conversion reads, in the locale's decimal mark and without grouping.
// A null thousands separator means the locale groups with none.
QString ReadNumberEntry(const QString& typed, QChar decimal, QChar thousands);

} // namespace tarvello
