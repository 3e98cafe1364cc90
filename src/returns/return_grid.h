#pragma once
// The return grid: one row per payment line of a return file whose item is still open, filled by
// the bank's reader and settled on the operator's confirmation. It lives in memory only; nothing
// is written back from it.

#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vanto::returns {

// Why a line the bank answered for must not be settled, although its item is open.
enum class RowHold {
    None,
    AmountDiffers,       // the bank paid another amount than the file asked for
    TitleAlreadySettled, // the bank paid a title that was settled meanwhile: money to claim back
};

struct ReturnRow {
    qint64 ID = 0;
    QString SITUACAO; // "OK", "REJEITADO" or empty when the reader could not tell
    QString CGC;
    QString FORNECEDOR;
    std::optional<qint64> BANCO;
    QString AGENCIA;
    QString DIGITO_AGENCIA;
    std::optional<qint64> CONTA_CORRENTE;
    QString DIGITO_CONTA_CORRENTE;
    QString CAMPO_TOTAL;
    QString NUMERO_PAGAMENTO;              // the remitted item's key; "0" when not identified
    std::optional<qint64> VALOR_DOCUMENTO; // cents
    std::optional<qint64> VALOR_PAGAMENTO; // cents
    std::optional<qint64> TIPO_DOCUMENTO;
    std::optional<qint64> FORMA_PAGAMENTO;
    QDate DATA_VENCIMENTO; // null when absent or invalid
    QDate DATA_PAGAMENTO;  // null for rejected rows
    QString IR1, IR2, IR3, IR4, IR5;
    QString NUMERO_TITULO;
    QString TIPO; // "T" transfer item, "D" document item, "X" identified without a marker
    qint64 CODIGO_BANCO = 0;
    std::optional<qint64> ID_TITULO_PAGAR_MODALIDADE;
    qint64 PROCESSAR = 0;
    qint64 AGENDAMENTO = 0;
    // Set by the reader when the row is listed but not to be settled; MOTIVO tells the operator
    // why, in the grid and the listing.
    RowHold HOLD = RowHold::None;
    QString MOTIVO;

    // The five occurrence codes, in file order.
    QStringList Occurrences() const { return {IR1, IR2, IR3, IR4, IR5}; }
    bool HasOccurrence(const QString& code) const { return Occurrences().contains(code); }

    bool operator==(const ReturnRow&) const = default;
};

// The rows of a return, each packed into a few bytes of a shared buffer: a return of a hundred
// thousand lines would otherwise hold two million strings. A row is unpacked when it is read, so
// rows are handed out by value.
class ReturnRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ReturnRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ReturnRow;

        const_iterator(const ReturnRows* rows, std::size_t index) : rows_(rows), index_(index) {}
        ReturnRow operator*() const { return (*rows_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const ReturnRows* rows_;
        std::size_t index_;
    };

    void push_back(const ReturnRow& row);
    // Puts a changed row in place of the one at index.
    void Replace(std::size_t index, const ReturnRow& row);
    ReturnRow operator[](std::size_t index) const;
    // One text field of a row, read without unpacking the rest of it.
    QString Text(std::size_t index, QString ReturnRow::*field) const;
    ReturnRow at(std::size_t index) const;
    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    void clear();
    void reserve(std::size_t rows) { places_.reserve(rows); }
    void Append(ReturnRows&& other);

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Place {
        std::uint32_t chunk;
        std::uint32_t offset;
    };
    Place Pack(const ReturnRow& row);

    // Fixed chunks rather than one growing buffer: growing would copy everything and, for a
    // moment, hold it twice.
    std::vector<std::string> chunks_;
    std::vector<Place> places_;
    std::string packing_;
};

// The grid's columns, by their field names, in the screen's order. Text columns are cut to their
// widths when a row is posted.
const QStringList& ReturnColumns();

class ReturnGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReturnGrid(QObject* parent = nullptr);

    // How many of the columns, from the first, the screen shows; the rest are the settlement's.
    static int ShownColumnCount();

    // The bank code the screen stamps on every inserted row.
    void SetTypedBank(qint64 bank) { typedBank_ = bank; }
    // Called for every new row a reader starts (one per payment line): the load's progress.
    void SetRowObserver(std::function<void()> observer) { rowObserver_ = std::move(observer); }

    void Clear();
    // A new row with CODIGO_BANCO = the typed bank and AGENDAMENTO = 0; the reader fills it and
    // posts it with Post(). Text columns are cut to their widths when posted (26, CAMPO_TOTAL 51,
    // TIPO 1, MOTIVO 200).
    ReturnRow NewRow() const;
    void Post(ReturnRow row);
    // Posts every row at once, taking the rows over rather than copying them (a return of many
    // lines would otherwise be held twice).
    void PostAll(ReturnRows rows);

    const ReturnRows& Rows() const { return rows_; }
    bool IsEmpty() const { return rows_.empty(); }
    int Count() const { return static_cast<int>(rows_.size()); }
    // The row as posted (a copy: the grid keeps its rows packed).
    ReturnRow Row(int index) const;

    // A column's value as the grid shows it ("##,###,##0.00" for amounts, dd/MM/yyyy dates).
    QString DisplayText(int row, const QString& column) const;
    // A column's value as data (numbers as numbers, dates as dates, missing values invalid).
    QVariant Value(int row, const QString& column) const;

    // QAbstractTableModel. The horizontal header gives the caption (DisplayRole) and the field
    // name (Qt::UserRole); rows whose SITUACAO is not "OK", or that are held, are red
    // (ForegroundRole).
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ReturnRows rows_;
    qint64 typedBank_ = 0;
    std::function<void()> rowObserver_;
    // The last row unpacked: a view asks for a row's cells one by one.
    mutable std::optional<std::pair<int, ReturnRow>> lastRead_;
};

} // namespace vanto::returns
