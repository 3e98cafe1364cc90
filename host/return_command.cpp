#include "return_command.h"

#include "common/errors.h"
#include "host_session.h"
#include "vantofin/entry_points.h"
#include "vantofin/ui.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QWidget>

namespace vanto::host {

namespace {

QWidget* FindScreen() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("TF_Processar_Retorno")) {
            return widget;
        }
    }
    return nullptr;
}

template <typename Widget>
Widget* Child(QWidget& screen, const char* name) {
    auto* widget = screen.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) {
        throw Error(QStringLiteral("The return screen has no %1.").arg(QLatin1String(name)));
    }
    return widget;
}

QString JsonString(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
            quoted += c;
        } else if (c == QLatin1Char('\n')) {
            quoted += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            quoted += QLatin1String("\\r");
        } else if (c == QLatin1Char('\t')) {
            quoted += QLatin1String("\\t");
        } else if (c.unicode() < 0x20) {
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

// Numbers stay numbers (amounts, the grid's only fractional values, with their two decimals),
// dates are ISO text and a missing value is null.
QString JsonValue(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return QStringLiteral("null");
    }
    switch (value.typeId()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'f', 2);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toString();
    case QMetaType::QDate:
        return JsonString(value.toDate().toString(Qt::ISODate));
    default:
        return JsonString(value.toString());
    }
}

void PrintRows(const QAbstractItemModel& grid, QTextStream& out) {
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QString name = grid.headerData(column, Qt::Horizontal, Qt::UserRole).toString();
            fields << JsonString(name) + QLatin1Char(':') +
                          JsonValue(grid.data(grid.index(row, column), Qt::EditRole));
        }
        out << QLatin1Char('{') << fields.join(QLatin1Char(',')) << QLatin1Char('}') << '\n';
    }
}

QWidget* FindWindow(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// The cancellation screen, open over the return screen: company and due dates chosen, the list
// printed, the items ticked and "&Cancelar Remessa" pressed, then closed as the operator would.
int DriveCancellation(QWidget& screen, const CancelRequest& request, QTextStream& out) {
    auto* company = Child<QComboBox>(screen, "lcbEmpresa");
    if (request.company) {
        const int index = company->findData(*request.company);
        if (index < 0) {
            ui::Ui().ShowMessage(ui::MessageKind::Error,
                                 QStringLiteral("A empresa %1 não está entre as empresas que o "
                                                "usuário pode ver.")
                                     .arg(*request.company));
            return 1;
        }
        company->setCurrentIndex(index);
    }
    auto* from = Child<QDateEdit>(screen, "edtDataInicial");
    auto* to = Child<QDateEdit>(screen, "edtDataFinal");
    if (request.from.isValid()) {
        from->setDate(request.from);
    }
    if (request.to.isValid()) {
        to->setDate(request.to);
    }
    // Leaving the second date loads the list of the chosen company and dates.
    Q_EMIT to->editingFinished();

    QAbstractItemModel* grid = Child<QTableView>(screen, "cxGrid1")->model();
    PrintRows(*grid, out);
    int itemColumn = -1;
    int tickColumn = -1;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString name = grid->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
        if (name == u"SEQUENCIAL_ITEM_PAGAMENTO") {
            itemColumn = column;
        } else if (name == u"REMOVER") {
            tickColumn = column;
        }
    }
    for (const qint64 key : request.ticks) {
        bool found = false;
        for (int row = 0; row < grid->rowCount() && !found; ++row) {
            if (grid->data(grid->index(row, itemColumn), Qt::EditRole).toLongLong() == key) {
                grid->setData(grid->index(row, tickColumn), Qt::Checked, Qt::CheckStateRole);
                found = true;
            }
        }
        if (!found) {
            ui::Ui().ShowMessage(
                ui::MessageKind::Error,
                QStringLiteral("O item %1 não está na lista da empresa e dos vencimentos "
                               "escolhidos.")
                    .arg(key));
            return 1;
        }
    }
    Child<QPushButton>(screen, "B_Cancel")->click();
    const QString outcome = screen.property("cancelOutcome").toString();
    out << "cancelOutcome: " << outcome << '\n';
    out.flush();
    return outcome == u"done" ? 0 : outcome == u"declined" ? 3 : 1;
}

} // namespace

