#include "inspect/inspect.h"

#include "common/errors.h"
#include "remittance/check_file.h"
#include "remittance/layouts/bb_fields.h"
#include "remittance/layouts/bradesco_cnab240_fields.h"
#include "remittance/layouts/bradesco_fields.h"
#include "remittance/layouts/citibank_fields.h"
#include "remittance/layouts/cnab240_fields.h"
#include "remittance/layouts/hsbc_fields.h"
#include "remittance/layouts/itau_fields.h"
#include "remittance/layouts/real_fields.h"
#include "remittance/layouts/safra_fields.h"
#include "remittance/layouts/santander_fields.h"
#include "remittance/layouts/unibanco_fields.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vanto::inspect {

namespace {

using remittance::Kind;
using remittance::Pad;

// ---------------------------------------------------------------------------------------------
// The record kinds of each declared layout
// ---------------------------------------------------------------------------------------------

namespace c240 = remittance::cnab240_fields;
namespace b240 = remittance::bradesco_cnab240_fields;
namespace b500 = remittance::bradesco_fields;
namespace citi = remittance::citibank_fields;
namespace hsbc = remittance::hsbc_fields;
namespace real = remittance::real_fields;
namespace bb = remittance::bb_fields;
namespace santander = remittance::santander_fields;

constexpr RecordSpec kC240FileHeader{"header de arquivo", 240, c240::file_header::kFields};
constexpr RecordSpec kC240BatchHeader{"header de lote", 240, c240::batch_header::kFields};
constexpr RecordSpec kC240A{"segmento A", 240, c240::segment_a::kFields};
constexpr RecordSpec kC240B{"segmento B", 240, c240::segment_b::kFields};
constexpr RecordSpec kC240J{"segmento J", 240, c240::segment_j::kFields};
constexpr RecordSpec kC240J52{"segmento J-52", 240, c240::segment_j52::kFields};
constexpr RecordSpec kC240N{"segmento N", 240, c240::segment_n::kFields};
constexpr RecordSpec kC240NDarf{"segmento N (DARF)", 240, c240::segment_n::kDarfFields};
constexpr RecordSpec kC240NGps{"segmento N (GPS)", 240, c240::segment_n::kGpsFields};
constexpr RecordSpec kC240NSimples{"segmento N (DARF Simples)", 240,
                                   c240::segment_n::kSimplesFields};
constexpr RecordSpec kC240O{"segmento O", 240, c240::segment_o::kFields};
constexpr RecordSpec kC240W{"segmento W", 240, c240::segment_w::kStandardFields};
constexpr RecordSpec kC240BatchTrailer{"trailer de lote", 240, c240::batch_trailer::kFields};
constexpr RecordSpec kC240FileTrailer{"trailer de arquivo", 240, c240::file_trailer::kFields};

constexpr RecordSpec kB240APix{"segmento A (PIX)", 240, b240::segment_a::kPixFields};
constexpr RecordSpec kB240B{"segmento B", 240, b240::segment_b::kFields};
constexpr RecordSpec kB240BPix{"segmento B (PIX)", 240, b240::segment_b::kPixFields};
constexpr RecordSpec kB240J52Pix{"segmento J-52 (PIX)", 240, b240::segment_j52::kPixFields};
constexpr RecordSpec kB240NGare{"segmento N (GARE)", 240, b240::segment_n::kGareFields};
constexpr RecordSpec kB240NState{"segmento N (tributo estadual)", 240,
                                 b240::segment_n::kStateFields};
constexpr RecordSpec kB240W{"segmento W", 240, c240::segment_w::kFields};

constexpr RecordSpec kB500Header{"header", 500, b500::header::kFields};
constexpr RecordSpec kB500Detail{"transação", 500, b500::detail::kFields};
constexpr RecordSpec kB500DetailDoc{"transação (DOC/TED)", 500, b500::detail::kDocFields};
constexpr RecordSpec kB500DetailSlip{"transação (boleto)", 500, b500::detail::kSlipFields};
constexpr RecordSpec kB500DetailOtherSlip{"transação (boleto de outro banco)", 500,
                                          b500::detail::kOtherBankSlipFields};
constexpr RecordSpec kB500Trailer{"trailer", 500, b500::trailer::kFields};

constexpr RecordSpec kHsbcFileHeader{"header de arquivo", 240, hsbc::file_header::kFields};
constexpr RecordSpec kHsbcBatchHeader{"header de lote", 240, hsbc::batch_header::kFields};
constexpr RecordSpec kHsbcA{"segmento A", 240, hsbc::segment_a::kFields};
constexpr RecordSpec kHsbcB{"segmento B", 240, hsbc::segment_b::kFields};
constexpr RecordSpec kHsbcD{"segmento D (GPS)", 240, hsbc::segment_d::kFields};
constexpr RecordSpec kHsbcJ{"segmento J", 240, hsbc::segment_j::kFields};
constexpr RecordSpec kHsbcBatchTrailer{"trailer de lote", 240, hsbc::batch_trailer::kFields};
constexpr RecordSpec kHsbcFileTrailer{"trailer de arquivo", 240, hsbc::file_trailer::kFields};

constexpr RecordSpec kRealFileHeader{"header de arquivo", 240, real::file_header::kFields};
constexpr RecordSpec kRealBatchHeader{"header de lote", 240, real::batch_header::kFields};
constexpr RecordSpec kRealA{"segmento A", 240, real::segment_a::kFields};
constexpr RecordSpec kRealB{"segmento B", 240, real::segment_b::kFields};
constexpr RecordSpec kRealJ{"segmento J", 240, real::segment_j::kFields};
constexpr RecordSpec kRealNDarf{"segmento N (DARF)", 240, real::segment_n::kDarfFields};
constexpr RecordSpec kRealNGare{"segmento N (GARE)", 240, real::segment_n::kGareFields};
constexpr RecordSpec kRealNVehicle{"segmento N (IPVA, licenciamento, DPVAT)", 240,
                                   real::segment_n::kVehicleFields};

constexpr RecordSpec kCitiPayment{"PAY", citi::payment::kLength, citi::payment::kFields};
constexpr RecordSpec kCitiTrailer{"TRL", citi::trailer::kLength, citi::trailer::kFields};

// Every table covers its record from the first position to the last, field after field.
constexpr bool CoversItsRecord(const RecordSpec& record) {
    int next = 1;
    for (const FieldSpec& field : record.fields) {
        if (field.first != next || field.width <= 0) {
            return false;
        }
        next += field.width;
    }
    return next == record.length + 1;
}

static_assert(CoversItsRecord(kC240FileHeader) && CoversItsRecord(kC240BatchHeader) &&
              CoversItsRecord(kC240A) && CoversItsRecord(kC240B) && CoversItsRecord(kC240J) &&
              CoversItsRecord(kC240J52) && CoversItsRecord(kC240N) && CoversItsRecord(kC240NDarf) &&
              CoversItsRecord(kC240NGps) && CoversItsRecord(kC240NSimples) &&
              CoversItsRecord(kC240O) && CoversItsRecord(kC240W) &&
              CoversItsRecord(kC240BatchTrailer) && CoversItsRecord(kC240FileTrailer));
static_assert(CoversItsRecord(kB240APix) && CoversItsRecord(kB240B) && CoversItsRecord(kB240BPix) &&
              CoversItsRecord(kB240J52Pix) && CoversItsRecord(kB240NGare) &&
              CoversItsRecord(kB240NState) && CoversItsRecord(kB240W));
static_assert(CoversItsRecord(kB500Header) && CoversItsRecord(kB500Detail) &&
              CoversItsRecord(kB500DetailDoc) && CoversItsRecord(kB500DetailSlip) &&
              CoversItsRecord(kB500DetailOtherSlip) && CoversItsRecord(kB500Trailer));
static_assert(CoversItsRecord(kRealFileHeader) && CoversItsRecord(kRealBatchHeader) &&
              CoversItsRecord(kRealA) && CoversItsRecord(kRealB) && CoversItsRecord(kRealJ) &&
              CoversItsRecord(kRealNDarf) && CoversItsRecord(kRealNGare) &&
              CoversItsRecord(kRealNVehicle));
static_assert(CoversItsRecord(kCitiPayment) && CoversItsRecord(kCitiTrailer));
// Banco do Brasil keeps the standard's J, J-52, O, W and file trailer.
constexpr RecordSpec kBbFileHeader{"header de arquivo", 240, bb::file_header::kFields};
constexpr RecordSpec kBbBatchHeader{"header de lote", 240, bb::batch_header::kFields};
constexpr RecordSpec kBbA{"segmento A", 240, bb::segment_a::kFields};
constexpr RecordSpec kBbAOrder{"segmento A (ordem de pagamento)", 240, bb::segment_a::kOrderFields};
constexpr RecordSpec kBbB{"segmento B", 240, bb::segment_b::kFields};
constexpr RecordSpec kBbNDarf{"segmento N (DARF)", 240, bb::segment_n::kDarfFields};
constexpr RecordSpec kBbNGps{"segmento N (GPS)", 240, bb::segment_n::kGpsFields};
constexpr RecordSpec kBbNSimples{"segmento N (DARF Simples)", 240, bb::segment_n::kSimplesFields};
constexpr RecordSpec kBbNDarj{"segmento N (DARJ)", 240, bb::segment_n::kDarjFields};
constexpr RecordSpec kBbNGare{"segmento N (GARE)", 240, bb::segment_n::kGareFields};
constexpr RecordSpec kBbBatchTrailer{"trailer de lote", 240, bb::batch_trailer::kFields};

static_assert(CoversItsRecord(kBbFileHeader) && CoversItsRecord(kBbBatchHeader) &&
              CoversItsRecord(kBbA) && CoversItsRecord(kBbAOrder) && CoversItsRecord(kBbB) &&
              CoversItsRecord(kBbNDarf) && CoversItsRecord(kBbNGps) &&
              CoversItsRecord(kBbNSimples) && CoversItsRecord(kBbNDarj) &&
              CoversItsRecord(kBbNGare) && CoversItsRecord(kBbBatchTrailer));
// Santander keeps the standard's J-52 and batch trailer.
constexpr RecordSpec kSantanderFileHeader{"header de arquivo", 240,
                                          santander::file_header::kFields};
constexpr RecordSpec kSantanderBatchHeader{"header de lote", 240, santander::batch_header::kFields};
constexpr RecordSpec kSantanderA{"segmento A", 240, santander::segment_a::kFields};
constexpr RecordSpec kSantanderB{"segmento B", 240, santander::segment_b::kFields};
constexpr RecordSpec kSantanderI{"segmento I (OCT identificada)", 240,
                                 santander::segment_i::kFields};
constexpr RecordSpec kSantanderJ{"segmento J", 240, santander::segment_j::kFields};
constexpr RecordSpec kSantanderO{"segmento O", 240, santander::segment_o::kFields};
constexpr RecordSpec kSantanderNDarf{"segmento N (DARF)", 240, santander::segment_n::kDarfFields};
constexpr RecordSpec kSantanderNGps{"segmento N (GPS)", 240, santander::segment_n::kGpsFields};
constexpr RecordSpec kSantanderNSimples{"segmento N (DARF Simples)", 240,
                                        santander::segment_n::kSimplesFields};
constexpr RecordSpec kSantanderNGare{"segmento N (GARE)", 240, santander::segment_n::kGareFields};
constexpr RecordSpec kSantanderNVehicle{"segmento N (IPVA, licenciamento, DPVAT)", 240,
                                        santander::segment_n::kVehicleFields};
constexpr RecordSpec kSantanderFileTrailer{"trailer de arquivo", 240,
                                           santander::file_trailer::kFields};

static_assert(CoversItsRecord(kSantanderFileHeader) && CoversItsRecord(kSantanderBatchHeader) &&
              CoversItsRecord(kSantanderA) && CoversItsRecord(kSantanderB) &&
              CoversItsRecord(kSantanderI) && CoversItsRecord(kSantanderJ) &&
              CoversItsRecord(kSantanderO) && CoversItsRecord(kSantanderNDarf) &&
              CoversItsRecord(kSantanderNGps) && CoversItsRecord(kSantanderNSimples) &&
              CoversItsRecord(kSantanderNGare) && CoversItsRecord(kSantanderNVehicle) &&
              CoversItsRecord(kSantanderFileTrailer));
static_assert(CoversItsRecord(kHsbcFileHeader) && CoversItsRecord(kHsbcBatchHeader) &&
              CoversItsRecord(kHsbcA) && CoversItsRecord(kHsbcB) && CoversItsRecord(kHsbcD) &&
              CoversItsRecord(kHsbcJ) && CoversItsRecord(kHsbcBatchTrailer) &&
              CoversItsRecord(kHsbcFileTrailer));

// Itaú: one table per arrangement of a record's positions.
namespace itau = remittance::itau_fields;

constexpr RecordSpec kItauFileHeader{"header de arquivo", 240, itau::file_header::kFields};
constexpr RecordSpec kItauBatchHeader{"header de lote", 240, itau::batch_header::kFields};
constexpr RecordSpec kItauA{"segmento A", 240, itau::segment_a::kFields};
constexpr RecordSpec kItauAOwnBank{"segmento A (conta no Itaú)", 240, itau::segment_a::kItauFields};
constexpr RecordSpec kItauAPixKey{"segmento A (chave PIX)", 240, itau::segment_a::kPixKeyFields};
constexpr RecordSpec kItauB{"segmento B", 240, itau::segment_b::kFields};
constexpr RecordSpec kItauTaxB{"segmento B (tributo)", 240, itau::tax_segment_b::kFields};
constexpr RecordSpec kItauGareB{"segmento B (GARE)", 240, itau::tax_segment_b::kGareFields};
constexpr RecordSpec kItauJ{"segmento J", 240, itau::segment_j::kFields};
constexpr RecordSpec kItauJQrCode{"segmento J (QR code PIX)", 240, itau::segment_j::kQrCodeFields};
constexpr RecordSpec kItauJ52{"segmento J-52", 240, itau::segment_j52::kFields};
constexpr RecordSpec kItauJ52QrCode{"segmento J-52 (QR code PIX)", 240,
                                    itau::segment_j52::kQrCodeFields};
constexpr RecordSpec kItauO{"segmento O", 240, itau::segment_o::kFields};
constexpr RecordSpec kItauNGps{"segmento N (GPS)", 240, itau::segment_n::gps::kFields};
constexpr RecordSpec kItauNDarf{"segmento N (DARF)", 240, itau::segment_n::darf::kFields};
constexpr RecordSpec kItauNSimples{"segmento N (DARF Simples)", 240,
                                   itau::segment_n::darf_simples::kFields};
constexpr RecordSpec kItauNGare{"segmento N (GARE)", 240, itau::segment_n::gare::kFields};
constexpr RecordSpec kItauNVehicle{"segmento N (IPVA, DPVAT)", 240,
                                   itau::segment_n::vehicle::kFields};
constexpr RecordSpec kItauBatchTrailer{"trailer de lote", 240, itau::batch_trailer::kFields};
constexpr RecordSpec kItauBillsTrailer{"trailer de lote (contas)", 240,
                                       itau::batch_trailer::kBillsFields};
constexpr RecordSpec kItauTaxTrailer{"trailer de lote (tributos)", 240,
                                     itau::batch_trailer::kTaxFields};
constexpr RecordSpec kItauFileTrailer{"trailer de arquivo", 240, itau::file_trailer::kFields};

static_assert(CoversItsRecord(kItauFileHeader) && CoversItsRecord(kItauBatchHeader) &&
              CoversItsRecord(kItauA) && CoversItsRecord(kItauAOwnBank) &&
              CoversItsRecord(kItauAPixKey) && CoversItsRecord(kItauB) &&
              CoversItsRecord(kItauTaxB) && CoversItsRecord(kItauGareB) &&
              CoversItsRecord(kItauJ) && CoversItsRecord(kItauJQrCode) &&
              CoversItsRecord(kItauJ52) && CoversItsRecord(kItauJ52QrCode) &&
              CoversItsRecord(kItauO) && CoversItsRecord(kItauNGps) &&
              CoversItsRecord(kItauNDarf) && CoversItsRecord(kItauNSimples) &&
              CoversItsRecord(kItauNGare) && CoversItsRecord(kItauNVehicle) &&
              CoversItsRecord(kItauBatchTrailer) && CoversItsRecord(kItauBillsTrailer) &&
              CoversItsRecord(kItauTaxTrailer) && CoversItsRecord(kItauFileTrailer));

// Unibanco: a detail line of type "2" per arrangement of the item's modality.
namespace uni = remittance::unibanco_fields;

constexpr RecordSpec kUniHeader{"header", 320, uni::header::kFields};
constexpr RecordSpec kUniSlip{"boleto por nosso número (30)", 320, uni::slip::kFields};
constexpr RecordSpec kUniCredit{"crédito em conta (01, 04)", 320, uni::detail::credit::kFields};
constexpr RecordSpec kUniDoc{"DOC/TED (02)", 320, uni::detail::transfer::kDocFields};
constexpr RecordSpec kUniOrder{"ordem de crédito (03)", 320, uni::detail::transfer::kOrderFields};
constexpr RecordSpec kUniDarfSimples{"DARF Simples (05)", 320,
                                     uni::detail::tax::kDarfSimplesFields};
constexpr RecordSpec kUniDarf{"DARF (06)", 320, uni::detail::tax::kDarfFields};
constexpr RecordSpec kUniGps{"GPS (07)", 320, uni::detail::tax::kGpsFields};
constexpr RecordSpec kUniBarcode{"boleto por código de barras (31)", 320,
                                 uni::detail::barcode::kFields};
constexpr RecordSpec kUniTrailer{"trailer", 320, uni::trailer::kFields};

static_assert(CoversItsRecord(kUniHeader) && CoversItsRecord(kUniSlip) &&
              CoversItsRecord(kUniCredit) && CoversItsRecord(kUniDoc) &&
              CoversItsRecord(kUniOrder) && CoversItsRecord(kUniDarfSimples) &&
              CoversItsRecord(kUniDarf) && CoversItsRecord(kUniGps) &&
              CoversItsRecord(kUniBarcode) && CoversItsRecord(kUniTrailer));

// Safra: a detail per modality group.
namespace safra = remittance::safra_fields;

constexpr RecordSpec kSafraHeader{"header", 400, safra::kHeaderFields};
constexpr RecordSpec kSafraCredit{"detalhe (crédito em conta)", 400, safra::kCreditFields};
constexpr RecordSpec kSafraCheque{"detalhe (cheque)", 400, safra::kChequeFields};
constexpr RecordSpec kSafraSlip{"detalhe (boleto)", 400, safra::kSlipFields};
constexpr RecordSpec kSafraTrailer{"trailer", 400, safra::kTrailerFields};

static_assert(CoversItsRecord(kSafraHeader) && CoversItsRecord(kSafraCredit) &&
              CoversItsRecord(kSafraCheque) && CoversItsRecord(kSafraSlip) &&
              CoversItsRecord(kSafraTrailer));

enum class Family {
    Cnab240,
    Hsbc,
    Real,
    Bradesco500,
    Citibank,
    Bb,
    Santander,
    Itau,
    Unibanco,
    Safra
};

struct LayoutDef {
    const char* name;
    int bank; // 0: the bank the file names
    const char* fileLayout;
    int length;
    Family family;
};

constexpr LayoutDef kFebraban{"FEBRABAN CNAB 240", 0, "CNAB 240", 240, Family::Cnab240};
constexpr LayoutDef kBradesco240{"Bradesco CNAB 240", 237, "CNAB 240", 240, Family::Cnab240};
constexpr LayoutDef kBradesco500{"Bradesco 500", 237, "CNAB 500", 500, Family::Bradesco500};
constexpr LayoutDef kItau{"Itaú", 341, "CNAB 240", 240, Family::Itau};
constexpr LayoutDef kBb{"Banco do Brasil", 1, "CNAB 240", 240, Family::Bb};
constexpr LayoutDef kSantander{"Santander", 33, "CNAB 240", 240, Family::Santander};
constexpr LayoutDef kReal{"Real", 356, "CNAB 240", 240, Family::Real};
constexpr LayoutDef kHsbc{"HSBC", 399, "CNAB 240", 240, Family::Hsbc};
constexpr LayoutDef kUnibanco{"Unibanco", 409, "CNAB 320", 320, Family::Unibanco};
constexpr LayoutDef kSafra{"Safra", 422, "CNAB 400", 400, Family::Safra};
constexpr LayoutDef kCitibank{"Citibank", 745, "CNAB 600", 0, Family::Citibank};

constexpr std::array<const LayoutDef*, 11> kLayouts{
    &kBradesco500, &kFebraban, &kBradesco240, &kItau,  &kBb,      &kSantander,
    &kReal,        &kHsbc,     &kUnibanco,    &kSafra, &kCitibank};

// The layout of a bank's own files; any other bank takes the standard file.
const LayoutDef& LayoutOfBank(int bank, const QByteArray& firstLine) {
    for (const LayoutDef* layout : kLayouts) {
        if (layout->bank == bank && layout != &kBradesco500 && layout != &kBradesco240) {
            return *layout;
        }
    }
    if (bank == 237) {
        // As the return screen does: the record length tells Bradesco's two layouts apart.
        return firstLine.size() == kBradesco500.length ? kBradesco500 : kBradesco240;
    }
    return kFebraban;
}

std::optional<int> DigitsValue(const QByteArray& line, int first, int width) {
    const QByteArray text = line.mid(first - 1, width);
    if (text.size() != width) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    return text.toInt();
}

const LayoutDef& DetectLayout(const QByteArrayList& lines, int bank) {
    const QByteArray first = lines.value(0);
    if (bank != 0) {
        return LayoutOfBank(bank, first);
    }
    if (first.startsWith("PAY") || first.startsWith("TRL")) {
        return kCitibank;
    }
    switch (first.size()) {
    case 240:
        if (const std::optional<int> code = DigitsValue(first, 1, 3)) {
            return LayoutOfBank(*code, first);
        }
        break;
    case 500:
        return kBradesco500;
    case 400:
        return kSafra;
    case 320:
        return kUnibanco;
    default:
        break;
    }
    throw Error(QCoreApplication::translate(
        "vanto::inspect", "O leiaute do arquivo não foi reconhecido pelo seu header; informe "
                          "o banco (--bank N)."));
}

// What a line of a 240-character file is, given the batch it belongs to.
struct Cnab240State {
    QByteArray form; // the batch header's form of payment
};

bool IsPixForm(const QByteArray& form) {
    return form == "45" || form == "47";
}

// A layout's segment N tables by its batch's form of payment: 16, 17, 18, 21, 22 to 24 and 25 to
// 27. None where the layout has no table of its own for the form: its N is the standard's,
// unsplit.
struct TaxSegments {
    const RecordSpec* form16 = nullptr;
    const RecordSpec* form17 = nullptr;
    const RecordSpec* form18 = nullptr;
    const RecordSpec* form21 = nullptr;
    const RecordSpec* forms22to24 = nullptr;
    const RecordSpec* forms25to27 = nullptr;
};

const RecordSpec* TaxSegmentOf(const QByteArray& form, const TaxSegments& tables) {
    const RecordSpec* own = nullptr;
    if (form == "16") {
        own = tables.form16;
    } else if (form == "17") {
        own = tables.form17;
    } else if (form == "18") {
        own = tables.form18;
    } else if (form == "21") {
        own = tables.form21;
    } else if (form == "22" || form == "23" || form == "24") {
        own = tables.forms22to24;
    } else if (form == "25" || form == "26" || form == "27") {
        own = tables.forms25to27;
    }
    return own != nullptr ? own : &kC240N;
}

constexpr TaxSegments kFebrabanTaxes{&kC240NDarf, &kC240NGps, &kC240NSimples};
constexpr TaxSegments kBradesco240Taxes{&kC240NDarf, &kC240NGps, &kC240NSimples, &kB240NGare,
                                        &kB240NState};

const RecordSpec* Cnab240Record(const QByteArray& line, Cnab240State& state, bool bradesco) {
    const char type = line.size() >= 8 ? line[7] : '\0';
    switch (type) {
    case c240::kFileHeaderType:
        return &kC240FileHeader;
    case c240::kBatchHeaderType:
        state.form = line.mid(c240::batch_header::kForm.first - 1, c240::batch_header::kForm.width);
        return &kC240BatchHeader;
    case c240::kBatchTrailerType:
        return &kC240BatchTrailer;
    case c240::kFileTrailerType:
        return &kC240FileTrailer;
    case c240::kDetailType:
        break;
    default:
        return nullptr;
    }
    const bool pix = bradesco && IsPixForm(state.form);
    switch (line.size() >= 14 ? line[13] : '\0') {
    case 'A':
        return pix ? &kB240APix : &kC240A;
    case 'B':
        if (bradesco) {
            return pix ? &kB240BPix : &kB240B;
        }
        return &kC240B;
    case 'J':
        if (line.mid(c240::segment_j52::kOptionalRecord.first - 1, 2) == "52") {
            return pix ? &kB240J52Pix : &kC240J52;
        }
        return &kC240J;
    case 'N':
        return TaxSegmentOf(state.form, bradesco ? kBradesco240Taxes : kFebrabanTaxes);
    case 'O':
        return &kC240O;
    case 'W':
        return bradesco ? &kB240W : &kC240W;
    default:
        return nullptr;
    }
}

const RecordSpec* HsbcRecord(const QByteArray& line) {
    switch (line.size() >= 8 ? line[7] : '\0') {
    case c240::kFileHeaderType:
        return &kHsbcFileHeader;
    case c240::kBatchHeaderType:
        return &kHsbcBatchHeader;
    case c240::kBatchTrailerType:
        return &kHsbcBatchTrailer;
    case c240::kFileTrailerType:
        return &kHsbcFileTrailer;
    case c240::kDetailType:
        break;
    default:
        return nullptr;
    }
    switch (line.size() >= 14 ? line[13] : '\0') {
    case 'A':
        return &kHsbcA;
    case 'B':
        return &kHsbcB;
    case 'D':
        return &kHsbcD;
    case 'J':
        return &kHsbcJ;
    default:
        return nullptr;
    }
}

// The bank keeps the standard's records where it declares none of its own: the GPS and DARF
// Simples segments N, the bills' O and the FGTS guide's W as the other banks write it. A segment N
// of a modality without a tax part in the bank's table is read as the standard's, unsplit.
const RecordSpec* RealRecord(const QByteArray& line, Cnab240State& state) {
    switch (line.size() >= 8 ? line[7] : '\0') {
    case c240::kFileHeaderType:
        return &kRealFileHeader;
    case c240::kBatchHeaderType:
        state.form = line.mid(c240::batch_header::kForm.first - 1, c240::batch_header::kForm.width);
        return &kRealBatchHeader;
    case c240::kBatchTrailerType:
        return &kC240BatchTrailer;
    case c240::kFileTrailerType:
        return &kC240FileTrailer;
    case c240::kDetailType:
        break;
    default:
        return nullptr;
    }
    switch (line.size() >= 14 ? line[13] : '\0') {
    case 'A':
        return &kRealA;
    case 'B':
        return &kRealB;
    case 'J':
        return &kRealJ;
    case 'O':
        return &kC240O;
    case 'W':
        return &kB240W;
    case 'N':
        return TaxSegmentOf(state.form, {&kRealNDarf, &kC240NGps, &kC240NSimples, nullptr,
                                         &kRealNGare, &kRealNVehicle});
    default:
        return nullptr;
    }
}

// Itaú's records by the batch's form of payment: a PIX key has no account, a QR code no bar code,
// a tax's segment B carries the guide's charges only for GARE, and the batch trailer takes the
// form of its items. Segment A is arranged for an Itaú account when it names the bank.
bool IsItauTaxForm(const QByteArray& form) {
    return form == "16" || form == "17" || form == "18" || form == "22" || form == "25" ||
           form == "27";
}

const RecordSpec* ItauRecord(const QByteArray& line, Cnab240State& state) {
    switch (line.size() >= 8 ? line[7] : '\0') {
    case c240::kFileHeaderType:
        return &kItauFileHeader;
    case c240::kBatchHeaderType:
        state.form = line.mid(itau::batch_header::kForm.first - 1, itau::batch_header::kForm.width);
        return &kItauBatchHeader;
    case c240::kBatchTrailerType:
        if (IsItauTaxForm(state.form)) {
            return &kItauTaxTrailer;
        }
        if (state.form == "13" || state.form == "19" || state.form == "28") {
            return &kItauBillsTrailer;
        }
        return &kItauBatchTrailer;
    case c240::kFileTrailerType:
        return &kItauFileTrailer;
    case c240::kDetailType:
        break;
    default:
        return nullptr;
    }
    const bool qrCode = state.form == "47";
    switch (line.size() >= 14 ? line[13] : '\0') {
    case 'A':
        if (state.form == "45") {
            return &kItauAPixKey;
        }
        return line.mid(itau::segment_a::kPayeeBank.first - 1, itau::segment_a::kPayeeBank.width) ==
                       "341"
                   ? &kItauAOwnBank
                   : &kItauA;
    case 'B':
        if (IsItauTaxForm(state.form)) {
            return state.form == "22" ? &kItauGareB : &kItauTaxB;
        }
        return &kItauB;
    case 'J':
        if (line.mid(itau::segment_j52::kOptionalRecord.first - 1,
                     itau::segment_j52::kOptionalRecord.width) == "52") {
            return qrCode ? &kItauJ52QrCode : &kItauJ52;
        }
        return qrCode ? &kItauJQrCode : &kItauJ;
    case 'O':
        return &kItauO;
    case 'N': {
        namespace n = itau::segment_n;
        const QByteArray tax = line.mid(n::kTax.first - 1, n::kTax.width);
        if (tax == n::kGpsCode) {
            return &kItauNGps;
        }
        if (tax == n::kDarfCode) {
            return &kItauNDarf;
        }
        if (tax == n::kDarfSimplesCode) {
            return &kItauNSimples;
        }
        if (tax == n::kGareCode) {
            return &kItauNGare;
        }
        if (tax == n::kIpvaCode || tax == n::kDpvatCode) {
            return &kItauNVehicle;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

bool AllDigits(const QByteArray& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A Unibanco detail line does not state its modality; its arrangement shows it. A tax guide names
// its kind at 237 (a DARF with a due date at 240-247, a DARF Simples without), a credit order its
// kind ("77...") there; a credit to an account carries the postal code's suffix at 30-32, a slip by
// its bar code no branch at 37-40; what is left is a DOC or TED.
const RecordSpec* UnibancoRecord(const QByteArray& line) {
    namespace d = uni::detail;
    switch (line.isEmpty() ? '\0' : line[0]) {
    case uni::kHeaderType:
        return &kUniHeader;
    case uni::kSlipType:
        return &kUniSlip;
    case uni::kTrailerType:
        return &kUniTrailer;
    case uni::kDetailType:
        break;
    default:
        return nullptr;
    }
    const auto at = [&line](const FieldSpec& field) {
        return line.mid(field.first - 1, field.width);
    };
    const QByteArray guide = at(d::tax::kGuide);
    if (guide == QByteArray(1, d::tax::kDarfGuide)) {
        return at(d::tax::kDueDate).startsWith(' ') ? &kUniDarfSimples : &kUniDarf;
    }
    if (guide == QByteArray(1, d::tax::kGpsGuide)) {
        return &kUniGps;
    }
    if (guide == "7") {
        return &kUniOrder;
    }
    if (AllDigits(at(d::credit::kPostalCodeSuffix))) {
        return &kUniCredit;
    }
    if (at(d::credit::kBranch).trimmed().isEmpty()) {
        return &kUniBarcode;
    }
    return &kUniDoc;
}

// A Safra detail by the group of the modality it names, as the writer chose its arrangement.
const RecordSpec* SafraRecord(const QByteArray& line) {
    switch (line.isEmpty() ? '\0' : line[0]) {
    case safra::kHeaderType:
        return &kSafraHeader;
    case safra::kTrailerType:
        return &kSafraTrailer;
    case safra::kDetailType:
        break;
    default:
        return nullptr;
    }
    const QString modality =
        QString::fromLatin1(line.mid(safra::kModality.first - 1, safra::kModality.width));
    switch (safra::GroupOf(modality)) {
    case safra::Group::Credit:
        return &kSafraCredit;
    case safra::Group::Cheque:
        return &kSafraCheque;
    case safra::Group::Slip:
        return &kSafraSlip;
    }
    return nullptr;
}

// A payment order (form 10) has no payee account; a segment N of a form without a tax part in
// the bank's table is read as the standard's, unsplit.
const RecordSpec* BbRecord(const QByteArray& line, Cnab240State& state) {
    switch (line.size() >= 8 ? line[7] : '\0') {
    case c240::kFileHeaderType:
        return &kBbFileHeader;
    case c240::kBatchHeaderType:
        state.form = line.mid(bb::batch_header::kForm.first - 1, bb::batch_header::kForm.width);
        return &kBbBatchHeader;
    case c240::kBatchTrailerType:
        return &kBbBatchTrailer;
    case c240::kFileTrailerType:
        return &kC240FileTrailer;
    case c240::kDetailType:
        break;
    default:
        return nullptr;
    }
    switch (line.size() >= 14 ? line[13] : '\0') {
    case 'A':
        return state.form == "10" ? &kBbAOrder : &kBbA;
    case 'B':
        return &kBbB;
    case 'J':
        if (line.mid(bb::segment_j52::kOptionalRecord.first - 1, 2) == "52") {
            return &kC240J52;
        }
        return &kC240J;
    case 'O':
        return &kC240O;
    case 'W':
        return &kB240W;
    case 'N':
        return TaxSegmentOf(state.form,
                            {&kBbNDarf, &kBbNGps, &kBbNSimples, &kBbNDarj, &kBbNGare, nullptr});
    default:
        return nullptr;
    }
}

// A segment N of a form without a tax part in the bank's table is read as the standard's, unsplit.
const RecordSpec* SantanderRecord(const QByteArray& line, Cnab240State& state) {
    switch (line.size() >= 8 ? line[7] : '\0') {
    case c240::kFileHeaderType:
        return &kSantanderFileHeader;
    case c240::kBatchHeaderType:
        state.form = line.mid(santander::batch_header::kForm.first - 1,
                              santander::batch_header::kForm.width);
        return &kSantanderBatchHeader;
    case c240::kBatchTrailerType:
        return &kC240BatchTrailer;
    case c240::kFileTrailerType:
        return &kSantanderFileTrailer;
    case c240::kDetailType:
        break;
    default:
        return nullptr;
    }
    switch (line.size() >= 14 ? line[13] : '\0') {
    case 'A':
        return &kSantanderA;
    case 'B':
        return &kSantanderB;
    case 'I':
        return &kSantanderI;
    case 'J':
        if (line.mid(santander::segment_j52::kOptionalRecord.first - 1, 2) == "52") {
            return &kC240J52;
        }
        return &kSantanderJ;
    case 'O':
        return &kSantanderO;
    case 'N':
        return TaxSegmentOf(state.form, {&kSantanderNDarf, &kSantanderNGps, &kSantanderNSimples,
                                         nullptr, &kSantanderNGare, &kSantanderNVehicle});
    default:
        return nullptr;
    }
}

const RecordSpec* Bradesco500Record(const QByteArray& line) {
    switch (line.isEmpty() ? '\0' : line[0]) {
    case b500::kHeaderType:
        return &kB500Header;
    case b500::kTrailerType:
        return &kB500Trailer;
    case b500::kDetailType:
        break;
    default:
        return nullptr;
    }
    const QByteArray modality =
        line.mid(b500::detail::kModality.first - 1, b500::detail::kModality.width);
    if (modality == "03" || modality == "07" || modality == "08") {
        return &kB500DetailDoc;
    }
    if (modality == "31") {
        return &kB500DetailSlip;
    }
    if (modality == "30" && line.mid(b500::detail::kBank.first - 1, 3) != "237") {
        return &kB500DetailOtherSlip;
    }
    return &kB500Detail;
}

const RecordSpec* CitibankRecord(const QByteArray& line) {
    if (line.startsWith("PAY")) {
        return &kCitiPayment;
    }
    if (line.startsWith("TRL")) {
        return &kCitiTrailer;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------------------------

bool AllOf(const QString& text, QChar c) {
    return std::all_of(text.begin(), text.end(), [c](QChar x) { return x == c; });
}

bool Digits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString DateFormat(Kind kind) {
    switch (kind) {
    case Kind::DateDdMmYyyy:
        return QStringLiteral("ddMMyyyy");
    case Kind::DateYyyyMmDd:
        return QStringLiteral("yyyyMMdd");
    case Kind::DateDdMmYy:
        return QStringLiteral("ddMMyy");
    case Kind::DateYyMmDd:
        return QStringLiteral("yyMMdd");
    case Kind::Plain:
    case Kind::Amount:
    case Kind::Optional:
        break;
    }
    return {};
}

QString FieldProblem(const FieldSpec& declared, const QString& value) {
    if (value.size() < declared.width) {
        return QCoreApplication::translate("vanto::inspect",
                                           "campo incompleto: o registro termina antes dele");
    }
    if (declared.pad == Pad::Zeros && !Digits(value) &&
        !(declared.kind == Kind::Optional && AllOf(value, u' '))) {
        return QCoreApplication::translate("vanto::inspect",
                                           "campo numérico com caracteres não numéricos");
    }
    const QString format = DateFormat(declared.kind);
    // A date left at zeros is a date not given.
    if (!format.isEmpty() && !AllOf(value, u'0') &&
        !(Digits(value) && QDate::fromString(value, format).isValid())) {
        return QCoreApplication::translate("vanto::inspect", "data inválida");
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Counters and totals against the file
// ---------------------------------------------------------------------------------------------

qint64 NumberAt(const QString& line, const FieldSpec& declared, bool* ok) {
    return line.mid(declared.first - 1, declared.width).toLongLong(ok);
}

void AddFileProblem(Inspection& inspection, int line, const FieldSpec& declared,
                    const QString& message) {
    inspection.fileProblems.push_back(
        {line, declared.name, declared.first, declared.Last(), message});
}

QString Disagrees(qint64 written, qint64 counted) {
    return QCoreApplication::translate("vanto::inspect", "o arquivo diz %1; contados %2")
        .arg(written)
        .arg(counted);
}

// Where a 240-character layout keeps the amounts its batch trailers sum: the trailer's field and
// each payment segment's amount (none where the segment adds nothing).
// A record kind whose amount (or batch trailer whose total) stands elsewhere than the segment's
// letter says: the layout names the field per record table.
struct RecordAmount {
    const RecordSpec* record;
    const FieldSpec* amount;
};

struct BatchAmounts {
    const FieldSpec* total;
    const FieldSpec* a;
    const FieldSpec* j;
    const FieldSpec* o;
    const FieldSpec* n;
    // Where a layout that writes J-52s marks one with "52"; in a layout without them a J is a
    // slip whatever its bar code starts with.
    const FieldSpec* j52 = nullptr;
    const FieldSpec* i = nullptr; // Santander's identified transfer
    std::span<const RecordAmount> byRecord = {};
};

const FieldSpec* AmountOf(const BatchAmounts& amounts, const RecordSpec* record,
                          const FieldSpec* otherwise) {
    for (const RecordAmount& own : amounts.byRecord) {
        if (own.record == record) {
            return own.amount;
        }
    }
    return otherwise;
}

constexpr BatchAmounts kStandardAmounts{
    &c240::batch_trailer::kTotal, &c240::segment_a::kAmount, &c240::segment_j::kAmount,
    &c240::segment_o::kAmount,    &c240::segment_n::kAmount, &c240::segment_j52::kOptionalRecord};
// The bank's J sums the nominal amount it was asked to pay, not the slip's face value.
constexpr BatchAmounts kRealAmounts{&real::batch_trailer::kTotal, &real::segment_a::kAmount,
                                    &real::segment_j::kNominalAmount, &real::segment_o::kAmount,
                                    &real::segment_n::kAmount};
// Each item's gross amount: A's, J's amount paid, O's and N's.
constexpr BatchAmounts kBbAmounts{&bb::batch_trailer::kTotal, &bb::segment_a::kAmount,
                                  &bb::segment_j::kAmount,    &bb::segment_o::kAmount,
                                  &bb::segment_n::kAmount,    &bb::segment_j52::kOptionalRecord};
// Each item's gross amount; an identified transfer carries its nominal amount alone.
constexpr BatchAmounts kSantanderAmounts{
    &santander::batch_trailer::kTotal, &santander::segment_a::kAmount,
    &santander::segment_j::kAmount,    &santander::segment_o::kAmount,
    &santander::segment_n::kAmount,    &santander::segment_j52::kOptionalRecord,
    &santander::segment_i::kAmount};
constexpr BatchAmounts kHsbcAmounts{&hsbc::batch_trailer::kTotal, &hsbc::segment_a::kAmount,
                                    &hsbc::segment_j::kDocumentAmount, nullptr, nullptr};

// Itaú sums the amount each item is paid: a slip's nominal amount, a tax guide's total, which
// stands where each tax's record puts it; a batch of taxes carries its total in 14 digits.
constexpr std::array<RecordAmount, 6> kItauRecordAmounts{{
    {&kItauNGps, &itau::segment_n::gps::kTotal},
    {&kItauNDarf, &itau::segment_n::darf::kTotal},
    {&kItauNSimples, &itau::segment_n::darf_simples::kTotal},
    {&kItauNGare, &itau::segment_n::gare::kTotal},
    {&kItauNVehicle, &itau::segment_n::vehicle::kTotal},
    {&kItauTaxTrailer, &itau::batch_trailer::kTaxTotal},
}};
constexpr BatchAmounts kItauAmounts{&itau::batch_trailer::kTotal,
                                    &itau::segment_a::kAmount,
                                    &itau::segment_j::kNominalAmount,
                                    &itau::segment_o::kPaymentAmount,
                                    nullptr,
                                    &itau::segment_j52::kOptionalRecord,
                                    nullptr,
                                    kItauRecordAmounts};

// `declared` holds each record's table, as the records are.
void CheckCnab240Counters(Inspection& inspection, const BatchAmounts& amounts,
                          const std::vector<const RecordSpec*>& declared) {
    qint64 batches = 0;
    qint64 batchRecords = 0;
    qint64 batchTotal = 0;
    qint64 sequence = 0;
    QString form;
    bool inBatch = false;
    for (qsizetype i = 0; i < inspection.records.size(); ++i) {
        const RecordView& record = inspection.records[i];
        const RecordSpec* table = declared[static_cast<size_t>(i)];
        const QString& text = record.text;
        const QChar type = text.size() >= 8 ? text[7] : QChar();
        bool ok = false;
        if (type == QLatin1Char(c240::kBatchHeaderType)) {
            if (inBatch) {
                inspection.fileProblems.push_back(
                    {record.line, nullptr, 0, 0,
                     QCoreApplication::translate("vanto::inspect",
                                                 "o lote anterior não tem trailer de lote")});
            }
            ++batches;
            inBatch = true;
            batchRecords = 1;
            batchTotal = 0;
            sequence = 0;
            form = text.mid(c240::batch_header::kForm.first - 1, c240::batch_header::kForm.width);
        } else if (type == QLatin1Char(c240::kDetailType)) {
            ++batchRecords;
            const qint64 number = NumberAt(text, c240::kSequence, &ok);
            if (ok && number != sequence && number != sequence + 1) {
                AddFileProblem(
                    inspection, record.line, c240::kSequence,
                    QCoreApplication::translate("vanto::inspect",
                                                "número do registro no lote fora de sequência (%1 "
                                                "depois de %2)")
                        .arg(number)
                        .arg(sequence));
            }
            if (ok) {
                sequence = number;
            }
            // The amounts the batch trailer sums: one per item. An instant payment's J repeats
            // its A.
            const QChar segment = text.size() >= 14 ? text[13] : QChar();
            const FieldSpec* amount = nullptr;
            bool sums = true;
            if (segment == u'A') {
                amount = amounts.a;
            } else if (segment == u'J' && !IsPixForm(form.toLatin1())) {
                const bool j52 = amounts.j52 != nullptr &&
                                 text.mid(amounts.j52->first - 1, amounts.j52->width) == u"52";
                amount = j52 ? nullptr : amounts.j;
            } else if (segment == u'O') {
                amount = amounts.o;
            } else if (segment == u'N') {
                amount = amounts.n;
            } else if (segment == u'I') {
                amount = amounts.i;
            } else {
                sums = false;
            }
            if (sums) {
                amount = AmountOf(amounts, table, amount);
            }
            if (amount != nullptr) {
                batchTotal += NumberAt(text, *amount, &ok);
            }
        } else if (type == QLatin1Char(c240::kBatchTrailerType)) {
            ++batchRecords;
            if (!inBatch) {
                inspection.fileProblems.push_back(
                    {record.line, nullptr, 0, 0,
                     QCoreApplication::translate("vanto::inspect",
                                                 "trailer de lote sem header de lote")});
            }
            const qint64 records = NumberAt(text, c240::batch_trailer::kRecords, &ok);
            if (ok && records != batchRecords) {
                AddFileProblem(inspection, record.line, c240::batch_trailer::kRecords,
                               Disagrees(records, batchRecords));
            }
            const FieldSpec& totalField = *AmountOf(amounts, table, amounts.total);
            const qint64 total = NumberAt(text, totalField, &ok);
            if (ok && total != batchTotal) {
                AddFileProblem(inspection, record.line, totalField, Disagrees(total, batchTotal));
            }
            inBatch = false;
        } else if (type == QLatin1Char(c240::kFileTrailerType)) {
            const qint64 fileBatches = NumberAt(text, c240::file_trailer::kBatches, &ok);
            if (ok && fileBatches != batches) {
                AddFileProblem(inspection, record.line, c240::file_trailer::kBatches,
                               Disagrees(fileBatches, batches));
            }
            const qint64 records = NumberAt(text, c240::file_trailer::kRecords, &ok);
            if (ok && records != inspection.records.size()) {
                AddFileProblem(inspection, record.line, c240::file_trailer::kRecords,
                               Disagrees(records, inspection.records.size()));
            }
        }
    }
    // The frame: a file header first, a file trailer last, and no batch left open.
    const auto typeOf = [](const RecordView& record) {
        return record.text.size() >= 8 ? record.text[7] : QChar();
    };
    if (inspection.records.isEmpty()) {
        return;
    }
    if (typeOf(inspection.records.front()) != QLatin1Char(c240::kFileHeaderType)) {
        inspection.fileProblems.push_back(
            {1, nullptr, 0, 0,
             QCoreApplication::translate("vanto::inspect",
                                         "o arquivo não começa pelo header de arquivo")});
    }
    const RecordView& last = inspection.records.back();
    if (typeOf(last) != QLatin1Char(c240::kFileTrailerType)) {
        inspection.fileProblems.push_back(
            {last.line, nullptr, 0, 0,
             QCoreApplication::translate("vanto::inspect", "falta o trailer de arquivo no fim")});
    }
    if (inBatch) {
        inspection.fileProblems.push_back(
            {last.line, nullptr, 0, 0,
             QCoreApplication::translate("vanto::inspect", "lote sem trailer de lote")});
    }
}

void CheckBradesco500Counters(Inspection& inspection) {
    qint64 total = 0;
    for (const RecordView& record : inspection.records) {
        const QString& text = record.text;
        bool ok = false;
        const qint64 number = NumberAt(text, b500::kRecordNumber, &ok);
        if (ok && number != record.line) {
            AddFileProblem(inspection, record.line, b500::kRecordNumber,
                           Disagrees(number, record.line));
        }
        if (text.startsWith(QLatin1Char(b500::kDetailType))) {
            total += NumberAt(text, b500::detail::kPaymentAmount, &ok);
        } else if (text.startsWith(QLatin1Char(b500::kTrailerType))) {
            const qint64 records = NumberAt(text, b500::trailer::kRecords, &ok);
            if (ok && records != inspection.records.size()) {
                AddFileProblem(inspection, record.line, b500::trailer::kRecords,
                               Disagrees(records, inspection.records.size()));
            }
            const qint64 written = NumberAt(text, b500::trailer::kTotal, &ok);
            if (ok && written != total) {
                AddFileProblem(inspection, record.line, b500::trailer::kTotal,
                               Disagrees(written, total));
            }
        }
    }
}

// Every record's number is its line; the trailer counts the records and sums the amounts paid.
void CheckUnibancoCounters(Inspection& inspection) {
    qint64 total = 0;
    for (const RecordView& record : inspection.records) {
        const QString& text = record.text;
        bool ok = false;
        const qint64 number = NumberAt(text, uni::kSequence, &ok);
        if (ok && number != record.line) {
            AddFileProblem(inspection, record.line, uni::kSequence, Disagrees(number, record.line));
        }
        if (text.startsWith(QLatin1Char(uni::kDetailType))) {
            total += NumberAt(text, uni::detail::kAmount, &ok);
        } else if (text.startsWith(QLatin1Char(uni::kSlipType))) {
            total += NumberAt(text, uni::slip::kAmount, &ok);
        } else if (text.startsWith(QLatin1Char(uni::kTrailerType))) {
            const qint64 records = NumberAt(text, uni::trailer::kRecords, &ok);
            if (ok && records != inspection.records.size()) {
                AddFileProblem(inspection, record.line, uni::trailer::kRecords,
                               Disagrees(records, inspection.records.size()));
            }
            const qint64 written = NumberAt(text, uni::trailer::kTotal, &ok);
            if (ok && written != total) {
                AddFileProblem(inspection, record.line, uni::trailer::kTotal,
                               Disagrees(written, total));
            }
        }
    }
}

// Every record's number is its line; the trailer sums the amounts paid (twice) and the slips'
// charges.
void CheckSafraCounters(Inspection& inspection, const std::vector<const RecordSpec*>& declared) {
    qint64 total = 0;
    qint64 additions = 0;
    qint64 deductions = 0;
    for (qsizetype i = 0; i < inspection.records.size(); ++i) {
        const RecordView& record = inspection.records[i];
        const RecordSpec* table = declared[static_cast<size_t>(i)];
        const QString& text = record.text;
        bool ok = false;
        const qint64 number = NumberAt(text, safra::kLineNumber, &ok);
        if (ok && number != record.line) {
            AddFileProblem(inspection, record.line, safra::kLineNumber,
                           Disagrees(number, record.line));
        }
        if (text.startsWith(QLatin1Char(safra::kDetailType))) {
            total += NumberAt(text, safra::kGross, &ok);
            if (table == &kSafraSlip) {
                additions += NumberAt(text, safra::kAdditions, &ok);
                deductions += NumberAt(text, safra::kDeductions, &ok);
            }
        } else if (text.startsWith(QLatin1Char(safra::kTrailerType))) {
            const std::pair<const FieldSpec*, qint64> sums[] = {
                {&safra::kTotal, total},
                {&safra::kTotalAdditions, additions},
                {&safra::kTotalDeductions, deductions},
                {&safra::kTotalAgain, total},
            };
            for (const auto& [field, counted] : sums) {
                const qint64 written = NumberAt(text, *field, &ok);
                if (ok && written != counted) {
                    AddFileProblem(inspection, record.line, *field, Disagrees(written, counted));
                }
            }
        }
    }
}

void CheckCitibankCounters(Inspection& inspection) {
    qint64 payments = 0;
    qint64 sequence = 0;
    for (const RecordView& record : inspection.records) {
        const QString& text = record.text;
        bool ok = false;
        if (text.startsWith(QLatin1String("PAY"))) {
            ++payments;
            const qint64 number = NumberAt(text, citi::payment::kSequence, &ok);
            if (ok && sequence != 0 && number != sequence + 1) {
                AddFileProblem(
                    inspection, record.line, citi::payment::kSequence,
                    QCoreApplication::translate("vanto::inspect",
                                                "número sequencial fora de sequência (%1 depois "
                                                "de %2)")
                        .arg(number)
                        .arg(sequence));
            }
            if (ok) {
                sequence = number;
            }
        } else if (text.startsWith(QLatin1String("TRL"))) {
            for (const FieldSpec* count : {&citi::trailer::kCount, &citi::trailer::kCountAgain}) {
                const qint64 written = NumberAt(text, *count, &ok);
                if (ok && written != payments) {
                    AddFileProblem(inspection, record.line, *count, Disagrees(written, payments));
                }
            }
        }
    }
}

QString Escaped(const QString& value) {
    QString text = value;
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------

QList<Problem> Inspection::Problems() const {
    QList<Problem> problems;
    for (const Problem& problem : fileProblems) {
        if (problem.line == 0) {
            problems << problem;
        }
    }
    for (const RecordView& record : records) {
        for (const QString& message : record.problems) {
            problems.push_back({record.line, nullptr, 0, 0, message});
        }
        for (const FieldView& field : record.fields) {
            if (!field.problem.isEmpty()) {
                problems.push_back({record.line, field.declared.name, field.declared.first,
                                    field.declared.Last(),
                                    QStringLiteral("%1 (\"%2\")").arg(field.problem, field.value)});
            }
        }
        for (const Problem& problem : fileProblems) {
            if (problem.line == record.line) {
                problems << problem;
            }
        }
    }
    return problems;
}

QStringList InspectableLayouts() {
    QStringList names;
    for (const LayoutDef* layout : kLayouts) {
        names << QString::fromUtf8(layout->name);
    }
    return names;
}

Inspection InspectFile(const QString& path, int bank) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(
            QCoreApplication::translate("vanto::inspect", "Não foi possível ler o arquivo %1: %2")
                .arg(path, file.errorString()));
    }
    QByteArrayList lines = file.readAll().split('\n');
    // A last line end ends the last record: it starts none.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    Inspection inspection = InspectLines(lines, bank);
    inspection.path = path;
    return inspection;
}

Inspection InspectLines(const QByteArrayList& lines, int bank) {
    if (lines.isEmpty()) {
        throw Error(QCoreApplication::translate("vanto::inspect", "O arquivo está vazio."));
    }
    const LayoutDef& layout = DetectLayout(lines, bank);
    Inspection inspection;
    inspection.layout = QString::fromUtf8(layout.name);
    if (bank != 0) {
        inspection.bank = bank;
    } else if (layout.bank != 0) {
        inspection.bank = layout.bank;
    } else {
        inspection.bank = DigitsValue(lines.value(0), 1, 3).value_or(0);
    }

    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) {
        throw Error(QCoreApplication::translate(
            "vanto::inspect", "A conversão de Windows-1252 não está disponível."));
    }
    Cnab240State state;
    std::vector<const RecordSpec*> declaredRecords;
    declaredRecords.reserve(static_cast<size_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& bytes = lines[i];
        RecordView record;
        record.line = static_cast<int>(i + 1);
        record.text = decoder.decode(bytes);
        const RecordSpec* declared = nullptr;
        if (layout.family == Family::Cnab240) {
            declared = Cnab240Record(bytes, state, &layout == &kBradesco240);
        } else if (layout.family == Family::Bradesco500) {
            declared = Bradesco500Record(bytes);
        } else if (layout.family == Family::Citibank) {
            declared = CitibankRecord(bytes);
        } else if (layout.family == Family::Hsbc) {
            declared = HsbcRecord(bytes);
        } else if (layout.family == Family::Real) {
            declared = RealRecord(bytes, state);
        } else if (layout.family == Family::Itau) {
            declared = ItauRecord(bytes, state);
        } else if (layout.family == Family::Unibanco) {
            declared = UnibancoRecord(bytes);
        } else if (layout.family == Family::Safra) {
            declared = SafraRecord(bytes);
        } else if (layout.family == Family::Bb) {
            declared = BbRecord(bytes, state);
        } else if (layout.family == Family::Santander) {
            declared = SantanderRecord(bytes, state);
        }
        declaredRecords.push_back(declared);
        if (declared != nullptr) {
            record.kind = QString::fromUtf8(declared->name);
            if (record.text.size() != declared->length) {
                record.problems << QCoreApplication::translate(
                                       "vanto::inspect",
                                       "registro com %1 caracteres; o leiaute pede %2")
                                       .arg(record.text.size())
                                       .arg(declared->length);
            }
            for (const FieldSpec& field : declared->fields) {
                const QString value = record.text.mid(field.first - 1, field.width);
                record.fields.push_back({field, value, FieldProblem(field, value)});
            }
        } else {
            record.problems << QCoreApplication::translate("vanto::inspect",
                                                           "tipo de registro desconhecido");
        }
        inspection.records.push_back(record);
    }

    // The post-write check's own rules, as the file was written for this bank.
    const remittance::LayoutFindings findings = remittance::CheckFileLayout(
        lines, {inspection.bank, QString::fromLatin1(layout.fileLayout)});
    for (const QString& message : findings.messages) {
        QString text = message;
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        inspection.fileProblems.push_back({0, nullptr, 0, 0, text.simplified()});
    }
    if (!findings.headerBroken) {
        if (layout.family == Family::Cnab240) {
            CheckCnab240Counters(inspection, kStandardAmounts, declaredRecords);
        } else if (layout.family == Family::Hsbc) {
            CheckCnab240Counters(inspection, kHsbcAmounts, declaredRecords);
        } else if (layout.family == Family::Real) {
            CheckCnab240Counters(inspection, kRealAmounts, declaredRecords);
        } else if (layout.family == Family::Itau) {
            CheckCnab240Counters(inspection, kItauAmounts, declaredRecords);
        } else if (layout.family == Family::Unibanco) {
            CheckUnibancoCounters(inspection);
        } else if (layout.family == Family::Safra) {
            CheckSafraCounters(inspection, declaredRecords);
        } else if (layout.family == Family::Bb) {
            CheckCnab240Counters(inspection, kBbAmounts, declaredRecords);
        } else if (layout.family == Family::Santander) {
            CheckCnab240Counters(inspection, kSantanderAmounts, declaredRecords);
        } else if (layout.family == Family::Bradesco500) {
            CheckBradesco500Counters(inspection);
        } else if (layout.family == Family::Citibank) {
            CheckCitibankCounters(inspection);
        }
    }
    return inspection;
}

QString ProblemText(const Problem& problem) {
    if (problem.line == 0) {
        return problem.message;
    }
    if (problem.field == nullptr) {
        return QCoreApplication::translate("vanto::inspect", "linha %1: %2")
            .arg(problem.line)
            .arg(problem.message);
    }
    return QCoreApplication::translate("vanto::inspect", "linha %1, %2 (%3-%4): %5")
        .arg(problem.line)
        .arg(QString::fromUtf8(problem.field))
        .arg(problem.first)
        .arg(problem.last)
        .arg(problem.message);
}

QString InspectionText(const Inspection& inspection) {
    QString out;
    QTextStream stream(&out);
    stream << QCoreApplication::translate("vanto::inspect", "%1: %2 (banco %3)")
                  .arg(inspection.path, inspection.layout)
                  .arg(inspection.bank)
           << '\n';
    for (const RecordView& record : inspection.records) {
        stream << '\n'
               << QCoreApplication::translate("vanto::inspect", "linha %1: %2 (%3 caracteres)")
                      .arg(record.line)
                      .arg(record.kind.isEmpty() ? QStringLiteral("?") : record.kind)
                      .arg(record.text.size())
               << '\n';
        for (const QString& problem : record.problems) {
            stream << "  ! " << problem << '\n';
        }
        for (const FieldView& field : record.fields) {
            stream << "  "
                   << QStringLiteral("%1-%2")
                          .arg(field.declared.first, 3, 10, QLatin1Char('0'))
                          .arg(field.declared.Last(), 3, 10, QLatin1Char('0'))
                   << "  " << QString::fromUtf8(field.declared.name).leftJustified(40) << " \""
                   << Escaped(field.value) << '"';
            if (!field.problem.isEmpty()) {
                stream << "  ! " << field.problem;
            }
            stream << '\n';
        }
    }
    const QList<Problem> problems = inspection.Problems();
    stream << '\n'
           << (problems.isEmpty()
                   ? QCoreApplication::translate("vanto::inspect", "Nenhum problema encontrado.")
                   : QCoreApplication::translate("vanto::inspect", "%1 problema(s):")
                         .arg(problems.size()))
           << '\n';
    for (const Problem& problem : problems) {
        stream << "  " << ProblemText(problem) << '\n';
    }
    stream.flush();
    return out;
}

QJsonObject InspectionJson(const Inspection& inspection) {
    QJsonArray records;
    for (const RecordView& record : inspection.records) {
        QJsonArray fields;
        for (const FieldView& field : record.fields) {
            QJsonObject object{{QStringLiteral("name"), QString::fromUtf8(field.declared.name)},
                               {QStringLiteral("first"), field.declared.first},
                               {QStringLiteral("last"), field.declared.Last()},
                               {QStringLiteral("value"), field.value}};
            if (!field.problem.isEmpty()) {
                object.insert(QStringLiteral("problem"), field.problem);
            }
            fields.append(object);
        }
        records.append(
            QJsonObject{{QStringLiteral("line"), record.line},
                        {QStringLiteral("kind"), record.kind},
                        {QStringLiteral("length"), record.text.size()},
                        {QStringLiteral("problems"), QJsonArray::fromStringList(record.problems)},
                        {QStringLiteral("fields"), fields}});
    }
    QJsonArray problems;
    for (const Problem& problem : inspection.Problems()) {
        QJsonObject object{{QStringLiteral("line"), problem.line},
                           {QStringLiteral("message"), problem.message}};
        if (problem.field != nullptr) {
            object.insert(QStringLiteral("field"), QString::fromUtf8(problem.field));
            object.insert(QStringLiteral("first"), problem.first);
            object.insert(QStringLiteral("last"), problem.last);
        }
        problems.append(object);
    }
    return {{QStringLiteral("file"), inspection.path},
            {QStringLiteral("layout"), inspection.layout},
            {QStringLiteral("bank"), inspection.bank},
            {QStringLiteral("records"), records},
            {QStringLiteral("problems"), problems}};
}

} // namespace vanto::inspect
