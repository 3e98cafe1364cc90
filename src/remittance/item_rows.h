#pragma once
// The items of a remittance as its passes read them. The item statement is the costliest part of
// a send: a window over the whole payment, more than a hundred columns a row. The validation pass
// reads it from the database and keeps every row it reads in a temporary file; the writing pass
// then reads the rows back from there, the whole payment or one batch's items, rather than run
// the statement again. Memory stays flat: a row is held only while it is the current one.
//
// When the rows cannot be kept (no room in the temporary folder, a pass left halfway) or a batch
// is picked by something the kept rows cannot answer, the caller reopens the statement and the
// rows come from the database as before: keeping them only ever saves time.
//
//     ItemRows items(statement, {"FINALIDADE_DOC", "MODALIDADE_PAGAMENTO"},
//                    {"QTD_PAGAMENTOS", "VALOR_TOTAL"});
//     statement.Open();
//     items.Keep();
//     for (items.First(); !items.Eof(); items.Next()) { validate }
//     if (!items.Replay({{"MODALIDADE_PAGAMENTO", "01"}})) { reopen with the filter;
//     items.UseSource(); }

#include "vantofin/dataset.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vanto::remittance {

// One condition of a batch's selection: the column holds this text, or is null without one.
// The same as "V.<column> = :value" and "V.<column> is null" on the statement's text columns.
struct ItemMatch {
    QString column;
    std::optional<QString> value;
};

class ItemRows final : public vantofin::Dataset {
public:
    // `selectionColumns`: the columns a replay may pick rows by. `wholeSelectionColumns`: the
    // columns the statement counts over all the rows it selects, which a replay of some of the
    // rows cannot give. `directory`: where the rows are kept (the system's temporary folder by
    // default).
    ItemRows(vantofin::Dataset& source, QStringList selectionColumns,
             QStringList wholeSelectionColumns, QString directory = QString());
    ~ItemRows() override;
    ItemRows(const ItemRows&) = delete;
    ItemRows& operator=(const ItemRows&) = delete;

    // The source was just opened on every item: the rows it reads from now on are kept, and a
    // pass from First() to the end makes them ready for replay.
    void Keep();
    // Reads the kept rows back: those for which every condition holds (all of them without
    // conditions), in the order they were read. False when they cannot be: no whole pass was
    // kept, or a condition names a column the rows cannot be picked by. Then nothing changes and
    // the caller reopens the source and calls UseSource().
    bool Replay(const std::vector<ItemMatch>& conditions);
    // Reads from the source as it stands.
    void UseSource();
    // True while the rows come back from the kept file.
    bool Replaying() const { return mode_ == Mode::Replay; }

    // vantofin::Dataset. The statement calls go to the source.
    void SetSql(const QString& text) override { source_.SetSql(text); }
    void AddSql(const QString& line) override { source_.AddSql(line); }
    QString Sql() const override { return source_.Sql(); }
    void Bind(const QString& name, const QVariant& value) override { source_.Bind(name, value); }
    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    int RecordCount() const override;
    void First() override;
    void Next() override;
    bool Eof() const override;
    QVariant Field(const QString& name) const override;
    bool HasField(const QString& name) const override;
    int FieldCount() const override;
    QString FieldName(int index) const override;
    QVariant FieldAt(int index) const override;
    void SetUniDirectional(bool uniDirectional) override {
        source_.SetUniDirectional(uniDirectional);
    }

private:
    enum class Mode { Source, Keep, Replay };
    using Key = std::vector<std::optional<QString>>;

    // Starts the kept rows again, empty.
    void Restart();
    // Appends the source's current row, if it stands on one.
    void KeepCurrent();
    void Flush();
    // Nothing more is kept; the rows kept so far are not replayed.
    void GiveUp();
    // Reads the replayed row at rows_[current_] into row_.
    void LoadRow();
    // Makes bytes [offset, offset + length) of the file readable from buffer_.
    const char* Span(qint64 offset, qint64 length);
    int ColumnIndex(const QString& name) const;
    // Throws unless the replayed row has a field at `index`.
    void RequireColumn(int index) const;
    QVariant Decode(int index) const;

    vantofin::Dataset& source_;
    QStringList selectionColumns_;
    QStringList wholeSelectionColumns_;
    QString directory_;
    Mode mode_ = Mode::Source;
    int fd_ = -1;

    // What was kept: the columns (by upper-case name, the first of a name winning), every row's
    // place in the file, and the rows by their values of the selection columns. A selection
    // column is unusable when it is missing or a row holds something other than text in it.
    QStringList names_;
    QHash<QString, int> columns_;
    // Columns found by the address of the name asked for (see ColumnIndex).
    struct AskedName {
        QString name;
        int index = -1;
    };
    mutable std::unordered_map<const QChar*, AskedName> byAddress_;
    std::vector<bool> wholeSelection_; // by column
    std::vector<int> selectionIndex_;
    std::vector<bool> selectionUsable_;
    std::vector<qint64> offsets_;
    std::map<Key, std::vector<std::uint32_t>> byKey_;
    std::string pending_; // encoded rows not yet written
    qint64 written_ = 0;
    bool complete_ = false;
    bool failed_ = false;

    // The replay: the rows picked, the current one, and its bytes with each field's start.
    std::vector<std::uint32_t> rows_;
    std::size_t current_ = 0;
    bool whole_ = true;
    std::vector<char> buffer_;
    qint64 bufferStart_ = 0;
    qint64 bufferLength_ = 0;
    const char* row_ = nullptr;
    std::vector<std::uint32_t> fieldStarts_;
};

} // namespace vanto::remittance