int RunCancelCommand(HostSession& session, const CancelRequest& request, QTextStream& out) {
    const int opened = HostSession::CallSite([&session] {
        auto entry =
            reinterpret_cast<ScreenEntry>(session.Entry(QStringLiteral("ex_processar_retorno")));
        entry(nullptr, false);
    });
    if (opened != 0) {
        return opened;
    }
    QCoreApplication::processEvents();
    QPointer<QWidget> screen = FindScreen();
    if (screen.isNull()) {
        ui::Ui().ShowMessage(ui::MessageKind::Error,
                             QStringLiteral("The return screen did not open."));
        return 1;
    }
    // The cancellation screen is modal: it is driven from the event loop that shows it.
    int result = 1;
    bool driven = false;
    // Events may be processed before the screen is shown: the driver waits for it to appear.
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, screen, [&] {
        QWidget* cancellation = FindWindow("TF_CancelamentoTituloPagfor");
        if (cancellation == nullptr) {
            return;
        }
        driver.stop();
        driven = true;
        try {
            result = DriveCancellation(*cancellation, request, out);
        } catch (const std::exception& e) {
            ui::Ui().ShowMessage(ui::MessageKind::Error, MessageOf(e));
            result = 1;
        }
        cancellation->close();
    });
    driver.start();
    try {
        Child<QPushButton>(*screen, "b_Cancelar")->click();
    } catch (const std::exception& e) {
        ui::Ui().ShowMessage(ui::MessageKind::Error, MessageOf(e));
    }
    driver.stop();
    if (!driven) {
        ui::Ui().ShowMessage(ui::MessageKind::Error,
                             QStringLiteral("The cancellation screen did not open."));
        result = 1;
    }
    if (!screen.isNull()) {
        screen->close();
    }
    delete screen.data();
    out.flush();
    return result;
}

int RunReturnCommand(HostSession& session, const QString& bank, const QString& file, bool process,
                     QTextStream& out) {
    // Headless the modal run would not wait for anything: the screen is opened non-modally and
    // operated here, control by control.
    const int opened = HostSession::CallSite([&session] {
        auto entry =
            reinterpret_cast<ScreenEntry>(session.Entry(QStringLiteral("ex_processar_retorno")));
        entry(nullptr, false);
    });
    if (opened != 0) {
        return opened;
    }
    QCoreApplication::processEvents();
    QPointer<QWidget> screen = FindScreen();
    if (screen.isNull()) {
        ui::Ui().ShowMessage(ui::MessageKind::Error,
                             QStringLiteral("The return screen did not open."));
        return 1;
    }

    int result = 0;
    try {
        auto* edtBanco = Child<QLineEdit>(*screen, "edtBanco");
        edtBanco->setText(bank);
        Q_EMIT edtBanco->editingFinished();
        Child<QLineEdit>(*screen, "Edit2")->setText(file);
        Child<QPushButton>(*screen, "b_executar")->click();

        const QAbstractItemModel* grid = Child<QTableView>(*screen, "DBGrid1")->model();
        PrintRows(*grid, out);
        for (const char* label : {"Label7", "Label5", "Label6", "Label8"}) {
            out << label << ": " << Child<QLabel>(*screen, label)->text() << '\n';
        }
        out.flush();
        if (grid->rowCount() == 0 && !screen->property("loadCompleted").toBool()) {
            result = 1;
        }

        if (process) {
            auto* processa = Child<QPushButton>(*screen, "b_processa");
            if (processa->isEnabled()) {
                processa->click();
                // Only a settlement the operator kept is done: a refusal, a failure or an undo
                // left nothing in the database, and a No is the operator's cancel.
                const QString outcome = screen->property("settlementOutcome").toString();
                if (outcome == u"declined") {
                    result = 3;
                } else if (outcome != u"kept") {
                    result = 1;
                }
            } else {
                out << "b_processa: disabled" << Qt::endl;
                result = 1;
            }
        }
    } catch (const std::exception& e) {
        ui::Ui().ShowMessage(ui::MessageKind::Error, MessageOf(e));
        result = 1;
    }

    // The operator closes the screen: its question, if any, is asked and printed; headless it
    // goes whatever the answer, before the library is unloaded.
    if (!screen.isNull()) {
        screen->close();
    }
    delete screen.data();
    out.flush();
    return result;
}

} // namespace vanto::host
