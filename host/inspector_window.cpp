#include "inspector_window.h"

#include "common/errors.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace vanto::host {

namespace {

// Soft colours that tell neighbouring fields apart; a broken field is always red.
constexpr std::array<QRgb, 6> kFieldColours{0xdbeafe, 0xdcfce7, 0xfef9c3,
                                            0xfce7f3, 0xe0e7ff, 0xccfbf1};
const QColor kProblemColour(0xf8, 0x71, 0x71);

QColor FieldColour(int index, bool broken) {
    return broken ? kProblemColour : QColor(kFieldColours[index % kFieldColours.size()]);
}

QString Html(const QString& text) {
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return html;
}

} // namespace

InspectorWindow::InspectorWindow(inspect::Inspection inspection, QWidget* parent)
    : QWidget(parent, Qt::Window), inspection_(std::move(inspection)) {
    setObjectName(QStringLiteral("InspectorWindow"));
    setWindowTitle(tr("Inspeção de %1").arg(inspection_.path));
    resize(1000, 700);

    const QList<inspect::Problem> problems = inspection_.Problems();
    summary_ = new QLabel(tr("%1 — leiaute %2 (banco %3), %4 registro(s), %5 problema(s)")
                              .arg(inspection_.path, inspection_.layout)
                              .arg(inspection_.bank)
                              .arg(inspection_.records.size())
                              .arg(problems.size()),
                          this);
    summary_->setObjectName(QStringLiteral("lblResumo"));
    summary_->setWordWrap(true);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("treeRegistros"));
    tree_->setColumnCount(4);
    tree_->setHeaderLabels({tr("Registro / campo"), tr("Posições"), tr("Valor"), tr("Problema")});
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    for (qsizetype r = 0; r < inspection_.records.size(); ++r) {
        const inspect::RecordView& record = inspection_.records[r];
        auto* item = new QTreeWidgetItem(tree_);
        item->setText(0, tr("linha %1: %2")
                             .arg(record.line)
                             .arg(record.kind.isEmpty() ? QStringLiteral("?") : record.kind));
        item->setText(1, tr("%1 caracteres").arg(record.text.size()));
        item->setData(0, Qt::UserRole, static_cast<int>(r));
        bool broken = !record.problems.isEmpty();
        item->setText(3, record.problems.join(QStringLiteral("; ")));
        for (qsizetype f = 0; f < record.fields.size(); ++f) {
            const inspect::FieldView& field = record.fields[f];
            auto* child = new QTreeWidgetItem(item);
            child->setText(0, QString::fromUtf8(field.declared.name));
            child->setText(
                1, QStringLiteral("%1-%2").arg(field.declared.first).arg(field.declared.Last()));
            child->setText(2, field.value);
            child->setFont(2, fixed);
            child->setText(3, field.problem);
            child->setData(0, Qt::UserRole, static_cast<int>(r));
            const QColor colour = FieldColour(static_cast<int>(f), !field.problem.isEmpty());
            for (int column = 0; column < 4; ++column) {
                child->setBackground(column, colour);
            }
            broken = broken || !field.problem.isEmpty();
        }
        for (const inspect::Problem& problem : problems) {
            broken = broken || problem.line == record.line;
        }
        if (broken) {
            for (int column = 0; column < 4; ++column) {
                item->setBackground(column, kProblemColour);
            }
        }
    }

    line_ = new QTextBrowser(this);
    line_->setObjectName(QStringLiteral("txtLinha"));
    line_->setFont(fixed);
    line_->setLineWrapMode(QTextEdit::NoWrap);

    problems_ = new QListWidget(this);
    problems_->setObjectName(QStringLiteral("lstProblemas"));
    for (const inspect::Problem& problem : problems) {
        auto* item = new QListWidgetItem(inspect::ProblemText(problem), problems_);
        item->setData(Qt::UserRole, problem.line);
    }
    if (problems.isEmpty()) {
        problems_->addItem(tr("Nenhum problema encontrado."));
    }

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(tree_);
    splitter->addWidget(line_);
    splitter->addWidget(problems_);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(splitter);

    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                if (current != nullptr) {
                    ShowRecord(current->data(0, Qt::UserRole).toInt());
                }
            });
    connect(problems_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current, QListWidgetItem*) {
                if (current == nullptr) {
                    return;
                }
                const int line = current->data(Qt::UserRole).toInt();
                if (line >= 1 && line <= tree_->topLevelItemCount()) {
                    tree_->setCurrentItem(tree_->topLevelItem(line - 1));
                }
            });
    // The first record that breaks the layout opens with its fields; a sound file its first.
    QTreeWidgetItem* first = tree_->topLevelItem(0);
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        if (tree_->topLevelItem(i)->background(0).color() == kProblemColour) {
            first = tree_->topLevelItem(i);
            break;
        }
    }
    if (first != nullptr) {
        tree_->setCurrentItem(first);
        first->setExpanded(true);
    }
}

void InspectorWindow::ShowRecord(int index) {
    if (index < 0 || index >= inspection_.records.size()) {
        return;
    }
    const inspect::RecordView& record = inspection_.records[index];
    // The record as it stands in the file, each field over its colour.
    QString html = QStringLiteral("<div style=\"white-space:pre\">");
    int next = 1;
    for (qsizetype f = 0; f < record.fields.size(); ++f) {
        const inspect::FieldView& field = record.fields[f];
        if (field.declared.first < next) {
            continue;
        }
        html += Html(record.text.mid(next - 1, field.declared.first - next));
        html += QStringLiteral("<span style=\"background-color:%1\" title=\"%2\">%3</span>")
                    .arg(FieldColour(static_cast<int>(f), !field.problem.isEmpty()).name(),
                         QString::fromUtf8(field.declared.name).toHtmlEscaped(), Html(field.value));
        next = field.declared.first + static_cast<int>(field.value.size());
    }
    html += Html(record.text.mid(next - 1));
    html += QStringLiteral("</div>");
    line_->setHtml(html);
}

InspectorWindow* OpenInspector(QWidget* parent, const QString& path, int bank) {
    try {
        auto* window = new InspectorWindow(inspect::InspectFile(path, bank), parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    } catch (const std::exception& e) {
        QMessageBox::warning(parent, InspectorWindow::tr("Inspeção de arquivo"), MessageOf(e));
        return nullptr;
    }
}

} // namespace vanto::host
