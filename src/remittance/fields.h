#pragma once
// Reading a dataset's fields the way the layouts need them.

#include "vantofin/dataset.h"

#include <QDate>
#include <QString>

namespace vanto::remittance {

// The field as text; Null gives "". Numbers come without a decimal part when they are whole.
QString FieldText(const vantofin::Dataset& data, const QString& name);
// Empty after trimming (Null included).
bool FieldBlank(const vantofin::Dataset& data, const QString& name);
// The field as a number; Null and non-numbers give 0.
double FieldNumber(const vantofin::Dataset& data, const QString& name);
// The amount in cents by the money rule; Null gives 0.
qint64 FieldCents(const vantofin::Dataset& data, const QString& name);
QDate FieldDate(const vantofin::Dataset& data, const QString& name);

// The column name a layout spells as a literal, made into a QString once rather than on each of
// the dozens of reads of every item.
const QString& ColumnName(const char* name);

} // namespace vanto::remittance
