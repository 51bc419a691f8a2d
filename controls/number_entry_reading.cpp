#include "controls/number_entry_reading.h"

#include <QRegularExpression>

namespace tarvello {

namespace {

// The other common decimal mark: "," beside ".", "." beside ","; none beside any other.
QChar OtherDecimalMark(QChar decimal)
{
    if (decimal == u'.')
        return QChar(u',');
    if (decimal == u',')
        return QChar(u'.');
    return QChar();
}

// The parts of a number whose integer digits are grouped by the mark: the blanks and
// sign before them, the grouped digits, and what follows (decimal part, exponent,
// blanks). Blanks are spaces, as in the conversion's grammar.
QRegularExpressionMatch MatchGrouped(const QString& text, QChar mark, QChar decimal)
{
    const QString m = QRegularExpression::escape(QString(mark));
    const QString d = QRegularExpression::escape(QString(decimal));
    const QRegularExpression grouped(
        QStringLiteral("^( *[+-]?)([1-9][0-9]{0,2}(?:%1[0-9]{3})+)((?:%2[0-9]*)?(?:[eE][+-]?[0-9]+)? *)$")
            .arg(m, d));
    return grouped.match(text);
}

} // namespace

QString ReadNumberEntry(const QString& typed, QChar decimal, QChar thousands)
{
    if (!thousands.isNull() && thousands != decimal) {
        const QRegularExpressionMatch match = MatchGrouped(typed, thousands, decimal);
        if (match.hasMatch())
            return match.captured(1) + match.captured(2).remove(thousands) + match.captured(3);
    }
    const QChar other = OtherDecimalMark(decimal);
    if (other.isNull() || typed.count(other) != 1 || typed.contains(decimal))
        return typed;
    // A mark that would be grouping in a locale that groups with it is no decimal mark
    // here either: 100,000 under a locale that groups with "'" stays as typed.
    if (MatchGrouped(typed, other, decimal).hasMatch())
        return typed;
    QString read = typed;
    read.replace(other, decimal);
    return read;
}

} // namespace tarvello
