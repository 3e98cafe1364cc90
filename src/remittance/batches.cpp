#include "remittance/batches.h"

#include "common/errors.h"
#include "remittance/fields.h"
#include "remittance/layouts/cnab240_fields.h"
#include "remittance/layouts/layout_fields.h"

#include <utility>

namespace vanto::remittance {

std::vector<Batch> ReadBatches(RemittanceRun& run) {
    vantofin::Dataset& rows = run.Batches();
    rows.Close();
    rows.Bind(QStringLiteral("SEQUENCIAL_PAGAMENTO"),
              run.Payment().Field(QStringLiteral("SEQUENCIAL_PAGAMENTO")));
    rows.Open();
    std::vector<Batch> batches;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        batches.push_back({static_cast<qint64>(FieldNumber(rows, QStringLiteral("NUMERO_LOTE"))),
                           FieldText(rows, QStringLiteral("FINALIDADE_DOC")),
                           FieldText(rows, QStringLiteral("MODALIDADE_PAGAMENTO")),
                           static_cast<qint64>(FieldNumber(rows, QStringLiteral("QTDE_LOTES")))});
    }
    return batches;
}

qint64 BatchCount(const std::vector<Batch>& batches) {
    return batches.empty() ? 0 : batches.back().count;
}

void OpenBatchItems(RemittanceRun& run, const Batch& batch, const BatchFilter& filter) {
    QStringList lines;
    ItemBinds values;
    std::vector<ItemMatch> conditions;
    // The kept rows are picked by the line's meaning; a line whose text says something else
    // than "V.<column> = :<parameter>" (or "is null") sends the batch to the database.
    bool stated = true;
    for (const FilterLine& line : filter) {
        const QString& value =
            line.value == BatchValue::ServiceType ? batch.serviceType : batch.modality;
        const QString column = line.value == BatchValue::ServiceType
                                   ? QStringLiteral("FINALIDADE_DOC")
                                   : QStringLiteral("MODALIDADE_PAGAMENTO");
        const QString target = QStringLiteral("V.") + column;
        if (!line.textWhenBlank.isEmpty() && value.trimmed().isEmpty()) {
            lines << line.textWhenBlank;
            stated = stated && line.textWhenBlank.simplified().endsWith(
                                   target + QStringLiteral(" is null"), Qt::CaseInsensitive);
            conditions.push_back({column, std::nullopt});
            continue;
        }
        lines << line.text;
        if (!line.parameter.isEmpty()) {
            values.emplace_back(line.parameter, value);
        }
        stated = stated && !line.parameter.isEmpty() &&
                 line.text.simplified().endsWith(target + QStringLiteral(" = :") + line.parameter,
                                                 Qt::CaseInsensitive);
        conditions.push_back({column, value});
    }
    if (stated) {
        run.SelectItems(conditions, lines, values);
    } else {
        run.OpenItems(lines, values);
    }
}

void BatchPlan::AddItem(const QString& serviceType, const QString& modality, qint64 records) {
    const auto [position, isNew] = filling_.try_emplace({serviceType, modality});
    Filling& batch = position->second;
    // The same rule as BatchWriter::Full.
    if (isNew || (batch.details > 0 && batch.details + records > limits_.DetailsPerBatch())) {
        ++batches_;
        batch.details = 0;
    }
    batch.details += records;
    details_ += records;
}

qint64 BatchPlan::Records() const {
    return 2 + 2 * batches_ + details_;
}

QString BatchPlan::Refusal() const {
    if (batches_ > limits_.batchNumber) {
        return QStringLiteral("Pagamento excede o limite do arquivo: %1 lotes, o leiaute aceita no "
                              "máximo %2!")
            .arg(batches_)
            .arg(limits_.batchNumber);
    }
    if (Records() > limits_.fileRecords) {
        return QStringLiteral(
                   "Pagamento excede o limite do arquivo: %1 registros, o leiaute aceita "
                   "no máximo %2!")
            .arg(Records())
            .arg(limits_.fileRecords);
    }
    return QString();
}

Cnab240File::Cnab240File(RemittanceRun& run, QString bankCode, const Cnab240Limits& limits)
    : run_(run), bankCode_(std::move(bankCode)), limits_(limits) {}

void Cnab240File::WriteControl(const QString& record) {
    run_.WriteRecord(record);
    ++run_.Totals().recordCount;
    ++run_.Totals().controlRecordCount;
}

void Cnab240File::WriteDetail(const QString& record) {
    run_.WriteRecord(record);
    ++run_.Totals().recordCount;
    ++run_.Totals().detailCount;
}

BatchWriter::BatchWriter(Cnab240File& file, Batch batch) : file_(file), batch_(std::move(batch)) {
    batch_.number += file_.batchesAdded_;
}

bool BatchWriter::Full(qint64 records) const {
    // Sequence numbers never outnumber the details, so counting details bounds both fields.
    return details_ > 0 && details_ + records > file_.limits_.DetailsPerBatch();
}

void BatchWriter::Continue() {
    ++file_.batchesAdded_;
    ++batch_.number;
    sequence_ = 0;
    details_ = 0;
    records_ = 0;
    totalCents_ = 0;
}

void BatchWriter::WriteHeader(const QString& record) {
    file_.WriteControl(record);
    ++records_;
}

RecordWriter BatchWriter::NextDetail(const QString& recordName, QChar segment) {
    ++sequence_;
    return SameItemDetail(recordName, segment);
}

RecordWriter BatchWriter::SameItemDetail(const QString& recordName, QChar segment) {
    namespace f = cnab240_fields;
    RecordWriter record(recordName, f::kLineLength);
    record.Put(f::kBankCode, file_.BankCode())
        .Put(f::kBatchNumber, batch_.number)
        .Put(f::kRecordType, QString(QLatin1Char(f::kDetailType)))
        .Put(f::kSequence, sequence_)
        .Put(f::kSegment, QString(segment));
    return record;
}

void BatchWriter::WriteDetail(const RecordWriter& record) {
    file_.WriteDetail(record.Record());
    ++details_;
    ++records_;
}

void BatchWriter::WriteTrailer(const QString& record) {
    file_.WriteControl(record);
}

QString BatchFileWriter::ItemName(const vantofin::Dataset& item) const {
    return layout::TypedItemKey(item, 20).trimmed();
}

void BatchFileWriter::WriteBatches() {
    const std::vector<Batch> batches = ReadBatches(run_);
    for (const Batch& values : batches) {
        if (&values == &batches.front()) {
            file_.WriteControl(FileHeader());
        }
        BatchWriter batch(file_, values);
        batch.WriteHeader(BatchHeader(batch.Values()));
        OpenBatchItems(run_, values, ItemFilter());
        StartBatch(values);
        vantofin::Dataset& items = run_.Items();
        for (items.First(); !items.Eof(); items.Next()) {
            if (batch.Full(ItemRecords(items))) {
                batch.WriteTrailer(BatchTrailer(batch));
                batch.Continue();
                batch.WriteHeader(BatchHeader(batch.Values()));
            }
            try {
                WriteItem(batch);
            } catch (const Abort&) {
                throw;
            } catch (const std::exception& e) {
                throw Error(QStringLiteral("Item %1: %2").arg(ItemName(items), MessageOf(e)));
            }
        }
        batch.WriteTrailer(BatchTrailer(batch));
    }
    file_.WriteControl(FileTrailer(BatchCount(batches) + file_.BatchesAdded()));
}

} // namespace vanto::remittance
