// The operator's desk on a demo database: the main window's list and actions driven through its
// widgets, and long work stopped by the operator leaving the database and the folders as they
// were.

#include "bank_simulator.h"
#include "data/query.h"
#include "data/schema.h"
#include "data/services.h"
#include "host_session.h"
#include "main_window.h"
#include "payment_list.h"
#include "print_qstring.h"
#include "return_command.h"
#include "screens/ui_service.h"
#include "send_payment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using vanto::host::HostOptions;
using vanto::host::HostSession;
using vanto::host::MainWindow;

// The headless service, with progress the test stops: the `stopIndex`-th progress begun (0 for
// the first) answers "stop" once `stopStep` items are done.
class StoppingUi : public vanto::ui::HeadlessUi {
public:
    using HeadlessUi::HeadlessUi;

    void StopAt(int index, qint64 step) {
        stopIndex_ = index;
        stopStep_ = step;
    }

    std::unique_ptr<vanto::ui::ProgressReporter> BeginProgress(const QString& title,
                                                               qint64 total) override {
        titles.push_back(title);
        totals.push_back(total);
        const bool stops = static_cast<int>(titles.size()) - 1 == stopIndex_;
        return std::make_unique<Reporter>(stops ? stopStep_ : -1, steps);
    }

    std::vector<QString> titles;
    std::vector<qint64> totals;
    qint64 steps = 0; // items reported, all progress together

private:
    class Reporter : public vanto::ui::ProgressReporter {
    public:
        Reporter(qint64 stopAt, qint64& steps) : stopAt_(stopAt), steps_(steps) {}
        bool Advance(qint64 done) override {
            ++steps_;
            return stopAt_ < 0 || done < stopAt_;
        }

    private:
        qint64 stopAt_;
        qint64& steps_;
    };

    int stopIndex_ = -1;
    qint64 stopStep_ = 0;
};

class Desk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        options_.databasePath = dir_.filePath(QStringLiteral("vanto.sqlite"));
        options_.pluginPath = QStringLiteral(VANTO_PLUGIN_PATH);
        options_.language = Language();
        session_ = std::make_unique<HostSession>(options_);
        session_->Open(true);
        vanto::data::CreateSchema(session_->Db());
        vanto::data::LoadDemoData(session_->Db(), dir_.path());
        vanto::ui::InstallUi(&ui_);
        session_->AttachLibrary();
    }
    void TearDown() override {
        session_.reset();
        vanto::ui::InstallUi(nullptr);
    }

    virtual int Language() const { return 1; }

    QString Output() {
        stream_.flush();
        return output_;
    }

    QString Scalar(const QString& sql) {
        vanto::data::Query query;
        query.Add(sql);
        return query.OpenFirst() ? query.Value(0).toString() : QStringLiteral("(none)");
    }

    // Every row of every table, in key order: what "the database as it was" means.
    QString DatabaseDump() {
        QStringList tables;
        QSqlQuery list(session_->Db());
        list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                 "ORDER BY name"));
        while (list.next()) {
            tables << list.value(0).toString();
        }
        QString dump;
        for (const QString& table : tables) {
            QSqlQuery rows(session_->Db());
            rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            dump += table + QLatin1Char('\n');
            while (rows.next()) {
                QStringList cells;
                for (int i = 0; i < rows.record().count(); ++i) {
                    cells << (rows.value(i).isNull() ? QStringLiteral("<null>")
                                                     : rows.value(i).toString());
                }
                dump += cells.join(QLatin1Char('|')) + QLatin1Char('\n');
            }
        }
        return dump;
    }

    // Every file under the demo folder (hidden ones too) with its content's hash, the database
    // itself aside.
    QStringList Folder() {
        QStringList files;
        QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QStringLiteral("vanto.sqlite"))) {
                continue;
            }
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files << path + QLatin1Char(' ') +
                         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        files.sort();
        return files;
    }

    // Sends payment 1 and writes the bank's return of its file; the return's path.
    QString SentWithReturn() {
        EXPECT_EQ(vanto::host::SendPayment(*session_, 1), 0) << Output().toStdString();
        const QString remittance = vanto::host::SentFilePath(PaymentRow(1));
        EXPECT_FALSE(remittance.isEmpty());
        const QString path = dir_.filePath(QStringLiteral("retorno.ret"));
        vanto::host::WriteBankReturn(remittance, path, {});
        return path;
    }

    vanto::host::PaymentRow PaymentRow(qint64 key) {
        for (const auto& row : vanto::host::ListPayments({})) {
            if (row.key == key) {
                return row;
            }
        }
        ADD_FAILURE() << "payment " << key << " is not listed";
        return {};
    }

    QTemporaryDir dir_;
    HostOptions options_;
    std::unique_ptr<HostSession> session_;
    QString output_;
    QTextStream stream_{&output_};
    StoppingUi ui_{stream_, {}, QString()};
};

