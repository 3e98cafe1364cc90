#pragma once
// What every bank's return reader shares. A reader derives from ReturnReader and states only what
// its bank's layout decides: how the header is checked, how a payment line's columns and
// situation are read, how the remitted item is identified, and when the file leaves something to
// process. The base runs the steps in their fixed order:
//
//   1. empty the grid (the process button goes off with it);
//   2. read the file (Windows-1252, lines ended by CR LF or LF) and count its lines;
//   3. check the header line(s) and the trailer;
//   4. for every line between the header and the trailer: a line that is not a payment line
//      (a batch header or trailer, a segment the layout does not pay by) is read and set aside
//      without an index, a batch trailer checked against its batch's records and amounts; a
//      payment line gets the next index (0 for the first), has its origin decided, its columns
//      and situation read and the key of its item checked, and keeps a row numbered index + 1
//      when its item is identified: an open item of a payment written to a file for an account
//      at the bank being processed. An unidentified line keeps no row but uses up its index;
//   5. check the file as a whole: no item named by two lines, the trailer's count of records
//      (and batches) and total;
//   6. conclude the file (the origin the lines decided), mark the rows the settlement must not
//      book (HOLD and MOTIVO: an amount paid other than the one remitted, a title settled
//      meanwhile), post the kept rows and apply the end rule to the process button.
//
// A line the reader does not understand (too short, letters in an amount or a key, an invalid
// date where one is required, a payment date more than a year away from the payment's, a header
// of another layout) or a file that does not add up (a trailer whose count or total the lines do
// not reach, an item answered twice) stops the whole load with a message naming the file, the
// line and the field. Rows are posted only after the trailer was checked, so such a file leaves
// the grid empty and nothing of it can be settled.
//
// A new reader is one unit: a class derived from ReturnReader, a function that runs it, and its
// line in the plug-in's exports.

#include "remittance/record.h"
#include "returns/return_grid.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <optional>
#include <vector>

namespace vanto::data {
class Query;
}

namespace vanto::returns {

class TF_Processar_Retorno;

using remittance::FieldSpec;
using remittance::Pad;

enum class DateOrder { YYYYMMDD, DDMMYYYY };

// The lines of a return file as the bank wrote them, read one at a time so that a file of any
// size costs one line of memory: decoded from Windows-1252 (one character per byte, so positions
// stay byte positions), CR LF or LF line ends removed. Blank lines after the last record are not
// lines of the file. Throws vanto::Error when the file cannot be read.
// The file is read through once when opened, so that its line count and its last line (the
// trailer) are known before the first line is read.
class ReturnFileLines {
public:
    explicit ReturnFileLines(const QString& path);

    // The number of lines, and the last of them.
    int Count() const { return count_; }
    const QString& Last() const { return last_; }

    // The next line from the first on, or nothing after the last.
    std::optional<QString> Next();

private:
    // The next line of the file as it stands (blank lines included), or nothing at its end.
    std::optional<QString> Read();
    // The same line undecoded, its line end removed.
    std::optional<QByteArray> ReadBytes();
    QString Decode(const QByteArray& bytes);
    static bool BlankInCodePage(const QByteArray& bytes);
    // Whether the bytes read the same in Latin-1 as in the code page.
    static bool LatinInCodePage(const QByteArray& bytes);

    QString path_;
    QFile file_;
    QStringDecoder decoder_;
    // The block of the file being cut into lines, and where the next line starts in it.
    QByteArray block_;
    qsizetype at_ = 0;
    int count_ = 0;
    QString last_;
    int given_ = 0;
};

// One line of a return file: its number in the file (1 for the first), its text, and field reads
// that stop the load with a message naming the file, the line and the field. Fields are given by
// the layout's (first position, width) declarations; `FieldSpec::name` names them to the operator.
class ReturnLine {
public:
    ReturnLine(QString path, int number, QString text);

    int Number() const { return number_; }
    const QString& Text() const { return text_; }

    // The positions as written (shorter where the line ends early) and trimmed of blanks.
    QString Raw(const FieldSpec& field) const;
    QString Trimmed(const FieldSpec& field) const;

