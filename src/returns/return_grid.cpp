#include "returns/return_grid.h"

#include "returns/display_masks.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <variant>

namespace vanto::returns {

namespace {

using TextField = QString ReturnRow::*;
using CountField = qint64 ReturnRow::*;
using NumberField = std::optional<qint64> ReturnRow::*;
using DateField = QDate ReturnRow::*;

enum class Kind { Text, Number, Amount, Date };

struct Column {
    const char* name;
    // Shown in the grid's header; a column the grid does not title shows its field name.
    const char* caption;
    std::variant<TextField, CountField, NumberField, DateField> field;
    Kind kind;
    int width; // text columns only
};

constexpr int kTextWidth = 26;

// A reason is a sentence: it names the title or both amounts.
constexpr int kReasonWidth = 200;

// The grid's columns in the screen's order; the ones after the reason are kept for the
// settlement and are not shown.
constexpr int kShownColumns = 24;
const std::array<Column, 29> kColumns{{
    {"ID", nullptr, &ReturnRow::ID, Kind::Number, 0},
    {"SITUACAO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Situação"), &ReturnRow::SITUACAO,
     Kind::Text, kTextWidth},
    {"NUMERO_TITULO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Chave Título"),
     &ReturnRow::NUMERO_TITULO, Kind::Text, kTextWidth},
    {"CGC", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "CPF/CNPJ"), &ReturnRow::CGC,
     Kind::Text, kTextWidth},
    {"FORNECEDOR", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Nome Fornecedor"),
     &ReturnRow::FORNECEDOR, Kind::Text, kTextWidth},
    {"BANCO", nullptr, &ReturnRow::BANCO, Kind::Number, 0},
    {"AGENCIA", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Agência"), &ReturnRow::AGENCIA,
     Kind::Text, kTextWidth},
    {"DIGITO_AGENCIA", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Dígito"),
     &ReturnRow::DIGITO_AGENCIA, Kind::Text, kTextWidth},
    {"CONTA_CORRENTE", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Conta Corrente"),
     &ReturnRow::CONTA_CORRENTE, Kind::Number, 0},
    {"DIGITO_CONTA_CORRENTE", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Dígito"),
     &ReturnRow::DIGITO_CONTA_CORRENTE, Kind::Text, kTextWidth},
    {"CAMPO_TOTAL", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Campo Total"),
     &ReturnRow::CAMPO_TOTAL, Kind::Text, 51},
    {"NUMERO_PAGAMENTO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Nr. Pagamento"),
     &ReturnRow::NUMERO_PAGAMENTO, Kind::Text, kTextWidth},
    {"VALOR_DOCUMENTO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Valor Documento"),
     &ReturnRow::VALOR_DOCUMENTO, Kind::Amount, 0},
    {"VALOR_PAGAMENTO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Valor Pagamento"),
     &ReturnRow::VALOR_PAGAMENTO, Kind::Amount, 0},
    {"TIPO_DOCUMENTO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Tipo Documento"),
     &ReturnRow::TIPO_DOCUMENTO, Kind::Number, 0},
    {"FORMA_PAGAMENTO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Forma Pagamento"),
     &ReturnRow::FORMA_PAGAMENTO, Kind::Number, 0},
    {"DATA_VENCIMENTO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Data Vencimento"),
     &ReturnRow::DATA_VENCIMENTO, Kind::Date, 0},
    {"DATA_PAGAMENTO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Data Pagamento"),
     &ReturnRow::DATA_PAGAMENTO, Kind::Date, 0},
    {"IR1", nullptr, &ReturnRow::IR1, Kind::Text, kTextWidth},
    {"IR2", nullptr, &ReturnRow::IR2, Kind::Text, kTextWidth},
    {"IR3", nullptr, &ReturnRow::IR3, Kind::Text, kTextWidth},
    {"IR4", nullptr, &ReturnRow::IR4, Kind::Text, kTextWidth},
    {"IR5", nullptr, &ReturnRow::IR5, Kind::Text, kTextWidth},
    {"MOTIVO", QT_TRANSLATE_NOOP("vanto::returns::ReturnGrid", "Motivo"), &ReturnRow::MOTIVO,
     Kind::Text, kReasonWidth},
    {"TIPO", nullptr, &ReturnRow::TIPO, Kind::Text, 1},
    {"CODIGO_BANCO", nullptr, &ReturnRow::CODIGO_BANCO, Kind::Number, 0},
    {"ID_TITULO_PAGAR_MODALIDADE", nullptr, &ReturnRow::ID_TITULO_PAGAR_MODALIDADE, Kind::Number,
     0},
    {"PROCESSAR", nullptr, &ReturnRow::PROCESSAR, Kind::Number, 0},
    {"AGENDAMENTO", nullptr, &ReturnRow::AGENDAMENTO, Kind::Number, 0},
}};

const Column* FindColumn(const QString& name) {
    for (const Column& column : kColumns) {
        if (name.compare(QLatin1String(column.name), Qt::CaseInsensitive) == 0) {
            return &column;
        }
    }
    return nullptr;
}