// --- Stopping long work ----------------------------------------------------------------------

// Stopped in the validation pass or while the file is being written, a remittance leaves no file
// (not even its temporary), the payment approved and every counter as it was; sent afterwards it
// goes as if nothing had happened.
TEST_F(Desk, StoppingARemittanceLeavesNoTraceAndTheNextSendWorks) {
    const struct {
        int progress; // 0: validation, 1: writing
        qint64 step;
    } cases[] = {{0, 1}, {0, 2}, {1, 1}, {1, 3}};
    const QString database = DatabaseDump();
    const QStringList folder = Folder();
    for (const auto& stop : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << stop.progress << " step " << stop.step);
        ui_.titles.clear();
        ui_.StopAt(stop.progress, stop.step);
        EXPECT_EQ(vanto::host::SendPayment(*session_, 1), 3);
        EXPECT_EQ(DatabaseDump(), database);
        EXPECT_EQ(Folder(), folder);
        EXPECT_TRUE(Output().endsWith(QStringLiteral(
            "[information] Operação interrompida pelo operador. Nada foi gravado.\n")))
            << Output().toStdString();
        ASSERT_EQ(ui_.titles.size(), static_cast<std::size_t>(stop.progress + 1));
    }
    EXPECT_EQ(ui_.titles.front(), QStringLiteral("Validando os itens do pagamento"));
    EXPECT_EQ(ui_.titles.back(), QStringLiteral("Gravando o arquivo de remessa"));

    ui_.StopAt(-1, 0);
    EXPECT_EQ(vanto::host::SendPayment(*session_, 1), 0) << Output().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                    "WHERE SEQUENCIAL_PAGAMENTO = 1")),
              QStringLiteral("E"));
    EXPECT_FALSE(vanto::host::SentFilePath(PaymentRow(1)).isEmpty());
    // The validation pass counted the payment's items.
    EXPECT_EQ(ui_.totals.front(), PaymentRow(1).items);
}

