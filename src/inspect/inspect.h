#pragma once
// A bank file read field by field through the layouts' own record declarations: which record
// kind each line is, every field with its positions and value, and what breaks the layout
// (letters in a number, a date that is no date, a record of the wrong length, counters and totals
// in the trailers that disagree with the file, and the post-write file check's own rules).

#include "remittance/record.h"

#include <QByteArrayList>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace vanto::inspect {

using remittance::FieldSpec;
using remittance::RecordSpec;

struct FieldView {
    FieldSpec declared;
    QString value;
    QString problem; // empty when the field is sound
};

struct RecordView {
    int line = 0; // from 1
    QString kind; // the record's name in its layout, empty when no record kind fits
    QString text;
    QList<FieldView> fields;
    QStringList problems; // of the record as a whole
};

// One finding: a field's, a record's (no field) or the file's (line 0).
struct Problem {
    int line = 0;
    const char* field = nullptr;
    int first = 0;
    int last = 0;
    QString message;
};

struct Inspection {
    QString path;
    QString layout; // the layout's name, as the command shows it
    int bank = 0;
    QList<RecordView> records;
    QList<Problem> fileProblems;

    // Every finding: the file's, then by line the records' and their fields'.
    QList<Problem> Problems() const;
};

// The layouts whose records are declared field by field: all eleven.
QStringList InspectableLayouts();

// Reads the file and inspects it as the layout of `bank` (0: recognised from the file's header;
// 237 picks Bradesco's 500-character or CNAB 240 layout by the length of the first record).
// Throws vanto::Error when the file cannot be read or its layout is not known.
Inspection InspectFile(const QString& path, int bank = 0);
// The same on lines already read (without their line ends), for the tests.
Inspection InspectLines(const QByteArrayList& lines, int bank = 0);

QString ProblemText(const Problem& problem);
// The whole inspection as text: one block per record, one line per field.
QString InspectionText(const Inspection& inspection);
QJsonObject InspectionJson(const Inspection& inspection);

} // namespace vanto::inspect
