#pragma once
// The batches of the 240-character layouts. A payment's items are grouped by service type and
// modality (Q_Lote); each batch is a header, the detail records of its items and a trailer,
// between one file header and one file trailer. What is common to those layouts lives here: the
// batches as values, the reopening of one batch's items, and the counters every record moves.
// A layout states its records, its filter lines and the totals of its own trailers.
//
// A batch whose items need more detail records than its numbering fields can count goes on in
// consecutive batches of the same service type and modality, each with its own header, trailer,
// counters and total; the layout only states how far its fields reach (Cnab240Limits).
//
//     Cnab240File file(run, "341", kLimits);
//     const std::vector<Batch> batches = ReadBatches(run);
//     for (const Batch& batch : batches) {
//         BatchWriter writer(file, batch);
//         writer.WriteHeader(...);
//         OpenBatchItems(run, batch, kFilter);
//         for (each item) {
//             if (writer.Full(records of the item)) {
//                 writer.WriteTrailer(...);
//                 writer.Continue();
//                 writer.WriteHeader(...);
//             }
//             writer.WriteDetail(writer.NextDetail(...)...); ...
//         }
//         writer.WriteTrailer(...);
//     }
//     file.WriteControl(...); // its batch count: BatchCount(batches) + file.BatchesAdded()
//
// BatchFileWriter makes that loop; a layout whose batches are written this way derives from it
// and states its records, its filter and the records an item takes.

#include "remittance/record.h"
#include "remittance/run.h"

#include <QString>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vanto::remittance {

// One row of Q_Lote.
struct Batch {
    qint64 number = 0;   // NUMERO_LOTE, from 1
    QString serviceType; // FINALIDADE_DOC, as stored
    QString modality;    // MODALIDADE_PAGAMENTO, as stored
    qint64 count = 0;    // QTDE_LOTES, the payment's number of batches
};

// Opens the run's Q_Lote with the payment's key and reads its rows in order.
std::vector<Batch> ReadBatches(RemittanceRun& run);

// QTDE_LOTES as the last batch left it; 0 without batches.
qint64 BatchCount(const std::vector<Batch>& batches);

enum class BatchValue { ServiceType, Modality };

// One line a layout appends to the item statement to select a batch's items, with the batch
// value it binds (as text) under `parameter`; a line without parameter binds nothing. When
// `textWhenBlank` is given and the batch's value is blank, that line goes in instead and nothing
// is bound ("  AND V.FINALIDADE_DOC is null ").
struct FilterLine {
    QString text;
    QString parameter;
    BatchValue value = BatchValue::ServiceType;
    QString textWhenBlank;
};
// The lines in order; values are bound in the same order.
using BatchFilter = std::vector<FilterLine>;

// Reopens the run's items for one batch.
void OpenBatchItems(RemittanceRun& run, const Batch& batch, const BatchFilter& filter);

// How far a layout's numbering fields reach: the largest number each can hold.
struct Cnab240Limits {
    qint64 batchSequence = 0; // a detail record's sequence number in its batch
    qint64 batchRecords = 0;  // the batch trailer's record count: header, details and trailer
    qint64 batchNumber = 0;   // the batch number of every record of a batch
    qint64 fileRecords = 0;   // the file trailer's record count: every record of the file

    // The detail records one batch can number.
    qint64 DetailsPerBatch() const { return std::min(batchSequence, batchRecords - 2); }
};

// The batches and records the file will hold once its batches are split as BatchWriter splits
// them, counted item by item in the validation pass: a payment whose file the layout cannot
// number is refused before anything is written.
class BatchPlan {
public:
    explicit BatchPlan(const Cnab240Limits& limits) : limits_(limits) {}

    // One item of the batch (service type, modality) whose detail group takes `records` records.
    void AddItem(const QString& serviceType, const QString& modality, qint64 records);

    qint64 Batches() const { return batches_; }
    // File header and trailer, each batch's header and trailer, and the details.
    qint64 Records() const;
    // The finding that refuses the payment when its file cannot be numbered; empty when it can.
    QString Refusal() const;

private:
    struct Filling {
        qint64 details = 0; // of the batch being filled
    };
    Cnab240Limits limits_;
    std::map<std::pair<QString, QString>, Filling> filling_;
    qint64 batches_ = 0;
    qint64 details_ = 0;
};

