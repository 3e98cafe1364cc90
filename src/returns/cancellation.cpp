/*
 * Lets an operator take titles back out of electronic payments: lists the payment items of one
 * company by due date, has them ticked in a grid and deletes the ticked ones, leaving a history
 * row for each. Show() loads the permitted companies and the default dates, and Carrega() turns
 * the query into CancelRow entries that the table model owns. The ticks live in those rows, so
 * Cancelar() reads the selection from the model and each reload drops it. Cancelar() asks, checks
 * the whole selection, then locks, records and deletes item by item in one unit of work before it
 * reloads the list.
 */
#include "returns/cancellation.h"

#include "common/errors.h"
#include "data/query.h"
#include "data/row_lock.h"
#include "data/services.h"
#include "data/transaction.h"
#include "returns/display_masks.h"
#include "text/money.h"
#include "vantofin/ui.h"

#include <QBrush>
#include <array>

namespace vanto::returns {

namespace {

// Line separator inside the message texts built by Cancelar().
const QString kCr = QStringLiteral("\r");

// Decides how data() shows a cell: Key and Amount are right-aligned, Date and Amount go through a
// mask, and Tick has a check state in place of text.
enum class Kind { Key, Text, Date, Amount, Tick };

struct Column {
    const char* name;
    const char* caption; // null: a hidden column
    // Group heading, given as the header's tooltip. Empty means no group; it must not be null,
    // because headerData() reads its first character.
    const char* band;
    Kind kind;
};

// Shown columns first, in their bands; the hidden ones after them.
constexpr int kShown = 12;
// The position is the model's column number and must match the case in ValueOf(): a column added
// or moved here needs the same change there. REMOVER has to stay the last shown one, at index 11,
// since RemoverColumn() is kShown - 1. Texts that repeat one already marked for translation are
// written plain, because tr() looks them up by their content.
const std::array<Column, 19> kColumns{{
    {"CHAVE_PAGAMENTO", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Chave"),
     QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Pagamento"), Kind::Key},
    {"CODIGO_BANCO", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Banco"), "Pagamento",
     Kind::Key},
    {"NUMERO_CONTA", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Conta"), "Pagamento",
     Kind::Key},
    {"CRIACAO", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Criação"), "Pagamento",
     Kind::Date},
    {"USUARIO", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Usuário"), "Pagamento",
     Kind::Text},
    {"DATA_PAGAMENTO", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Pagamento"),
     "Pagamento", Kind::Date},
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Empresa"),
     QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Título"), Kind::Key},
    {"CHAVE_TITULO", "Chave", "Título", Kind::Key},
    {"NUMERO_TITULO", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Número"), "Título",
     Kind::Text},
    {"DATA_VENCIMENTO", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Vencimento"),
     "Título", Kind::Date},
    {"VALOR", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Valor"), "Título",
     Kind::Amount},
    {"REMOVER", QT_TRANSLATE_NOOP("vanto::returns::CancellationGrid", "Remover"), "", Kind::Tick},
    {"SEQUENCIAL_ITEM_PAGAMENTO", nullptr, "", Kind::Key},
    {"DATA_EMISSAO", nullptr, "", Kind::Date},
    {"SITUACAO_APROVACAO", nullptr, "", Kind::Text},
    {"RETORNO", nullptr, "", Kind::Text},
    {"DATA_BAIXA", nullptr, "", Kind::Date},
    {"ID_TITULO_PAGAR_MODALIDADE", nullptr, "", Kind::Key},
    {"SEQUENCIAL_CONTA_CORRENTE", nullptr, "", Kind::Key},
}};

// The column's value as data: keys as numbers, amounts in currency units, dates as dates; a
// missing value is invalid.
QVariant ValueOf(const CancelRow& row, int column) {
    // A QVariant built from an invalid QDate still answers true to isValid(), so a missing date is
    // turned into an empty QVariant for the test in data() to work.
    const auto date = [](const QDate& value) {
        return value.isValid() ? QVariant(value) : QVariant();
    };
    switch (column) {
    case 0:
        return row.CHAVE_PAGAMENTO;
    case 1:
        return row.CODIGO_BANCO;
    case 2:
        return row.NUMERO_CONTA;
    case 3:
        return date(row.CRIACAO);
    case 4:
        return row.USUARIO;
    case 5:
        return date(row.DATA_PAGAMENTO);
    case 6:
        return row.CODIGO_EMPRESA;
    case 7:
        return row.CHAVE_TITULO;
    case 8:
        return row.NUMERO_TITULO;
    case 9:
        return date(row.DATA_VENCIMENTO);
    case 10:
        // From cents to currency units: 123456 gives 1234.56. The displayed text does not pass
        // through this double; data() formats the cents directly.
        return static_cast<double>(row.VALOR) / 100.0;
    case 11:
        // The same 1 and 0 that setData() takes under Qt::EditRole.
        return row.REMOVER ? 1 : 0;
    case 12:
        return row.SEQUENCIAL_ITEM_PAGAMENTO;
    case 13:
        return date(row.DATA_EMISSAO);
    case 14:
        return row.SITUACAO_APROVACAO;
    case 15:
        return row.RETORNO;
    case 16:
        return date(row.DATA_BAIXA);
    case 17:
        return row.ID_TITULO_PAGAR_MODALIDADE ? QVariant(*row.ID_TITULO_PAGAR_MODALIDADE)
                                              : QVariant();
    case 18:
        return row.SEQUENCIAL_CONTA_CORRENTE;
    default:
        return {};
    }
}

// Keeps a null key apart from zero: toLongLong() on a null value gives 0, which would look like a
// real key.
std::optional<qint64> OptionalKey(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

} // namespace

CancellationGrid::CancellationGrid(QObject* parent) : QAbstractTableModel(parent) {}

int CancellationGrid::ShownColumnCount() {
    return kShown;
}

// The one column that can be changed, and the cell SetTick() reports as changed.
int CancellationGrid::RemoverColumn() {
    return kShown - 1;
}

// Replaces all rows at once. The begin and end calls must enclose the change, as attached views
// drop their indexes and read the model anew; ticks survive only if the new rows carry them.
void CancellationGrid::Reset(std::vector<CancelRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Every tick change goes through here, from the view and from the select-all, clear and invert
// commands. An unchanged tick sends no signal, and a row out of range throws from at() rather than
// touching memory outside the list.
void CancellationGrid::SetTick(int row, bool ticked) {
    CancelRow& line = rows_.at(static_cast<std::size_t>(row));
    if (line.REMOVER != ticked) {
        line.REMOVER = ticked;
        const QModelIndex cell = index(row, RemoverColumn());
        // The tick shows in the check state and in the edit value, so both roles are announced
        // along with the display role.
        Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole, Qt::DisplayRole, Qt::EditRole});
    }
}

// The table is flat: a valid parent is a cell, and cells have no children.
int CancellationGrid::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

// Counts the hidden columns too, 19 in all. The model hides nothing itself; ShownColumnCount()
// tells a view where the hidden ones begin.
int CancellationGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

// Display text is formatted for reading, while Qt::EditRole gives the plain value from ValueOf(),
// fit for sorting or calculating.
QVariant CancellationGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count() || index.column() >= columnCount()) {
        return {};
    }
    const CancelRow& row = rows_[static_cast<std::size_t>(index.row())];
    const Column& column = kColumns[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole: {
        // No text for the tick column, so that only the check box appears.
        if (column.kind == Kind::Tick) {
            return {};
        }
        if (column.kind == Kind::Amount) {
            return AmountMask(row.VALOR);
        }
        const QVariant value = ValueOf(row, index.column());
        if (column.kind == Kind::Date) {
            return value.isValid() ? DateMask(value.toDate()) : QString();
        }
        return value.isValid() ? value.toString() : QString();
    }
    case Qt::EditRole:
        return ValueOf(row, index.column());
    case Qt::CheckStateRole:
        return column.kind == Kind::Tick ? QVariant(row.REMOVER ? Qt::Checked : Qt::Unchecked)
                                         : QVariant();
    case Qt::TextAlignmentRole:
        return column.kind == Kind::Amount || column.kind == Kind::Key
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

// Accepts the REMOVER column only. True means the value was accepted, even when the tick was
// already in that state.
bool CancellationGrid::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != RemoverColumn() || index.row() >= Count()) {
        return false;
    }
    if (role == Qt::CheckStateRole) {
        // The two roles code a tick differently: Qt::Checked is 2, the edit value is 1. A 1 under
        // the check role is Qt::PartiallyChecked and clears the tick, as does a 2 under the edit
        // role.
        SetTick(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole) {
        SetTick(index.row(), value.toInt() == 1);
        return true;
    }
    return false;
}

// No cell is marked editable, so views open no editor; the tick is changed through its check box,
// or by code that calls setData().
Qt::ItemFlags CancellationGrid::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == RemoverColumn()) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// Row headers and sections out of range are left to the base class.
QVariant CancellationGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Column& column = kColumns[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        // Hidden columns have no caption and show their field name instead.
        return column.caption != nullptr ? tr(column.caption) : QString::fromLatin1(column.name);
    case Qt::ToolTipRole:
        return *column.band != '\0' ? tr(column.band) : QVariant();
    case Qt::UserRole:
        // The field name, the same in every language, so a column can be recognised without
        // relying on its caption or position.
        return QString::fromLatin1(column.name);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

// ---------------------------------------------------------------------------------------------

void TF_CancelamentoTituloPagfor::Show() {
    // The companies must be loaded before the current one is chosen, because SetEmpresa() accepts
    // only codes found in empresas_.
    data::Query companies;
    // The code in two digits, written in SQL every backend reads (no printf, no LPAD), and the
    // derived table named, as PostgreSQL wants it.
    companies.Add(QStringLiteral("select /*PRG#6802*/ * from( select codigo_empresa, '(' || "
                                 "case when codigo_empresa between 0 and 9 then '0' else '' end "
                                 "|| codigo_empresa || ') ' || razao_social razao_social"));
    companies.Add(QStringLiteral("  from vanto_fis.empresa empresa"));
    companies.Add(
        QStringLiteral(" where vanto.permissao_empresa(empresa.codigo_empresa) = 1 ) empresas"));
    // This razao_social is the built text that starts with the code, so up to 99 the companies
    // come in code order and not by name: code 7 reads "(07) ..." and precedes "(12) ...".
    companies.Add(QStringLiteral("order by razao_social"));
    companies.Open();
    empresas_.clear();
    while (companies.Next()) {
        empresas_.push_back({companies.Value(QStringLiteral("CODIGO_EMPRESA")).toLongLong(),
                             companies.Value(QStringLiteral("RAZAO_SOCIAL")).toString()});
    }
    // Cleared first, since SetEmpresa() leaves the choice alone when it refuses a code. If the
    // current company is not permitted, nothing is selected and Carrega() shows an empty list, not
    // the items of an earlier choice.
    empresa_.reset();
    SetEmpresa(data::CurrentCompany());

    // The server's date, so a wrong workstation clock does not shift the period. It covers two
    // days: on the 10th, titles due on the 9th and the 10th.
    const QDate today = data::ServerNow().date();
    dataInicial = today.addDays(-1);
    dataFinal = today;
    Carrega();
}

// Selects a company only if it is in the permitted list. On false the former selection stays, and
// in neither case is the list reloaded: the caller has to call Carrega().
bool TF_CancelamentoTituloPagfor::SetEmpresa(qint64 code) {
    for (const Company& company : empresas_) {
        if (company.code == code) {
            empresa_ = code;
            return true;
        }
    }
    return false;
}

void TF_CancelamentoTituloPagfor::Carrega() {
    // Filled apart from the grid and handed over at the end, so an exception while reading leaves
    // the previous list in place.
    std::vector<CancelRow> rows;
    if (!empresa_) {
        // No company the operator may see: nothing to list.
        Q_Itens.Reset({});
        return;
    }
    data::Query items;
    items.Add(QStringLiteral("SELECT /*PRG#6802*/ I.SEQUENCIAL_ITEM_PAGAMENTO, "
                             "I.ID_TITULO_PAGAR_MODALIDADE, I.RETORNO,"));
    // The aliases CHAVE_PAGAMENTO, CRIACAO and, below, CHAVE_TITULO are the names the reading loop
    // asks for; renaming one here means renaming it there.
    items.Add(QStringLiteral("       P.SEQUENCIAL_PAGAMENTO CHAVE_PAGAMENTO, "
                             "P.SEQUENCIAL_CONTA_CORRENTE, P.DATA CRIACAO, P.USUARIO, "
                             "P.DATA_PAGAMENTO,"));
    items.Add(QStringLiteral("       B.CODIGO_BANCO, C.NUMERO_CONTA,"));
    items.Add(QStringLiteral("       T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR CHAVE_TITULO, "
                             "T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, T.DATA_EMISSAO, "
                             "T.SITUACAO_APROVACAO, T.DATA_BAIXA"));
    items.Add(QStringLiteral("  FROM VANTO_FIN.TITULO_PAGAR T, VANTO_FIN.PAGAMENTO_ELETRONICO P, "
                             "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I, VANTO_FIS.EMPRESA E, "
                             "VANTO_FIN.BANCO B, VANTO_FIN.AGENCIA A, VANTO_FIN.CONTA_CORRENTE C, "
                             "VANTO_FIN.TITULO_PAGAR_MODALIDADE M"));
    items.Add(QStringLiteral(" WHERE I.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO"));
    items.Add(QStringLiteral("   AND I.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"));
    items.Add(QStringLiteral("   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"));
    items.Add(QStringLiteral("   AND C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE"));
    items.Add(QStringLiteral("   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"));
    items.Add(QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"));
    // An inner join on the item's own modality and, in the next condition, on its title: an item
    // without a matching modality row is not listed.
    items.Add(QStringLiteral("   AND M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"));
    items.Add(QStringLiteral("   AND M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"));
    items.Add(QStringLiteral("   AND T.CODIGO_EMPRESA = :codigo_empresa"));
    // Both ends are included. A start later than the end is no error; it simply finds nothing.
    items.Add(QStringLiteral("   AND T.DATA_VENCIMENTO BETWEEN :data_inicial AND :data_final"));
    items.Add(QStringLiteral(" ORDER BY CHAVE_PAGAMENTO, T.CODIGO_EMPRESA, T.DATA_VENCIMENTO, "
                             "T.NUMERO_TITULO"));
    items.Bind(QStringLiteral("codigo_empresa"), *empresa_);
    items.Bind(QStringLiteral("data_inicial"), dataInicial);
    items.Bind(QStringLiteral("data_final"), dataFinal);
    items.Open();
    while (items.Next()) {
        // Reads from the query's current row, so it is good only until the next call of Next().
        const auto value = [&items](const char* column) {
            return items.Value(QString::fromLatin1(column));
        };
        CancelRow row;
        row.SEQUENCIAL_ITEM_PAGAMENTO = value("SEQUENCIAL_ITEM_PAGAMENTO").toLongLong();
        row.ID_TITULO_PAGAR_MODALIDADE = OptionalKey(value("ID_TITULO_PAGAR_MODALIDADE"));
        row.RETORNO = value("RETORNO").toString();
        row.CHAVE_PAGAMENTO = value("CHAVE_PAGAMENTO").toLongLong();
        row.SEQUENCIAL_CONTA_CORRENTE = value("SEQUENCIAL_CONTA_CORRENTE").toLongLong();
        row.CRIACAO = data::ToDate(value("CRIACAO"));
        row.USUARIO = value("USUARIO").toString();
        row.DATA_PAGAMENTO = data::ToDate(value("DATA_PAGAMENTO"));
        row.CODIGO_BANCO = value("CODIGO_BANCO").toLongLong();
        row.NUMERO_CONTA = value("NUMERO_CONTA").toLongLong();
        row.CODIGO_EMPRESA = value("CODIGO_EMPRESA").toLongLong();
        row.CHAVE_TITULO = value("CHAVE_TITULO").toLongLong();
        row.NUMERO_TITULO = value("NUMERO_TITULO").toString();
        row.DATA_VENCIMENTO = data::ToDate(value("DATA_VENCIMENTO"));
        // Held as whole cents, so no fraction is lost to binary rounding.
        row.VALOR = text::AmountToCents(value("VALOR"));
        row.DATA_EMISSAO = data::ToDate(value("DATA_EMISSAO"));
        row.SITUACAO_APROVACAO = value("SITUACAO_APROVACAO").toString();
        row.DATA_BAIXA = data::ToDate(value("DATA_BAIXA"));
        rows.push_back(std::move(row));
    }
    Q_Itens.Reset(std::move(rows));
}

// Goes row by row through SetTick(), so only the rows whose tick really changes send a signal.
void TF_CancelamentoTituloPagfor::SelecionarTodos() {
    for (int row = 0; row < Q_Itens.Count(); ++row) {
        Q_Itens.SetTick(row, true);
    }
}

void TF_CancelamentoTituloPagfor::DesmarcarTodos() {
    for (int row = 0; row < Q_Itens.Count(); ++row) {
        Q_Itens.SetTick(row, false);
    }
}

void TF_CancelamentoTituloPagfor::InverterSelecao() {
    for (int row = 0; row < Q_Itens.Count(); ++row) {
        // Each new state is taken from the row's own tick, so running the command twice restores
        // the selection.
        Q_Itens.SetTick(row, !Q_Itens.Rows()[static_cast<std::size_t>(row)].REMOVER);
    }
}

CancelOutcome TF_CancelamentoTituloPagfor::Cancelar() {
    // Every normal exit passes through here, so the returned outcome and lastOutcome cannot
    // differ.
    const auto end = [this](CancelOutcome outcome) {
        lastOutcome = outcome;
        return outcome;
    };
    // Emptied at the start: if an exception leaves the method, lastOutcome stays empty and does
    // not show the result of an earlier run.
    lastOutcome.reset();
    if (!ui::Ui().AskYesNo(QStringLiteral(
            "Deseja remover o vínculo do(s) títulos(s) selecionado(s) com o PagFor ?"))) {
        return end(CancelOutcome::Declined);
    }

    // Copies of the rows, so the transaction below works on the selection as it was checked,
    // independent of the grid.
    std::vector<CancelRow> ticked;
    // Collected over the whole selection, so that one message names every title concerned and not
    // just the first.
    QStringList reconciled;
    for (const CancelRow& row : Q_Itens.Rows()) {
        if (!row.REMOVER) {
            continue;
        }
        ticked.push_back(row);
        data::Query movement;
        // Follows the item through its modality and the title's payment to the bank movement, and
        // finds it when the movement has status C or a reconciliation date. The parentheses around
        // the OR are essential: AND binds tighter, and without them any dated movement would
        // match, whatever the item.
        movement.Add(QStringLiteral(
            "SELECT /*PRG# 6802*/ 1 FROM VANTO_FIN.MOVIMENTO_BANCARIO M, "
            "VANTO_FIN.PAGAMENTO_TITULO PT, VANTO_FIN.TITULO_PAGAR_MODALIDADE TP, "
            "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = "
            "PT.SEQUENCIAL_MOVIMENTO_BANCARIO AND PT.ID_TITULO_PAGAR_MODALIDADE = "
            "TP.ID_TITULO_PAGAR_MODALIDADE AND TP.ID_TITULO_PAGAR_MODALIDADE = "
            "I.ID_TITULO_PAGAR_MODALIDADE AND I.SEQUENCIAL_ITEM_PAGAMENTO = "
            ":SEQUENCIAL_ITEM_PAGAMENTO AND (M.SITUACAO = 'C' OR M.DATA_CONCILIACAO IS NOT NULL)"));
        movement.Bind(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"), row.SEQUENCIAL_ITEM_PAGAMENTO);
        if (movement.OpenFirst()) {
            reconciled << QString::number(row.CHAVE_TITULO);
        }
    }
    // One reconciled title refuses the whole selection: with five ticked and one reconciled, none
    // is cancelled.
    if (!reconciled.isEmpty()) {
        ui::Ui().ShowMessage(ui::MessageKind::Error,
                             QStringLiteral("O Titulo selecionado possui movimento bancário "
                                            "conciliado. Por favor verificar! Chave: ") +
                                 reconciled.join(QStringLiteral(", ")));
        return end(CancelOutcome::Refused);
    }
    // With nothing ticked the loop ran no query and the reconciled list is empty too, so this case
    // always arrives here.
    if (ticked.empty()) {
        ui::Ui().ShowMessage(ui::MessageKind::Error,
                             QStringLiteral("É necessário selecionar o(s) Títulos(s) que deseja "
                                            "cancelar a remessa."));
        return end(CancelOutcome::Refused);
    }

    // One unit of work (a savepoint when the host has work pending): every ticked item or none.
    // The history row is written from the database's own row, before the item goes, and only
    // for an item that is still there: another operator may have cancelled it meanwhile.
    int cancelled = 0;
    QStringList gone;
    {
        // The enclosing block ends the unit of work before Carrega() reads the list again.
        data::Transaction unit;
        // The item in progress, for the error message. It points into ticked, which must therefore
        // not grow or shrink during the loop.
        const CancelRow* current = nullptr;
        try {
            for (const CancelRow& row : ticked) {
                current = &row;
                // Another workstation cancelling the same item at this moment is waited for
                // here, and its cancellation is then seen below: without the lock both would read
                // the item and write a history row for it.
                data::Query lock;
                lock.Add(QStringLiteral("SELECT /*PRG#6802*/ SEQUENCIAL_ITEM_PAGAMENTO FROM "
                                        "VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                        "SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"));
                lock.Bind(QStringLiteral("sequencial"), row.SEQUENCIAL_ITEM_PAGAMENTO);
                // The lock must come before the history insert and lasts until the unit ends, so
                // the item cannot change between being recorded and being deleted.
                data::LockRows(lock);
                data::Query history;
                history.Add(QStringLiteral(
                    "INSERT /*PRG#6802*/ INTO VANTO_FIN.HISTORICO_CANCELAMENTO_PAGFOR "
                    "(ID_HISTORICO_CANC_PAGFOR, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO, "
                    "DATA_PAGAMENTO, DATA_EMISSAO_TITULO, VALOR_TITULO, SITUACAO_APROVACAO, "
                    "DATA_BAIXA, ID_TITULO_PAGAR_MODALIDADE, RETORNO)"));
                history.Add(QStringLiteral(
                    "SELECT VANTO_FIN.SQ_HISTORICO_CANC_PAGFOR.NEXTVAL, "
                    "T.SEQUENCIAL_TITULO_PAGAR, P.SEQUENCIAL_PAGAMENTO, P.DATA_PAGAMENTO, "
                    "T.DATA_EMISSAO, T.VALOR, T.SITUACAO_APROVACAO, T.DATA_BAIXA, "
                    "I.ID_TITULO_PAGAR_MODALIDADE, I.RETORNO"));
                history.Add(
                    QStringLiteral("  FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO I, "
                                   "VANTO_FIN.PAGAMENTO_ELETRONICO P, VANTO_FIN.TITULO_PAGAR T"));
                history.Add(QStringLiteral(" WHERE I.SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"));
                history.Add(
                    QStringLiteral("   AND P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"));
                history.Add(
                    QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"));
                history.Bind(QStringLiteral("sequencial"), row.SEQUENCIAL_ITEM_PAGAMENTO);
                // No row inserted means the item was no longer there to copy from. That is not
                // treated as an error: with three ticked and one gone, the other two are still
                // cancelled and the third is named at the end.
                if (history.Exec() == 0) {
                    gone << QString::number(row.SEQUENCIAL_ITEM_PAGAMENTO);
                    continue;
                }
                // Only after the insert, which selects from this very row; deleted first, it would
                // leave nothing to record.
                data::Query remove;
                remove.Add(QStringLiteral("DELETE /*PRG#6802*/ FROM "
                                          "vanto_fin.item_pagamento_eletronico WHERE "
                                          "sequencial_item_pagamento = :sequencial"));
                remove.Bind(QStringLiteral("sequencial"), row.SEQUENCIAL_ITEM_PAGAMENTO);
                remove.Exec();
                ++cancelled;
            }
            unit.RequireOpen();
            // From here on a failure belongs to the commit and not to an item; null makes the
            // handler choose the COMMIT text.
            current = nullptr;
            unit.Commit();
        } catch (const DatabaseError& error) {
            // Undone before the message appears, so the row locks are not held while the operator
            // reads it. A failing rollback is swallowed so that it cannot replace the first error.
            try {
                unit.Rollback();
            } catch (const std::exception&) {
                // The error that brought us here is the one the operator must read.
            }
            const QString what =
                current != nullptr
                    ? QStringLiteral("Erro ao cancelar o item %1 do pagamento %2 (título %3).")
                          .arg(current->SEQUENCIAL_ITEM_PAGAMENTO)
                          .arg(current->CHAVE_PAGAMENTO)
                          .arg(current->CHAVE_TITULO)
                    : QStringLiteral("Erro ao confirmar o cancelamento (COMMIT).");
            ui::Ui().ShowMessage(ui::MessageKind::Error,
                                 what + kCr + error.DatabaseText() + kCr +
                                     QStringLiteral("Nenhum título foi cancelado."));
            // The list is not reloaded on failure, so the ticks remain and the operator can try
            // again.
            return end(CancelOutcome::Failed);
        }
    }

    // Reads the list after the commit, so an error here does not undo the cancellations. The
    // cancelled items disappear, as their rows are gone, and all ticks are cleared.
    Carrega();
    // Zero takes the plural form: if other sessions had cancelled every ticked item, the text says
    // 0 and the outcome is still Done.
    QString done = QStringLiteral("Processamento concluído !") + kCr +
                   (cancelled == 1 ? QStringLiteral("1 título cancelado.")
                                   : QStringLiteral("%1 títulos cancelados.").arg(cancelled));
    if (!gone.isEmpty()) {
        // These are item keys, unlike the title keys listed in the message about reconciled
        // movements.
        done += kCr + QStringLiteral("Já cancelados por outra sessão: ") +
                gone.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    ui::Ui().ShowMessage(ui::MessageKind::Information, done);
    return end(CancelOutcome::Done);
}

} // namespace vanto::returns