// Stopped while the return is read, the grid stays empty and nothing can be processed; stopped
// while it is settled, the whole unit is undone and the same file then settles in full.
TEST_F(Desk, StoppingAReturnLoadOrSettlementKeepsNothingOfIt) {
    const QString file = SentWithReturn();
    const QString database = DatabaseDump();
    QString out;
    QTextStream rows(&out);

    ui_.titles.clear();
    ui_.StopAt(0, 1);
    EXPECT_EQ(vanto::host::RunReturnCommand(*session_, QStringLiteral("237"), file, false, rows),
              1);
    rows.flush();
    EXPECT_FALSE(out.contains(QLatin1Char('{'))) << out.toStdString();
    ASSERT_FALSE(ui_.titles.empty());
    EXPECT_EQ(ui_.titles.front(), QStringLiteral("Lendo o arquivo de retorno"));
    EXPECT_EQ(DatabaseDump(), database);

    // Loaded in full, then stopped on the second row of the settlement (the answer to its
    // question is never asked for).
    ui_.titles.clear();
    ui_.StopAt(1, 2);
    EXPECT_EQ(vanto::host::RunReturnCommand(*session_, QStringLiteral("237"), file, true, rows), 1);
    ASSERT_EQ(ui_.titles.size(), 2u);
    EXPECT_EQ(ui_.titles.back(), QStringLiteral("Processando o retorno"));
    EXPECT_FALSE(Output().contains(QStringLiteral("Deseja confirmar"))) << Output().toStdString();
    EXPECT_EQ(DatabaseDump(), database);

    ui_.StopAt(-1, 0);
    vanto::ui::HeadlessUi yes(stream_, {QStringLiteral("yes")}, QString());
    vanto::ui::InstallUi(&yes);
    EXPECT_EQ(vanto::host::RunReturnCommand(*session_, QStringLiteral("237"), file, true, rows), 0)
        << Output().toStdString();
    vanto::ui::InstallUi(&ui_);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SITUACAO FROM VANTO_FIN.PAGAMENTO_ELETRONICO "
                                    "WHERE SEQUENCIAL_PAGAMENTO = 1")),
              QStringLiteral("F"));
}

// --- The main window -------------------------------------------------------------------------

class DeskWindow : public Desk {
protected:
    void SetUp() override {
        Desk::SetUp();
        window_ = std::make_unique<MainWindow>(*session_);
        window_->show();
        grid_ = window_->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(grid_, nullptr);
    }
    void TearDown() override {
        window_.reset();
        Desk::TearDown();
    }

    QString Cell(int row, int column) const {
        return grid_->model()->index(row, column).data().toString();
    }
    int Rows() const { return grid_->model()->rowCount(); }
    QAction* Action(const char* name) const {
        auto* action = window_->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // The row of a payment in the grid as it is sorted now.
    int RowOf(qint64 key) const {
        for (int row = 0; row < Rows(); ++row) {
            if (Cell(row, MainWindow::ColKey) == QString::number(key)) {
                return row;
            }
        }
        return -1;
    }

    std::unique_ptr<MainWindow> window_;
    QTableView* grid_ = nullptr;
};

TEST_F(DeskWindow, ListsTheCompanysPaymentsWithTheirStateBankAndAmount) {
    const auto payments = vanto::host::ListPayments({});
    ASSERT_GT(payments.size(), 2u);
    ASSERT_EQ(Rows(), static_cast<int>(payments.size()));
    const int first = RowOf(1);
    ASSERT_GE(first, 0);
    EXPECT_EQ(Cell(first, MainWindow::ColState), QStringLiteral("Aprovado"));
    EXPECT_TRUE(Cell(first, MainWindow::ColBank).startsWith(QStringLiteral("237 - ")));
    EXPECT_EQ(Cell(first, MainWindow::ColItems), QString::number(PaymentRow(1).items));
    EXPECT_TRUE(Cell(first, MainWindow::ColFile).isEmpty());
    // The finished payment of the demo carries its file's name.
    const int finished = RowOf(12);
    ASSERT_GE(finished, 0);
    EXPECT_EQ(Cell(finished, MainWindow::ColState), QStringLiteral("Finalizado"));
    EXPECT_FALSE(Cell(finished, MainWindow::ColFile).isEmpty());
}

// Sorting by a column's title, filtering by state and by payment date, and the company switch.
TEST_F(DeskWindow, SortsFiltersAndSwitchesCompany) {
    const int all = Rows();
    QHeaderView* header = grid_->horizontalHeader();
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, 4));
    };
    const auto amounts = [&] {
        std::vector<qint64> cents;
        for (int row = 0; row < Rows(); ++row) {
            cents.push_back(
                grid_->model()->index(row, MainWindow::ColAmount).data(Qt::UserRole).toLongLong());
        }
        return cents;
    };
    clickTitle(MainWindow::ColAmount);
    const std::vector<qint64> first = amounts();
    clickTitle(MainWindow::ColAmount);
    const std::vector<qint64> second = amounts();
    // One click sorts by the amount, the next one the other way round.
    const bool firstAscending = std::is_sorted(first.begin(), first.end());
    const std::vector<qint64>& ascending = firstAscending ? first : second;
    const std::vector<qint64>& descending = firstAscending ? second : first;
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    EXPECT_NE(ascending, descending);

    auto* state = window_->findChild<QComboBox*>(QStringLiteral("cbSituacao"));
    state->setCurrentIndex(state->findText(QStringLiteral("Finalizado")));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, MainWindow::ColKey), QStringLiteral("12"));
    state->setCurrentIndex(state->findText(QStringLiteral("Todas")));
    EXPECT_EQ(Rows(), all);

    // One day of the list: only the payments of that day.
    const QDate day = PaymentRow(12).date;
    int onThatDay = 0;
    for (const auto& payment : vanto::host::ListPayments({})) {
        onThatDay += payment.date == day ? 1 : 0;
    }
    window_->findChild<QDateEdit*>(QStringLiteral("dtInicio"))->setDate(day);
    window_->findChild<QDateEdit*>(QStringLiteral("dtFim"))->setDate(day);
    window_->findChild<QCheckBox*>(QStringLiteral("chkPeriodo"))->click();
    EXPECT_EQ(Rows(), onThatDay);
    EXPECT_LT(Rows(), all);
    window_->findChild<QCheckBox*>(QStringLiteral("chkPeriodo"))->click();
    EXPECT_EQ(Rows(), all);

    // The second company of the demo has no payments; the session (and the library on it)
    // follows the switch.
    auto* company = window_->findChild<QComboBox*>(QStringLiteral("cbEmpresa"));
    ASSERT_EQ(company->count(), 2);
    company->setCurrentIndex(1);
    Q_EMIT company->activated(1);
    EXPECT_EQ(vanto::data::CurrentCompany(), company->itemData(1).toLongLong());
    EXPECT_EQ(Rows(), 0);
    company->setCurrentIndex(0);
    Q_EMIT company->activated(0);
    EXPECT_EQ(Rows(), all);
}

