/*
 * Follows a recorded page through its outputs: control bytes for a dot matrix printer, a painted
 * preview and a PDF. The page object ties these together: texts are placed between Abrir and
 * Setup, Setup asks for confirmation through a script or the preview window, and Fechar writes the
 * files and passes the bytes to a printer command. A stub script stands in for the printer, and
 * the last test covers where that command is read from.
 */
#include "common/errors.h"
#include "headless_scope.h"
#include "printing/dot_matrix_page.h"
#include "printing/page_document.h"
#include "printing/printer_device.h"
#include "printing/renderers.h"
#include "printing_fixture.h"

#include "print_qstring.h"
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace vanto::printing {
namespace {

using testing::HeadlessScope;
using testing::StubPrinter;
using vantofin::comp17;
using vantofin::negrito;

// The bytes of a literal, NULs included.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    // The length is passed explicitly because the control sequences contain NUL bytes, at which a
    // plain const char* would end. N counts the terminating NUL of the literal, so one is taken
    // off.
    return QByteArray(literal, N - 1);
}

// Two pages of three lines at 12 cpi: a plain text, a bold condensed one after it on the same
// row, and an accented one on the second page.
PageDocument SmallDocument() {
    PageRecorder page;
    page.TamanhoQteLinhas = 3;
    page.TamanhoQteColunas = 40;
    page.FonteTamanhoPadrao = vantofin::FontSize::S12cpp;
    page.Abrir();
    // Column 13 is placed before column 1, while the expected bytes send "A1" first. The renderer
    // therefore has to sort the texts of a row.
    page.ImpF(2, 13, QStringLiteral("B"), negrito | comp17);
    page.Imp(2, 1, QStringLiteral("A1"));
    page.Novapagina();
    page.Imp(1, 3, QStringLiteral("APÓS"));
    return page.Document();
}

TEST(DeviceText, PlacesEachTextAtItsColumnWithItsAttributesAndPagesByFormFeed) {
    // A hex escape takes in every hex digit that follows, so "\x1b" is split from "2", "C", "E"
    // and "F"; joined, they would be read as one larger number. ESC $ takes the position in 1/60
    // inch, low byte first: column 3 at 12 cpi is 2 * 5 = 10, or 0x0a.
    const QByteArray expected = Bytes(
        // page 1: reset, 1/6 inch lines, 3 lines a page, elite (12 cpi), condensed off
        "\x1b@\x1b"
        "2\x1b"
        "C\x03\x1bM\x12"
        "\r\n"
        // row 2: column 1 at 0/60 inch; column 13 at 12 columns of 1/12 inch = 60/60 inch,
        // in pica condensed (17 cpi) and bold, then back to elite
        "\x1b$\x00\x00"
        "A1"
        "\x1b$\x3c\x00\x1bP\x0f\x1b"
        "EB\x1b"
        "F\x1bM\x12"
        "\r\n"
        "\r\n"
        // page 2, after a form feed; "Ó" in Windows-1252
        "\x0c\x1b@\x1b"
        "2\x1b"
        "C\x03\x1bM\x12"
        "\x1b$\x0a\x00"
        "AP\xd3S"
        "\r\n\r\n\r\n"
        "\x1b@");
    // Compared as spaced hex, because a mismatch in raw control bytes would be unreadable in the
    // test output.
    EXPECT_EQ(RenderDeviceText(SmallDocument()).toHex(' '), expected.toHex(' '));
}

// Whether any pixel of the rectangle is darker than the paper.
bool Inked(const QImage& image, const QRect& area) {
    // QRect's bottom() and right() are the last pixels inside the area, hence <=. Pixels lighter
    // than mid grey do not count, so a faint smoothed edge is not taken for a character.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(Preview, DrawsEveryCharacterInItsRowAndColumn) {
    // At 120 dots per inch a 12 cpi column is 10 dots wide and a 1/6 inch row 20 dots high.
    PageRecorder page;
    page.TamanhoQteLinhas = 6;
    page.TamanhoQteColunas = 20;
    page.FonteTamanhoPadrao = vantofin::FontSize::S12cpp;
    page.Abrir();
    page.Imp(3, 5, QStringLiteral("XX"));
    page.Imp(5, 15, QStringLiteral("W"));
    // The image is exactly the page: 20 columns of 10 dots by 6 rows of 20 dots.
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        PaintPage(painter, page.Document(), 0, 120);
    }
    // Leaves out one pixel on each side, so a stroke touching the border is not charged to the
    // neighbour. cell(3, 5) covers x 41 to 48 and y 41 to 58.
    auto cell = [](int row, int column) {
        return QRect((column - 1) * 10 + 1, (row - 1) * 20 + 1, 8, 18);
    };
    EXPECT_TRUE(Inked(image, cell(3, 5)));
    EXPECT_TRUE(Inked(image, cell(3, 6)));
    EXPECT_TRUE(Inked(image, cell(5, 15)));
    // These are the cells around the texts: "XX" takes columns 5 and 6, so 4 and 7 of row 3 must
    // be blank. Ink there would mean a wrong column width or row height.
    for (const auto& [row, column] : {std::pair{3, 4}, std::pair{3, 7}, std::pair{2, 5},
                                      std::pair{4, 5}, std::pair{5, 14}, std::pair{5, 16}}) {
        EXPECT_FALSE(Inked(image, cell(row, column))) << row << "," << column;
    }
}

