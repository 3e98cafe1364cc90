#include "remittance/fields.h"

#include "data/services.h"
#include "text/money.h"

namespace vanto::remittance {

QString FieldText(const vantofin::Dataset& data, const QString& name) {
    const QVariant value = data.Field(name);
    if (value.isNull()) {
        return {};
    }
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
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
    return ok ? number : 0;
}

qint64 FieldCents(const vantofin::Dataset& data, const QString& name) {
    return text::AmountToCents(data.Field(name));
}

QDate FieldDate(const vantofin::Dataset& data, const QString& name) {
    return data::ToDate(data.Field(name));
}

} // namespace vanto::remittance
