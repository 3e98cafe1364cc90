#include "returns/readers/reader.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/services.h"
#include "data/transaction.h"
#include "returns/display_masks.h"
#include "returns/return_screen.h"
#include "text/money.h"
#include "text/text.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace vanto::returns {

namespace {

bool AllDigits(QStringView text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return !text.isEmpty();
}

// Digits that fit qint64 whatever they are.
constexpr qsizetype kMaxDigits = 18;

// The readers' program tag, on every statement the skeleton runs for them.
constexpr int kProgramTag = 7327;

// Lines identified under one read of the database (see Run).
constexpr int kLinesPerRead = 500;

// How many repeated lines a message names; the count tells the rest.
constexpr std::size_t kRepeatedNamed = 5;

// A key of digits as a number; nothing for anything else (a blank key included).
std::optional<qint64> KeyNumber(const QString& key) {
    const QString digits = key.trimmed();
    if (!AllDigits(digits) || digits.size() > kMaxDigits) {
        return std::nullopt;
    }
    return text::ToLongLong(digits);
}

// Sent: the payment was written to a file (only a checked file is recorded) and is paid from an
// account at this bank. A key of another bank's payment, or of one never sent, is not this file's.
void SentTo(data::Query& query, const QString& payment, qint64 bank) {
    query.Add(QStringLiteral("   AND P.SEQUENCIAL_PAGAMENTO = %1").arg(payment))
        .Add(QStringLiteral("   AND P.NOME_ARQUIVO IS NOT NULL"))
        .Add(QStringLiteral("   AND C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE"))
        .Add(QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"))
        .Add(QStringLiteral("   AND A.CODIGO_BANCO = :codigo_banco"));
    query.Bind(QStringLiteral("codigo_banco"), bank);
}

// The columns of a title item as identification reads them, and the tables they come from.
void SelectTitleItems(data::Query& query) {
    query
        .Add(QStringLiteral("SELECT /*PRG# %1*/ I.SEQUENCIAL_ITEM_PAGAMENTO, "
                            "I.ID_TITULO_PAGAR_MODALIDADE, T.SEQUENCIAL_TITULO_PAGAR, "
                            "T.NUMERO_TITULO, T.DATA_BAIXA,")
                 .arg(kProgramTag))
        // What the remittance carried; an item recorded before that was kept is paid, by the
        // settlement, the title's value.
        .Add(QStringLiteral("       COALESCE(I.VALOR_REMESSA, T.VALOR) VALOR_REMESSA,"))
        .Add(QStringLiteral("       VANTO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO("
                            "T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,"))
        .Add(QStringLiteral("       P.SEQUENCIAL_PAGAMENTO, P.DATA_PAGAMENTO"))
        .Add(QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I,"))
        .Add(QStringLiteral("       VANTO_FIN.TITULO_PAGAR T,"))
        .Add(QStringLiteral("       VANTO_FIN.PAGAMENTO_ELETRONICO P,"))
        .Add(QStringLiteral("       VANTO_FIN.CONTA_CORRENTE C,"))
        .Add(QStringLiteral("       VANTO_FIN.AGENCIA A"));
}

} // namespace

ReturnFileLines::ReturnFileLines(const QString& path)
    : path_(path), file_(path), decoder_("windows-1252") {
    if (!file_.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo de retorno %1: %2")
                        .arg(path, file_.errorString()));
    }
    if (!decoder_.isValid()) {
        throw Error(QStringLiteral("A conversão de Windows-1252 não está disponível."));
    }
    // A line end after the last record, or blank lines after it, make no further line: the
    // trailer stays the last line. Only that line is decoded on this pass.
    int lines = 0;
    QByteArray last;
    while (std::optional<QByteArray> line = ReadBytes()) {
        ++lines;
        if (!BlankInCodePage(*line)) {
            count_ = lines;
            last = std::move(*line);
        }
    }
    last_ = Decode(last);
    block_.clear();
    at_ = 0;
    if (!file_.seek(0)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo de retorno %1: %2")
                        .arg(path, file_.errorString()));
    }
}

bool ReturnFileLines::BlankInCodePage(const QByteArray& bytes) {
    // What the code page decodes to white space: the ASCII blanks and the no-break space.
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == ' ' || (byte >= '\t' && byte <= '\r') || byte == 0xA0;
    });
}

