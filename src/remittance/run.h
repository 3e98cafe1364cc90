#pragma once
// The remittance run every bank layout shares: item load, validation with the inconsistency log
// and its gate, file naming, writing, the post-write check and the recording of the payment.
// A layout brings only its variant of the run (data), its own checks and its records.

#include "remittance/item_rows.h"
#include "remittance/output_file.h"
#include "vantofin/remittance.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vanto::data {
class Session;
}
namespace vanto::screens {
class Progress;
}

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
    // After the validation pass, when it met at least one item: findings about the whole file.
    virtual void ItemsValidated(RemittanceRun& /*run*/) {}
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
    vantofin::Dataset& Items() { return *items_; }
    vantofin::Dataset& Batches() { return *list_.Q_Lote; }
    vantofin::TF_Enviar_Pagamento_Banco_Senha& Confirmation() { return confirmation_; }
    const RunVariant& Variant() const { return layout_.Variant(); }

    // Reopens the items from ItemQueryText plus these lines ("WHERE V. ..."), with the
    // payment's key and date bound, and then the values the lines name, in the order given.
    void OpenItems(const QStringList& filterLines = {}, const ItemBinds& filterValues = {});
    // The items the lines select, which the `conditions` state in full: read back from what the
    // validation pass kept when they can be, or else by reopening the statement with the lines.
    void SelectItems(const std::vector<ItemMatch>& conditions, const QStringList& filterLines,
                     const ItemBinds& filterValues);
    // Logs a finding on the current item (its supplier and title key).
    void Log(const QString& message);
    // The statement comment of the layout: "/*PRG #7326*/".
    QString Tag() const;
    // One record: written with CR LF, in the bank files' code page.
    void WriteRecord(const QString& record);
    // What the file carries as the amount to pay for a title item (with its surcharges and
    // discounts: what the bank debits for it), by SEQUENCIAL_ITEM_PAGAMENTO. Stored with the
    // payment when it is recorded as sent. Transfers carry their own amount and are not stated.
    void StateItemAmount(const QVariant& itemKey, qint64 cents);
    const std::map<qint64, qint64>& ItemAmounts() const { return itemAmounts_; }
    // The system calls behind the file (tests make the disk fill up through them).
    void UseFileCalls(FileCalls& calls) { fileCalls_ = &calls; }
    RunTotals& Totals() { return totals_; }
    // The workstation's clock when the run started: every date and time in the file.
    const QDateTime& Now() const { return now_; }
    // The file's final name; while it is written the bytes are under a temporary one.
    const QString& FilePath() const { return path_; }
    bool FileCheckFailed() const { return fileCheckFailed_; }

private:
    void Send();
    void LoadItems();
    void ValidateItems(screens::Progress& progress);
    void LogGate();
    void ChooseFile();
    void WriteFile();
    void CheckFile();
    void Record();
    void StoreItemAmounts(const QVariant& payment);
    // Renames the file to path + ".ERRO"; false when that failed.
    bool SetAside();
    // The totals as the confirmation screen carries them.
    void MirrorTotals();

    vantofin::TF_Enviar_Pagamento_Banco& list_;
    vantofin::TF_Enviar_Pagamento_Banco_Senha& confirmation_;
    Layout& layout_;
    // Q_Arquivo, its rows kept by the validation pass for the writing pass.
    std::unique_ptr<ItemRows> items_;
    QDateTime now_;
    mutable QString tag_;
    QString path_;
    QString fileName_; // without directory and extension
    FileCalls* fileCalls_ = &FileCalls::System();
    std::unique_ptr<OutputFile> file_;
    // While the layout writes: one step per record.
    screens::Progress* progress_ = nullptr;
    RunTotals totals_;
    std::map<qint64, qint64> itemAmounts_;
    // The first item's VALOR_TOTAL as the validation pass read it (none without items), so that
    // the writing need not run the item statement again only for it.
    std::optional<qint64> firstItemTotalCents_;
    bool fileCheckFailed_ = false;
    bool recorded_ = false;
};

// SITUACAO of a payment along the run: approved by the host, taken by one run while it writes the
// file, sent.
inline constexpr char kApproved = 'A';
inline constexpr char kBeingSent = 'G';
inline constexpr char kSent = 'E';

// Takes the approved payment for one run: a change of state that only one session can make.
// Outside a transaction it takes effect at once for every other session; inside one the host
// holds open, it is part of that transaction (and locks the row until the host ends it), so the
// host's pending work is neither committed nor undone here. False when the payment was not
// approved any more: another session has it or has sent it.
bool ClaimPayment(data::Session& session, const QVariant& paymentKey, int programTag);
// Gives a payment this run had taken back to the approved state.
void ReleasePayment(data::Session& session, const QVariant& paymentKey, int programTag);
// What the operator whose run lost the payment is told, by the state the payment is in now.
QString ClaimLostMessage(data::Session& session, const QVariant& paymentKey);

// The whole run for one layout, as each generator entry point calls it.
void RunRemittance(vantofin::TF_Enviar_Pagamento_Banco& list,
                   vantofin::TF_Enviar_Pagamento_Banco_Senha& confirmation, Layout& layout);

// Inserts one line into the inconsistency log and commits (what the session had pending too).
void LogRemittanceInconsistency(const QString& message, const QVariant& supplierCode,
                                const QVariant& titleKey, int programTag);

} // namespace vanto::remittance
