#include "returns/return_screen.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/services.h"
#include "returns/display_masks.h"
#include "returns/listing_report.h"
#include "returns/return_form_widget.h"
#include "returns/settlement.h"
#include "screens/progress.h"
#include "text/money.h"
#include "text/text.h"
#include "vantofin/ui.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <stdexcept>
#include <vector>

namespace vanto::returns {

namespace {

// Only routines of the readers' family may be called with the screen: any other export takes
// other arguments, and calling it with the screen would corrupt the process.
const QString kReaderPrefix = QStringLiteral("ex_processar_retorno_");

// The bank's reader cannot be found or called; loading ends with the operator's message.
class ErroCarregandoDll : public std::runtime_error {
public:
    ErroCarregandoDll() : std::runtime_error("erro tratado") {}
};

void Tell(ui::MessageKind kind, const QString& text) {
    ui::Ui().ShowMessage(kind, text);
}

struct ReaderChoice {
    QString name;
    int recordLength = 0; // 0: the layout key names no record length
};

// "CNAB 240" -> 240: the layout keys end in the length of their records.
int RecordLengthOf(const QString& layout) {
    const QString trimmed = layout.trimmed();
    qsizetype start = trimmed.size();
    while (start > 0 && trimmed.at(start - 1).isDigit()) {
        --start;
    }
    return trimmed.mid(start).toInt();
}

// Length of the file's first record, without its line end; 0 when it cannot be read.
int FirstRecordLength(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r')) {
        line.chop(1);
    }
    return static_cast<int>(line.size());
}

// The file's lines, for the load's progress; a file that cannot be read counts none (the reader
// says why it cannot be read).
qint64 LineCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    qint64 lines = 0;
    while (!file.atEnd()) {
        const QByteArray block = file.read(1 << 16);
        // memchr leaps over a line's bytes where a count would look at each of them.
        const char* at = block.constData();
        const char* const end = at + block.size();
        while ((at = static_cast<const char*>(
                    std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr) {
            ++lines;
            ++at;
        }
    }
    return lines;
}

// The bank's register row names its reader. An account whose parameters name a layout of its own
// (a bank that takes two kinds of files, such as Bradesco's 500- and 240-character ones) brings a
// second reader; the file then tells which one it is for by the length of its records. Files that
// match none, or more than one, go to the bank's own reader, whose checks name what is wrong.
QString ReaderName(const QString& bank, const QString& path) {
    bool numeric = false;
    const qint64 code = bank.toLongLong(&numeric);
    const QVariant bankValue = numeric ? QVariant(code) : QVariant(bank);

    data::Query query;
    query.Add(QStringLiteral("SELECT /*PRG# 3756*/ TRIM(RETORNO_PAGAMENTO_ELETRONICO) "
                             "RETORNO_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR"));
    query.Add(QStringLiteral("  FROM vanto_fin.banco"));
    query.Add(QStringLiteral(" WHERE codigo_banco = :codigo_banco"));
    query.Bind(QStringLiteral("codigo_banco"), bankValue);
    if (!query.OpenFirst()) {
        return {};
    }
    const ReaderChoice own{
        query.Value(QStringLiteral("RETORNO_PAGAMENTO_ELETRONICO")).toString().trimmed(),
        RecordLengthOf(query.Value(QStringLiteral("LEIAUTE_PAGFOR")).toString())};

    data::Query accounts;
    accounts.Add(
        QStringLiteral("SELECT /*PRG# 3756*/ DISTINCT TRIM(P.RETORNO_PAGAMENTO_ELETRONICO) "
                       "RETORNO_PAGAMENTO_ELETRONICO, P.LEIAUTE_PAGFOR"));
    accounts.Add(QStringLiteral("  FROM vanto_fin.parametro_pagamento_eletronico P"));
    accounts.Add(QStringLiteral(" WHERE P.codigo_banco = :codigo_banco"));
    accounts.Add(QStringLiteral("   AND P.retorno_pagamento_eletronico IS NOT NULL"));
    accounts.Bind(QStringLiteral("codigo_banco"), bankValue);
    accounts.Open();
    std::vector<ReaderChoice> choices{own};
    while (accounts.Next()) {
        const ReaderChoice other{
            accounts.Value(QStringLiteral("RETORNO_PAGAMENTO_ELETRONICO")).toString().trimmed(),
            RecordLengthOf(accounts.Value(QStringLiteral("LEIAUTE_PAGFOR")).toString())};
        if (!other.name.isEmpty() && other.name != own.name) {
            choices.push_back(other);
        }
    }
    if (choices.size() == 1) {
        return own.name;
    }
    const int length = FirstRecordLength(path);
    QStringList matching;
    for (const ReaderChoice& choice : choices) {
        if (choice.recordLength == length && !matching.contains(choice.name)) {
            matching.append(choice.name);
        }
    }
    return matching.size() == 1 ? matching.front() : own.name;
}

} // namespace

TF_Processar_Retorno::TF_Processar_Retorno() : resolver_(ResolveOwnExport) {}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;

std::optional<qint64>
TF_Processar_Retorno::LocalizaPagamento(qint64 idTituloPagarModalidade) const {
    data::Query query;
    query.Add(QStringLiteral("select i.sequencial_item_pagamento"));
    query.Add(QStringLiteral("  from vanto_fin.item_pagamento_eletronico i"));
    query.Add(QStringLiteral(" where id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade"));
    query.Bind(QStringLiteral("id_titulo_pagar_modalidade"), idTituloPagarModalidade);
    if (!query.OpenFirst()) {
        return std::nullopt;
    }
    const QVariant key = query.Value(QStringLiteral("sequencial_item_pagamento"));
    if (key.isNull()) {
        return std::nullopt;
    }
    return key.toLongLong();
}

void TF_Processar_Retorno::Show() {
    Label8.clear();
    Q_Retorno.Clear();
    b_processa = false;
    mayProcess_ = false;
    mayPrint_ = false;
    data::Query rights;
    rights.Add(QStringLiteral("SELECT /*PRG# 3756*/ processa_retorno"));
    rights.Add(QStringLiteral("  FROM VANTO_FIN.Usuario_Pagamento_Eletronico P"));
    rights.Add(QStringLiteral(" WHERE UPPER(P.NOME) = UPPER(VANTO.PKG_VANTO.CONNECTED_USER)"));
    if (rights.OpenFirst()) {
        const QVariant flag = rights.Value(QStringLiteral("processa_retorno"));
        mayProcess_ = !flag.isNull() && flag.toInt() == 1;
        mayPrint_ = true;
    }
}

void TF_Processar_Retorno::BancoExit() {
    const QString code = edtBanco.trimmed();
    if (code.isEmpty() || code == QLatin1String("0")) {
        return;
    }
    Label10 = data::LookupColumn(QStringLiteral("VANTO_FIN.BANCO"), QStringLiteral("NOME"),
                                 QStringLiteral("CODIGO_BANCO"), code)
                  .toString();
}

void TF_Processar_Retorno::Executar() {
    if (edtBanco.trimmed().isEmpty()) {
        Tell(ui::MessageKind::Warning, QStringLiteral("É necessário informar o Banco! "));
        throw Abort();
    }
    if (!IsReturnFile(Edit2)) {
        Tell(ui::MessageKind::Error, QStringLiteral("Arquivo inválido ou não encontrado!"));
        throw Abort();
    }
    Label5.clear();
    Label6.clear();
    Label7.clear();
    // The batches of the previous load are gone from key list 1: its grid can no longer be
    // settled, whatever this load comes to.
    b_processa = false;
    for (int key = 1; key <= 3; ++key) {
        data::KeyListClear(key);
    }
    try {
        const QString bank = edtBanco.trimmed();
        const QString name = ReaderName(bank, Edit2);
        if (!name.startsWith(kReaderPrefix) || name.size() == kReaderPrefix.size()) {
            throw ErroCarregandoDll();
        }
        const ReaderEntry reader = resolver_ ? resolver_(name) : nullptr;
        if (reader == nullptr) {
            throw ErroCarregandoDll();
        }
        Q_Retorno.SetTypedBank(bank.toLongLong());
        TF_Processar_Retorno* self = this;
        {
            // Stopping leaves the grid empty: the reader posts its rows only at the end.
            screens::Progress progress(
                QCoreApplication::translate("vanto::returns::TF_Processar_Retorno",
                                            "Lendo o arquivo de retorno"),
                LineCount(Edit2));
            Q_Retorno.SetRowObserver([&progress] { progress.Step(); });
            try {
                reader(&self);
            } catch (...) {
                Q_Retorno.SetRowObserver({});
                throw;
            }
            Q_Retorno.SetRowObserver({});
        }

        if (Q_Retorno.IsEmpty() || !mayProcess_) {
            b_processa = false;
        }

        std::vector<qint64> titleItems;
        std::vector<qint64> transferItems;
        const ReturnRows& rows = Q_Retorno.Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            bool numeric = false;
            const qint64 key = text::ToLongLong(
                QStringView(rows.Text(i, &ReturnRow::NUMERO_PAGAMENTO)).trimmed(), &numeric);
            // Item keys are numbers; anything else matches no item of either list.
            if (numeric) {
                (rows.Text(i, &ReturnRow::TIPO) == QLatin1String("T") ? transferItems : titleItems)
                    .push_back(key);
            }
        }
        data::KeyListAddNumbers(2, titleItems);
        data::KeyListAddNumbers(3, transferItems);

        data::Query batches;
        batches.Add(QStringLiteral("SELECT /*PRG# 3756*/ P.SEQUENCIAL_PAGAMENTO"));
        batches.Add(QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO P"));
        batches.Add(QStringLiteral(" WHERE P.SEQUENCIAL_ITEM_PAGAMENTO IN"));
        batches.Add(
            QStringLiteral("       (SELECT NUMERO FROM VANTO.CLAUSULA_IN WHERE CHAVE = 2)"));
        batches.Add(QStringLiteral("UNION"));
        batches.Add(QStringLiteral("SELECT T.SEQUENCIAL_PAGAMENTO"));
        batches.Add(QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA T"));
        batches.Add(QStringLiteral(" WHERE T.ID_ITEM_PAGAMENTO_TRANSF IN"));
        batches.Add(
            QStringLiteral("       (SELECT NUMERO FROM VANTO.CLAUSULA_IN WHERE CHAVE = 3)"));
        // The first batch gives the payment date, so the order must not depend on the backend.
        batches.Add(QStringLiteral(" ORDER BY 1"));
        batches.Open();
        std::vector<qint64> batchKeys;
        bool first = true;
        while (batches.Next()) {
            const QVariant batch = batches.Value(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
            if (first) {
                Label5 = DateMask(data::ToDate(
                    data::LookupColumn(QStringLiteral("VANTO_FIN.PAGAMENTO_ELETRONICO"),
                                       QStringLiteral("DATA_PAGAMENTO"),
                                       QStringLiteral("SEQUENCIAL_PAGAMENTO"), batch)));
                first = false;
            } else {
                Label7 += QStringLiteral(", ");
            }
            Label7 += batch.toString();
            data::KeyListAdd(1, batch.toLongLong());
            batchKeys.push_back(batch.toLongLong());
        }
        batches.Close();

        // The batches of key list 1, named in the statement: a list read by a subquery keeps the
        // database from going to each batch's items by their index, and it would add up every
        // item ever sent to find them.
        data::Query total;
        total.Add(QStringLiteral("SELECT /*PRG# 3756*/ SUM(Valor) Valor_Total"));
        total.Add(QStringLiteral("  FROM VANTO_FIN.V_Item_Pagamento_Eletronico"));
        total.Add(QStringLiteral(" WHERE Sequencial_Pagamento in (%1)")
                      .arg(total.BindList(QStringLiteral("b"), batchKeys)));
        if (!batchKeys.empty() && total.OpenFirst()) {
            const QVariant sum = total.Value(QStringLiteral("Valor_Total"));
            // No batch, no total: the label stays empty rather than claiming 0,00.
            if (!sum.isNull()) {
                Label6 = AmountMask(text::AmountToCents(sum));
            }
        }
    } catch (const ErroCarregandoDll&) {
        Tell(ui::MessageKind::Error, QStringLiteral("Não foi possível executar a importação dos "
                                                    "movimentos do arquivo informado!"));
        throw Abort();
    }
}

void TF_Processar_Retorno::Processar() {
    // The button is off without the right or without a loaded file; the handler holds to the
    // same rule whoever calls it.
    lastSettlement.reset();
    if (!b_processa || !mayProcess_) {
        return;
    }
    lastSettlement = Settle(*this);
}

void TF_Processar_Retorno::Listagem(bool print) {
    if (!mayPrint_) {
        return;
    }
    ShowReturnListing(*this, print);
}

bool TF_Processar_Retorno::ConfirmClose() {
    if (!b_processa || Q_Retorno.IsEmpty()) {
        return true;
    }
    return ui::Ui().AskYesNo(
        QStringLiteral("O arquivo não foi processado! Deseja sair do programa?"));
}

std::vector<Occurrence> Ocorrencias(const ReturnRow& row) {
    std::vector<Occurrence> found;
    try {
        data::Query query;
        for (int k = 1; k <= 5; ++k) {
            if (k > 1) {
                query.Add(QStringLiteral("union"));
            }
            query.Add(QStringLiteral("select digito_bancario, descricao"));
            query.Add(QStringLiteral("  from vanto_fin.ocorrencia_retorno"));
            query.Add(
                QStringLiteral(" where digito_bancario = :IR%1 and codigo_banco = :codigo_banco")
                    .arg(k));
        }
        const QStringList codes = row.Occurrences();
        for (int k = 1; k <= 5; ++k) {
            const QString& code = codes[k - 1];
            // An absent code is Null, as the server stores an empty text.
            query.Bind(QStringLiteral("IR%1").arg(k), code.isEmpty() ? QVariant() : code);
        }
        query.Bind(QStringLiteral("codigo_banco"), row.CODIGO_BANCO);
        query.Open();
        while (query.Next()) {
            found.emplace_back(query.Value(QStringLiteral("digito_bancario")).toString(),
                               query.Value(QStringLiteral("descricao")).toString());
        }
    } catch (const std::exception&) {
        return {};
    }
    // The union leaves the order to the backend; the panel follows the row's codes.
    const QStringList order = row.Occurrences();
    std::stable_sort(found.begin(), found.end(), [&](const Occurrence& a, const Occurrence& b) {
        return order.indexOf(a.first) < order.indexOf(b.first);
    });
    return found;
}

ReaderEntry ResolveOwnExport(const QString& name) {
    if (name.isEmpty()) {
        return nullptr;
    }
    Dl_info own{};
    if (dladdr(reinterpret_cast<const void*>(&ResolveOwnExport), &own) == 0 ||
        own.dli_fname == nullptr) {
        return nullptr;
    }
    void* module = dlopen(own.dli_fname, RTLD_NOLOAD | RTLD_LAZY);
    if (module == nullptr) {
        return nullptr;
    }
    void* symbol = dlsym(module, name.toUtf8().constData());
    dlclose(module);
    // dlsym also searches what the module depends on; only the module's own routines count.
    Dl_info found{};
    if (symbol == nullptr || dladdr(symbol, &found) == 0 || found.dli_fbase != own.dli_fbase) {
        return nullptr;
    }
    return reinterpret_cast<ReaderEntry>(symbol);
}

} // namespace vanto::returns
