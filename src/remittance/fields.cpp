/*
 * Turns fields of a dataset's current row into text, numbers, cents or dates, and keeps the
 * QString form of column names for those reads. Blank tests go through the text form, so both
 * agree on what null means.
 */
#include "remittance/fields.h"

#include "data/services.h"
#include "text/money.h"

#include <cstring>
#include <unordered_map>

namespace vanto::remittance {

QString FieldText(const vantofin::Dataset& data, const QString& name) {
    const QVariant value = data.Field(name);
    if (value.isNull()) {
        return {};
    }
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        // A whole double passes through an integer, so 12.0 gives "12"; one with a fraction keeps
        // QVariant's text.
        if (number == static_cast<double>(static_cast<qint64>(number))) {
            return QString::number(static_cast<qint64>(number));
        }
    }
    return value.toString();
}

bool FieldBlank(const vantofin::Dataset& data, const QString& name) {
    return FieldText(data, name).trimmed().isEmpty();
}

double FieldNumber(const vantofin::Dataset& data, const QString& name) {
    const QVariant value = data.Field(name);
    if (value.isNull()) {
        return 0;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text that is no number gives 0 without an error, so callers cannot tell it from a real 0.
    return ok ? number : 0;
}

qint64 FieldCents(const vantofin::Dataset& data, const QString& name) {
    return text::AmountToCents(data.Field(name));
}

QDate FieldDate(const vantofin::Dataset& data, const QString& name) {
    return data::ToDate(data.Field(name));
}

const QString& ColumnName(const char* name) {
    // By the literal's address, and checked against its text: an address may also be a buffer
    // that now holds another name.
    struct Made {
        QByteArray latin1;
        QString name;
    };
    thread_local std::unordered_map<const char*, Made> names;
    constexpr std::size_t kMostNames = 4096;
    const auto found = names.find(name);
    if (found != names.end() && std::strcmp(found->second.latin1.constData(), name) == 0) {
        return found->second.name;
    }
    // Clearing bounds the cache but ends the references returned earlier on this thread, so
    // callers should not store them.
    if (names.size() >= kMostNames) {
        names.clear();
    }
    Made& made = names[name];
    made.latin1 = QByteArray(name);
    made.name = QString::fromLatin1(made.latin1);
    return made.name;
}

} // namespace vanto::remittance
