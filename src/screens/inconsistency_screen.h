#pragma once
// "Inconsistências Contábeis": the accounting inconsistencies that an online posting of the
// server reported, listed for the user and printable.

#include "screens/grid_query.h"
#include "screens/single_form.h"

#include <memory>

class QPushButton;
class QTableView;

namespace vanto::screens {

class TF_Relatorio_Default;

class InconsistencyHandler {
public:
    InconsistencyHandler() = default;

    GridQuery& Q_Inconsistencia() { return query_; }
    void Open();
    bool HasRows() const { return query_.IsActive() && query_.rowCount() > 0; }
    // "Relação Inconsistências Contabilização": the company's name, the period (the server's
    // date twice) and the listed rows.
    std::unique_ptr<TF_Relatorio_Default> BuildReport() const;
    // Builds the report and hands it to the UI service.
    void Print() const;

private:
    GridQuery query_;
};

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    void Open() { handler_.Open(); }
    bool HasRows() const { return handler_.HasRows(); }
    InconsistencyHandler& Handler() { return handler_; }
    QPushButton* B_Imprime() const { return print_; }
    QTableView* DBGrid1() const { return grid_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    InconsistencyHandler handler_;
    QTableView* grid_ = nullptr;
    QPushButton* print_ = nullptr;
};

} // namespace vanto::screens