const Column& ColumnOrThrow(const QString& name) {
    if (const Column* column = FindColumn(name)) {
        return *column;
    }
    throw std::out_of_range("The return grid has no column " + name.toStdString());
}

// The column's value as data: numbers as qint64, amounts in currency units, dates as QDate,
// texts as QString; a missing number or date is an invalid QVariant.
QVariant ValueOf(const ReturnRow& row, const Column& column) {
    return std::visit(
        [&](auto field) -> QVariant {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, TextField>) {
                return row.*field;
            } else if constexpr (std::is_same_v<Field, CountField>) {
                return row.*field;
            } else if constexpr (std::is_same_v<Field, NumberField>) {
                const std::optional<qint64>& value = row.*field;
                if (!value) {
                    return {};
                }
                if (column.kind == Kind::Amount) {
                    // Cents are exact; the unit value is for display and export only.
                    return static_cast<double>(*value) / 100.0;
                }
                return *value;
            } else {
                const QDate& date = row.*field;
                return date.isValid() ? QVariant(date) : QVariant();
            }
        },
        column.field);
}

QString TextOf(const ReturnRow& row, const Column& column) {
    if (column.kind == Kind::Amount) {
        const auto& value = row.*std::get<NumberField>(column.field);
        return value ? AmountMask(*value) : QString();
    }
    const QVariant value = ValueOf(row, column);
    if (!value.isValid()) {
        return {};
    }
    if (column.kind == Kind::Date) {
        return DateMask(value.toDate());
    }
    return value.toString();
}

} // namespace

const QStringList& ReturnColumns() {
    static const QStringList names = [] {
        QStringList list;
        for (const Column& column : kColumns) {
            list << QLatin1String(column.name);
        }
        return list;
    }();
    return names;
}

int ReturnGrid::ShownColumnCount() {
    return kShownColumns;
}

ReturnGrid::ReturnGrid(QObject* parent) : QAbstractTableModel(parent) {}

