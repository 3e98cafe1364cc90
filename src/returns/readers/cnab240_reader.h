#pragma once
// The reader of a CNAB 240 payment return, which FEBRABAN's layout and Bradesco's variant share.
// A variant states how it tells a slip's J from the J-52 that completes it.

#include "returns/readers/cnab240_layout.h"
#include "returns/readers/reader.h"

namespace vanto::returns {

class Cnab240Reader : public ReturnReader {
public:
    Cnab240Reader(TF_Processar_Retorno& screen, QString layout);

protected:
    // Whether a segment J record is the J-52 of the slip before it.
    virtual bool IsOptionalJ(const ReturnLine& line) const;

private:
    void CheckHeader(const std::vector<ReturnLine>& header) override;
    std::optional<FieldSpec> HeaderBankField() const override;
    void CheckTrailer(const ReturnLine& last) override;
    bool IsPaymentLine(const ReturnLine& line) override;
    void ReadOtherLine(const ReturnLine& line) override;
    void ReadColumns(const ReturnLine& line, ReturnRow& row) override;
    void Judge(const ReturnLine& line, ReturnRow& row) override;
    ItemReference Reference(const ReturnLine& line) override;
    bool SettlesTransfers() const override { return false; }
    bool TitleNumberIsTheKey() const override { return true; }
    FieldSpec PaymentDateField(const ReturnLine& line) const override;
    FieldSpec TotalledAmountField(const ReturnLine& line) const override;
    TrailerControl FileTrailerControl() const override;
    BatchRecord BatchRecordOf(const ReturnLine& line) const override;
    TrailerControl BatchTrailerControl(const ReturnLine& trailer) const override;
    QString CampoTotal(const ReturnRow& row) const override;
    bool ProcessEnabled(const ReturnRows& rows) const override;

    cnab240_return::PaymentFields FieldsOf(const QString& segment) const;

    QString layout_;
    // From the batch header in force.
    QString batchForm_;
    std::optional<qint64> form_;
    // The payment line being read.
    QString segment_;
    cnab240_return::PaymentFields fields_ = cnab240_return::kSegmentA;
};

} // namespace vanto::returns