std::optional<QByteArray> ReturnFileLines::ReadBytes() {
    // Lines are cut from blocks of the file: a line costs a search for its end, and a block of
    // memory stays the most a file of any size takes.
    constexpr qint64 kBlock = 1 << 16;
    QByteArray line;
    bool started = false;
    for (;;) {
        if (at_ == block_.size()) {
            block_ = file_.read(kBlock);
            at_ = 0;
            if (file_.error() != QFileDevice::NoError) {
                throw Error(QStringLiteral("Não foi possível ler o arquivo de retorno %1: %2")
                                .arg(path_, file_.errorString()));
            }
            if (block_.isEmpty()) {
                return started ? std::optional<QByteArray>(line) : std::nullopt;
            }
        }
        const char* const begin = block_.constData() + at_;
        const qsizetype left = block_.size() - at_;
        const auto* end = static_cast<const char*>(std::memchr(begin, '\n', left));
        if (end != nullptr) {
            line.append(begin, end - begin);
            at_ += (end - begin) + 1;
            return line;
        }
        line.append(begin, left);
        at_ = block_.size();
        started = true;
    }
}

QString ReturnFileLines::Decode(const QByteArray& bytes) {
    // Every byte is one character of the code page, so positions in the text are the bank's.
    // The code page and Latin-1 part only on 0x80-0x9F; a line without those bytes (nearly
    // every line a bank writes) is read as Latin-1, at a fraction of the converter's cost.
    QString line = LatinInCodePage(bytes) ? QString::fromLatin1(bytes) : decoder_.decode(bytes);
    if (line.endsWith(QLatin1Char('\r'))) {
        line.chop(1);
    }
    return line;
}