// Sending from the list: the generator named by the bank writes the file, the row shows the
// payment sent with its file, and only then can the file be inspected.
TEST_F(DeskWindow, SendsTheSelectedPaymentAndThenOffersItsFile) {
    ASSERT_TRUE(window_->SelectPayment(1));
    EXPECT_TRUE(Action("actEnviarPagamento")->isEnabled());
    EXPECT_FALSE(Action("actInspecionar")->isEnabled());
    Action("actEnviarPagamento")->trigger();
    EXPECT_TRUE(Output().contains(QStringLiteral(" gerado !"))) << Output().toStdString();
    const int row = RowOf(1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(row, MainWindow::ColState), QStringLiteral("Enviado"));
    EXPECT_EQ(Cell(row, MainWindow::ColFile), PaymentRow(1).file);
    EXPECT_EQ(window_->Selected()->key, 1);
    EXPECT_FALSE(Action("actEnviarPagamento")->isEnabled());
    EXPECT_TRUE(Action("actInspecionar")->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(vanto::host::SentFilePath(*window_->Selected())));
}

// A run the validation pass blocks previews the inconsistency report and leaves the payment
// approved on the list.
TEST_F(DeskWindow, ABlockedSendShowsTheInconsistencyReport) {
    vanto::data::Query settle;
    settle.Add(QStringLiteral("UPDATE VANTO_FIN.TITULO_PAGAR SET DATA_BAIXA = DATA_EMISSAO "
                              "WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT SEQUENCIAL_TITULO_PAGAR "
                              "FROM VANTO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                              "WHERE SEQUENCIAL_PAGAMENTO = 1)"));
    settle.Exec();
    ASSERT_TRUE(window_->SelectPayment(1));
    Action("actEnviarPagamento")->trigger();
    EXPECT_TRUE(Output().contains(QStringLiteral("[report] "))) << Output().toStdString();
    EXPECT_TRUE(Output().contains(QStringLiteral("Envio do arquivo cancelado !")))
        << Output().toStdString();
    EXPECT_EQ(Cell(RowOf(1), MainWindow::ColState), QStringLiteral("Aprovado"));
}

// The return screen and the cheque screen open through their entry points.
TEST_F(DeskWindow, OpensTheLibrarysScreens) {
    Action("actProcessarRetorno")->trigger();
    Action("actImpressaoCheque")->trigger();
    EXPECT_TRUE(Output().contains(QStringLiteral("[screen] Processar Arquivo Retorno\n")))
        << Output().toStdString();
    EXPECT_TRUE(Output().contains(QStringLiteral("[screen] Impressão dos Cheques\n")))
        << Output().toStdString();
}

// Opened on a sent payment, the return screen comes with the payment's bank typed in; it runs
// modally in the window, as the operator sees it.
TEST_F(DeskWindow, TheReturnScreenOpensOnTheSelectedPaymentsBank) {
    ASSERT_EQ(vanto::host::SendPayment(*session_, 1), 0) << Output().toStdString();
    window_->Refresh();
    ASSERT_TRUE(window_->SelectPayment(1));
    vanto::ui::InstallUi(nullptr);
    QString typed;
    QString bankName;
    const auto look = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("TF_Processar_Retorno") &&
                widget->isVisible()) {
                typed = widget->findChild<QLineEdit*>(QStringLiteral("edtBanco"))->text();
                bankName = widget->findChild<QLabel*>(QStringLiteral("Label10"))->text();
                widget->close();
            }
        }
    };
    QTimer::singleShot(300, window_.get(), look);
    // Should the screen not close, the test ends rather than waits (and the timer, bound to the
    // test, never fires into another one).
    QObject guard;
    QTimer::singleShot(5000, &guard, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("TF_Processar_Retorno")) {
                widget->hide();
            }
        }
    });
    Action("actProcessarRetorno")->trigger();
    vanto::ui::InstallUi(&ui_);
    EXPECT_EQ(typed, QStringLiteral("237"));
    EXPECT_FALSE(bankName.isEmpty());
}