// The run's counters as the 240-character layouts keep them: every record counts in
// RecordCount; file and batch headers and trailers also in ControlRecordCount; detail records
// in DetailCount. The file check holds RecordCount - ControlRecordCount against DetailCount.
class Cnab240File {
public:
    Cnab240File(RemittanceRun& run, QString bankCode, const Cnab240Limits& limits);

    RemittanceRun& Run() { return run_; }
    const QString& BankCode() const { return bankCode_; }
    const Cnab240Limits& Limits() const { return limits_; }
    // The batches split off beyond Q_Lote's rows so far; every later batch's number moves on by
    // as many.
    qint64 BatchesAdded() const { return batchesAdded_; }

    // A file header or trailer, or a batch's header or trailer.
    void WriteControl(const QString& record);
    void WriteDetail(const QString& record);

private:
    friend class BatchWriter;

    RemittanceRun& run_;
    QString bankCode_;
    Cnab240Limits limits_;
    qint64 batchesAdded_ = 0;
};

// One batch being written: the sequence number of its detail records, its own record count and
// its total. Its number is Q_Lote's, moved on by the batches split off before it.
class BatchWriter {
public:
    BatchWriter(Cnab240File& file, Batch batch);

    const Batch& Values() const { return batch_; }

    // True when the batch cannot number `records` more detail records (an item's whole group,
    // which never straddles two batches): the layout closes it with its trailer, calls Continue()
    // and writes the next header. A batch without details takes any item.
    bool Full(qint64 records) const;
    // Goes on in the next batch of the same service type and modality: the next number, and the
    // sequence, record count and total from zero.
    void Continue();

    void WriteHeader(const QString& record);
    // The batch's next detail record with the positions every segment shares filled: bank code
    // (1-3), batch number (4-7), record type "3" (8), sequence number (9-13), segment (14). The
    // record takes the number at once: build and write an item's records one after the other,
    // and they come out with consecutive numbers.
    RecordWriter NextDetail(const QString& recordName, QChar segment);
    // For layouts that number a batch's items rather than its records: a further record of the
    // item the last NextDetail started, with the same positions filled and the same number.
    RecordWriter SameItemDetail(const QString& recordName, QChar segment);
    void WriteDetail(const RecordWriter& record);
    void WriteTrailer(const QString& record);

    // The number the last detail record took; 0 before the first.
    qint64 Sequence() const { return sequence_; }
    // The batch's records: header, details and the trailer, counted in advance.
    qint64 RecordCount() const { return records_ + 1; }
    // The amounts the layout sums for the trailer, each already rounded to cents.
    void AddToTotal(qint64 cents) { totalCents_ += cents; }
    qint64 TotalCents() const { return totalCents_; }

private:
    Cnab240File& file_;
    Batch batch_;
    qint64 sequence_ = 0;
    qint64 details_ = 0; // detail records written; an item's records may share one number
    qint64 records_ = 0;
    qint64 totalCents_ = 0;
};

// The loop every 240-character file of batches makes: the file header, per batch its header,
// its items (a batch that runs out of numbers closed and continued before the item that would not
// fit) and its trailer, then the file trailer. A layout states its records and what an item takes.
class BatchFileWriter {
public:
    BatchFileWriter(RemittanceRun& run, QString bankCode, const Cnab240Limits& limits)
        : run_(run), file_(run, std::move(bankCode), limits) {}
    virtual ~BatchFileWriter() = default;
    BatchFileWriter(const BatchFileWriter&) = delete;
    BatchFileWriter& operator=(const BatchFileWriter&) = delete;

    void WriteBatches();

protected:
    virtual QString FileHeader() = 0;
    virtual QString BatchHeader(const Batch& batch) = 0;
    virtual QString BatchTrailer(const BatchWriter& batch) = 0;
    virtual QString FileTrailer(qint64 batchCount) = 0;
    // The lines that pick a batch's items.
    virtual const BatchFilter& ItemFilter() const = 0;
    // Before a batch's items are read: what the layout keeps of the batch.
    virtual void StartBatch(const Batch& batch) { (void)batch; }
    // The detail records the current item takes, its whole group.
    virtual qint64 ItemRecords(const vantofin::Dataset& item) const = 0;
    virtual void WriteItem(BatchWriter& batch) = 0;
    // How an error names the current item: by default its kind and key ("D1203", "T9001").
    virtual QString ItemName(const vantofin::Dataset& item) const;

    RemittanceRun& run_;
    Cnab240File file_;
};

} // namespace vanto::remittance
