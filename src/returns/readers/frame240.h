#pragma once
// The checks every 240-character return makes of its frame, whatever its bank: the file header
// and trailer in their places, a remittance refused, the batch records told apart. A reader
// states what its own header means.

#include "returns/readers/reader.h"

#include <QString>

namespace vanto::returns::frame240 {

// Whether a line is a record of the given type (position 8).
bool IsRecord(const ReturnLine& line, char type);

// The first line: of the layout's length, and a file header.
void CheckFileHeader(const ReturnLine& line, const QString& layout);

// A remittance given as a return is stopped with the operator's message: every item it names
// would come out without the bank's answer.
void RefuseRemittance(const ReturnLine& header);

// The last line: of the layout's length, and the file trailer, or the file is incomplete.
void CheckFileTrailer(const ReturnLine& last, const QString& layout);

// A batch header, a batch trailer, or neither.
BatchRecord BatchRecordOf(const ReturnLine& line);

} // namespace vanto::returns::frame240
