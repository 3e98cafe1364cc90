#include "headless_scope.h"
#include "test_database.h"

#include "common/clock.h"
#include "data/services.h"
#include "screens/report.h"

#include <QBuffer>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace vanto::screens {
namespace {

using testing::TestDatabase;

QByteArray Png(const QColor& color, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.Exec(QStringLiteral("INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, "
                               "LOGOTIPO) VALUES (1, 'Vanto Agro Ltda', :logo)"),
                {{QStringLiteral("logo"), Png(Qt::red, 8)}});
        data::SetEmpresa(1);
    }
    TestDatabase db;
};

TEST_F(ReportTest, TheLogoIsLoadedOnceBeforePrinting) {
    TF_Relatorio_Default report(QStringLiteral("Relação"));
    report.BeforePrint();
    ASSERT_EQ(report.QRImage1.Picture.size(), QSize(8, 8));
    db.Exec(QStringLiteral("UPDATE VANTO_FIS.EMPRESA SET LOGOTIPO = :logo"),
            {{QStringLiteral("logo"), Png(Qt::blue, 16)}});
    report.BeforePrint();
    EXPECT_EQ(report.QRImage1.Picture.size(), QSize(8, 8));

    TF_Relatorio_Default withoutLogo(QStringLiteral("Relação"));
    withoutLogo.QRImage1.Enabled = false;
    withoutLogo.BeforePrint();
    EXPECT_TRUE(withoutLogo.QRImage1.Picture.isNull());
}

TEST(Report, AFailingLogoLeavesTheImageEmpty) {
    TestDatabase db(false); // no company table at all
    TF_Relatorio_Default report(QStringLiteral("Relação"));
    EXPECT_NO_THROW(report.BeforePrint());
    EXPECT_TRUE(report.QRImage1.Picture.isNull());
    EXPECT_NO_THROW(report.Build());
}

TEST_F(ReportTest, TheDocumentCarriesHeaderColumnsAndRows) {
    Clock::Fix(QDateTime(QDate(2024, 12, 16), QTime(9, 0)));
    TF_Relatorio_Default report(QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
    report.HeaderLines << QStringLiteral("Banco: 237");
    report.Columns = {{QStringLiteral("Chave"), Qt::AlignLeft},
                      {QStringLiteral("Fornecedor"), Qt::AlignRight}};
    report.Rows << QStringList{QStringLiteral("15"), QStringLiteral("<b>4471</b>")};
    report.BeforePrint();
    const auto document = report.Build();
    Clock::Fix(std::nullopt);

    const QString text = document->toPlainText();
    for (const char* expected : {"Inconsistências Arquivo Remessa Pag-For", "16/12/2024",
                                 "Banco: 237", "Chave", "Fornecedor", "<b>4471</b>"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("QRImage1")))
                     .isNull());
}

TEST_F(ReportTest, PreviewHandsTheReportToTheUiService) {
    testing::HeadlessScope headless;
    TF_Relatorio_Default report(QStringLiteral("Relação de Cheques Emitidos"));
    report.Preview();
    EXPECT_EQ(headless.Lines(),
              QStringList{QStringLiteral("[report] ") + headless.Folder() +
                          QStringLiteral("/reports/Relacao_de_Cheques_Emitidos.pdf")});
}

} // namespace
} // namespace vanto::screens