TEST(Preview, IsWrittenAsAPdfWithOneSheetPerPage) {
    HeadlessScope scope;
    const QString path = scope.Folder() + QStringLiteral("/preview.pdf");
    WritePdf(SmallDocument(), path, QStringLiteral("Boletos"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern because the page tree is written as
    // "/Type /Pages" and would otherwise be counted too. SmallDocument has two pages.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              2);
}

TEST(DotMatrixPage, HeadlessTheScriptAnswersAndFecharKeepsTheFilesAndHandsTheBytesToThePrinter) {
    HeadlessScope scope({QStringLiteral("ok")});
    StubPrinter printer;
    QStringList announced;
    DotMatrixPage page(PageOutput{QStringLiteral("Boletos Banco do Brasil"), scope.Folder(),
                                  [&announced](const QString& path) { announced << path; },
                                  printer.Command()});
    page.TamanhoQteLinhas = 3;
    page.Abrir();
    page.Imp(1, 1, QStringLiteral("Nº 1"));
    // Asserted, since the rest of the test depends on a confirmed document.
    ASSERT_TRUE(page.Setup());
    page.Fechar();

    EXPECT_EQ(scope.Lines(), QStringList{QStringLiteral("[printer] => OK")});
    // The PDF is announced before the text file, and the blanks of the title become underscores in
    // its file name.
    ASSERT_EQ(announced.size(), 2);
    EXPECT_EQ(announced[0],
              scope.Folder() + QStringLiteral("/reports/Boletos_Banco_do_Brasil.pdf"));
    EXPECT_EQ(announced[1], page.TextPath());
    QFile kept(page.TextPath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray bytes = RenderDeviceText(page.Document());
    EXPECT_EQ(kept.readAll(), bytes);
    // The printer got the bytes through its argument vector: its own options, then the file.
    const QStringList arguments = printer.Arguments();
    // Guards the access to arguments[2] below.
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments.mid(0, 2), (QStringList{QStringLiteral("-o"), QStringLiteral("raw")}));
    EXPECT_EQ(printer.Received(), bytes);
    // The private file is gone once the printer took it.
    EXPECT_FALSE(QFile::exists(arguments[2]));
}

TEST(DotMatrixPage, ACancelledDialogAndARefusingPrinterAreToldApart) {
    HeadlessScope scope({QStringLiteral("cancel")});
    StubPrinter refusing(2);
    DotMatrixPage page(
        PageOutput{QStringLiteral("Boletos"), scope.Folder(), {}, refusing.Command()});
    page.Abrir();
    EXPECT_FALSE(page.Setup());
    EXPECT_EQ(scope.Lines(), QStringList{QStringLiteral("[printer] => (cancelled)")});
    try {
        // Fechar sends the page although Setup returned false. It does not look at the answer, so
        // a caller has to choose between Fechar and Abortar itself.
        page.Fechar();
        FAIL() << "a refusing printer went unnoticed";
    } catch (const Error& e) {
        // The message carries both the exit code and what the command wrote, so the user can see
        // why the printer refused.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("código 2"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("printer off line")))
            << e.Message().toStdString();
    }
    // A program that cannot be started is reported by the same Error type as one that fails.
    const PrinterCommand missing{QStringLiteral("/nonexistent/lp"), {}};
    EXPECT_THROW(SendBytesToPrinter(missing, QByteArray("x")), Error);
}

// In the window the preview is the printer dialog: "Imprimir" confirms, closing it cancels.
TEST(DotMatrixPage, InTheWindowThePreviewDecides) {
    for (const bool print : {true, false}) {
        DotMatrixPage page(PageOutput{QStringLiteral("Boletos"), {}, {}, {}});
        page.TamanhoQteLinhas = 3;
        page.Abrir();
        page.Imp(1, 1, QStringLiteral("X"));
        bool previewed = false;
        // Queued before Setup, which blocks until the dialog closes. The callback runs from the
        // event loop once the window is up.
        QTimer::singleShot(0, [&previewed, print] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(widget);
                // Other top-level widgets may exist, so the dialog is recognised by its object
                // name.
                if (dialog == nullptr || dialog->objectName() != QLatin1String("F_Visualizacao")) {
                    continue;
                }
                previewed = dialog->findChild<QPrintPreviewWidget*>() != nullptr;
                if (print) {
                    dialog->findChild<QPushButton*>(QStringLiteral("b_imprimir"))->click();
                } else {
                    dialog->reject();
                }
            }
        });
        EXPECT_EQ(page.Setup(), print);
        EXPECT_TRUE(previewed);
    }
}