// "Cancelar Títulos Remetidos" goes straight to the cancellation screen (opened from the return
// screen, as always), and the return screen goes when it is closed.
TEST_F(DeskWindow, TheCancellationOpensFromTheReturnScreenAndBothClose) {
    vanto::ui::InstallUi(nullptr);
    bool cancellationShown = false;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("TF_CancelamentoTituloPagfor") &&
                widget->isVisible()) {
                cancellationShown = true;
                widget->close();
            }
        }
    });
    closer.start();
    // Should a screen not close, the test ends rather than waits.
    QObject guard;
    QTimer::singleShot(5000, &guard, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            widget->hide();
        }
    });
    Action("actCancelarTitulos")->trigger();
    closer.stop();
    vanto::ui::InstallUi(&ui_);
    EXPECT_TRUE(cancellationShown);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(widget->objectName() == QLatin1String("TF_Processar_Retorno") &&
                     widget->isVisible());
    }
    EXPECT_TRUE(window_->isVisible());
}

// The desk speaks the host's language, as the library's screens do.
class DeskInEnglish : public DeskWindow {
protected:
    int Language() const override { return 3; }
};

TEST_F(DeskInEnglish, ShowsItsTextsInTheHostsLanguage) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Vanto - Electronic Payments"));
    EXPECT_EQ(Cell(RowOf(1), MainWindow::ColState), QStringLiteral("Approved"));
    EXPECT_EQ(Action("actEnviarPagamento")->text(), QStringLiteral("&Send to Bank"));
    EXPECT_EQ(grid_->model()->headerData(MainWindow::ColAmount, Qt::Horizontal).toString(),
              QStringLiteral("Amount"));
}

} // namespace
