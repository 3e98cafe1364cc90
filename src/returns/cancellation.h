#pragma once
// Cancellation of remitted titles: the payment items of one company whose titles fall due in a
// date range, ticked by the operator and detached from their payments, each leaving a history
// row. The state lives here; the window (cancellation_form) is a thin form over it.

#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace vanto::returns {

// One payment item of a title, as the list shows it.
struct CancelRow {
    qint64 SEQUENCIAL_ITEM_PAGAMENTO = 0;
    std::optional<qint64> ID_TITULO_PAGAR_MODALIDADE;
    QString RETORNO;
    qint64 CHAVE_PAGAMENTO = 0;
    qint64 SEQUENCIAL_CONTA_CORRENTE = 0;
    QDate CRIACAO;
    QString USUARIO;
    QDate DATA_PAGAMENTO;
    qint64 CODIGO_BANCO = 0;
    qint64 NUMERO_CONTA = 0;
    qint64 CODIGO_EMPRESA = 0;
    qint64 CHAVE_TITULO = 0;
    QString NUMERO_TITULO;
    QDate DATA_VENCIMENTO;
    qint64 VALOR = 0; // cents
    QDate DATA_EMISSAO;
    QString SITUACAO_APROVACAO;
    QDate DATA_BAIXA;
    bool REMOVER = false;
};

// The list: shown columns in three bands (payment, title, the tick), then the hidden ones. The
// header gives the caption (DisplayRole), the band (ToolTipRole) and the field name (UserRole);
// "Remover" is the only editable column, a check box.
class CancellationGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CancellationGrid(QObject* parent = nullptr);

    static int ShownColumnCount();
    static int RemoverColumn();

    void Reset(std::vector<CancelRow> rows);
    const std::vector<CancelRow>& Rows() const { return rows_; }
    int Count() const { return static_cast<int>(rows_.size()); }
    void SetTick(int row, bool ticked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<CancelRow> rows_;
};

// What the last "&Cancelar Remessa" came to.
enum class CancelOutcome {
    Declined, // the operator did not confirm
    Refused,  // nothing ticked, or a ticked title has a reconciled movement
    Failed,   // a database error: nothing was cancelled
    Done,
};

class TF_CancelamentoTituloPagfor {
public:
    struct Company {
        qint64 code = 0;
        QString name; // "(01) NAME"
    };

    // The companies the operator may see, the current company chosen, the due dates from
    // yesterday to today, and the list loaded.
    void Show();
    // The list of the chosen company and due dates; the ticks are lost.
    void Carrega();

    const std::vector<Company>& Empresas() const { return empresas_; }
    std::optional<qint64> Empresa() const { return empresa_; }
    // Only a company of the list can be chosen: false for any other.
    bool SetEmpresa(qint64 code);

    void SelecionarTodos();
    void DesmarcarTodos();
    void InverterSelecao();

    // Detaches the ticked items from their payments, all of them or none.
    CancelOutcome Cancelar();

    QDate dataInicial;
    QDate dataFinal;
    CancellationGrid Q_Itens;
    std::optional<CancelOutcome> lastOutcome;

private:
    std::vector<Company> empresas_;
    std::optional<qint64> empresa_;
};

} // namespace vanto::returns