    // A whole number of digits; leading and trailing blanks are allowed. Fails on anything else,
    // a blank field included.
    qint64 Integer(const FieldSpec& field) const;
    // As Integer, but a blank field gives nothing.
    std::optional<qint64> OptionalInteger(const FieldSpec& field) const;
    // An amount written as digits whose last `decimals` are the fraction ("0001234567" with two
    // decimals is 12345.67), in cents, rounded half away from zero when there are more than two
    // decimals. Fails on anything but digits.
    qint64 Cents(const FieldSpec& field, int decimals = 2) const;
    // A date; null when the field is all zeros or not a valid date.
    QDate OptionalDate(const FieldSpec& field, DateOrder order) const;
    // A date that must be valid.
    QDate Date(const FieldSpec& field, DateOrder order) const;

    // Fails unless the line has exactly `length` characters; `layout` names the layout
    // ("retorno Bradesco de 500 posições").
    void RequireLength(int length, const QString& layout) const;

    // Stops the load: "Arquivo de retorno PATH, linha N: WHAT. Nenhum pagamento do arquivo foi
    // carregado."
    [[noreturn]] void Fail(const QString& what) const;
    // "o campo NAME (posições FIRST-LAST)", for a reader's own messages about a field.
    static QString FieldName(const FieldSpec& field);

private:
    QString path_;
    int number_;
    QString text_;
};

// What a payment line names: the remitted item's key as the remittance wrote it. The skeleton
// looks the item up; a reader never does, so every reader holds to the same rule.
enum class ItemKind {
    Payment,      // SEQUENCIAL_ITEM_PAGAMENTO, digits
    Transfer,     // ID_ITEM_PAGAMENTO_TRANSF, digits
    TrackingCode, // CODIGO_RASTREAMENTO of the payable title's modality row, any text
    None,         // the line names no item the layout knows: it keeps no row, but its index
};

struct ItemReference {
    ItemKind kind;
    QString key;     // without the type marker, trimmed
    FieldSpec field; // where the key stands, to name it when it is not what the layout has
    QString type;    // TIPO: "T", "D" or "X"
};

// A trailer's control fields, as the layout places them; a layout without one leaves it empty.
struct TrailerControl {
    std::optional<FieldSpec> records; // records it closes, its header and itself included
    std::optional<FieldSpec> total;   // sum of the closed payment lines' totalled amounts
    std::optional<FieldSpec> batches; // batches of the file
};

enum class BatchRecord { None, Header, Trailer };

class ReturnReader {
public:
    explicit ReturnReader(TF_Processar_Retorno& screen);
    virtual ~ReturnReader();
    ReturnReader(const ReturnReader&) = delete;
    ReturnReader& operator=(const ReturnReader&) = delete;

    // Loads the file named in the screen's Edit2 into its grid. Throws vanto::Abort after a
    // warning the reader showed, vanto::Error for a file it cannot read or understand.
    void Run();

protected:
    TF_Processar_Retorno& Screen() { return screen_; }
    const TF_Processar_Retorno& Screen() const { return screen_; }

    // How many lines the header takes; the trailer is the last line, whose control fields the
    // skeleton checks.
    virtual int HeaderLines() const { return 1; }

