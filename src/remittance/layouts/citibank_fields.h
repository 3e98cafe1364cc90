/*
 * Lays out each record as a chain of FieldSpec entries: start position counted from 1, width,
 * padding, label and, for dates and amounts, a kind. Within a record each start equals the
 * previous start plus width, so no position is left undeclared. The layout's writer fills the
 * entries by name, and the kFields arrays list them in position order. Resizing one field
 * therefore means moving all that follow it and keeping the last one ending at kLength.
 */
#pragma once
// The fields of Citibank's payment records, declared once for the writer and the file inspector.
// The file has no header: one 600-character "PAY" record per item and a 100-character "TRL".

#include "remittance/record.h"

#include <array>

namespace vanto::remittance::citibank_fields {

// Shared by both records, which is why the two nested namespaces start at position 4.
constexpr FieldSpec kRecordId{1, 3, Pad::Spaces, "identificação do registro"};

namespace payment {
constexpr int kLength = 600;
constexpr FieldSpec kCountry{4, 3, Pad::Zeros, "código do país"};
// Ten positions: the writer keeps the first ten characters of a longer account number.
constexpr FieldSpec kAccount{7, 10, Pad::Zeros, "conta do pagador"};
constexpr FieldSpec kPaymentDate{17, 6, Pad::Zeros, "data do pagamento", Kind::DateYyMmDd};
constexpr FieldSpec kClearing{23, 3, Pad::Zeros, "código de compensação"};
constexpr FieldSpec kItemKey{26, 15, Pad::Zeros, "identificação do pagamento"};
// The first payment record carries 2, so three items are numbered 2, 3 and 4.
constexpr FieldSpec kSequence{41, 8, Pad::Zeros, "número sequencial"};
constexpr FieldSpec kPayeeDocument{49, 14, Pad::Zeros, "CNPJ/CPF do favorecido"};
constexpr FieldSpec kCurrency{63, 3, Pad::Spaces, "moeda"};
constexpr FieldSpec kReserved66{66, 10, Pad::Spaces, "brancos"};
constexpr FieldSpec kAmount{76, 15, Pad::Zeros, "valor do documento", Kind::Amount};
constexpr FieldSpec kZeros91{91, 6, Pad::Zeros, "zeros"};
constexpr FieldSpec kReserved97{97, 60, Pad::Spaces, "brancos"};
constexpr FieldSpec kZeros157{157, 6, Pad::Zeros, "zeros"};
constexpr FieldSpec kDocumentType{163, 2, Pad::Zeros, "tipo de documento"};
constexpr FieldSpec kPaymentKind{165, 2, Pad::Zeros, "forma de pagamento"};
constexpr FieldSpec kPayeeName{167, 80, Pad::Spaces, "nome do favorecido"};
constexpr FieldSpec kAddress{247, 30, Pad::Spaces, "endereço do favorecido"};
constexpr FieldSpec kCity{277, 15, Pad::Spaces, "cidade do favorecido"};
constexpr FieldSpec kState{292, 2, Pad::Spaces, "estado do favorecido"};
constexpr FieldSpec kPostalCode{294, 8, Pad::Zeros, "CEP do favorecido"};
constexpr FieldSpec kZeros302{302, 11, Pad::Zeros, "zeros"};
// Zero, like the branch and account after it, when the payee banks at Citibank; kOwnBankAccount is
// filled instead.
constexpr FieldSpec kPayeeBank{313, 3, Pad::Zeros, "banco do favorecido"};
constexpr FieldSpec kPayeeBranch{316, 4, Pad::Zeros, "agência do favorecido"};
constexpr FieldSpec kReserved320{320, 4, Pad::Spaces, "brancos"};
constexpr FieldSpec kPayeeAccount{324, 15, Pad::Zeros, "conta do favorecido em outro banco"};
constexpr FieldSpec kReserved339{339, 1, Pad::Spaces, "brancos"};
constexpr FieldSpec kCharges{340, 2, Pad::Zeros, "responsável pelas tarifas"};
constexpr FieldSpec kReserved342{342, 47, Pad::Spaces, "brancos"};
constexpr FieldSpec kZeros389{389, 45, Pad::Zeros, "zeros"};
constexpr FieldSpec kOwnBankAccount{434, 10, Pad::Zeros, "conta do favorecido no Citibank"};
constexpr FieldSpec kOwnBankMark{444, 2, Pad::Zeros, "crédito em conta no Citibank"};
constexpr FieldSpec kBranchOffice{446, 3, Pad::Zeros, "filial"};
// Zero-filled on the left: a line of 47 digits goes out behind three zeros.
constexpr FieldSpec kDigitableLine{449, 50, Pad::Zeros, "linha digitável do boleto"};
constexpr FieldSpec kReserved499{499, 102, Pad::Spaces, "brancos"};

// The last entry ends at 499 + 102 - 1 = 600, which is kLength.
inline constexpr std::array kFields{
    kRecordId,       kCountry,       kAccount,      kPaymentDate,   kClearing,    kItemKey,
    kSequence,       kPayeeDocument, kCurrency,     kReserved66,    kAmount,      kZeros91,
    kReserved97,     kZeros157,      kDocumentType, kPaymentKind,   kPayeeName,   kAddress,
    kCity,           kState,         kPostalCode,   kZeros302,      kPayeeBank,   kPayeeBranch,
    kReserved320,    kPayeeAccount,  kReserved339,  kCharges,       kReserved342, kZeros389,
    kOwnBankAccount, kOwnBankMark,   kBranchOffice, kDigitableLine, kReserved499};
} // namespace payment

namespace trailer {
constexpr int kLength = 100;
constexpr FieldSpec kCount{4, 15, Pad::Zeros, "quantidade de pagamentos"};
// Holds cents: 1,234.56 is written from the integer 123456.
constexpr FieldSpec kTotal{19, 15, Pad::Zeros, "valor total", Kind::Amount};
constexpr FieldSpec kZeros34{34, 15, Pad::Zeros, "zeros"};
constexpr FieldSpec kCountAgain{49, 15, Pad::Zeros, "quantidade de pagamentos (repetida)"};
constexpr FieldSpec kReserved64{64, 37, Pad::Spaces, "brancos"};

// Here the last entry ends at 64 + 37 - 1 = 100.
inline constexpr std::array kFields{kRecordId, kCount, kTotal, kZeros34, kCountAgain, kReserved64};
} // namespace trailer

} // namespace vanto::remittance::citibank_fields
