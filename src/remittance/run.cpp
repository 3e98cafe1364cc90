#include "remittance/run.h"

#include "common/clock.h"
#include "common/errors.h"
#include "data/dialect.h"
#include "data/query.h"
#include "data/services.h"
#include "data/session.h"
#include "data/transaction.h"
#include "remittance/bank_file.h"
#include "remittance/check_file.h"
#include "remittance/fields.h"
#include "remittance/log_report.h"
#include "screens/progress.h"
#include "text/money.h"
#include "text/text.h"
#include "vantofin/ui.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace vanto::remittance {

namespace {

using ui::MessageKind;
using ui::Ui;

QString TagOf(int programTag) {
    return QStringLiteral("/*PRG #%1*/").arg(programTag);
}

// The settings row holds numbers, but a text "1" means the same.
bool ParameterIsOne(const QVariant& value) {
    if (value.isNull()) {
        return false;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && number == 1.0;
}

// The log's keys are written as reals; a missing one counts as 0, as for transfer items.
QVariant AsReal(const QVariant& value) {
    return value.isNull() ? 0.0 : value.toDouble();
}

// Directories are stored with or without their trailing separator.
QString JoinPath(const QString& directory, const QString& fileName) {
    if (directory.endsWith(QLatin1Char('/'))) {
        return directory + fileName;
    }
    return directory + QLatin1Char('/') + fileName;
}

// The operator's own path with its file name in upper case, as the banks' software expects it.
// The directory is left as it is: paths are case-sensitive here.
QString UpperFileName(const QString& path) {
    const QFileInfo info(path);
    return JoinPath(info.path(), info.fileName().toUpper());
}

template <typename T>
void Require(const T* member, const char* name) {
    if (member == nullptr) {
        throw Error(QStringLiteral("The payment-list screen was handed over without %1.")
                        .arg(QLatin1String(name)));
    }
}

} // namespace

RemittanceRun::RemittanceRun(vantofin::TF_Enviar_Pagamento_Banco& list,
                             vantofin::TF_Enviar_Pagamento_Banco_Senha& confirmation,
                             Layout& layout)
    : list_(list), confirmation_(confirmation), layout_(layout), now_(Clock::Now()) {
    Require(list_.Q_Pagamento, "Q_Pagamento");
    Require(list_.Q_Parametro, "Q_Parametro");
    Require(list_.Q_Arquivo, "Q_Arquivo");
    Require(list_.Q_Remessa, "Q_Remessa");
    Require(list_.Q_Lote, "Q_Lote");
    items_ = std::make_unique<ItemRows>(
        *list_.Q_Arquivo,
        QStringList{QStringLiteral("FINALIDADE_DOC"), QStringLiteral("MODALIDADE_PAGAMENTO")},
        QStringList{QStringLiteral("QTD_PAGAMENTOS"), QStringLiteral("VALOR_TOTAL")});
}

RemittanceRun::~RemittanceRun() = default;

QString RemittanceRun::Tag() const {
    // Every statement of the run carries it, several per item.
    if (tag_.isEmpty()) {
        tag_ = TagOf(Variant().programTag);
    }
    return tag_;
}

void RemittanceRun::Execute() {
    if (!Payment().IsOpen() || Payment().Eof()) {
        throw Error(QStringLiteral("No payment is selected: Q_Pagamento has no current row."));
    }
    now_ = Clock::Now();
    recorded_ = false;
    data::Session& session = data::Session::DataBase();
    const QVariant payment = Payment().Field(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
    // Before anything is logged or written: two operators sending the same payment would
    // otherwise both hand a complete file to the bank, and it would pay twice.
    if (!ClaimPayment(session, payment, Variant().programTag)) {
        Ui().ShowMessage(MessageKind::Warning, ClaimLostMessage(session, payment));
        throw Abort();
    }
    try {
        Send();
    } catch (...) {
        try {
            ReleasePayment(session, payment, Variant().programTag);
        } catch (...) {
            // The error that ended the run is the one to report; the payment stays taken, which
            // keeps it from being sent twice until someone looks.
        }
        throw;
    }
    if (!recorded_) {
        ReleasePayment(session, payment, Variant().programTag);
    }
}

void RemittanceRun::Send() {
    {
        // From the item load on the operator may stop the run; nothing is written until later.
        const QString items = QStringLiteral("QUANTIDADE_ITENS");
        screens::Progress progress(
            QCoreApplication::translate("vanto::remittance::RemittanceRun",
                                        "Validando os itens do pagamento"),
            Payment().HasField(items) ? static_cast<qint64>(FieldNumber(Payment(), items)) : 0);
        LoadItems();
        ValidateItems(progress);
    }
    LogGate();
    if (Variant().nothingWhenNoItems && Items().RecordCount() == 0) {
        return;
    }
    ChooseFile();

    // The records go to a temporary beside the final name. Only a complete file that is on the
    // disk and passed the check gets the name the bank accepts.
    try {
        WriteFile();
        file_->Finish();
    } catch (const Abort&) {
        MirrorTotals();
        file_.reset();
        throw;
    } catch (const FileError& e) {
        MirrorTotals();
        file_.reset();
        throw Error(e.Message() + QStringLiteral("\nNenhum arquivo foi gerado e o pagamento não "
                                                 "foi marcado como enviado."));
    } catch (const std::exception& e) {
        MirrorTotals();
        file_.reset();
        throw Error(QStringLiteral("Erro ao gravar o arquivo %1:\n%2\n").arg(path_, MessageOf(e)) +
                    QStringLiteral("Nenhum arquivo foi gerado e o pagamento não foi marcado como "
                                   "enviado."));
    }
    MirrorTotals();

    try {
        CheckFile();
    } catch (const std::exception&) {
        SetAside(); // a file nobody could check is not to be sent either
        throw;
    }
    if (fileCheckFailed_) {
        if (!SetAside()) {
            throw Error(QStringLiteral("O arquivo %1 não passou na verificação e não pôde ser "
                                       "renomeado para %1.ERRO: não o envie ao banco.")
                            .arg(path_));
        }
        return;
    }

    try {
        Record();
    } catch (const std::exception& e) {
        const bool setAside = SetAside();
        throw Error(QStringLiteral("O pagamento não pôde ser marcado como enviado:\n%1\n")
                        .arg(MessageOf(e)) +
                    (setAside ? QStringLiteral("O arquivo foi renomeado para %1.ERRO.").arg(path_)
                              : QStringLiteral("Não envie o arquivo %1 ao banco.").arg(path_)));
    }
    recorded_ = true;
    file_.reset();
    Ui().ShowMessage(MessageKind::Information,
                     QStringLiteral("Arquivo ") + path_ + Variant().generatedSuffix);
}

void RemittanceRun::OpenItems(const QStringList& filterLines, const ItemBinds& filterValues) {
    if (list_.ItemQueryText.trimmed().isEmpty()) {
        throw Error(QStringLiteral("The payment-list screen has no item statement "
                                   "(ItemQueryText)."));
    }
    vantofin::Dataset& items = *list_.Q_Arquivo;
    items.Close();
    // A payment may have a hundred thousand items of more than a hundred columns: they are read
    // a row at a time rather than held in memory. The payment is taken for this run, so its
    // items stay as they are between passes.
    items.SetUniDirectional(true);
    items.SetSql(list_.ItemQueryText);
    for (const QString& line : filterLines) {
        items.AddSql(line);
    }
    items.Bind(QStringLiteral("SEQUENCIAL_PAGAMENTO"),
               Payment().Field(QStringLiteral("SEQUENCIAL_PAGAMENTO")));
    items.Bind(QStringLiteral("DATA_PAGAMENTO"),
               FieldDate(Payment(), QStringLiteral("DATA_PAGAMENTO")));
    for (const auto& [name, value] : filterValues) {
        items.Bind(name, value);
    }
    items.Open();
    items_->UseSource();
}

void RemittanceRun::SelectItems(const std::vector<ItemMatch>& conditions,
                                const QStringList& filterLines, const ItemBinds& filterValues) {
    if (!items_->Replay(conditions)) {
        OpenItems(filterLines, filterValues);
    }
}

void RemittanceRun::Log(const QString& message) {
    LogRemittanceInconsistency(message, Items().Field(QStringLiteral("CODIGO_FORNECEDOR")),
                               Items().Field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")),
                               Variant().programTag);
}

void RemittanceRun::WriteRecord(const QString& record) {
    if (!file_) {
        throw Error(QStringLiteral("A record was written while no remittance file was open."));
    }
    QByteArray bytes = EncodeWindows1252(record);
    bytes += "\r\n";
    file_->Write(bytes);
    if (progress_ != nullptr) {
        progress_->Step();
    }
}

void RemittanceRun::StateItemAmount(const QVariant& itemKey, qint64 cents) {
    bool ok = false;
    const qint64 key = itemKey.toLongLong(&ok);
    if (!ok) {
        throw Error(QStringLiteral("Item key '%1' is not a number.").arg(itemKey.toString()));
    }
    itemAmounts_[key] = cents;
}

// 1. The payment's items, and for some layouts an empty log to start from.
void RemittanceRun::LoadItems() {
    if (Variant().emptiesLogFirst) {
        data::Query clear;
        clear.Add(QStringLiteral("DELETE ") + Tag() +
                  QStringLiteral(" FROM VANTO_FIN.LOG_REMESSA_PAGFOR"));
        clear.Exec();
    }
    OpenItems();
    items_->Keep();
}

// 2. Every finding is logged and the pass goes on, so that the report lists them all at once.
void RemittanceRun::ValidateItems(screens::Progress& progress) {
    const RunVariant& variant = Variant();
    const bool checkDocuments =
        variant.documentCheck == DocumentCheck::WhenParameterIsOne &&
        ParameterIsOne(data::ReadSystemParameter(QStringLiteral("validar_cnpj_cpf")));

    // The two statements run per item are made once, for all of them.
    data::Query settled;
    settled.Add(QStringLiteral("SELECT ") + Tag() +
                QStringLiteral(" sequencial_titulo_pagar, codigo_fornecedor from "
                               "vanto_fin.Titulo_Pagar "));
    settled.Add(QStringLiteral("  where sequencial_titulo_pagar = :sequencial"));
    settled.Add(QStringLiteral("    and data_baixa is not null"));
    data::Query person;
    person.Add(QStringLiteral("select ") + Tag() +
               QStringLiteral(" tipo_pessoa from vanto_mat.fornecedor"));
    person.Add(QStringLiteral(" where codigo_fornecedor = :codigo"));

    firstItemTotalCents_.reset();
    for (Items().First(); !Items().Eof(); Items().Next()) {
        if (!firstItemTotalCents_) {
            firstItemTotalCents_ = FieldCents(Items(), QStringLiteral("VALOR_TOTAL"));
        }
        const bool titleItem = FieldText(Items(), QStringLiteral("TIPO")) == QLatin1String("D");
        if (titleItem) {
            settled.Bind(QStringLiteral("sequencial"),
                         Items().Field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")));
            if (settled.OpenFirst()) {
                const QVariant supplier = settled.Value(QStringLiteral("codigo_fornecedor"));
                const QVariant title = settled.Value(QStringLiteral("sequencial_titulo_pagar"));
                settled.Close();
                LogRemittanceInconsistency(QStringLiteral("Título já está liquidado!"), supplier,
                                           title, variant.programTag);
            }
            settled.Close();
        }
        if (titleItem && checkDocuments) {
            person.Bind(QStringLiteral("codigo"),
                        Items().Field(QStringLiteral("CODIGO_FORNECEDOR")));
            const QString type =
                person.OpenFirst() ? person.Value(0).toString().trimmed() : QString();
            person.Close();
            const QString document = FieldText(Items(), QStringLiteral("CGC_FORNECEDOR"));
            if (type == QLatin1String("F")) {
                confirmation_.CheckCPF1.SetText(document);
                if (!confirmation_.CheckCPF1.Valid()) {
                    Log(QStringLiteral("CPF ") + document + QStringLiteral(" está inválido!"));
                }
            } else {
                confirmation_.CheckCGC1.SetText(document);
                if (!confirmation_.CheckCGC1.Valid()) {
                    Log(QStringLiteral("CNPJ ") + document + QStringLiteral(" está inválido!"));
                }
            }
        }
        const bool modalityChecked =
            variant.blankModality == BlankModalityCheck::AllItems ||
            (variant.blankModality == BlankModalityCheck::TitleItemsOnly && titleItem);
        if (modalityChecked && FieldBlank(Items(), QStringLiteral("MODALIDADE_PAGAMENTO"))) {
            Log(QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
        }
        layout_.Validate(*this);
        progress.Step();
    }
    if (firstItemTotalCents_) {
        layout_.ItemsValidated(*this);
    }
}

// 3. Any line in the log, of this run or left by an earlier one, stops the file.
void RemittanceRun::LogGate() {
    data::Query log;
    log.Add(QStringLiteral("SELECT ") + Tag() +
            QStringLiteral(" * FROM VANTO_FIN.LOG_REMESSA_PAGFOR"));
    const bool logged = log.OpenFirst();
    log.Close();
    if (!logged) {
        return;
    }
    {
        TF_Relatorio_Log_Remessa_Pagfor report;
        report.QRLabel2 = QStringLiteral("Empresa: ") +
                          FieldText(Payment(), QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
        report.QRLabel3 = QStringLiteral("Data Pagamento: ") +
                          FieldDate(Payment(), QStringLiteral("DATA_PAGAMENTO"))
                              .toString(QStringLiteral("dd/MM/yyyy"));
        report.QRLabel11 = QStringLiteral("Número Pagamento: ") +
                           FieldText(Payment(), QStringLiteral("SEQUENCIAL_PAGAMENTO"));
        report.Reopen();
        try {
            report.Preview();
        } catch (const std::exception&) {
            // The run is cancelled all the same, and the log rows stay to be looked at again.
        }
    }
    Ui().ShowMessage(MessageKind::Information, QStringLiteral("Envio do arquivo cancelado !"));
    throw Abort();
}

// 4. The day's next file name in the account's directory; an existing file is never replaced
// unless the operator picks it in the dialog.
void RemittanceRun::ChooseFile() {
    const RunVariant& variant = Variant();
    vantofin::Dataset& sequence = *list_.Q_Remessa;
    sequence.Close();
    sequence.Bind(QStringLiteral("data"), FieldDate(Payment(), QStringLiteral("DATA_PAGAMENTO")));
    sequence.Open();
    fileName_ = QStringLiteral("PG") + now_.date().toString(QStringLiteral("ddMM")) +
                text::ZeroPadLeft(FieldText(sequence, QStringLiteral("REMESSA")), 2);

    const QString directory =
        Parameters().IsOpen() && !Parameters().Eof()
            ? FieldText(Parameters(), QStringLiteral("DIRETORIO_ARQUIVO_REMESSA"))
            : QString();
    const bool missing = variant.directoryRule == DirectoryRule::EmptyText
                             ? directory.isEmpty()
                             : directory.trimmed().isEmpty();
    if (missing) {
        Ui().ShowMessage(
            MessageKind::Error,
            QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"));
        throw Abort();
    }
    path_ = JoinPath(directory, (fileName_ + variant.extension).toUpper());

    if (QFileInfo::exists(path_)) {
        vantofin::OpenDialog& dialog = confirmation_.OpenDialog1;
        do {
            Ui().ShowMessage(MessageKind::Warning,
                             QStringLiteral("O arquivo ") + path_ +
                                 QStringLiteral(" já existe no diretório! Por favor, digite "
                                                "outro nome!"));
            dialog.FileName = path_;
            ui::FileDialogRequest request;
            request.title = QStringLiteral("Arquivo de remessa");
            request.directory = QFileInfo(path_).path();
            request.fileName = path_;
            if (!dialog.Filter.isEmpty()) {
                request.filters = QStringList{dialog.Filter};
            }
            request.defaultSuffix = dialog.DefaultExt;
            request.mustExist = false;
            const std::optional<QString> chosen = Ui().OpenFile(request);
            if (!chosen) {
                throw Abort();
            }
            dialog.FileName = *chosen;
            path_ = UpperFileName(*chosen);
            fileName_ = QFileInfo(path_).completeBaseName();
        } while (variant.existingFile == ExistingFileRule::AskUntilFree &&
                 QFileInfo::exists(path_));
        // A file of that name may be one the bank has not fetched yet: it is never replaced.
        if (QFileInfo::exists(path_) || QFileInfo(path_).isSymLink()) {
            Ui().ShowMessage(MessageKind::Warning,
                             QStringLiteral("O arquivo ") + path_ +
                                 QStringLiteral(" já existe e não será substituído. Envio do "
                                                "arquivo cancelado !"));
            throw Abort();
        }
    }

    file_ = std::make_unique<OutputFile>(path_, *fileCalls_);
}

// 5. The layout writes; the run only sets the usual starting totals.
void RemittanceRun::WriteFile() {
    // Until the file is complete the operator may stop: the file is then removed and the
    // payment stays approved. The items come back as the validation pass kept them; only when
    // it could not keep them are they read from the database again, which takes a while.
    screens::Progress progress(QCoreApplication::translate("vanto::remittance::RemittanceRun",
                                                           "Gravando o arquivo de remessa"),
                               0);
    totals_ = RunTotals{};
    itemAmounts_.clear();
    if (!items_->Replay({})) {
        Items().First();
    }
    if (firstItemTotalCents_) {
        totals_.amountExpectedCents = *firstItemTotalCents_;
    }
    progress_ = &progress;
    try {
        layout_.Write(*this);
    } catch (...) {
        progress_ = nullptr;
        throw;
    }
    progress_ = nullptr;
}

// 6.
void RemittanceRun::CheckFile() {
    const RemittanceFileKey key{
        static_cast<int>(FieldNumber(Payment(), QStringLiteral("CODIGO_BANCO"))),
        FieldText(Payment(), QStringLiteral("LEIAUTE_PAGFOR"))};
    fileCheckFailed_ = !CheckRemittanceFile(file_->TemporaryPath(), key, totals_);
}

// 7. The account's counter, the file name, the amounts the file carried and the sent state: all
// or none. The file takes its final name inside the unit, so that a payment is never recorded as
// sent without its file; should the commit fail, the file is set aside again.
void RemittanceRun::Record() {
    data::Transaction unit;

    data::Query counter;
    counter.Add(QStringLiteral("UPDATE ") + Tag() +
                QStringLiteral(" VANTO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "));
    counter.Add(QStringLiteral("   SET SEQUENCIAL_PAGA_ELETRONICO = "
                               "COALESCE(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 "));
    counter.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL"));
    counter.Bind(QStringLiteral("SEQUENCIAL"),
                 Payment().Field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")));
    counter.Exec();

    const QVariant payment = Payment().Field(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
    data::Query name;
    name.Add(QStringLiteral("UPDATE ") + Tag() +
             QStringLiteral(" VANTO_FIN.PAGAMENTO_ELETRONICO "));
    name.Add(QStringLiteral("   SET NOME_ARQUIVO = :nome_arquivo_puro "));
    name.Add(QStringLiteral("WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento "));
    name.Bind(QStringLiteral("nome_arquivo_puro"), fileName_);
    name.Bind(QStringLiteral("sequencial_pagamento"), payment);
    name.Exec();

    StoreItemAmounts(payment);

    // Still this run's: nobody released or took the payment while the file was written.
    data::Query sent;
    sent.Add(QStringLiteral("UPDATE ") + Tag() +
             QStringLiteral(" VANTO_FIN.PAGAMENTO_ELETRONICO "));
    sent.Add(QStringLiteral("   SET SITUACAO = 'E' "));
    sent.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
    sent.Add(QStringLiteral("   AND SITUACAO = :reservado"));
    sent.Bind(QStringLiteral("sequencial_pagamento"), payment);
    sent.Bind(QStringLiteral("reservado"), QString(QLatin1Char(kBeingSent)));
    if (sent.Exec() != 1) {
        throw Error(QStringLiteral("O pagamento %1 não estava mais reservado para este envio.")
                        .arg(payment.toString()));
    }

    file_->Publish();
    unit.Commit();
}

void RemittanceRun::StoreItemAmounts(const QVariant& payment) {
    if (itemAmounts_.empty()) {
        return;
    }
    data::Query update;
    update.Add(QStringLiteral("UPDATE ") + Tag() +
               QStringLiteral(" VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                              "   SET VALOR_REMESSA = :valor "
                              " WHERE SEQUENCIAL_ITEM_PAGAMENTO = :item "
                              "   AND SEQUENCIAL_PAGAMENTO = :pagamento"));
    update.Bind(QStringLiteral("pagamento"), payment);
    for (const auto& [item, cents] : itemAmounts_) {
        // Exact decimal text: the amount never passes through binary floating point here.
        update.Bind(QStringLiteral("valor"), text::CentsToDecimalText(cents));
        update.Bind(QStringLiteral("item"), item);
        if (update.Exec() != 1) {
            throw Error(QStringLiteral("O item %1 não pertence ao pagamento %2.")
                            .arg(item)
                            .arg(payment.toString()));
        }
    }
}

bool RemittanceRun::SetAside() {
    return !file_ || file_->SetAside();
}

void RemittanceRun::MirrorTotals() {
    confirmation_.AmountWritten = static_cast<double>(totals_.amountWrittenCents) / 100.0;
    confirmation_.AmountExpected = static_cast<double>(totals_.amountExpectedCents) / 100.0;
    confirmation_.RecordCount = static_cast<double>(totals_.recordCount);
    confirmation_.ControlRecordCount = static_cast<double>(totals_.controlRecordCount);
}

void RunRemittance(vantofin::TF_Enviar_Pagamento_Banco& list,
                   vantofin::TF_Enviar_Pagamento_Banco_Senha& confirmation, Layout& layout) {
    RemittanceRun run(list, confirmation, layout);
    run.Execute();
}

void LogRemittanceInconsistency(const QString& message, const QVariant& supplierCode,
                                const QVariant& titleKey, int programTag) {
    data::Query insert;
    insert.Add(QStringLiteral("INSERT ") + TagOf(programTag) +
               QStringLiteral(" INTO VANTO_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, "
                              "CODIGO_FORNECEDOR, OBSERVACAO) "));
    insert.Add(QStringLiteral(" VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM)"));
    insert.Bind(QStringLiteral("SEQUENCIAL"), AsReal(titleKey));
    insert.Bind(QStringLiteral("CODIGO"), AsReal(supplierCode));
    insert.Bind(QStringLiteral("MENSAGEM"), message);
    insert.Exec();
    data::CommitWork();
}

namespace {

// Moves the payment from one state to another, only from that state: how many rows moved.
int MovePayment(data::Session& session, const QVariant& paymentKey, int programTag, char from,
                char to) {
    data::Query move(session);
    move.Add(QStringLiteral("UPDATE ") + TagOf(programTag) +
             QStringLiteral(" VANTO_FIN.PAGAMENTO_ELETRONICO "));
    move.Add(QStringLiteral("   SET SITUACAO = :para "));
    move.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
    move.Add(QStringLiteral("   AND SITUACAO = :de"));
    move.Bind(QStringLiteral("para"), QString(QLatin1Char(to)));
    move.Bind(QStringLiteral("sequencial_pagamento"), paymentKey);
    move.Bind(QStringLiteral("de"), QString(QLatin1Char(from)));
    return move.Exec();
}

} // namespace

bool ClaimPayment(data::Session& session, const QVariant& paymentKey, int programTag) {
    return MovePayment(session, paymentKey, programTag, kApproved, kBeingSent) == 1;
}

void ReleasePayment(data::Session& session, const QVariant& paymentKey, int programTag) {
    MovePayment(session, paymentKey, programTag, kBeingSent, kApproved);
}

QString ClaimLostMessage(data::Session& session, const QVariant& paymentKey) {
    data::Query state(session);
    state.Add(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                             "WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
    state.Bind(QStringLiteral("sequencial_pagamento"), paymentKey);
    const QString payment = paymentKey.toString();
    const QString none = QStringLiteral(" Nenhum arquivo foi gerado.");
    if (!state.OpenFirst()) {
        return QStringLiteral("O pagamento %1 não existe mais.").arg(payment) + none;
    }
    const QString situation = state.Value(0).toString().trimmed();
    const QString file = state.Value(1).toString().trimmed();
    if (situation == QLatin1Char(kBeingSent)) {
        return QStringLiteral("O pagamento %1 está sendo enviado ao banco por outro usuário.")
                   .arg(payment) +
               none;
    }
    if (situation == QLatin1Char(kSent)) {
        return QStringLiteral("O pagamento %1 já foi enviado ao banco no arquivo %2.")
                   .arg(payment, file) +
               none;
    }
    return QStringLiteral("O pagamento %1 não está mais aprovado para envio (situação %2).")
               .arg(payment, situation) +
           none;
}

} // namespace vanto::remittance
