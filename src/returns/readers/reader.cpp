#include "returns/readers/reader.h"

#include "common/errors.h"
#include "data/query.h"
#include "returns/return_screen.h"
#include "text/money.h"

#include <QFile>
#include <QStringDecoder>
#include <stdexcept>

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

} // namespace

QStringList ReadReturnFileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo de retorno %1: %2")
                        .arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo de retorno %1: %2")
                        .arg(path, file.errorString()));
    }
    // Every byte is one character of the code page, so positions in the text are the bank's.
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) {
        throw Error(QStringLiteral("A conversão de Windows-1252 não está disponível."));
    }
    const QString text = decoder.decode(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    // A line end after the last record, or blank lines after it, make no further line: the
    // trailer stays the last line.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) {
        lines.removeLast();
    }
    return lines;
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
    const QString value = Trimmed(field);
    if (value.isEmpty()) {
        return std::nullopt;
    }
    if (!AllDigits(value) || value.size() > kMaxDigits) {
        Fail(FieldName(field) + QStringLiteral(" não é numérico: \"%1\"").arg(Raw(field)));
    }
    return value.toLongLong();
}

qint64 ReturnLine::Cents(const FieldSpec& field, int decimals) const {
    const QString value = Raw(field);
    if (value.size() != field.width || !AllDigits(value) || decimals < 0 ||
        decimals > value.size() || value.size() - decimals > kMaxDigits) {
        Fail(FieldName(field) + QStringLiteral(" não é um valor numérico: \"%1\"").arg(value));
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
    const QString value = Raw(field);
    if (value.size() != 8 || !AllDigits(value)) {
        return {};
    }
    const QStringView digits(value);
    const bool yearFirst = order == DateOrder::YYYYMMDD;
    const int year = (yearFirst ? digits.mid(0, 4) : digits.mid(4, 4)).toInt();
    const int month = (yearFirst ? digits.mid(4, 2) : digits.mid(2, 2)).toInt();
    const int day = (yearFirst ? digits.mid(6, 2) : digits.mid(0, 2)).toInt();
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

void ReturnReader::Run() {
    ReturnGrid& grid = screen_.Q_Retorno;
    grid.Clear();
    screen_.b_processa = false;

    const QString path = screen_.Edit2;
    const QStringList lines = ReadReturnFileLines(path);

    const int headerLines = HeaderLines();
    if (lines.size() < headerLines) {
        ReturnLine(path, static_cast<int>(lines.size()) + 1, QString())
            .Fail(QStringLiteral("o arquivo termina antes do fim do header"));
    }
    std::vector<ReturnLine> header;
    for (int i = 0; i < headerLines; ++i) {
        header.emplace_back(path, i + 1, lines[i]);
    }
    CheckHeader(header);
    if (TrailerLines() > 0) {
        if (lines.size() < headerLines + TrailerLines()) {
            ReturnLine(path, static_cast<int>(lines.size()) + 1, QString())
                .Fail(QStringLiteral("o arquivo termina sem o registro trailer"));
        }
        CheckTrailer(ReturnLine(path, static_cast<int>(lines.size()), lines.back()));
    }

    // Rows are kept aside until the last payment line has been understood: a file that stops
    // the load must leave nothing in the grid to settle.
    std::vector<ReturnRow> rows;
    const qsizetype end = lines.size() - TrailerLines();
    qint64 index = -1;
    for (qsizetype at = headerLines; at < end; ++at) {
        const ReturnLine line(path, static_cast<int>(at) + 1, lines[at]);
        if (!IsPaymentLine(line)) {
            ReadOtherLine(line);
            continue;
        }
        ++index;
        DecideOrigin(line);
        ReturnRow row = grid.NewRow();
        ReadColumns(line, row);
        Judge(line, row);
        const std::optional<ItemIdentity> item = Identify(line);
        if (!item) {
            continue;
        }
        row.ID = index + 1;
        row.NUMERO_PAGAMENTO = item->key;
        row.TIPO = item->type;
        row.ID_TITULO_PAGAR_MODALIDADE = item->modalityRow;
        if (!item->titleNumber.isEmpty()) {
            row.NUMERO_TITULO = item->titleNumber;
        }
        row.CAMPO_TOTAL = CampoTotal(row);
        rows.push_back(std::move(row));
    }

    Conclude();
    for (const ReturnRow& row : rows) {
        grid.Post(row);
    }
    screen_.b_processa = ProcessEnabled(rows);
}

QString ReturnReader::CampoTotal(const ReturnRow& row) const {
    const auto text = [](const std::optional<qint64>& number) {
        return number ? QString::number(*number) : QString();
    };
    return text(row.BANCO) + QLatin1Char('/') + row.AGENCIA + QLatin1Char('-') +
           row.DIGITO_AGENCIA + QLatin1Char('/') + text(row.CONTA_CORRENTE) + QLatin1Char('-') +
           row.DIGITO_CONTA_CORRENTE;
}

std::optional<qint64> KeyNumber(const QString& key) {
    const QString digits = key.trimmed();
    if (!AllDigits(digits) || digits.size() > kMaxDigits) {
        return std::nullopt;
    }
    return digits.toLongLong();
}

std::optional<qint64> FindOpenPaymentItem(int programTag, qint64 key) {
    data::Query query;
    query.Add(QStringLiteral("SELECT /*PRG# %1*/ ID_TITULO_PAGAR_MODALIDADE").arg(programTag))
        .Add(QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO"))
        .Add(QStringLiteral(" WHERE SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"))
        .Add(QStringLiteral("   AND (RETORNO <> 'O' OR RETORNO IS NULL)"));
    query.Bind(QStringLiteral("sequencial"), key);
    if (!query.OpenFirst()) {
        return std::nullopt;
    }
    return query.Value(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).toLongLong();
}

std::optional<SentPaymentItem> FindSentPaymentItem(int programTag, qint64 key, qint64 bank) {
    data::Query query;
    query
        .Add(QStringLiteral("SELECT /*PRG# %1*/ I.SEQUENCIAL_TITULO_PAGAR, "
                            "I.ID_TITULO_PAGAR_MODALIDADE")
                 .arg(programTag))
        .Add(QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I,"))
        .Add(QStringLiteral("       VANTO_FIN.PAGAMENTO_ELETRONICO P,"))
        .Add(QStringLiteral("       VANTO_FIN.CONTA_CORRENTE C,"))
        .Add(QStringLiteral("       VANTO_FIN.AGENCIA A"))
        .Add(QStringLiteral(" WHERE I.SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"))
        .Add(QStringLiteral("   AND (I.RETORNO <> 'O' OR I.RETORNO IS NULL)"))
        .Add(QStringLiteral("   AND P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"))
        .Add(QStringLiteral("   AND P.NOME_ARQUIVO IS NOT NULL"))
        .Add(QStringLiteral("   AND C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE"))
        .Add(QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"))
        .Add(QStringLiteral("   AND A.CODIGO_BANCO = :codigo_banco"));
    query.Bind(QStringLiteral("sequencial"), key);
    query.Bind(QStringLiteral("codigo_banco"), bank);
    if (!query.OpenFirst()) {
        return std::nullopt;
    }
    return SentPaymentItem{query.Value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toLongLong(),
                           query.Value(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).toLongLong()};
}

bool FindOpenTransferItem(int programTag, qint64 key) {
    data::Query query;
    query.Add(QStringLiteral("SELECT /*PRG# %1*/ ID_ITEM_PAGAMENTO_TRANSF").arg(programTag))
        .Add(QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA"))
        .Add(QStringLiteral(" WHERE ID_ITEM_PAGAMENTO_TRANSF = :sequencial"))
        .Add(QStringLiteral("   AND (RETORNO <> 'O' OR RETORNO IS NULL)"));
    query.Bind(QStringLiteral("sequencial"), key);
    return query.OpenFirst();
}

std::optional<qint64> FindModalityByTrackingCode(int programTag, const QString& code) {
    data::Query query;
    query.Add(QStringLiteral("SELECT /*PRG# %1*/ ID_TITULO_PAGAR_MODALIDADE").arg(programTag))
        .Add(QStringLiteral("  FROM VANTO_FIN.TITULO_PAGAR_MODALIDADE"))
        .Add(QStringLiteral(" WHERE CODIGO_RASTREAMENTO = :codigo_rastreamento"));
    query.Bind(QStringLiteral("codigo_rastreamento"), code);
    if (!query.OpenFirst()) {
        return std::nullopt;
    }
    return query.Value(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).toLongLong();
}

} // namespace vanto::returns
