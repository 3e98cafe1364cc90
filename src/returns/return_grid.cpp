#include "returns/return_grid.h"

#include "returns/display_masks.h"

#include <QBrush>
#include <QColor>
#include <array>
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

void ReturnGrid::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

ReturnRow ReturnGrid::NewRow() const {
    ReturnRow row;
    row.CODIGO_BANCO = typedBank_;
    row.AGENDAMENTO = 0;
    return row;
}

namespace {

// A text longer than its column is cut to the column's width, as the grid's field would.
void FitColumns(ReturnRow& row) {
    for (const Column& column : kColumns) {
        if (const auto* text = std::get_if<TextField>(&column.field)) {
            QString& value = row.**text;
            if (value.size() > column.width) {
                value.truncate(column.width);
            }
        }
    }
}

} // namespace

void ReturnGrid::Post(ReturnRow row) {
    FitColumns(row);
    const int at = Count();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ReturnGrid::PostAll(std::vector<ReturnRow> rows) {
    if (rows.empty()) {
        return;
    }
    for (ReturnRow& row : rows) {
        FitColumns(row);
    }
    const int at = Count();
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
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
