#include "screens/inconsistency_screen.h"

#include "data/services.h"
#include "screens/error_dialog.h"
#include "screens/report.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace vanto::screens {

namespace {

// The listed columns, in order, with their Portuguese titles for the printed report.
struct ListedColumn {
    const char* field;
    const char* title;
};
constexpr ListedColumn kColumns[] = {
    {"CODIGO_EMPRESA", "Empresa"}, {"DATA", "Data"},           {"CHAVE", "Chave"}, {"TIPO", "Tipo"},
    {"DOCUMENTO", "Documento"},    {"DESCRICAO", "Descrição"},
};

QString DisplayText(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) {
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    }
    return value.toString();
}

} // namespace

void InconsistencyHandler::Open() {
    query_.SetLines({
        QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
        QStringLiteral("  FROM vanto_fis.inconsistencia_contabilizacao I"),
        QStringLiteral(" ORDER BY I.DATA, I.TIPO"),
    });
    query_.Open();
}

std::unique_ptr<TF_Relatorio_Default> InconsistencyHandler::BuildReport() const {
    auto report = std::make_unique<TF_Relatorio_Default>(
        QStringLiteral("Relação Inconsistências Contabilização"));
    const QString today = data::ServerNow().date().toString(QStringLiteral("dd/MM/yyyy"));
    report->HeaderLines << data::CompanyName(data::CurrentCompany())
                        << today + QStringLiteral(" a ") + today;
    for (const ListedColumn& column : kColumns) {
        report->Columns.push_back({QString::fromUtf8(column.title), Qt::AlignLeft});
    }
    for (int row = 0; row < query_.rowCount(); ++row) {
        QStringList values;
        for (const ListedColumn& column : kColumns) {
            const QVariant value = query_.Field(row, QString::fromLatin1(column.field));
            values << (qstrcmp(column.field, "DATA") == 0 ? DisplayText(data::ToDate(value))
                                                          : DisplayText(value));
        }
        report->Rows << values;
    }
    return report;
}

void InconsistencyHandler::Print() const {
    BuildReport()->Preview();
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    resize(800, 420);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(&handler_.Q_Inconsistencia());
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    AddContent(grid_);
    print_ = new QPushButton(this);
    print_->setObjectName(QStringLiteral("B_Imprime"));
    AddButton(print_);
    connect(print_, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { handler_.Print(); }, this); });
    connect(&handler_.Q_Inconsistencia(), &QAbstractItemModel::modelReset, this,
            &TF_ProcessarContabilizacaoInconsistencia::Retranslate);
    Retranslate();
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    TF_Single_Form5::changeEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::Retranslate() {
    setWindowTitle(tr("Inconsistências Contábeis"));
    print_->setText(tr("&Imprime"));
    GridQuery& query = handler_.Q_Inconsistencia();
    const QString titles[] = {tr("Empresa"), tr("Data"),      tr("Chave"),
                              tr("Tipo"),    tr("Documento"), tr("Descrição")};
    for (int column = 0; column < query.FieldCount(); ++column) {
        const QString field = query.FieldName(column);
        bool listed = false;
        for (std::size_t i = 0; i < std::size(kColumns); ++i) {
            if (field.compare(QLatin1String(kColumns[i].field), Qt::CaseInsensitive) == 0) {
                query.setHeaderData(column, Qt::Horizontal, titles[i]);
                listed = true;
            }
        }
        grid_->setColumnHidden(column, !listed);
    }
}

} // namespace vanto::screens