// Tries the sources from weakest to strongest. The variables belong to the whole process, so they
// are removed at the end to keep later tests unaffected.
TEST(PrinterCommandSetting, TheEnvironmentThenTheSettingsFileThenLpRaw) {
    HeadlessScope scope;
    const QString settings = scope.Folder() + QStringLiteral("/vantofin.conf");
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[printer]\ncommand=/usr/local/bin/matrix\narguments=-d, epson\n");
    // Closing writes the buffered text out, so that the settings can be read from the file below.
    file.close();
    qunsetenv("VANTO_PRINTER_COMMAND");
    // Points to a file that was not created, so settings installed on the machine cannot change
    // the result.
    qputenv("VANTO_SETTINGS", (scope.Folder() + QStringLiteral("/none.conf")).toUtf8());
    const PrinterCommand standard = InstalledPrinterCommand();
    EXPECT_EQ(standard.program, QStringLiteral("lp"));
    EXPECT_EQ(standard.arguments, (QStringList{QStringLiteral("-o"), QStringLiteral("raw")}));
    qputenv("VANTO_SETTINGS", settings.toUtf8());
    const PrinterCommand configured = InstalledPrinterCommand();
    EXPECT_EQ(configured.program, QStringLiteral("/usr/local/bin/matrix"));
    EXPECT_EQ(configured.arguments, (QStringList{QStringLiteral("-d"), QStringLiteral("epson")}));
    // The settings file is still in force here, which shows that the variable wins over it.
    qputenv("VANTO_PRINTER_COMMAND", "/tmp/stub");
    EXPECT_EQ(InstalledPrinterCommand().program, QStringLiteral("/tmp/stub"));
    qunsetenv("VANTO_PRINTER_COMMAND");
    qunsetenv("VANTO_SETTINGS");
}

} // namespace
} // namespace vanto::printing
