#include "remittance/batches.h"

#include "remittance/fields.h"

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
    for (const FilterLine& line : filter) {
        const QString& value =
            line.value == BatchValue::ServiceType ? batch.serviceType : batch.modality;
        if (!line.textWhenBlank.isEmpty() && value.trimmed().isEmpty()) {
            lines << line.textWhenBlank;
            continue;
        }
        lines << line.text;
        if (!line.parameter.isEmpty()) {
            values.emplace_back(line.parameter, value);
        }
    }
    run.OpenItems(lines, values);
}

Cnab240File::Cnab240File(RemittanceRun& run, QString bankCode)
    : run_(run), bankCode_(std::move(bankCode)) {}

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

BatchWriter::BatchWriter(Cnab240File& file, Batch batch) : file_(file), batch_(std::move(batch)) {}

void BatchWriter::WriteHeader(const QString& record) {
    file_.WriteControl(record);
    ++records_;
}

RecordWriter BatchWriter::NextDetail(const QString& recordName, QChar segment) {
    ++sequence_;
    RecordWriter record(recordName, 240);
    record.Number(1, 3, file_.BankCode())
        .Number(4, 4, batch_.number)
        .Number(8, 1, QStringLiteral("3"))
        .Number(9, 5, sequence_)
        .Text(14, 1, QString(segment));
    return record;
}

void BatchWriter::WriteDetail(const RecordWriter& record) {
    file_.WriteDetail(record.Record());
    ++records_;
}

void BatchWriter::WriteTrailer(const QString& record) {
    file_.WriteControl(record);
}

} // namespace vanto::remittance
