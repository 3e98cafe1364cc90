#pragma once
// The display masks of the return screen and its listing: amounts as "##,###,##0.00" with the
// Brazilian separators (1.234,56), dates as dd/MM/yyyy.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace vanto::returns {

inline QString AmountMask(qint64 cents) {
    const bool negative = cents < 0;
    // Cents of the most negative amount do not fit when negated; unsigned arithmetic keeps them.
    const quint64 magnitude =
        negative ? static_cast<quint64>(-(cents + 1)) + 1U : static_cast<quint64>(cents);
    const QString units = QString::number(magnitude / 100U);
    QString grouped;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0) {
            grouped += QLatin1Char('.');
        }
        grouped += units[i];
    }
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100U, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + grouped + QLatin1Char(',') + fraction;
}

inline QString DateMask(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace vanto::returns