bool ReturnFileLines::LatinInCodePage(const QByteArray& bytes) {
    // Eight bytes at a time while they are ASCII, as a bank's lines are.
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    const char* at = bytes.constData();
    const char* const end = at + bytes.size();
    for (; end - at >= 8; at += 8) {
        quint64 word = 0;
        std::memcpy(&word, at, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    return std::none_of(at, end, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte <= 0x9F;
    });
}

std::optional<QString> ReturnFileLines::Read() {
    std::optional<QByteArray> bytes = ReadBytes();
    if (!bytes) {
        return std::nullopt;
    }
    return Decode(*bytes);
}

std::optional<QString> ReturnFileLines::Next() {
    if (given_ >= count_) {
        return std::nullopt;
    }
    std::optional<QString> line = Read();
    if (!line) {
        // The file became shorter than it was when it was opened.
        throw Error(QStringLiteral("O arquivo de retorno %1 mudou durante a leitura.").arg(path_));
    }
    ++given_;
    return line;
}

ReturnLine::ReturnLine(QString path, int number, QString text)
    : path_(std::move(path)), number_(number), text_(std::move(text)) {}

QString ReturnLine::Raw(const FieldSpec& field) const {
    return remittance::Take(text_, field);
}

QString ReturnLine::Trimmed(const FieldSpec& field) const {
    return Raw(field).trimmed();
}

QString ReturnLine::FieldName(const FieldSpec& field) {
    const QString name = QString::fromUtf8(field.name);
    if (field.width == 1) {
        return QStringLiteral("o campo %1 (posição %2)").arg(name).arg(field.first);
    }
    return QStringLiteral("o campo %1 (posições %2-%3)")
        .arg(name)
        .arg(field.first)
        .arg(field.first + field.width - 1);
}

void ReturnLine::Fail(const QString& what) const {
    throw Error(QStringLiteral("Arquivo de retorno %1, linha %2: %3. Nenhum pagamento do arquivo "
                               "foi carregado.")
                    .arg(path_, QString::number(number_), what));
}

void ReturnLine::RequireLength(int length, const QString& layout) const {
    if (text_.size() != length) {
        Fail(QStringLiteral("a linha tem %1 caracteres, e o %2 tem %3 por linha")
                 .arg(QString::number(text_.size()), layout, QString::number(length)));
    }
}

qint64 ReturnLine::Integer(const FieldSpec& field) const {
    const std::optional<qint64> value = OptionalInteger(field);
    if (!value) {
        Fail(FieldName(field) + QStringLiteral(" está em branco"));
    }
    return *value;
}

std::optional<qint64> ReturnLine::OptionalInteger(const FieldSpec& field) const {
    // Read in place: every line has several numbers.
    const QStringView value = remittance::TakeView(text_, field).trimmed();
    if (value.isEmpty()) {
        return std::nullopt;
    }
    if (!AllDigits(value) || value.size() > kMaxDigits) {
        Fail(FieldName(field) + QStringLiteral(" não é numérico: \"%1\"").arg(Raw(field)));
    }
    return text::ToLongLong(value);
}

qint64 ReturnLine::Cents(const FieldSpec& field, int decimals) const {
    const QString value = Raw(field);
    if (value.size() != field.width || !AllDigits(value) || decimals < 0 ||
        decimals > value.size() || value.size() - decimals > kMaxDigits) {
        Fail(FieldName(field) + QStringLiteral(" não é um valor numérico: \"%1\"").arg(value));
    }
    // Two decimals are the layouts' usual amount: the digits are then the cents themselves, and
    // eighteen of them stay well within the range the general path accepts.
    if (decimals == 2 && value.size() <= 18) {
        return text::ToLongLong(value);
    }
    const QString decimal = decimals == 0 ? value
                                          : value.left(value.size() - decimals) + QLatin1Char('.') +
                                                value.right(decimals);
    try {
        if (const std::optional<qint64> cents = text::DecimalTextToCents(decimal)) {
            return *cents;
        }
    } catch (const std::out_of_range&) {
    }
    Fail(FieldName(field) + QStringLiteral(" não é um valor numérico: \"%1\"").arg(value));
}

QDate ReturnLine::OptionalDate(const FieldSpec& field, DateOrder order) const {
    const QStringView digits = remittance::TakeView(text_, field);
    if (digits.size() != 8 || !AllDigits(digits)) {
        return {};
    }
    const bool yearFirst = order == DateOrder::YYYYMMDD;
    const auto number = [](QStringView part) { return static_cast<int>(text::ToLongLong(part)); };
    const int year = number(yearFirst ? digits.mid(0, 4) : digits.mid(4, 4));
    const int month = number(yearFirst ? digits.mid(4, 2) : digits.mid(2, 2));
    const int day = number(yearFirst ? digits.mid(6, 2) : digits.mid(0, 2));
    // All zeros is the layouts' "no date", and QDate would take year 0 for 1 BC.
    if (year == 0) {
        return {};
    }
    return QDate(year, month, day);
}

QDate ReturnLine::Date(const FieldSpec& field, DateOrder order) const {
    const QDate date = OptionalDate(field, order);
    if (!date.isValid()) {
        Fail(FieldName(field) + QStringLiteral(" não é uma data válida: \"%1\"").arg(Raw(field)));
    }
    return date;
}

ReturnReader::ReturnReader(TF_Processar_Retorno& screen) : screen_(screen) {}

ReturnReader::~ReturnReader() = default;

// The open item a line names, as the database knows it.
struct ReturnReader::Identified {
    QString key; // NUMERO_PAGAMENTO
    std::optional<qint64> modalityRow;
    QString titleKey; // SEQUENCIAL_TITULO_PAGAR; empty for a transfer
    QString titleNumber;
    bool titleSettled = false;
    qint64 remittedCents = 0;
    qint64 payment = 0; // SEQUENCIAL_PAGAMENTO
    QDate paymentDate;  // the payment's DATA_PAGAMENTO
};

// Lines and payment-line amounts of the batch being read.
struct ReturnReader::Batch {
    bool open = false;
    qint64 records = 0;
    qint64 cents = 0;
};

void ReturnReader::Run() {
    ReturnGrid& grid = screen_.Q_Retorno;
    grid.Clear();
    screen_.b_processa = false;

    const QString path = screen_.Edit2;
    ReturnFileLines file(path);
    const int lineCount = file.Count();

    const int headerLines = HeaderLines();
    if (lineCount < headerLines) {
        ReturnLine(path, lineCount + 1, QString())
            .Fail(QStringLiteral("o arquivo termina antes do fim do header"));
    }
    std::vector<ReturnLine> header;
    for (int i = 0; i < headerLines; ++i) {
        header.emplace_back(path, i + 1, *file.Next());
    }
    CheckHeader(header);
    // The bank being processed: a return answers only for what was sent to it.
    const std::optional<qint64> bank = KeyNumber(screen_.edtBanco);
    if (const std::optional<FieldSpec> field = HeaderBankField()) {
        const qint64 stated = header.front().Integer(*field);
        if (stated != bank) {
            header.front().Fail(ReturnLine::FieldName(*field) +
                                QStringLiteral(" informa o banco %1, e o retorno está sendo "
                                               "processado para o banco %2")
                                    .arg(QString::number(stated), screen_.edtBanco.trimmed()));
        }
    }
    if (lineCount < headerLines + 1) {
        ReturnLine(path, lineCount + 1, QString())
            .Fail(QStringLiteral("o arquivo termina sem o registro trailer"));
    }
    const ReturnLine trailer(path, lineCount, file.Last());
    CheckTrailer(trailer);

    // Rows are kept aside until the whole file has been understood: a file that stops the load
    // must leave nothing in the grid to settle.
    ReturnRows rows;
    // Rows held back by the amount or title check; a file that turns out to confirm schedulings
    // settles nothing, and then holds nothing either.
    std::vector<std::size_t> held;
    // Each item a line names, with the first line that named it: a file that answers twice for
    // one item (lines repeated, files joined) cannot say which answer is the bank's.
    std::map<std::pair<int, qint64>, int> named;
    std::unordered_map<QString, int> namedCodes;
    std::vector<int> repeated;
    Batch batch;
    qint64 batches = 0;
    qint64 fileCents = 0;
    QString firstRepeated;
    qint64 index = -1;
    rows.reserve(static_cast<std::size_t>(std::max(lineCount - headerLines - 1, 0)));
    // The lines are identified in slices, each one read of the database: it is locked and
    // released once a slice rather than once a statement, and a writer waits one slice at most.
    struct Pending {
        ReturnLine line;
        ReturnRow row;
        ItemReference reference;
        // Read while the reader stands on the line: they may depend on the lines before it.
        FieldSpec paymentDate;
    };
    std::vector<Pending> pending;
    const auto identifyPending = [&] {
        if (pending.empty()) {
            return;
        }
        std::vector<ItemReference> references;
        references.reserve(pending.size());
        for (const Pending& waiting : pending) {
            references.push_back(waiting.reference);
        }
        data::Transaction read;
        const std::vector<std::optional<Identified>> items = IdentifyAll(references, *bank);
        read.Commit();
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const std::optional<Identified>& item = items[i];
            if (!item) {
                continue;
            }
            const ReturnLine& line = pending[i].line;
            const ItemReference& reference = pending[i].reference;
            ReturnRow& row = pending[i].row;
            // A date a year or more away from the day the payment was made for is a typing
            // error or another file's: settling by it would book the money in the wrong period.
            if (row.DATA_PAGAMENTO.isValid() && item->paymentDate.isValid() &&
                (row.DATA_PAGAMENTO > item->paymentDate.addYears(1) ||
                 row.DATA_PAGAMENTO < item->paymentDate.addYears(-1))) {
                line.Fail(ReturnLine::FieldName(pending[i].paymentDate) +
                          QStringLiteral(" traz %1, a mais de um ano da data de pagamento %2 do "
                                         "pagamento eletrônico %3")
                              .arg(DateMask(row.DATA_PAGAMENTO), DateMask(item->paymentDate),
                                   QString::number(item->payment)));
            }
            row.NUMERO_PAGAMENTO = item->key;
            row.TIPO = reference.type;
            row.ID_TITULO_PAGAR_MODALIDADE = item->modalityRow;
            if (TitleNumberIsTheKey()) {
                row.NUMERO_TITULO = item->titleKey;
            }
            if (Hold(row, *item)) {
                held.push_back(rows.size());
            }
            rows.push_back(row);
        }
        pending.clear();
    };
    for (int number = headerLines + 1; number < lineCount; ++number) {
        const ReturnLine line(path, number, *file.Next());
        if (batch.open) {
            ++batch.records;
        }
        if (!IsPaymentLine(line)) {
            ReadOtherLine(line);
            switch (BatchRecordOf(line)) {
            case BatchRecord::Header:
                // A batch left open is caught by the file's count of records.
                batch = Batch{true, 1, 0};
                ++batches;
                break;
            case BatchRecord::Trailer:
                if (!batch.open) {
                    line.Fail(QStringLiteral("o trailer de lote não fecha um lote aberto por um "
                                             "header de lote"));
                }
                CheckControl(line, BatchTrailerControl(line), batch.records, batch.cents, 0,
                             QStringLiteral("o lote"));
                batch = Batch{};
                break;
            case BatchRecord::None:
                break;
            }
            continue;
        }
        ++index;
        DecideOrigin(line);
        ReturnRow row = grid.NewRow();
        ReadColumns(line, row);
        Judge(line, row);
        if (!AnswersForItem(line)) {
            continue;
        }
        const qint64 cents = line.Cents(TotalledAmountField(line));
        fileCents += cents;
        if (batch.open) {
            batch.cents += cents;
        }

        const ItemReference reference = Reference(line);
        if (reference.kind == ItemKind::None) {
            continue;
        }
        if (reference.key.isEmpty()) {
            line.Fail(ReturnLine::FieldName(reference.field) + QStringLiteral(" está em branco"));
        }
        if (reference.kind != ItemKind::TrackingCode && !KeyNumber(reference.key)) {
            line.Fail(ReturnLine::FieldName(reference.field) +
                      QStringLiteral(" não é numérico: \"%1\"").arg(line.Trimmed(reference.field)));
        }
        const bool firstNaming =
            reference.kind == ItemKind::TrackingCode
                ? namedCodes.try_emplace(reference.key, line.Number()).second
                : named
                      .try_emplace({static_cast<int>(reference.kind), *KeyNumber(reference.key)},
                                   line.Number())
                      .second;
        if (!firstNaming) {
            if (repeated.empty()) {
                firstRepeated = line.Text();
            }
            repeated.push_back(line.Number());
        }

        if (!bank || (reference.kind == ItemKind::Transfer && !SettlesTransfers())) {
            continue;
        }
        row.ID = index + 1;
        row.CAMPO_TOTAL = CampoTotal(row);
        pending.push_back({line, std::move(row), reference, PaymentDateField(line)});
        if (pending.size() == kLinesPerRead) {
            identifyPending();
        }
    }
    identifyPending();

    if (!repeated.empty()) {
        QStringList first;
        for (std::size_t i = 0; i < repeated.size() && i < kRepeatedNamed; ++i) {
            first << QString::number(repeated[i]);
        }
        ReturnLine(path, repeated.front(), firstRepeated)
            .Fail(
                QStringLiteral("%1 de novo um item que uma linha anterior já informou (%2 %3%4)")
                    .arg(repeated.size() == 1
                             ? QStringLiteral("1 linha informa")
                             : QStringLiteral("%1 linhas informam").arg(repeated.size()),
                         repeated.size() == 1 ? QStringLiteral("linha") : QStringLiteral("linhas"),
                         first.join(QStringLiteral(", ")),
                         repeated.size() > kRepeatedNamed ? QStringLiteral(" e outras")
                                                          : QString()));
    }
    CheckControl(trailer, FileTrailerControl(), lineCount, fileCents, batches,
                 QStringLiteral("o arquivo"));

    Conclude();
    named.clear();
    namedCodes.clear();
    if (screen_.codigo_origem == 1) {
        for (const std::size_t at : held) {
            ReturnRow row = rows[at];
            row.HOLD = RowHold::None;
            row.MOTIVO.clear();
            rows.Replace(at, row);
        }
    }
    grid.PostAll(std::move(rows));
    screen_.b_processa = ProcessEnabled(grid.Rows());
}

