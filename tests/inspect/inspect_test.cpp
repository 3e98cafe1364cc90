// The inspector on every declared layout's golden files and on broken copies of them.

#include "common/errors.h"
#include "inspect/inspect.h"

#include <QFile>
#include <QJsonArray>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vanto::inspect {
namespace {

QByteArrayList GoldenLines(const char* name) {
    QFile file(QStringLiteral(VANTO_GOLDEN_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read golden file " << name;
        return {};
    }
    QByteArrayList lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray& line : lines) {
        line.chop(line.endsWith('\r') ? 1 : 0);
    }
    return lines;
}

std::string Described(const QList<Problem>& problems) {
    std::string text;
    for (const Problem& problem : problems) {
        text += ProblemText(problem).toStdString() + "\n";
    }
    return text;
}

struct GoldenCase {
    const char* file;
    const char* layout;
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.file;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

// A file the writer made is sound, every line is a known record kind, and the declared fields
// cover each record from its first position to its last with nothing left between them.
TEST_P(Golden, IsSoundAndEveryRecordIsCoveredByItsFields) {
    const QByteArrayList lines = GoldenLines(GetParam().file);
    ASSERT_FALSE(lines.isEmpty());
    const Inspection inspection = InspectLines(lines);
    EXPECT_EQ(inspection.layout, QString::fromUtf8(GetParam().layout));
    EXPECT_TRUE(inspection.Problems().isEmpty()) << Described(inspection.Problems());
    ASSERT_EQ(inspection.records.size(), lines.size());
    for (const RecordView& record : inspection.records) {
        ASSERT_FALSE(record.kind.isEmpty()) << "line " << record.line;
        QString rebuilt;
        for (const FieldView& field : record.fields) {
            EXPECT_EQ(field.declared.first, rebuilt.size() + 1)
                << "line " << record.line << ", " << field.declared.name;
            rebuilt += field.value;
        }
        EXPECT_EQ(rebuilt, record.text) << "line " << record.line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Golden,
    ::testing::Values(
        GoldenCase{"cnab240_credit.REM", "FEBRABAN CNAB 240"},
        GoldenCase{"cnab240_bills.REM", "FEBRABAN CNAB 240"},
        GoldenCase{"cnab240_slips.REM", "FEBRABAN CNAB 240"},
        GoldenCase{"cnab240_taxes.REM", "FEBRABAN CNAB 240"},
        GoldenCase{"bradesco_all_modalities.REM", "Bradesco 500"},
        GoldenCase{"bradesco_cnab240_credit.REM", "Bradesco CNAB 240"},
        GoldenCase{"bradesco_cnab240_fgts.REM", "Bradesco CNAB 240"},
        GoldenCase{"bradesco_cnab240_pix.REM", "Bradesco CNAB 240"},
        GoldenCase{"bradesco_cnab240_taxes.REM", "Bradesco CNAB 240"},
        GoldenCase{"hsbc_credit.REM", "HSBC"}, GoldenCase{"hsbc_gps.REM", "HSBC"},
        GoldenCase{"hsbc_slips.REM", "HSBC"}, GoldenCase{"real_credit.REM", "Real"},
        GoldenCase{"real_bills.REM", "Real"}, GoldenCase{"real_slips.REM", "Real"},
        GoldenCase{"real_taxes.REM", "Real"}, GoldenCase{"citibank_own_bank.REM", "Citibank"},
        GoldenCase{"citibank_other_banks.REM", "Citibank"}, GoldenCase{"itau_credit.REM", "Itaú"},
        GoldenCase{"itau_slips.REM", "Itaú"}, GoldenCase{"itau_bills.REM", "Itaú"},
        GoldenCase{"itau_gps.REM", "Itaú"}, GoldenCase{"itau_darf.REM", "Itaú"},
        GoldenCase{"itau_darf_simples.REM", "Itaú"}, GoldenCase{"itau_gare.REM", "Itaú"},
        GoldenCase{"itau_ipva.REM", "Itaú"}, GoldenCase{"itau_dpvat.REM", "Itaú"},
        GoldenCase{"itau_pix_key.REM", "Itaú"}, GoldenCase{"itau_pix_qr.REM", "Itaú"},
        GoldenCase{"bb_credit.REM", "Banco do Brasil"},
        GoldenCase{"bb_bills.REM", "Banco do Brasil"},
        GoldenCase{"bb_slips.REM", "Banco do Brasil"},
        GoldenCase{"bb_taxes.REM", "Banco do Brasil"},
        GoldenCase{"santander_credit.TXT", "Santander"},
        GoldenCase{"santander_bills.TXT", "Santander"},
        GoldenCase{"santander_slips.TXT", "Santander"},
        GoldenCase{"santander_taxes.TXT", "Santander"},
        GoldenCase{"unibanco_credit.REM", "Unibanco"}, GoldenCase{"unibanco_slips.REM", "Unibanco"},
        GoldenCase{"unibanco_taxes.REM", "Unibanco"}, GoldenCase{"safra_cheque.REM", "Safra"},
        GoldenCase{"safra_slips.REM", "Safra"}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) {
        std::string name = param.param.file;
        return name.substr(0, name.find('.'));
    });

// A golden file with one change, and the finding it must bring (line, field or null, and a part
// of the message).
struct Breakage {
    const char* name;
    const char* file;
    std::function<void(QByteArrayList&)> change;
    int line;
    const char* field;
    const char* message;
};

void PrintTo(const Breakage& b, std::ostream* out) {
    *out << b.name;
}

void Put(QByteArrayList& lines, int line, int first, const QByteArray& text) {
    lines[line - 1].replace(first - 1, text.size(), text);
}

// Another digit at a position: the number there changes, and stays a number.
void Bump(QByteArrayList& lines, int line, int position) {
    char& c = lines[line - 1][position - 1];
    c = static_cast<char>('0' + (c - '0' + 1) % 10);
}

int LineOf(const QByteArrayList& lines, char recordType, char segment = 0) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].size() >= 14 && lines[i][7] == recordType &&
            (segment == 0 || lines[i][13] == segment)) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

const std::vector<Breakage>& Breakages() {
    static const std::vector<Breakage> cases{
        {"LetterInAnAmount", "cnab240_credit.REM",
         [](QByteArrayList& l) { Put(l, LineOf(l, '3', 'A'), 130, "X"); }, 3, "valor do pagamento",
         "não numéricos"},
        {"BadHeaderDate", "cnab240_credit.REM",
         [](QByteArrayList& l) { Put(l, 1, 144, "31022026"); }, 1, "data de geração",
         "data inválida"},
        {"BatchRecordCountOff", "cnab240_bills.REM",
         [](QByteArrayList& l) {
             const int line = LineOf(l, '5');
             const int count = l[line - 1].mid(17, 6).toInt();
             Put(l, line, 18, QByteArray::number(count + 1).rightJustified(6, '0'));
         },
         -'5', "quantidade de registros do lote", "contados"},
        {"BatchTotalOff", "cnab240_slips.REM",
         [](QByteArrayList& l) { Bump(l, LineOf(l, '5'), 41); }, -'5',
         "somatória dos valores do lote", "contados"},
        {"FileRecordCountOff", "cnab240_taxes.REM",
         [](QByteArrayList& l) { Bump(l, static_cast<int>(l.size()), 29); }, -'9',
         "quantidade de registros do arquivo", "contados"},
        {"ShortRecord", "bradesco_cnab240_pix.REM", [](QByteArrayList& l) { l[2].chop(1); }, 3,
         nullptr, "239 caracteres"},
        {"DetailSequenceGap", "bradesco_cnab240_credit.REM",
         [](QByteArrayList& l) { Put(l, 4, 9, "00009"); }, 4, "número do registro no lote",
         "fora de sequência"},
        {"UnknownSegment", "bradesco_cnab240_taxes.REM",
         [](QByteArrayList& l) { Put(l, 3, 14, "Z"); }, 3, nullptr, "desconhecido"},
        // A standard file's bank has no rules of its own in the file check: the frame is the
        // inspector's.
        {"NoFileTrailer", "cnab240_taxes.REM", [](QByteArrayList& l) { l.removeLast(); }, -1,
         nullptr, "falta o trailer de arquivo"},
        {"BatchLeftOpen", "cnab240_credit.REM", [](QByteArrayList& l) { l.removeAt(l.size() - 2); },
         -1, nullptr, "lote sem trailer de lote"},
        {"BatchWithoutTrailerBeforeTheNext", "cnab240_credit.REM",
         [](QByteArrayList& l) { l.removeAt(LineOf(l, '5') - 1); }, -'1', nullptr,
         "o lote anterior não tem trailer de lote"},
        {"BradescoTrailerTotal", "bradesco_all_modalities.REM",
         [](QByteArrayList& l) { Bump(l, static_cast<int>(l.size()), 24); }, -1,
         "total dos valores de pagamento", "contados"},
        {"BradescoRecordNumber", "bradesco_all_modalities.REM",
         [](QByteArrayList& l) { Put(l, 2, 495, "000007"); }, 2, "número sequencial do registro",
         "contados 2"},
        {"BradescoBadDueDate", "bradesco_all_modalities.REM",
         [](QByteArrayList& l) { Put(l, 2, 166, "20261399"); }, 2, "data de vencimento",
         "data inválida"},
        {"HsbcBatchTotalOff", "hsbc_slips.REM",
         [](QByteArrayList& l) { Bump(l, LineOf(l, '5'), 41); }, -'5',
         "somatória dos valores do lote", "contados"},
        // Real's batch trailer sums a slip's nominal amount (100-114), not its face value.
        {"RealSlipNominalAmountOff", "real_slips.REM",
         [](QByteArrayList& l) { Bump(l, LineOf(l, '3', 'J'), 114); }, -'5',
         "somatória dos valores do lote", "contados"},
        // Line 12 is the GARE's segment N, line 21 the DPVAT's.
        {"RealLetterInAGareInterest", "real_taxes.REM",
         [](QByteArrayList& l) { Put(l, 12, 210, "X"); }, 12, "valor dos juros", "não numéricos"},
        {"RealShortVehicleSegment", "real_taxes.REM", [](QByteArrayList& l) { l[20].chop(10); }, 21,
         nullptr, "230 caracteres"},
        // Banco do Brasil's batch trailer sums what each slip pays (153-167).
        {"BbSlipAmountPaidOff", "bb_slips.REM",
         [](QByteArrayList& l) { Bump(l, LineOf(l, '3', 'J'), 167); }, -'5',
         "somatória dos valores do lote", "contados"},
        // Line 12 is the DARJ's segment N.
        {"BbLetterInADarjFine", "bb_taxes.REM", [](QByteArrayList& l) { Put(l, 12, 210, "X"); }, 12,
         "valor da multa", "não numéricos"},
        // The debit notice may be blank (it is outside a batch of slips), but is never text.
        {"BbLetterInTheDebitNotice", "bb_credit.REM",
         [](QByteArrayList& l) { Put(l, LineOf(l, '5'), 60, "X"); }, -'5', "número aviso de débito",
         "não numéricos"},
        {"SantanderSlipAmountPaidOff", "santander_slips.TXT",
         [](QByteArrayList& l) { Bump(l, LineOf(l, '3', 'J'), 167); }, -'5',
         "somatória dos valores do lote", "contados"},
        {"SantanderLetterInTheCompanyId", "santander_bills.TXT",
         [](QByteArrayList& l) { Put(l, 3, 150, "X"); }, 3, "identificação da empresa no banco",
         "não numéricos"},
        // Line 19 is the licensing's segment N: without its position 163, as the bank's table
        // leaves it for IPVA and DPVAT, the record is one short.
        {"SantanderVehicleWithoutLicensingOption", "santander_taxes.TXT",
         [](QByteArrayList& l) { l[18].remove(162, 1); }, 19, nullptr, "239 caracteres"},
        {"CitibankTrailerCount", "citibank_other_banks.REM",
         [](QByteArrayList& l) { Bump(l, static_cast<int>(l.size()), 63); }, -1,
         "quantidade de pagamentos (repetida)", "contados"},
        {"CitibankBadPaymentDate", "citibank_own_bank.REM",
         [](QByteArrayList& l) { Put(l, 1, 17, "261331"); }, 1, "data do pagamento",
         "data inválida"},
        // Itaú: each tax's guide carries the amount paid where its own record puts it (the GARE's
        // at 125-138), and a batch of taxes its total in 14 digits (24-37).
        {"ItauGareTotalOff", "itau_gare.REM",
         [](QByteArrayList& l) { Bump(l, LineOf(l, '3', 'N'), 138); }, -'5',
         "somatória dos valores do lote", "contados"},
        {"ItauTaxBatchTotalOff", "itau_dpvat.REM",
         [](QByteArrayList& l) { Bump(l, LineOf(l, '5'), 37); }, -'5',
         "somatória dos valores do lote", "contados"},
        // The bills' trailer repeats the total: the second one is checked for digits.
        {"ItauLetterInTheBillsSecondTotal", "itau_bills.REM",
         [](QByteArrayList& l) { Put(l, LineOf(l, '5'), 50, "X"); }, -'5',
         "somatória dos valores pagos", "não numéricos"},
        // Line 9 pays into an Itaú account: the account is 37-41.
        {"ItauLetterInAnItauAccount", "itau_credit.REM",
         [](QByteArrayList& l) { Put(l, 9, 40, "X"); }, 9, "conta corrente do favorecido",
         "não numéricos"},
        {"ItauBadSlipDueDate", "itau_slips.REM",
         [](QByteArrayList& l) { Put(l, LineOf(l, '3', 'J'), 92, "31022026"); }, 3,
         "data de vencimento", "data inválida"},
        {"ItauUnknownTax", "itau_ipva.REM",
         [](QByteArrayList& l) { Put(l, LineOf(l, '3', 'N'), 18, "09"); }, 3, nullptr,
         "desconhecido"},
        {"UnibancoTrailerTotalOff", "unibanco_slips.REM",
         [](QByteArrayList& l) { Bump(l, static_cast<int>(l.size()), 20); }, -1,
         "valor total dos pagamentos", "contados"},
        {"UnibancoRecordNumber", "unibanco_credit.REM",
         [](QByteArrayList& l) { Put(l, 3, 315, "000009"); }, 3, "número sequencial do registro",
         "contados 3"},
        {"UnibancoTrailerRecordCount", "unibanco_taxes.REM",
         [](QByteArrayList& l) { Bump(l, static_cast<int>(l.size()), 26); }, -1,
         "quantidade de registros", "contados"},
        // Line 3 is a DARF (06): its due date is YYYYMMDD at 240-247.
        {"UnibancoBadDarfDueDate", "unibanco_taxes.REM",
         [](QByteArrayList& l) { Put(l, 3, 240, "20261320"); }, 3, "data de vencimento",
         "data inválida"},
        // Line 4 is a credit order (03): its number is digits.
        {"UnibancoLetterInACreditOrder", "unibanco_credit.REM",
         [](QByteArrayList& l) { Put(l, 4, 225, "X"); }, 4, "número da ordem de crédito",
         "não numéricos"},
        {"SafraTrailerAdditionsOff", "safra_slips.REM",
         [](QByteArrayList& l) { Bump(l, static_cast<int>(l.size()), 263); }, -1,
         "total dos acréscimos", "contados"},
        {"SafraTrailerTotalOff", "safra_cheque.REM",
         [](QByteArrayList& l) { Bump(l, static_cast<int>(l.size()), 379); }, -1,
         "valor total (repetido)", "contados"},
        {"SafraLineNumber", "safra_slips.REM", [](QByteArrayList& l) { Put(l, 2, 395, "000007"); },
         2, "número da linha", "contados 2"},
        {"SafraBadDueDate", "safra_cheque.REM", [](QByteArrayList& l) { Put(l, 2, 121, "311326"); },
         2, "data de vencimento", "data inválida"},
        // Positions 143-394 follow the modality's group: a slip's bar code is digits.
        {"SafraLetterInABarCode", "safra_slips.REM", [](QByteArrayList& l) { Put(l, 2, 310, "X"); },
         2, "código de barras", "não numéricos"},
        // The writer puts the favoured party's document as stored, punctuation and all, into a
        // numeric field: the golden file's TED shows it.
        {"SafraPunctuatedDocument", "safra_credit.REM", [](QByteArrayList&) {}, 4,
         "CNPJ/CPF do favorecido", "não numéricos"},
        // The file check's own rule: the last record must be the trailer.
        {"BradescoNoTrailer", "bradesco_all_modalities.REM",
         [](QByteArrayList& l) { l.removeLast(); }, 0, nullptr, "faltando o registro Trailler"},
    };
    return cases;
}

class Broken : public ::testing::TestWithParam<Breakage> {};

TEST_P(Broken, IsMarkedWhereItBreaks) {
    const Breakage& b = GetParam();
    QByteArrayList lines = GoldenLines(b.file);
    ASSERT_FALSE(lines.isEmpty());
    b.change(lines);
    // Negative lines name a record: the first batch trailer, the second batch header, or the
    // last line.
    int line = b.line;
    if (line == -'5') {
        line = LineOf(lines, '5');
    } else if (line == -'1') {
        // The second batch header.
        line = LineOf(lines, '1');
        for (qsizetype i = line; i < lines.size(); ++i) {
            if (lines[i].size() >= 8 && lines[i][7] == '1') {
                line = static_cast<int>(i + 1);
                break;
            }
        }
    } else if (line == -'9' || line == -1) {
        line = static_cast<int>(lines.size());
    }
    const QList<Problem> problems = InspectLines(lines).Problems();
    const auto found = std::find_if(problems.begin(), problems.end(), [&](const Problem& p) {
        const bool sameField = b.field == nullptr
                                   ? p.field == nullptr
                                   : p.field != nullptr && std::string(p.field) == b.field;
        return p.line == line && sameField && p.message.contains(QString::fromUtf8(b.message));
    });
    EXPECT_NE(found, problems.end()) << Described(problems);
}

INSTANTIATE_TEST_SUITE_P(Copies, Broken, ::testing::ValuesIn(Breakages()),
                         [](const ::testing::TestParamInfo<Breakage>& param) {
                             return std::string(param.param.name);
                         });

// Layouts that write no J-52 count every J in the batch total, one whose bar code starts with
// "52" too.
TEST(BatchTotal, ASlipWhoseBarCodeStartsWith52CountsWhereThereAreNoJ52s) {
    for (const char* file : {"real_slips.REM", "hsbc_slips.REM"}) {
        QByteArrayList lines = GoldenLines(file);
        ASSERT_FALSE(lines.isEmpty());
        Put(lines, LineOf(lines, '3', 'J'), 18, "52");
        const QList<Problem> problems = InspectLines(lines).Problems();
        EXPECT_TRUE(problems.isEmpty()) << file << ":\n" << Described(problems);
    }
}

TEST(Detection, ByBankAndByTheHeader) {
    // Bradesco's code picks its layout by the record length.
    EXPECT_EQ(InspectLines(GoldenLines("bradesco_all_modalities.REM"), 237).layout,
              QStringLiteral("Bradesco 500"));
    EXPECT_EQ(InspectLines(GoldenLines("bradesco_cnab240_credit.REM"), 237).layout,
              QStringLiteral("Bradesco CNAB 240"));
    // A bank without a layout of its own takes the standard file.
    const Inspection standard = InspectLines(GoldenLines("cnab240_credit.REM"), 104);
    EXPECT_EQ(standard.layout, QStringLiteral("FEBRABAN CNAB 240"));
    EXPECT_EQ(standard.bank, 104);
    EXPECT_EQ(InspectLines(GoldenLines("cnab240_credit.REM")).bank, 756);
}

TEST(Detection, EveryLayoutIsInspectedAndAFileCutShortIsReported) {
    EXPECT_EQ(InspectableLayouts().size(), 11);

    QByteArrayList broken = GoldenLines("bb_credit.REM");
    broken.removeLast();
    const QList<Problem> problems = InspectLines(broken).Problems();
    // The file check's own message and the layout's count, each once.
    ASSERT_EQ(problems.size(), 2) << Described(problems);
    EXPECT_TRUE(problems[0].message.contains(QStringLiteral("Trailler"))) << Described(problems);
    EXPECT_TRUE(problems[1].message.contains(QStringLiteral("falta o trailer de arquivo")))
        << Described(problems);
}

TEST(Detection, AnEmptyFileIsRefused) {
    EXPECT_THROW(InspectLines({}, 756), Error);
}

TEST(Detection, AnUnknownFileIsRefusedWithAHint) {
    try {
        InspectLines({QByteArray(100, 'x')});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(MessageOf(e).contains(QStringLiteral("--bank"))) << MessageOf(e).toStdString();
    }
}

TEST(Output, JsonCarriesFieldsAndMarks) {
    QByteArrayList lines = GoldenLines("cnab240_credit.REM");
    lines[0].replace(143, 8, "99999999");
    const QJsonObject json = InspectionJson(InspectLines(lines));
    const QJsonObject first = json[QStringLiteral("records")].toArray()[0].toObject();
    EXPECT_EQ(first[QStringLiteral("kind")].toString(), QStringLiteral("header de arquivo"));
    const QJsonArray fields = first[QStringLiteral("fields")].toArray();
    const auto date = std::find_if(fields.begin(), fields.end(), [](const QJsonValue& v) {
        return v[QStringLiteral("first")].toInt() == 144;
    });
    ASSERT_NE(date, fields.end());
    EXPECT_EQ((*date)[QStringLiteral("value")].toString(), QStringLiteral("99999999"));
    EXPECT_EQ((*date)[QStringLiteral("problem")].toString(), QStringLiteral("data inválida"));
    EXPECT_EQ(json[QStringLiteral("problems")].toArray().size(), 1);
}

} // namespace
} // namespace vanto::inspect
