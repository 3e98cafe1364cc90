#pragma once
// The harness of a bank reader's test. ReaderTest gives each test:
// - a fresh database, to which the test adds the payments and items its files name;
// - the return screen with the bank's code typed in, and the headless UI (ui_.Lines());
// - a temporary folder for the files: WriteFile writes lines in the bank files' code page,
//   Load runs the reader on a file as the return screen does, Rows() is the grid it filled;
// - the scaffold of the bad-file tests (BadFileCase, ExpectRefused) and of the bank simulator's
//   (SimulatedReturn, SimulatorRefusal).
// A reader's test derives from it and names its bank and its reader.

#include "bank_simulator.h"
#include "headless_scope.h"
#include "returns/return_screen.h"
#include "test_database.h"

#include "print_qstring.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vanto::testing {

// A parametrised case's name as the test's name.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A file the reader refuses: its lines, and the line and the fault the error names.
struct BadFileCase {
    const char* name;
    QStringList lines;
    int line;
    QString what;
};

void PrintTo(const BadFileCase& c, std::ostream* out);

// A payment item and the title it pays.
struct Item {
    qint64 key;                          // SEQUENCIAL_ITEM_PAGAMENTO
    qint64 payment = 1;                  // SEQUENCIAL_PAGAMENTO
    qint64 modalityRow = 0;              // key + 7000 when 0
    QVariant retorno = {};               // RETORNO
    QString trackingCode = {};           // of the modality row
    QString value = QStringLiteral("0"); // the title's VALOR
    QVariant remitted = {};              // VALOR_REMESSA
};

class ReaderTest : public ::testing::Test {
protected:
    using Reader = void (*)(returns::TF_Processar_Retorno& screen);

    ReaderTest(qint64 bank, Reader reader);

    // Payment `payment` of an account at `bank` (agency and account numbered as the payment),
    // made for `date` and written to a file unless `sent` is false.
    void AddPayment(qint64 payment, qint64 bank, bool sent = true,
                    const QString& date = QStringLiteral("2026-12-16"));
    // The item, its modality row and its title (key + 5000, "NF-" and the key).
    void AddItem(const Item& item);
    // Transfer item `key` of `payment`, worth `value`.
    void AddTransfer(qint64 key, qint64 payment = 1, const QString& value = QStringLiteral("0"),
                     const QVariant& retorno = QVariant());

    QString Path(const QString& name) const;
    // The lines, each ended by `end`, in Windows-1252.
    QString WriteFile(const QStringList& lines, const QString& end = QStringLiteral("\r\n"),
                      const QString& name = QStringLiteral("retorno.ret"));
    // The reader on the file at `path`, as the return screen calls it.
    void Load(const QString& path);
    const returns::ReturnRows& Rows() const { return screen_.Q_Retorno.Rows(); }

    // Loads the file of `c`: the load stops with an error that names the file, the line and the
    // fault, and leaves the grid empty, the process button off and nothing said.
    void ExpectRefused(const BadFileCase& c);

    // The bank simulator's answer to `remittance`, written as `name` in the folder.
    QString SimulatedReturn(const QString& remittance, const QString& name,
                            const host::BankReturnOptions& options);
    // What the bank simulator says when it is asked to answer `remittance` into `output`: its
    // error, or "(no error)".
    static QString SimulatorRefusal(const QString& remittance, const QString& output,
                                    const host::BankReturnOptions& options);

    TestDatabase db_;
    HeadlessScope ui_;
    QTemporaryDir dir_;
    returns::TF_Processar_Retorno screen_;

private:
    Reader reader_;
};

} // namespace vanto::testing