void ReturnReader::CheckControl(const ReturnLine& trailer, const TrailerControl& control,
                                qint64 records, qint64 cents, qint64 batches,
                                const QString& what) const {
    if (control.records) {
        const qint64 stated = trailer.Integer(*control.records);
        if (stated != records) {
            trailer.Fail(ReturnLine::FieldName(*control.records) +
                         QStringLiteral(" informa %1 registros, e %2 tem %3: uma linha se perdeu "
                                        "ou sobrou")
                             .arg(QString::number(stated), what, QString::number(records)));
        }
    }
    if (control.batches) {
        const qint64 stated = trailer.Integer(*control.batches);
        if (stated != batches) {
            trailer.Fail(ReturnLine::FieldName(*control.batches) +
                         QStringLiteral(" informa %1 lotes, e %2 tem %3")
                             .arg(QString::number(stated), what, QString::number(batches)));
        }
    }
    if (control.total) {
        const qint64 stated = trailer.Cents(*control.total);
        if (stated != cents) {
            trailer.Fail(ReturnLine::FieldName(*control.total) +
                         QStringLiteral(" informa o total %1, e as linhas de pagamento somam %2")
                             .arg(AmountMask(stated), AmountMask(cents)));
        }
    }
}

bool ReturnReader::Hold(ReturnRow& row, const Identified& item) const {
    // Only a row the settlement would book can book the wrong amount. Whether the file as a whole
    // confirms schedulings is known only at its end: the caller lifts the holds then.
    const bool settles = row.SITUACAO == u"OK" && row.AGENDAMENTO != 1;
    if (!settles) {
        return false;
    }
    if (item.titleSettled) {
        row.HOLD = RowHold::TitleAlreadySettled;
        row.MOTIVO =
            QStringLiteral("O Título Numero: %1 e Chave: %2 já está baixado; o banco "
                           "pagou %3, que deve ser recuperado")
                .arg(item.titleNumber, item.titleKey, AmountMask(row.VALOR_PAGAMENTO.value_or(0)));
        return true;
    }
    const qint64 paid = row.VALOR_PAGAMENTO.value_or(0);
    if (paid != item.remittedCents) {
        row.HOLD = RowHold::AmountDiffers;
        row.MOTIVO = QStringLiteral("O banco pagou %1, e a remessa pediu %2")
                         .arg(AmountMask(paid), AmountMask(item.remittedCents));
        return true;
    }
    return false;
}

