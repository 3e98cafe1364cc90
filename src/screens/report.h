#pragma once
// The library's standard report: the company logo, the title and the issue date on top, header
// lines under them, a column header and one line per row, page numbers at the foot. Reports are
// documents handed to the UI service, which previews them or writes them as PDF.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTextDocument;

namespace vanto::screens {

struct ReportColumn {
    QString title;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The report image of the company logo.
struct ReportImage {
    bool Enabled = true;
    bool Loaded = false;
    QImage Picture;
};

class TF_Relatorio_Default {
public:
    explicit TF_Relatorio_Default(QString title);
    virtual ~TF_Relatorio_Default();
    TF_Relatorio_Default(const TF_Relatorio_Default&) = delete;
    TF_Relatorio_Default& operator=(const TF_Relatorio_Default&) = delete;

    QString Title;
    QStringList HeaderLines;
    std::vector<ReportColumn> Columns;
    QList<QStringList> Rows;
    ReportImage QRImage1;

    // Loads the session company's logo once, when the image is enabled; any failure leaves it
    // empty.
    void BeforePrint();
    // The printable document of the report as it stands.
    std::unique_ptr<QTextDocument> Build() const;
    // BeforePrint, Build and the UI service's report preview.
    void Preview();
};

} // namespace vanto::screens
