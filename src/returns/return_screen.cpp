#include "returns/return_screen.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/services.h"
#include "returns/display_masks.h"
#include "returns/listing_report.h"
#include "returns/return_form_widget.h"
#include "returns/settlement.h"
#include "text/money.h"
#include "vantofin/ui.h"

#include <algorithm>
#include <dlfcn.h>
#include <stdexcept>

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

QString ReaderName(const QString& bank) {
    data::Query query;
    query.Add(QStringLiteral("SELECT /*PRG# 3756*/ TRIM(RETORNO_PAGAMENTO_ELETRONICO) "
                             "RETORNO_PAGAMENTO_ELETRONICO"));
    query.Add(QStringLiteral("  FROM vanto_fin.banco"));
    query.Add(QStringLiteral(" WHERE codigo_banco = :codigo_banco"));
    bool numeric = false;
    const qint64 code = bank.toLongLong(&numeric);
    query.Bind(QStringLiteral("codigo_banco"), numeric ? QVariant(code) : QVariant(bank));
    if (!query.OpenFirst()) {
        return {};
    }
    return query.Value(QStringLiteral("RETORNO_PAGAMENTO_ELETRONICO")).toString().trimmed();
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
        const QString name = ReaderName(bank);
        if (!name.startsWith(kReaderPrefix) || name.size() == kReaderPrefix.size()) {
            throw ErroCarregandoDll();
        }
        const ReaderEntry reader = resolver_ ? resolver_(name) : nullptr;
        if (reader == nullptr) {
            throw ErroCarregandoDll();
        }
        Q_Retorno.SetTypedBank(bank.toLongLong());
        TF_Processar_Retorno* self = this;
        reader(&self);

        if (Q_Retorno.IsEmpty() || !mayProcess_) {
            b_processa = false;
        }

        for (const ReturnRow& row : Q_Retorno.Rows()) {
            bool numeric = false;
            const qint64 key = row.NUMERO_PAGAMENTO.trimmed().toLongLong(&numeric);
            // Item keys are numbers; anything else matches no item of either list.
            if (numeric) {
                data::KeyListAdd(row.TIPO == QLatin1String("T") ? 3 : 2, key);
            }
        }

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
        }
        batches.Close();

        data::Query total;
        total.Add(QStringLiteral("SELECT /*PRG# 3756*/ SUM(Valor) Valor_Total"));
        total.Add(QStringLiteral("  FROM VANTO_FIN.V_Item_Pagamento_Eletronico"));
        total.Add(QStringLiteral(" WHERE Sequencial_Pagamento in"));
        total.Add(QStringLiteral("       (select numero from vanto.clausula_in where chave = 1)"));
        if (total.OpenFirst()) {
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
