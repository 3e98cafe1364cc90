#pragma once
// The remittance run every bank layout shares: item load, validation with the inconsistency log
// and its gate, file naming, writing, the post-write check and the recording of the payment.
// A layout brings only its variant of the run (data), its own checks and its records.

#include "vantofin/remittance.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class QFile;

namespace vanto::remittance {

// Where the remittance directory counts as missing.
enum class DirectoryRule {
    EmptyText,         // the stored text is empty
    MissingRowOrBlank, // no parameter row, or the text is blank after trimming
};
// What happens when the proposed file exists. Either way Cancel ends the run silently and
// leaves the existing file alone.
enum class ExistingFileRule {
    AskOnce,      // the chosen path is used as it is
    AskUntilFree, // asked again until the path is free
};
enum class DocumentCheck { WhenParameterIsOne, Never };
enum class BlankModalityCheck { AllItems, TitleItemsOnly, LayoutOwn };

struct RunVariant {
    QString layout;     // "bradesco"
    int programTag = 0; // 7326: statements carry "/*PRG #7326*/"
    bool emptiesLogFirst = false;
    DocumentCheck documentCheck = DocumentCheck::WhenParameterIsOne;
    BlankModalityCheck blankModality = BlankModalityCheck::AllItems;
    QString extension = QStringLiteral(".REM");
    DirectoryRule directoryRule = DirectoryRule::EmptyText;
    ExistingFileRule existingFile = ExistingFileRule::AskOnce;
    bool nothingWhenNoItems = false; // an empty payment ends the run quietly
    QString generatedSuffix = QStringLiteral(" gerado !");
};

// The run's totals. Amounts are kept in cents: a sum is the sum of the rounded amounts that
// were written.
struct RunTotals {
    qint64 amountWrittenCents = 0;
    qint64 amountExpectedCents = 0;
    qint64 detailCount = 0;
    qint64 recordCount = 0;
    qint64 controlRecordCount = 0;
};

class RemittanceRun;

// Values bound to the parameters of an item filter, by name.
using ItemBinds = std::vector<std::pair<QString, QVariant>>;

class Layout {
public:
    virtual ~Layout() = default;
    virtual const RunVariant& Variant() const = 0;
    // The layout's own checks on the current row of run.Items(), after the common ones; each
    // finding through run.Log(message).
    virtual void Validate(RemittanceRun& run) = 0;
    // Writes the records through run.WriteRecord(), keeping run.Totals() as the layout says.
    // The run has opened the items and set the usual starting totals (amount expected from the
    // first item's VALOR_TOTAL, the rest 0); the layout may change them.
    virtual void Write(RemittanceRun& run) = 0;
};

class RemittanceRun {
public:
    RemittanceRun(vantofin::TF_Enviar_Pagamento_Banco& list,
                  vantofin::TF_Enviar_Pagamento_Banco_Senha& confirmation, Layout& layout);
    ~RemittanceRun();

    // The seven steps. Ends normally (file written and recorded, or not recorded because the
    // file check failed), or by vanto::Abort after the operator was told, or by an error.
    void Execute();

    // For the layouts.
    vantofin::Dataset& Payment() { return *list_.Q_Pagamento; }
    vantofin::Dataset& Parameters() { return *list_.Q_Parametro; }
    vantofin::Dataset& Items() { return *list_.Q_Arquivo; }
    vantofin::Dataset& Batches() { return *list_.Q_Lote; }
    vantofin::TF_Enviar_Pagamento_Banco_Senha& Confirmation() { return confirmation_; }
    const RunVariant& Variant() const { return layout_.Variant(); }

    // Reopens the items from ItemQueryText plus these lines ("WHERE V. ..."), with the
    // payment's key and date bound, and then the values the lines name, in the order given.
    void OpenItems(const QStringList& filterLines = {}, const ItemBinds& filterValues = {});
    // Logs a finding on the current item (its supplier and title key).
    void Log(const QString& message);
    // The statement comment of the layout: "/*PRG #7326*/".
    QString Tag() const;
    // One record: written with CR LF, in the bank files' code page.
    void WriteRecord(const QString& record);
    RunTotals& Totals() { return totals_; }
    // The workstation's clock when the run started: every date and time in the file.
    const QDateTime& Now() const { return now_; }
    const QString& FilePath() const { return path_; }
    bool FileCheckFailed() const { return fileCheckFailed_; }

private:
    void LoadItems();
    void ValidateItems();
    void LogGate();
    void ChooseFile();
    void WriteFile();
    void CheckFile();
    void Record();
    // Flushes and closes the file; throws when the system could not write all of it.
    void CloseFile();
    // Renames the file to path + ".ERRO"; false when that failed.
    bool SetAside();
    // The totals as the confirmation screen carries them.
    void MirrorTotals();

    vantofin::TF_Enviar_Pagamento_Banco& list_;
    vantofin::TF_Enviar_Pagamento_Banco_Senha& confirmation_;
    Layout& layout_;
    QDateTime now_;
    QString path_;
    QString fileName_; // without directory and extension
    std::unique_ptr<QFile> file_;
    RunTotals totals_;
    bool fileCheckFailed_ = false;
};

// The whole run for one layout, as each generator entry point calls it.
void RunRemittance(vantofin::TF_Enviar_Pagamento_Banco& list,
                   vantofin::TF_Enviar_Pagamento_Banco_Senha& confirmation, Layout& layout);

// Inserts one line into the inconsistency log and commits (what the session had pending too).
void LogRemittanceInconsistency(const QString& message, const QVariant& supplierCode,
                                const QVariant& titleKey, int programTag);

} // namespace vanto::remittance