namespace {

constexpr std::size_t kChunkBytes = 256 * 1024;

void PutUnsigned(std::string& out, quint64 value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void PutSigned(std::string& out, qint64 value) {
    PutUnsigned(out, (static_cast<quint64>(value) << 1) ^ static_cast<quint64>(value >> 63));
}

quint64 TakeUnsigned(const char*& at) {
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<quint8>(*at++);
        value |= static_cast<quint64>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
}

qint64 TakeSigned(const char*& at) {
    const quint64 zigzag = TakeUnsigned(at);
    return static_cast<qint64>(zigzag >> 1) ^ -static_cast<qint64>(zigzag & 1);
}

// A text longer than its column is cut to the column's width, as the grid's field would.
void PutText(std::string& out, const QString& text, int width) {
    const QStringView kept = QStringView(text).left(width);
    const bool ascii =
        std::all_of(kept.begin(), kept.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        PutUnsigned(out, static_cast<quint64>(kept.size()));
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(kept.size()));
        std::transform(kept.begin(), kept.end(), out.begin() + static_cast<std::ptrdiff_t>(at),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        return;
    }
    const QByteArray utf8 = kept.toUtf8();
    PutUnsigned(out, static_cast<quint64>(utf8.size()));
    out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void PackInto(std::string& out, const ReturnRow& row) {
    for (const Column& column : kColumns) {
        std::visit(
            [&](auto field) {
                using Field = decltype(field);
                if constexpr (std::is_same_v<Field, TextField>) {
                    PutText(out, row.*field, column.width);
                } else if constexpr (std::is_same_v<Field, CountField>) {
                    PutSigned(out, row.*field);
                } else if constexpr (std::is_same_v<Field, NumberField>) {
                    const std::optional<qint64>& value = row.*field;
                    out.push_back(value ? '\1' : '\0');
                    if (value) {
                        PutSigned(out, *value);
                    }
                } else {
                    const QDate& date = row.*field;
                    out.push_back(date.isValid() ? '\1' : '\0');
                    if (date.isValid()) {
                        PutSigned(out, date.toJulianDay());
                    }
                }
            },
            column.field);
    }
    out.push_back(static_cast<char>(row.HOLD));
}

// Past one packed field, without reading it.
void Skip(const char*& at, const Column& column) {
    std::visit(
        [&](auto field) {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, TextField>) {
                at += static_cast<qsizetype>(TakeUnsigned(at));
            } else if constexpr (std::is_same_v<Field, CountField>) {
                TakeSigned(at);
            } else if (*at++ != 0) {
                TakeSigned(at);
            }
        },
        column.field);
}

ReturnRow Unpack(const char* at) {
    ReturnRow row;
    for (const Column& column : kColumns) {
        std::visit(
            [&](auto field) {
                using Field = decltype(field);
                if constexpr (std::is_same_v<Field, TextField>) {
                    const auto size = static_cast<qsizetype>(TakeUnsigned(at));
                    row.*field = QString::fromUtf8(at, size);
                    at += size;
                } else if constexpr (std::is_same_v<Field, CountField>) {
                    row.*field = TakeSigned(at);
                } else if constexpr (std::is_same_v<Field, NumberField>) {
                    row.*field = *at++ != 0 ? std::optional<qint64>(TakeSigned(at)) : std::nullopt;
                } else {
                    row.*field = *at++ != 0 ? QDate::fromJulianDay(TakeSigned(at)) : QDate();
                }
            },
            column.field);
    }
    row.HOLD = static_cast<RowHold>(*at);
    return row;
}

} // namespace

ReturnRows::Place ReturnRows::Pack(const ReturnRow& row) {
    // Packed first in a buffer kept for the next row, to tell whether the row fits the chunk.
    std::string& packed = packing_;
    packed.clear();
    PackInto(packed, row);
    if (chunks_.empty() || chunks_.back().size() + packed.size() > chunks_.back().capacity()) {
        chunks_.emplace_back().reserve(std::max(kChunkBytes, packed.size()));
    }
    std::string& chunk = chunks_.back();
    const Place place{static_cast<std::uint32_t>(chunks_.size() - 1),
                      static_cast<std::uint32_t>(chunk.size())};
    chunk.append(packed);
    return place;
}

void ReturnRows::push_back(const ReturnRow& row) {
    places_.push_back(Pack(row));
}

void ReturnRows::Replace(std::size_t index, const ReturnRow& row) {
    places_.at(index) = Pack(row);
}

ReturnRow ReturnRows::operator[](std::size_t index) const {
    const Place place = places_[index];
    return Unpack(chunks_[place.chunk].data() + place.offset);
}

QString ReturnRows::Text(std::size_t index, QString ReturnRow::*field) const {
    const Place place = places_[index];
    const char* at = chunks_[place.chunk].data() + place.offset;
    for (const Column& column : kColumns) {
        const auto* text = std::get_if<TextField>(&column.field);
        if (text != nullptr && *text == field) {
            const auto size = static_cast<qsizetype>(TakeUnsigned(at));
            return QString::fromUtf8(at, size);
        }
        Skip(at, column);
    }
    throw std::invalid_argument("The return grid has no such text column");
}

ReturnRow ReturnRows::at(std::size_t index) const {
    if (index >= places_.size()) {
        throw std::out_of_range("The return grid has no row " + std::to_string(index));
    }
    return (*this)[index];
}

void ReturnRows::clear() {
    std::vector<std::string>().swap(chunks_);
    std::vector<Place>().swap(places_);
}

void ReturnRows::Append(ReturnRows&& other) {
    const auto shift = static_cast<std::uint32_t>(chunks_.size());
    std::move(other.chunks_.begin(), other.chunks_.end(), std::back_inserter(chunks_));
    places_.reserve(places_.size() + other.places_.size());
    for (Place place : other.places_) {
        place.chunk += shift;
        places_.push_back(place);
    }
    other.clear();
}

void ReturnGrid::Clear() {
    beginResetModel();
    rows_.clear();
    lastRead_.reset();
    endResetModel();
}

ReturnRow ReturnGrid::NewRow() const {
    if (rowObserver_) {
        rowObserver_();
    }
    ReturnRow row;
    row.CODIGO_BANCO = typedBank_;
    row.AGENDAMENTO = 0;
    return row;
}

ReturnRow ReturnGrid::Row(int index) const {
    if (lastRead_ && lastRead_->first == index) {
        return lastRead_->second;
    }
    ReturnRow row = rows_.at(static_cast<std::size_t>(index));
    lastRead_.emplace(index, row);
    return row;
}

void ReturnGrid::Post(ReturnRow row) {
    const int at = Count();
    beginInsertRows({}, at, at);
    rows_.push_back(row);
    endInsertRows();
}

void ReturnGrid::PostAll(ReturnRows rows) {
    if (rows.empty()) {
        return;
    }
    const int at = Count();
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        rows_.Append(std::move(rows));
    }
    endInsertRows();
}

QString ReturnGrid::DisplayText(int row, const QString& column) const {
    return TextOf(Row(row), ColumnOrThrow(column));
}

QVariant ReturnGrid::Value(int row, const QString& column) const {
    return ValueOf(Row(row), ColumnOrThrow(column));
}

int ReturnGrid::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

int ReturnGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant ReturnGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count() || index.column() >= columnCount()) {
        return {};
    }
    const ReturnRow& row = Row(index.row());
    const Column& column = kColumns[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return TextOf(row, column);
    case Qt::EditRole:
        return ValueOf(row, column);
    case Qt::ForegroundRole:
        // Whatever the bank did not accept, or the settlement will not book, stands out; the
        // selection keeps its own colours.
        return row.SITUACAO == QLatin1String("OK") && row.HOLD == RowHold::None ? QBrush(Qt::black)
                                                                                : QBrush(Qt::red);
    case Qt::TextAlignmentRole:
        return column.kind == Kind::Text || column.kind == Kind::Date
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ReturnGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Column& column = kColumns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        return column.caption != nullptr ? tr(column.caption) : QString::fromLatin1(column.name);
    }
    if (role == Qt::UserRole) {
        return QString::fromLatin1(column.name);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace vanto::returns
