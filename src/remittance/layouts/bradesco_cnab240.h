#pragma once
// Bradesco's variant of the FEBRABAN CNAB 240 supplier-payment layout: bank 237 in every record,
// PIX batches, more tax guides in segment N, its own choice of the fields of segment A and the
// full segment W. Everything else is the standard layout's (cnab240.h).

#include "remittance/layouts/cnab240.h"

namespace vanto::remittance {

class BradescoCnab240Layout : public Cnab240Layout {
public:
    using Cnab240Layout::Cnab240Layout;

    const RunVariant& Variant() const override;

protected:
    void ValidateItem(RemittanceRun& run) override;
    cnab240::Group GroupOf(const QString& modality) const override;
    QString LayoutName() const override;
    QString BankCode(RemittanceRun& run) const override;
    QString BatchVersion(RemittanceRun& run, const QString& modality, bool fgts) const override;
    QString BankName(RemittanceRun& run) const override;
    QString FileVersion(RemittanceRun& run) const override;
    QString FileDensity(RemittanceRun& run) const override;
    QString BatchAgreement(RemittanceRun& run) const override;
    bool StatesPaymentForm(const QString& modality) const override;
    QString BarcodeOf(const vantofin::Dataset& item, const QString& modality) const override;
    void WriteSegmentA(BatchWriter& batch, RemittanceRun& run) const override;
    void WriteSegmentB(BatchWriter& batch, RemittanceRun& run,
                       const cnab240::Charges& charges) const override;
    void WriteSegmentJ52(BatchWriter& batch, RemittanceRun& run) const override;
    void WriteSegmentW(BatchWriter& batch, RemittanceRun& run) const override;
    void PutTaxFields(RecordWriter& record, RemittanceRun& run,
                      const QString& modality) const override;
};

} // namespace vanto::remittance
