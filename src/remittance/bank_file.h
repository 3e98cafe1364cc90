#pragma once
// The bytes of the bank files. Banks read them in Windows-1252, which is not Latin-1: its
// 0x80-0x9F row holds printable signs (the euro, typographic quotes and dashes) instead of the
// C1 controls, and Qt's codecs offer no Windows-1252 encoder of their own.

#include <QByteArray>
#include <QString>

namespace vanto::remittance {

// One byte per character: ASCII and U+00A0..U+00FF as themselves, the 27 signs of the
// 0x80-0x9F row at their bytes, and '?' for any other character (one per code point).
QByteArray EncodeWindows1252(const QString& text);

} // namespace vanto::remittance
