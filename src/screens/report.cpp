#include "screens/report.h"

#include "common/clock.h"
#include "data/services.h"
#include "vantofin/ui.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>
#include <QUrl>

namespace vanto::screens {

namespace {

constexpr int kLogoHeight = 48;

QTextCharFormat Bold(qreal pointSize = 0) {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    if (pointSize > 0) {
        format.setFontPointSize(pointSize);
    }
    return format;
}

QTextTableFormat PlainTable() {
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return format;
}

void SetAlignment(QTextCursor& cursor, Qt::Alignment alignment) {
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
}

} // namespace

TF_Relatorio_Default::TF_Relatorio_Default(QString title) : Title(std::move(title)) {}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::BeforePrint() {
    if (!QRImage1.Enabled || QRImage1.Loaded) {
        return;
    }
    QRImage1.Loaded = true;
    try {
        QRImage1.Picture = data::CompanyLogo();
    } catch (const std::exception&) {
        QRImage1.Picture = QImage();
    }
}

std::unique_ptr<QTextDocument> TF_Relatorio_Default::Build() const {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    QFont font = document->defaultFont();
    font.setPointSize(9);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());

    // Logo, title, issue date.
    QTextTable* header = cursor.insertTable(1, 3, PlainTable());
    if (QRImage1.Enabled && !QRImage1.Picture.isNull()) {
        const QImage logo = QRImage1.Picture.scaledToHeight(kLogoHeight, Qt::SmoothTransformation);
        document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("QRImage1")), logo);
        QTextCursor cell = header->cellAt(0, 0).firstCursorPosition();
        QTextImageFormat image;
        image.setName(QStringLiteral("QRImage1"));
        image.setHeight(kLogoHeight);
        image.setWidth(logo.width());
        cell.insertImage(image);
    }
    QTextCursor title = header->cellAt(0, 1).firstCursorPosition();
    SetAlignment(title, Qt::AlignHCenter);
    title.insertText(Title, Bold(12));
    QTextCursor issued = header->cellAt(0, 2).firstCursorPosition();
    SetAlignment(issued, Qt::AlignRight);
    issued.insertText(Clock::Today().toString(QStringLiteral("dd/MM/yyyy")));

    cursor.movePosition(QTextCursor::End);
    for (const QString& line : HeaderLines) {
        cursor.insertBlock();
        cursor.insertText(line, Bold());
    }

    if (!Columns.empty()) {
        cursor.insertBlock();
        const int columns = static_cast<int>(Columns.size());
        QTextTableFormat format = PlainTable();
        format.setHeaderRowCount(1);
        QTextTable* table = cursor.insertTable(1, columns, format);
        for (int c = 0; c < columns; ++c) {
            QTextCursor cell = table->cellAt(0, c).firstCursorPosition();
            SetAlignment(cell, Columns[static_cast<std::size_t>(c)].alignment);
            cell.insertText(Columns[static_cast<std::size_t>(c)].title, Bold());
        }
        for (const QStringList& row : Rows) {
            table->appendRows(1);
            const int r = table->rows() - 1;
            for (int c = 0; c < columns && c < row.size(); ++c) {
                QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
                SetAlignment(cell, Columns[static_cast<std::size_t>(c)].alignment);
                cell.insertText(row[c]);
            }
        }
    }
    return document;
}

void TF_Relatorio_Default::Preview() {
    BeforePrint();
    const std::unique_ptr<QTextDocument> document = Build();
    ui::Ui().ShowReport(Title, *document);
}

} // namespace vanto::screens