QString ReturnReader::CampoTotal(const ReturnRow& row) const {
    // Built once per line of the file: one buffer rather than a string per piece.
    QString total;
    total.reserve(40 + row.AGENCIA.size() + row.DIGITO_AGENCIA.size() +
                  row.DIGITO_CONTA_CORRENTE.size());
    const auto number = [&total](const std::optional<qint64>& value) {
        if (value) {
            char digits[24];
            const int size =
                std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(*value));
            total.append(QLatin1StringView(digits, size));
        }
    };
    number(row.BANCO);
    total.append(QLatin1Char('/')).append(row.AGENCIA).append(QLatin1Char('-'));
    total.append(row.DIGITO_AGENCIA).append(QLatin1Char('/'));
    number(row.CONTA_CORRENTE);
    total.append(QLatin1Char('-')).append(row.DIGITO_CONTA_CORRENTE);
    return total;
}

std::optional<ReturnReader::Identified> ReturnReader::Identify(const ItemReference& reference,
                                                               qint64 bank) {
    data::Query query;
    if (reference.kind == ItemKind::Transfer) {
        query
            .Add(QStringLiteral("SELECT /*PRG# %1*/ X.ID_ITEM_PAGAMENTO_TRANSF, X.VALOR, "
                                "P.SEQUENCIAL_PAGAMENTO, P.DATA_PAGAMENTO")
                     .arg(kProgramTag))
            .Add(QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X,"))
            .Add(QStringLiteral("       VANTO_FIN.PAGAMENTO_ELETRONICO P,"))
            .Add(QStringLiteral("       VANTO_FIN.CONTA_CORRENTE C,"))
            .Add(QStringLiteral("       VANTO_FIN.AGENCIA A"))
            .Add(QStringLiteral(" WHERE X.ID_ITEM_PAGAMENTO_TRANSF = :sequencial"))
            .Add(QStringLiteral("   AND (X.RETORNO <> 'O' OR X.RETORNO IS NULL)"));
        SentTo(query, QStringLiteral("X.SEQUENCIAL_PAGAMENTO"), bank);
        query.Bind(QStringLiteral("sequencial"), *KeyNumber(reference.key));
        if (!query.OpenFirst()) {
            return std::nullopt;
        }
        Identified item;
        item.key = reference.key;
        item.remittedCents = text::AmountToCents(query.Value(QStringLiteral("VALOR")));
        item.payment = query.Value(QStringLiteral("SEQUENCIAL_PAGAMENTO")).toLongLong();
        item.paymentDate = data::ToDate(query.Value(QStringLiteral("DATA_PAGAMENTO")));
        return item;
    }

    SelectTitleItems(query);
    if (reference.kind == ItemKind::TrackingCode) {
        // A slip known by its tracking code: the open item of a sent payment that pays it.
        query.Add(QStringLiteral(" WHERE I.ID_TITULO_PAGAR_MODALIDADE IN"))
            .Add(QStringLiteral("       (SELECT M.ID_TITULO_PAGAR_MODALIDADE"))
            .Add(QStringLiteral("          FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE M"))
            .Add(QStringLiteral("         WHERE M.CODIGO_RASTREAMENTO = :codigo_rastreamento)"));
        query.Bind(QStringLiteral("codigo_rastreamento"), reference.key);
    } else {
        query.Add(QStringLiteral(" WHERE I.SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"));
        query.Bind(QStringLiteral("sequencial"), *KeyNumber(reference.key));
    }
    query.Add(QStringLiteral("   AND (I.RETORNO <> 'O' OR I.RETORNO IS NULL)"))
        .Add(QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"));
    SentTo(query, QStringLiteral("I.SEQUENCIAL_PAGAMENTO"), bank);
    query.Add(QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO"));
    if (!query.OpenFirst()) {
        return std::nullopt;
    }
    Identified item = TitleItemOf(query, TitleItemColumns::Of(query));
    if (reference.kind != ItemKind::TrackingCode) {
        item.key = reference.key;
    }
    return item;
}

ReturnReader::TitleItemColumns ReturnReader::TitleItemColumns::Of(const data::Query& query) {
    const auto at = [&query](const char* name) {
        return query.RequiredColumn(QLatin1String(name));
    };
    return {at("SEQUENCIAL_ITEM_PAGAMENTO"),
            at("ID_TITULO_PAGAR_MODALIDADE"),
            at("SEQUENCIAL_TITULO_PAGAR"),
            at("NUMERO_TITULO"),
            at("DATA_BAIXA"),
            at("VALOR_REMESSA"),
            at("VALOR_ABERTO"),
            at("SEQUENCIAL_PAGAMENTO"),
            at("DATA_PAGAMENTO")};
}

ReturnReader::Identified ReturnReader::TitleItemOf(const data::Query& query,
                                                   const TitleItemColumns& at) {
    Identified item;
    item.key = query.Value(at.key).toString();
    item.modalityRow = query.Value(at.modality).toLongLong();
    item.titleKey = query.Value(at.title).toString();
    item.titleNumber = query.Value(at.number).toString().trimmed();
    item.titleSettled =
        !query.Value(at.settled).isNull() || text::AmountToCents(query.Value(at.open)) <= 0;
    item.remittedCents = text::AmountToCents(query.Value(at.remitted));
    item.payment = query.Value(at.payment).toLongLong();
    item.paymentDate = data::ToDate(query.Value(at.paymentDate));
    return item;
}

std::vector<std::optional<ReturnReader::Identified>>
ReturnReader::IdentifyAll(const std::vector<ItemReference>& references, qint64 bank) {
    std::vector<std::optional<Identified>> found(references.size());
    // Title items by their key, the lines' usual reference, in one statement; the others one by
    // one.
    std::vector<std::size_t> byKey;
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (references[i].kind == ItemKind::Payment) {
            byKey.push_back(i);
        } else {
            found[i] = Identify(references[i], bank);
        }
    }
    if (byKey.empty()) {
        return found;
    }
    std::vector<qint64> keys;
    keys.reserve(byKey.size());
    for (const std::size_t at : byKey) {
        keys.push_back(*KeyNumber(references[at].key));
    }
    data::Query query;
    SelectTitleItems(query);
    query
        .Add(QStringLiteral(" WHERE I.SEQUENCIAL_ITEM_PAGAMENTO IN (%1)")
                 .arg(query.BindList(QStringLiteral("k"), keys)))
        .Add(QStringLiteral("   AND (I.RETORNO <> 'O' OR I.RETORNO IS NULL)"))
        .Add(QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"));
    SentTo(query, QStringLiteral("I.SEQUENCIAL_PAGAMENTO"), bank);
    query.Open();
    std::unordered_map<qint64, Identified> items;
    const TitleItemColumns columns = TitleItemColumns::Of(query);
    while (query.Next()) {
        Identified item = TitleItemOf(query, columns);
        items.emplace(text::ToLongLong(item.key), std::move(item));
    }
    query.Close();
    for (const std::size_t at : byKey) {
        const auto item = items.find(*KeyNumber(references[at].key));
        if (item != items.end()) {
            found[at] = item->second;
            found[at]->key = references[at].key;
        }
    }
    return found;
}

} // namespace vanto::returns