    // Checks the header (as many lines as HeaderLines()) and sets the screen's codigo_origem and
    // Label8. Fails for a header of another layout; may warn and throw vanto::Abort.
    virtual void CheckHeader(const std::vector<ReturnLine>& header) = 0;
    // Where the header names the bank that wrote the file, when the layout has it: a file of
    // another bank is refused.
    virtual std::optional<FieldSpec> HeaderBankField() const { return std::nullopt; }
    // Checks the last line is the layout's trailer: a file cut short would otherwise lose its
    // last payment line silently, taken for the trailer. The default accepts any line.
    virtual void CheckTrailer(const ReturnLine& last) { (void)last; }
    // Whether a line between the header and the trailer is a payment line. Files with batches
    // carry other records there (batch headers and trailers, segments that do not answer for a
    // payment); they take no index and go to ReadOtherLine. By default every line is one.
    virtual bool IsPaymentLine(const ReturnLine& line) {
        (void)line;
        return true;
    }
    // A line that is not a payment line, in file order: the reader remembers what the following
    // payment lines need from it (a batch header's modality). Fails for a line it does not
    // understand. By default nothing is read.
    virtual void ReadOtherLine(const ReturnLine& line) { (void)line; }
    // Runs first for every payment line: a layout whose lines say each whether they confirm a
    // payment or a scheduling sets the screen's codigo_origem and Label8 here, identified line
    // or not. By default the header decided them.
    virtual void DecideOrigin(const ReturnLine& line) { (void)line; }
    // The columns the file gives (everything but ID, SITUACAO, DATA_PAGAMENTO, the item's key,
    // TIPO, ID_TITULO_PAGAR_MODALIDADE and CAMPO_TOTAL). Runs for every payment line, identified
    // or not, so that a line that is not understood stops the load wherever it stands.
    virtual void ReadColumns(const ReturnLine& line, ReturnRow& row) = 0;
    // SITUACAO and DATA_PAGAMENTO, after ReadColumns.
    virtual void Judge(const ReturnLine& line, ReturnRow& row) = 0;
    // The item the line names, after ReadColumns. The skeleton checks the key's digits and
    // identifies it: an open item of a payment written to a file for an account at the bank
    // being processed, or nothing (the line keeps no row).
    virtual ItemReference Reference(const ReturnLine& line) = 0;
    // Whether a payment line answers for an item of the remittance at all, after ReadColumns
    // and Judge: a line that does not (a notice the bank adds) keeps no row and uses up its
    // index; its amount is not summed and its key neither checked nor counted. By default every
    // payment line does.
    virtual bool AnswersForItem(const ReturnLine& line) {
        (void)line;
        return true;
    }
    // Whether this layout's returns settle own-account transfers; when not, a transfer's line
    // keeps no row.
    virtual bool SettlesTransfers() const { return true; }
    // Whether NUMERO_TITULO shows the payer's title key (SEQUENCIAL_TITULO_PAGAR) in place of
    // the document number the file echoes.
    virtual bool TitleNumberIsTheKey() const { return false; }
    // Where the line carries its payment date (for the message of a date out of bounds) and the
    // amount its trailer sums.
    virtual FieldSpec PaymentDateField(const ReturnLine& line) const = 0;
    virtual FieldSpec TotalledAmountField(const ReturnLine& line) const = 0;
    // The file trailer's control fields.
    virtual TrailerControl FileTrailerControl() const = 0;
    // Files with batches: which records open and close a batch, and the control fields of a
    // batch trailer (the layout may weigh what it remembered of the batch).
    virtual BatchRecord BatchRecordOf(const ReturnLine& line) const {
        (void)line;
        return BatchRecord::None;
    }
    virtual TrailerControl BatchTrailerControl(const ReturnLine& trailer) const {
        (void)trailer;
        return {};
    }
    // The display column; by default BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-
    // DIGITO_CONTA_CORRENTE, the numbers without their leading zeros.
    virtual QString CampoTotal(const ReturnRow& row) const;
    // After the last payment line, before the rows are posted: what the file as a whole says
    // where its lines decided the origin one by one. By default nothing.
    virtual void Conclude() {}
    // Whether the loaded rows leave something for the process button; a reader may also weigh
    // what it remembered from the lines.
    virtual bool ProcessEnabled(const ReturnRows& rows) const = 0;

private:
    struct Batch;
    struct Identified;
    std::optional<Identified> Identify(const ItemReference& reference, qint64 bank);
    // Each reference's item, title items by key read together.
    std::vector<std::optional<Identified>> IdentifyAll(const std::vector<ItemReference>& references,
                                                       qint64 bank);
    // Where a title item statement has each column, looked up once per statement.
    struct TitleItemColumns {
        int key, modality, title, number, settled, remitted, open, payment, paymentDate;
        static TitleItemColumns Of(const data::Query& query);
    };
    static Identified TitleItemOf(const data::Query& query, const TitleItemColumns& at);
    void CheckControl(const ReturnLine& trailer, const TrailerControl& control, qint64 records,
                      qint64 cents, qint64 batches, const QString& what) const;
    // Marks a row that would settle what the bank should not have paid; true when it did.
    bool Hold(ReturnRow& row, const Identified& item) const;

    TF_Processar_Retorno& screen_;
};

} // namespace vanto::returns
