/*
 * Checks cheque printing from the pure layout up to the window. The first tests give amounts,
 * faces, backs and copies straight to the layout functions and compare every placed text by row
 * and column. The screen tests then run on a small seeded ledger: they choose a bank, load the
 * list, set the number range and print, with scripted answers in place of dialogs and a recorder
 * in place of the printer. A screen keeps a working list apart from the ledger, so many tests read
 * both, to prove that a number reaches the ledger only after the document was closed without
 * error. The last tests add paid titles for backs, copies, receipts and the issued-cheque list.
 */
#include "printing/cheques/cheque_form.h"
#include "printing/cheques/cheque_layout.h"
#include "printing/cheques/cheque_reports.h"
#include "printing/cheques/cheque_screen.h"

#include "common/errors.h"
#include "data/services.h"
#include "headless_scope.h"
#include "other_workstation.h"
#include "printing/page_document.h"
#include "printing_fixture.h"
#include "test_database.h"

#include "print_qstring.h"
#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace vanto::printing {
namespace {

using testing::HeadlessScope;
using testing::StubPrinter;
using testing::TestDatabase;

// Gives one placed text as a single comparable string: row 2, column 58 and "(100,00)" become
// "2|58|(100,00)". The text is filled in last, so a percent sign followed by a digit inside it is
// not taken for a placeholder.
QString L(int row, int column, const QString& text) {
    return QStringLiteral("%1|%2|%3").arg(row).arg(column).arg(text);
}

// Keeps the order in which the texts were laid out, so a comparison with the result fails on a
// changed order as well as on a changed position.
QStringList Placed(const std::vector<PlacedText>& page) {
    QStringList lines;
    for (const PlacedText& text : page) {
        lines << L(text.row, text.column, text.text);
    }
    return lines;
}

QString Stars(int n) {
    return QString(n, QLatin1Char('*'));
}

// The screen's page object stays with the test, so that the test reads what was laid out.
class BorrowedPage : public vantofin::TRDprint {
public:
    // Holds a reference only: the recorder must outlive the screen that owns this page. The
    // fixture's page_ does, because the screens are locals of the tests.
    explicit BorrowedPage(PageRecorder& page) : page_(page) {}
    void Abrir() override {
        // The caller sets the sizes on this object, not on the recorder, so they have to be
        // carried over before the recorder opens its document; otherwise the recorded geometry
        // would lack the form's lines, columns and pitch.
        page_.TamanhoQteLinhas = TamanhoQteLinhas;
        page_.TamanhoQteColunas = TamanhoQteColunas;
        page_.TamanhoQteLPP = TamanhoQteLPP;
        page_.Abrir();
    }
    void Imp(int row, int column, const QString& text) override { page_.Imp(row, column, text); }
    void ImpF(int row, int column, const QString& text, unsigned fonts) override {
        page_.ImpF(row, column, text, fonts);
    }
    void Novapagina() override { page_.Novapagina(); }
    bool Setup() override { return page_.Setup(); }
    void Fechar() override {
        // The recorder notes the closing first and the error comes after it, as with a printer
        // that refuses a finished document. The caller then has to deal with a page whose layout
        // is complete but which was not printed.
        page_.Fechar();
        if (failOnFechar) {
            throw Error(QStringLiteral("A impressora não recebeu o documento."));
        }
    }
    void Abortar() override { page_.Abortar(); }
    bool failOnFechar = false;

private:
    PageRecorder& page_;
};

// Two banks with their cheque forms: Bradesco one cheque per page at six lines per inch, Banco do
// Brasil two side by side at eight.
const ChequeForm kBradesco{20, 80, 1, false, 2, 58, 5, 14, 7, 3, 9, 6, 11, 34, 11, 70};
// After lines, columns, cheques per page and the eighths flag come pairs of row and column:
// figures, first line of words, second line of words, payee, date and year. The 80 columns are
// those of one cheque, so this form's page is 160 wide.
const ChequeForm kBrasil{26, 80, 2, true, 3, 58, 7, 14, 9, 3, 12, 6, 15, 34, 15, 70};

TEST(ChequeFace, AmountInWordsFillsTwoLines) {
    // Amounts are whole cents throughout: 10000 is 100,00.
    const QString hundred = ChequeWords(10000);
    EXPECT_EQ(hundred, QStringLiteral("CEM REAIS"));
    const QStringList plain = ChequeWordLines(10000, false);
    // The first line is filled up to 55 characters with both parentheses: 1 + 9 for "CEM REAIS" +
    // 44 stars + 1. The second line has no words left to carry and is all stars between its own
    // parentheses.
    EXPECT_EQ(plain[0], QStringLiteral("(CEM REAIS") + Stars(44) + QStringLiteral(")"));
    EXPECT_EQ(plain[0].size(), 55);
    EXPECT_EQ(plain[1], QStringLiteral("(") + Stars(54) + QStringLiteral(")"));

    // With the figures first (L = 8) the words break after their 44th character and the second
    // line goes on from word position 45 to the stars that end at position 99.
    const QString words = ChequeWords(123456);
    // Guards the checks below: with 44 characters or fewer nothing would be carried over, and the
    // test would no longer cover the break.
    ASSERT_GT(words.size(), 44);
    const QStringList figures = ChequeWordLines(123456, true);
    EXPECT_EQ(figures[0], QStringLiteral("(1.234,56)(") + words.left(44));
    // The length of the words cancels out: (n - 44) left over plus (97 - n) stars are 53
    // characters before the closing parenthesis, whatever the amount. The line has no opening
    // parenthesis because it goes on with the one begun above.
    EXPECT_EQ(figures[1],
              words.mid(44) + Stars(97 - static_cast<int>(words.size())) + QStringLiteral(")"));

    // Words too long for the first line of the plain form go on in the second.
    const QString longWords = ChequeWords(77777777);
    ASSERT_GT(longWords.size(), 55);
    const QStringList broken = ChequeWordLines(77777777, false);
    EXPECT_EQ(broken[0], QStringLiteral("(") + longWords.left(55));
    // The same 53 characters as in the other form: (n - 55) of words and (108 - n) stars. The
    // break falls after exactly 55 characters, even inside a word.
    EXPECT_EQ(broken[1], longWords.mid(55) + Stars(108 - static_cast<int>(longWords.size())) +
                             QStringLiteral(")"));

    // Only a to z become capitals: an accented letter stays as the words have it.
    EXPECT_EQ(ChequeWords(300), QStringLiteral("TRêS REAIS"));
    EXPECT_EQ(ChequeAmount(123456789), QStringLiteral("1.234.567,89"));
    // Below one real the figure still has a zero before the comma and two digits after it.
    EXPECT_EQ(ChequeAmount(5), QStringLiteral("0,05"));
}

TEST(ChequeFace, FacesOnTwoBankForms) {
    // The three cheques differ in what can go wrong: a plain one, a payee longer than its field
    // with a day and month of one digit, and one with the figures ahead of the words.
    const std::vector<ChequeFace> faces = {
        {10000, QStringLiteral("Gráfica Alvorada"), QDate(2026, 12, 15), false},
        {300, QString(60, QLatin1Char('P')), QDate(2027, 1, 4), false},
        {123456, QStringLiteral("Souza & Filhos"), QDate(2026, 3, 9), true},
    };
    // A payee is filled with stars up to 55 characters: 16 + 39 here, and 14 + 41 for "Souza &
    // Filhos". The payee of 60 letters is already longer; it gets no stars and is not cut.
    const QString payee1 = QStringLiteral("Gráfica Alvorada") + Stars(39);
    const QStringList hundred = ChequeWordLines(10000, false);
    const QStringList three = ChequeWordLines(300, false);
    const QStringList thousand = ChequeWordLines(123456, true);
    const QString payee3 = QStringLiteral("Souza & Filhos") + Stars(41);

    PageRecorder bradesco;
    OpenChequeDocument(bradesco, kBradesco, true);
    LayOutFaces(bradesco, kBradesco, faces, QStringLiteral("Campinas"));
    const PageDocument& one = bradesco.Document();
    EXPECT_EQ(one.geometry.lines, 20);
    EXPECT_EQ(one.geometry.columns, 80);
    EXPECT_EQ(one.geometry.linesPerInch, vantofin::LinesPerInch::Seis);
    ASSERT_EQ(one.pages.size(), 3u);
    // Day and month stand at the date's position, with four blanks between them, and the year at a
    // position of its own, since the form has a separate place for it.
    EXPECT_EQ(Placed(one.pages[0]),
              (QStringList{L(2, 58, QStringLiteral("(100,00)")), L(5, 14, hundred[0]),
                           L(7, 3, hundred[1]), L(9, 6, payee1),
                           L(11, 34, QStringLiteral("Campinas, 15    Dezembro")),
                           L(11, 70, QStringLiteral("2026"))}));
    EXPECT_EQ(Placed(one.pages[1]),
              (QStringList{L(2, 58, QStringLiteral("(3,00)")), L(5, 14, three[0]),
                           L(7, 3, three[1]), L(9, 6, QString(60, QLatin1Char('P'))),
                           L(11, 34, QStringLiteral("Campinas, 04    Janeiro")),
                           L(11, 70, QStringLiteral("2027"))}));
    // Three pages need just two page breaks, because opening the document already starts the first
    // page. A break after the last cheque would eject an empty form.
    EXPECT_EQ(bradesco.calls,
              (std::vector<QString>{QStringLiteral("Abrir"), QStringLiteral("Novapagina"),
                                    QStringLiteral("Novapagina")}));

    PageRecorder brasil;
    OpenChequeDocument(brasil, kBrasil, true);
    LayOutFaces(brasil, kBrasil, faces, QStringLiteral("Campinas"));
    const PageDocument& two = brasil.Document();
    EXPECT_EQ(two.geometry.lines, 26);
    // Two cheques of 80 columns side by side.
    EXPECT_EQ(two.geometry.columns, 160);
    EXPECT_EQ(two.geometry.linesPerInch, vantofin::LinesPerInch::Oito);
    ASSERT_EQ(two.pages.size(), 2u);
    // The first six texts belong to the left cheque and are skipped. The right one keeps its rows
    // and has 80 added to its columns: the figures go from 58 to 138, the payee from 6 to 86.
    EXPECT_EQ(Placed(two.pages[0]).mid(6),
              (QStringList{L(3, 138, QStringLiteral("(3,00)")), L(7, 94, three[0]),
                           L(9, 83, three[1]), L(12, 86, QString(60, QLatin1Char('P'))),
                           L(15, 114, QStringLiteral("Campinas, 04    Janeiro")),
                           L(15, 150, QStringLiteral("2027"))}));
    // The third cheque starts a new page on the left, at the form's own columns. Here the figures
    // lead the words, and the separate figures at row 3 are still printed.
    EXPECT_EQ(Placed(two.pages[1]),
              (QStringList{L(3, 58, QStringLiteral("(1.234,56)")), L(7, 14, thousand[0]),
                           L(9, 3, thousand[1]), L(12, 6, payee3),
                           L(15, 34, QStringLiteral("Campinas, 09    Março")),
                           L(15, 70, QStringLiteral("2026"))}));
}

TEST(ChequeFace, BacksSkipChequesWithoutTitles) {
    PageRecorder page;
    OpenChequeDocument(page, kBrasil, true);
    // 100 characters, enough to need three lines on the back: 20 beside the heading, 60 on the
    // next row and the last 20 on the third.
    const QString longText = QStringLiteral("DUP-") + QString(96, QLatin1Char('7'));
    LayOutBacks(page, kBrasil, {QStringLiteral("DUP-1/2, NF-77"), QString(), longText});
    const PageDocument& document = page.Document();
    ASSERT_EQ(document.pages.size(), 1u);
    // The back begins on the row of the first line of words, 7 for this form. The cheque without
    // titles takes no place at all: the third text moves up to the right half, at 5 + 80 and 46 +
    // 80, and everything stays on one page.
    EXPECT_EQ(Placed(document.pages[0]),
              (QStringList{L(7, 5, QStringLiteral("Este cheque destina-se ao pagamento de: ")),
                           L(7, 46, QStringLiteral("DUP-1/2, NF-77")),
                           L(7, 85, QStringLiteral("Este cheque destina-se ao pagamento de: ")),
                           L(7, 126, longText.left(20)), L(8, 85, longText.mid(20, 60)),
                           L(9, 85, longText.mid(80))}));
}

// One cheque with the given number of titles, copied under number 7. The titles run from 4401 and
// 10,01 upwards, so a title can be recognised by its position; their sum is not meant to match the
// cheque's amount.
QStringList CopyOf(int titles) {
    CopyCheque cheque{QStringLiteral("Banco Bradesco S.A."),
                      QStringLiteral("3395"),
                      QDate(2026, 12, 15),
                      QStringLiteral("851"),
                      358246,
                      QStringLiteral("Manutenção Ind. Souza & Filhos Ltda"),
                      {}};
    for (int i = 1; i <= titles; ++i) {
        cheque.titles.push_back(CopyTitle{QStringLiteral("DUP"), QString::number(4400 + i),
                                          QStringLiteral("Souza").leftJustified(40), 1000 + i});
    }
    return ChequeCopyLines({cheque}, 7);
}

TEST(ChequeCopy, FourteenTitlesFitOnePage) {
    const QStringList lines = CopyOf(14);
    // A copy page has 34 lines: 12 of heading, room for 14 titles and 8 to close. Fourteen titles
    // are therefore the most that fit without a continuation.
    ASSERT_EQ(lines.size(), 12 + 14 + 8);
    // The number before the slash is the cheque's copy number, the one after it the page within
    // that copy.
    EXPECT_EQ(lines[0], QString(46, QLatin1Char(' ')) + QStringLiteral("Copia: 7/1"));
    EXPECT_EQ(lines[1], QStringLiteral("            Banco Bradesco S.A."));
    EXPECT_EQ(lines[2], QStringLiteral("            3395") + QString(44, QLatin1Char(' ')) +
                            QStringLiteral("15/12/2026"));
    EXPECT_EQ(lines[5], QStringLiteral("               851") + QString(30, QLatin1Char(' ')) +
                            QStringLiteral("3.582,46"));
    EXPECT_EQ(lines[10], QString(29, QLatin1Char(' ')) +
                             QStringLiteral("Manutenção Ind. Souza & Filhos Ltda"));
    EXPECT_EQ(lines[11], QStringLiteral("     ") + QString(69, QLatin1Char('=')));
    EXPECT_EQ(lines[12], QStringLiteral("     DUP     4401 ") +
                             QStringLiteral("Souza").leftJustified(40) +
                             QStringLiteral("        10,01"));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("CONTINUA")));
    // The page ends on an empty line, which counts among the 34 and keeps the next copy in
    // register.
    EXPECT_TRUE(lines.last().isEmpty());
}

TEST(ChequeCopy, FifteenTitlesContinueOnTheNextPage) {
    const QStringList lines = CopyOf(15);
    // Twice 34 lines. After the first page's 26 lines of heading and titles come 21 more, its 8
    // closing lines and a continuation heading of 13, then the fifteenth title and 20 lines to
    // fill the second page.
    ASSERT_EQ(lines.size(), 12 + 14 + 21 + 1 + 20);
    EXPECT_EQ(lines[26 + 4], QStringLiteral("       CONTINUA NA PROXIMA COPIA"));
    // Index 34, the first line of the second page: the copy number stays 7 and the page goes to 2.
    EXPECT_EQ(lines[26 + 8],
              QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 7/2"));
    EXPECT_EQ(lines[26 + 9], lines[1]);
    EXPECT_EQ(lines[26 + 10], lines[2]);
    // The continuation heading is one line longer than the first one, so from here on its lines
    // match those of page one at an offset of 35 instead of 34.
    EXPECT_EQ(lines[26 + 19], lines[10]);
    EXPECT_EQ(lines[26 + 20], lines[11]);
    EXPECT_TRUE(lines[26 + 21].contains(QStringLiteral("4415")));
    // A second cheque takes the next copy number.
    CopyCheque other{QStringLiteral("B"),
                     QStringLiteral("1"),
                     QDate(2026, 12, 15),
                     QStringLiteral("9"),
                     100,
                     QStringLiteral("X"),
                     {}};
    EXPECT_EQ(ChequeCopyLines({other, other}, 7)[34],
              QString(46, QLatin1Char(' ')) + QStringLiteral("Copia: 8/1"));
}

// ---------------------------------------------------------------------------------------------
// The screen on a small ledger.

class ChequeScreenTest : public ::testing::Test {
protected:
    // Seeds one company, one bank with the same form figures as kBradesco, one agency and two
    // accounts. The bank's row names account 1 as its own, which is why typing the bank alone is
    // enough to fill in agency and account.
    void SetUp() override {
        for (const char* sql : {
                 "INSERT INTO VANTO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE) VALUES "
                 "(1, 'Aurora Distribuidora', 'Campinas')",
                 "INSERT INTO VANTO_FIN.PARAMETROS VALUES (1, 0)",
                 "INSERT INTO VANTO_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE, "
                 "QUANTIDADE_LINHAS, LARGURA, QUANTIDADE_CHEQUES, IMPRESSAO_OITAVOS, LINHA_VALOR, "
                 "COLUNA_VALOR, LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, COLUNA_EXTENSO2, "
                 "LINHA_NOMINAL, COLUNA_NOMINAL, LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO) "
                 "VALUES (237, 'Banco Bradesco S.A.', 1, 20, 80, 1, 0, 2, 58, 5, 14, 7, 3, 9, 6, "
                 "11, 34, 11, 70)",
                 "INSERT INTO VANTO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                 "NOME) VALUES (1, 237, '3395', 'Campinas Centro')",
                 "INSERT INTO VANTO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME) VALUES "
                 "(1, 1, 1, 45120, 'Aurora Pagamentos'), (2, 1, 1, 45121, 'Aurora Outra')",
             }) {
            db_.Exec(QLatin1String(sql));
        }
        data::SetEmpresa(1);
    }

    // Writes a cheque straight into the ledger, always dated 15/12/2026; a test that needs another
    // date updates the row afterwards. The document "-" stands for a cheque not numbered yet, and
    // the value is in reais, not cents.
    void Movement(qint64 key, qint64 account, const QString& document, double value,
                  const QString& payee, const QString& kind = QStringLiteral("CHE")) {
        db_.Exec(QStringLiteral("INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO "
                                "(SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, "
                                "DOCUMENTO, CODIGO_ESPECIE_MOVIMENTO, VALOR, NOMINAL) VALUES "
                                "(:k, :a, '2026-12-15', :d, :kind, :v, :p)"),
                 {{QStringLiteral("k"), key},
                  {QStringLiteral("a"), account},
                  {QStringLiteral("d"), document},
                  {QStringLiteral("kind"), kind},
                  {QStringLiteral("v"), value},
                  {QStringLiteral("p"), payee}});
    }

    // Five unnumbered cheques on account 1, one on account 2.
    void FiveCheques() {
        // The keys are deliberately not in the order of the payees. The list sorts by payee, so it
        // reads 12, 11, 13, 15, 14, and a test can tell list order from key order.
        Movement(11, 1, QStringLiteral("-"), 100.00, QStringLiteral("Beta"));
        Movement(12, 1, QStringLiteral("-"), 200.00, QStringLiteral("Alfa"));
        Movement(13, 1, QStringLiteral("-"), 300.00, QStringLiteral("Delta"));
        Movement(14, 1, QStringLiteral("-"), 400.00, QStringLiteral("Gama"));
        Movement(15, 1, QStringLiteral("-"), 500.00, QStringLiteral("Epsilon"));
        // Belongs to the other account: it must not show up in the list or the total of account 1.
        Movement(21, 2, QStringLiteral("-"), 50.00, QStringLiteral("Outra"));
    }

    // Does what a user does: types the bank, leaves the field, which looks up agency, account and
    // next number, and then runs the query. A test that wants its own number range sets it after
    // this call, since the lookup writes the first number.
    void Choose(TF_Impressao_Cheque_Feltrom& screen) {
        screen.edtBanco = QStringLiteral("237");
        screen.BancoExit();
        screen.Executar();
    }

    void UsePage(TF_Impressao_Cheque_Feltrom& screen, bool fail = false) {
        // The screen asks for a page when it prints and owns the one it gets. A new wrapper around
        // the same recorder is handed out each time, so what was laid out can still be read after
        // the screen has dropped its page.
        screen.pageFactory = [this, fail](const QString&) {
            auto page = std::make_unique<BorrowedPage>(page_);
            page->failOnFechar = fail;
            return page;
        };
    }

    // Reads the ledger itself, in key order and as "number/payee", for the five cheques of account
    // 1. It is the counterpart of Listed and shows what was really saved.
    QStringList Documents() {
        QStringList documents;
        for (qint64 key : {11, 12, 13, 14, 15}) {
            documents << db_.Scalar(QStringLiteral("SELECT DOCUMENTO || '/' || NOMINAL FROM "
                                                   "VANTO_FIN.MOVIMENTO_BANCARIO WHERE "
                                                   "SEQUENCIAL_MOVIMENTO_BANCARIO = :k"),
                                    {{QStringLiteral("k"), key}})
                             .toString();
        }
        return documents;
    }

    // Reads the screen's working list in its own order, without looking at the ledger. Both texts
    // have the same form, but a number may stand in one and not yet in the other.
    static QStringList Listed(const TF_Impressao_Cheque_Feltrom& screen) {
        QStringList listed;
        for (const WorkCheque& row : screen.Lista()) {
            listed << row.documento + QLatin1Char('/') + row.nominal;
        }
        return listed;
    }

    TestDatabase db_;
    PageRecorder page_;
};

TEST_F(ChequeScreenTest, NextNumberIsTheNumericMaximum) {
    struct Case {
        QStringList documents;
        qint64 next;
    };
    // The third case fails if documents are compared as text, because "999" sorts after "1000" and
    // would give 1000. In the last one "0999" counts as 999, and documents that are not plain
    // numbers are passed over.
    const Case cases[] = {
        {{}, 1},
        {{QStringLiteral("7")}, 8},
        {{QStringLiteral("999"), QStringLiteral("1000")}, 1001},
        {{QStringLiteral("0999"), QStringLiteral("TRANSF"), QStringLiteral("12A")}, 1000},
    };
    // Goes on counting across the cases, so no key is used twice.
    qint64 key = 100;
    for (const Case& c : cases) {
        db_.Exec(QStringLiteral("DELETE FROM VANTO_FIN.MOVIMENTO_BANCARIO"));
        for (const QString& document : c.documents) {
            Movement(++key, 1, document, 10.0, QStringLiteral("X"));
        }
        // A movement of another kind with a far higher number: it must not push up the next cheque
        // number in any case.
        Movement(++key, 1, QStringLiteral("99999"), 10.0, QStringLiteral("Not a cheque"),
                 QStringLiteral("DEP"));
        EXPECT_EQ(NextChequeNumber(1), c.next) << c.documents.join(QLatin1Char(',')).toStdString();
    }
    HeadlessScope scope;
    TF_Impressao_Cheque_Feltrom screen;
    Choose(screen);
    // The rows of the last case are still in the ledger, so the screen has to propose the same
    // 1000.
    EXPECT_EQ(screen.Inicial, 1000);
    EXPECT_EQ(screen.Final, 999999);
    EXPECT_EQ(screen.NomeConta, QStringLiteral("Aurora Pagamentos"));
    EXPECT_EQ(screen.edtAgencia, QStringLiteral("3395"));
    EXPECT_EQ(screen.edtConta, QStringLiteral("45120"));
}

TEST_F(ChequeScreenTest, UnknownBankAgencyAndAccountAreRefused) {
    HeadlessScope scope;
    TF_Impressao_Cheque_Feltrom screen;
    screen.edtBanco = QStringLiteral("999");
    EXPECT_THROW(screen.BancoExit(), Abort);
    screen.edtBanco = QStringLiteral("237");
    // The bank is put right first; otherwise the agency would fail for want of a bank and not for
    // its own number.
    screen.edtAgencia = QStringLiteral("0001");
    EXPECT_THROW(screen.AgenciaExit(), Abort);
    EXPECT_EQ(screen.seq_agencia, 0);
    screen.edtAgencia = QStringLiteral("3395");
    // With a known agency in place, the next refusal can only be about the account.
    screen.AgenciaExit();
    screen.edtConta = QStringLiteral("1");
    EXPECT_THROW(screen.ContaExit(), Abort);
    EXPECT_EQ(scope.Lines(), (QStringList{QStringLiteral("[error] Banco Inexistente !"),
                                          QStringLiteral("[error] Agência Inexistente !"),
                                          QStringLiteral("[error] Conta Inexistente !")}));
}

TEST_F(ChequeScreenTest, PrintRunNumbersTheFirstChequesOnceTheyWerePrinted) {
    FiveCheques();
    // Faces yes, printer OK; no backs, copies or list.
    HeadlessScope scope(
        {QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("no"), QStringLiteral("no")});
    TF_Impressao_Cheque_Feltrom screen;
    UsePage(screen);
    Choose(screen);
    EXPECT_EQ(Listed(screen), (QStringList{QStringLiteral("-/Alfa"), QStringLiteral("-/Beta"),
                                           QStringLiteral("-/Delta"), QStringLiteral("-/Epsilon"),
                                           QStringLiteral("-/Gama")}));
    // The five cheques of account 1 add up to 1.500,00; the 50,00 of the other account is not in
    // it.
    EXPECT_EQ(screen.TotalCents(), 150000);
    // Three numbers for five cheques: the run takes the first three of the list, and the other two
    // stay for a later run.
    screen.Inicial = 500;
    screen.Final = 502;
    screen.Cheque();
    // Numbers follow the list, not the keys: Alfa gets 500, Beta 501 and Delta 502. In key order
    // Beta comes first, hence 501 before 500.
    EXPECT_EQ(Documents(), (QStringList{QStringLiteral("501/Beta"), QStringLiteral("500/Alfa"),
                                        QStringLiteral("502/Delta"), QStringLiteral("-/Gama"),
                                        QStringLiteral("-/Epsilon")}));
    EXPECT_EQ(Listed(screen), (QStringList{QStringLiteral("-/Epsilon"), QStringLiteral("-/Gama")}));
    // The movements of the run in printing order. The backs, copies and lists that may follow work
    // on these and not on what is left in the list.
    EXPECT_EQ(screen.clausula_in_movimento, (std::vector<qint64>{12, 11, 13}));
    ASSERT_EQ(page_.Document().pages.size(), 3u);
    // The printer dialog comes after all pages are laid out and before the document is closed, so
    // cancelling it can still drop everything.
    EXPECT_EQ(page_.calls,
              (std::vector<QString>{QStringLiteral("Abrir"), QStringLiteral("Novapagina"),
                                    QStringLiteral("Novapagina"), QStringLiteral("Setup"),
                                    QStringLiteral("Fechar")}));
    EXPECT_EQ(Placed(page_.Document().pages[0])[3], L(9, 6, QStringLiteral("Alfa") + Stars(51)));
}

TEST_F(ChequeScreenTest, CancelledOrRefusedPrintLeavesTheMovementsUnnumbered) {
    FiveCheques();
    // First round: the dialog is answered with false and the run ends in Abort. Second round: the
    // dialog is accepted, but closing the document throws an Error. The ledger has to look the
    // same after both.
    for (const bool refuse : {false, true}) {
        // Clears the calls of the round before; without it the check on the last call could pass
        // on old entries.
        page_ = PageRecorder();
        page_.setupAnswer = refuse; // cancelled at the dialog, or refused by the printer
        HeadlessScope scope({QStringLiteral("yes")});
        TF_Impressao_Cheque_Feltrom screen;
        UsePage(screen, refuse);
        Choose(screen);
        if (refuse) {
            EXPECT_THROW(screen.Cheque(), Error);
        } else {
            EXPECT_THROW(screen.Cheque(), Abort);
        }
        EXPECT_EQ(Documents(), (QStringList{QStringLiteral("-/Beta"), QStringLiteral("-/Alfa"),
                                            QStringLiteral("-/Delta"), QStringLiteral("-/Gama"),
                                            QStringLiteral("-/Epsilon")}));
        // Reads the working list again, because the numbers are also given there during the run:
        // they have to be taken back too, or the next attempt would start from a list that looks
        // partly printed.
        screen.Refresh();
        EXPECT_EQ(screen.Lista().size(), 5u);
        for (const WorkCheque& row : screen.Lista()) {
            EXPECT_EQ(row.documento, QStringLiteral("-"));
        }
        // The page is dropped explicitly, even when closing it was what failed.
        EXPECT_EQ(page_.calls.back(), QStringLiteral("Abortar"));
    }
}

TEST_F(ChequeScreenTest, AnsweringNoNumbersTheListOnly) {
    FiveCheques();
    HeadlessScope scope({QStringLiteral("no")});
    TF_Impressao_Cheque_Feltrom screen;
    UsePage(screen);
    Choose(screen);
    screen.Inicial = 999;
    // Room for two numbers only: Alfa gets 999 and Beta 1000.
    screen.Final = 1000;
    screen.Cheque();
    EXPECT_EQ(Listed(screen), (QStringList{QStringLiteral("-/Delta"), QStringLiteral("-/Epsilon"),
                                           QStringLiteral("-/Gama")}));
    // The ledger is untouched. With "no" the numbers live in the working list alone.
    EXPECT_EQ(Documents()[0], QStringLiteral("-/Beta"));
    // Numbered rows stay in the working table with IMPRIME set to 0, which takes them out of the
    // list. Ordered by key, Beta (11) comes before Alfa (12), so 1000 stands ahead of 999.
    EXPECT_EQ(db_.Column(QStringLiteral("SELECT DOCUMENTO FROM WORK_CHEQUE_TELA WHERE IMPRIME = 0 "
                                        "ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO")),
              (QStringList{QStringLiteral("1000"), QStringLiteral("999")}));
    EXPECT_TRUE(page_.calls.empty());
}

TEST_F(ChequeScreenTest, EmptyListRunsWithoutStatementsFailing) {
    HeadlessScope scope({QStringLiteral("yes"), QStringLiteral("yes")});
    TF_Impressao_Cheque_Feltrom screen;
    UsePage(screen);
    Choose(screen);
    EXPECT_FALSE(screen.ButtonsEnabled());
    // The window would have its buttons disabled here; the call goes past them to show that the
    // run itself copes with no cheques. No page is opened, and the key list stays empty.
    screen.Cheque();
    EXPECT_TRUE(screen.clausula_in_movimento.empty());
    EXPECT_TRUE(page_.calls.empty());
    const QStringList lines = scope.Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("[report] ")));
}

TEST_F(ChequeScreenTest, ZeroOrReversedNumbersAreRefused) {
    FiveCheques();
    HeadlessScope scope;
    TF_Impressao_Cheque_Feltrom screen;
    Choose(screen);
    // Zero is checked on its own, ahead of the order of the two numbers: 0 is not greater than the
    // final number and would pass the second check.
    screen.Inicial = 0;
    EXPECT_THROW(screen.Cheque(), Abort);
    screen.Inicial = 10;
    screen.Final = 9;
    EXPECT_THROW(screen.Cheque(), Abort);
    EXPECT_EQ(
        scope.Lines(),
        (QStringList{QStringLiteral("[error] Número inicial e/ou final não pode ser ZERO !"),
                     QStringLiteral("[error] Número inicial não pode ser maior que o final !")}));
}

// What another workstation may have done to the account since the list was read, and what the
// print run then says; the run prints and writes nothing.
struct MeanwhileCase {
    const char* what;
    // Each statement must change exactly one row that was at '-', because the tests take the
    // number of statements as the number of numbered movements they expect afterwards.
    QStringList statements;
    QString message;
};

// In the second case the other workstation takes 500 on account 1 and 502 on account 2. Only 500
// is reported, since a number is taken per account. The break in the messages appears as a
// backslash and an r, the way the headless output shows it.
std::vector<MeanwhileCase> MeanwhileCases() {
    return {
        {"printed one of the listed cheques",
         {QStringLiteral("UPDATE vanto_fin.movimento_bancario SET documento = '300' "
                         "WHERE sequencial_movimento_bancario = 12")},
         QStringLiteral("[error] Cheque(s) já impresso(s) ou alterado(s) por outra estação "
                        "(movimento(s) 12).\\rNada foi impresso nem gravado: execute a consulta "
                        "novamente.")},
        {"took the numbers of the run for other cheques",
         {QStringLiteral("UPDATE vanto_fin.movimento_bancario SET documento = '500' "
                         "WHERE sequencial_movimento_bancario = 14"),
          QStringLiteral("UPDATE vanto_fin.movimento_bancario SET documento = '502' "
                         "WHERE sequencial_movimento_bancario = 21")},
         QStringLiteral("[error] Número(s) de cheque já usado(s) nesta conta: 500.\\rNada foi "
                        "impresso nem gravado: informe outro número inicial.")},
    };
}

class ChequeMeanwhileTest : public ChequeScreenTest {
protected:
    // The run of 500 to 502 (Alfa, Beta, Delta) after `meanwhile`; returns what it showed last.
    QString PrintRun(const std::function<void(const std::function<void()>&)>& meanwhile) {
        // Recorder and documents are reset so that one test can go through several cases on the
        // same ledger; the update covers every movement, account 2 included.
        page_ = PageRecorder();
        db_.Exec(QStringLiteral("UPDATE VANTO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '-'"));
        HeadlessScope scope({QStringLiteral("yes")});
        TF_Impressao_Cheque_Feltrom screen;
        UsePage(screen);
        // The list is read here, before the other workstation acts, so it is out of date by the
        // time the run starts.
        Choose(screen);
        screen.Inicial = 500;
        screen.Final = 502;
        // The callback decides when our run happens and has to call what it is given; otherwise
        // nothing is printed and the check on the last page call has nothing to look at.
        meanwhile([&screen] { EXPECT_THROW(screen.Cheque(), Abort); });
        EXPECT_EQ(page_.calls.back(), QStringLiteral("Abortar"));
        screen.Refresh();
        // Refresh reads the screen's own rows, not the ledger: all five are still there with "-",
        // even when movement 12 already has its 300 in the ledger. The refused run must not leave
        // its numbers in them.
        EXPECT_EQ(screen.Lista().size(), 5u);
        for (const WorkCheque& row : screen.Lista()) {
            EXPECT_EQ(row.documento, QStringLiteral("-"));
        }
        return scope.Lines().isEmpty() ? QString() : scope.Lines().last();
    }
};

TEST_F(ChequeMeanwhileTest, ChequesPrintedOrNumbersTakenSinceTheListAreRefused) {
    FiveCheques();
    for (const MeanwhileCase& c : MeanwhileCases()) {
        // One after the other: the foreign changes are complete before our run begins, so a check
        // made at the start of the run is enough to find them.
        const QString shown = PrintRun([&](const std::function<void()>& ours) {
            for (const QString& sql : c.statements) {
                db_.Exec(sql);
            }
            ours();
        });
        EXPECT_EQ(shown, c.message) << c.what;
        // Only the other workstation's writing is there.
        EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.MOVIMENTO_BANCARIO "
                                            "WHERE DOCUMENTO <> '-'"))
                      .toInt(),
                  c.statements.size())
            << c.what;
    }
}

TEST_F(ChequeMeanwhileTest, TwoWorkstationsPrintingFromOneAccountAtOnce) {
    // Needs row locks held by a second connection while ours goes on working, so it runs on
    // PostgreSQL alone.
    if (!TestDatabase::OnPostgres()) {
        GTEST_SKIP() << "SQLite lets one writer at a time into the whole file.";
    }
    FiveCheques();
    for (const MeanwhileCase& c : MeanwhileCases()) {
        // The other workstation's print run holds the account while it writes.
        QStringList statements{QStringLiteral("SELECT sequencial_conta_corrente FROM "
                                              "vanto_fin.conta_corrente WHERE "
                                              "sequencial_conta_corrente = 1 FOR UPDATE")};
        // The lock comes first and the changes after it. As the SELECT changes no row, the count
        // at the end is compared with the case's own statements and not with this longer list.
        statements << c.statements;
        const QString shown = PrintRun([&](const std::function<void()>& ours) {
            testing::WhileAnotherWorkstationHoldsLocks(db_, statements, ours);
        });
        // The same message as when the changes came first: overlapping with the other run must not
        // let a printed cheque or a used number through.
        EXPECT_EQ(shown, c.message) << c.what;
        EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM VANTO_FIN.MOVIMENTO_BANCARIO "
                                            "WHERE DOCUMENTO <> '-'"))
                      .toInt(),
                  c.statements.size())
            << c.what;
    }
}

TEST_F(ChequeScreenTest, TwoScreensKeepTheirListsApart) {
    FiveCheques();
    // "yes" confirms taking cheque 11 off the first list, and "no" answers its print run.
    HeadlessScope scope({QStringLiteral("yes"), QStringLiteral("no")});
    auto first = std::make_unique<TF_Impressao_Cheque_Feltrom>();
    TF_Impressao_Cheque_Feltrom second;
    Choose(*first);
    Choose(second);
    first->Exclui(11);
    EXPECT_EQ(first->Lista().size(), 4u);
    first->Inicial = 1;
    first->Cheque(); // answered No: numbers the first list only
    // The first screen has numbered its four rows by now. The second must still show five, all of
    // them unnumbered, although both keep their rows in one table.
    second.Refresh();
    EXPECT_EQ(Listed(second).size(), 5);
    EXPECT_EQ(Listed(second)[0], QStringLiteral("-/Alfa"));
    first.reset();
    second.Refresh();
    EXPECT_EQ(second.Lista().size(), 5u);
    // Both lists together would leave at least nine rows, five and four, so six proves that
    // closing the first screen removed its own rows and spared those of the second.
    EXPECT_EQ(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM WORK_CHEQUE_TELA")).toInt(), 6);
}

TEST_F(ChequeScreenTest, AddingChequesToTheList) {
    FiveCheques();
    Movement(31, 1, QStringLiteral("850"), 70.00, QStringLiteral("Printed"));
    // Moves the numbered cheque into November, so that the December period finds nothing and the
    // November one finds just this cheque.
    db_.Exec(QStringLiteral("UPDATE VANTO_FIN.MOVIMENTO_BANCARIO SET DATA = '2026-11-30' "
                            "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 31"));
    HeadlessScope scope({QStringLiteral("yes")});
    TF_Impressao_Cheque_Feltrom screen;
    Choose(screen);
    screen.Exclui(12);
    // Without the flag the candidates are unnumbered cheques of the account that are not in the
    // list: the one just removed, but not the cheque of account 2.
    std::vector<WorkCheque> candidates = screen.Candidatos(false, {}, {});
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].movimento, 12);
    screen.Adiciona(12);
    EXPECT_THROW(screen.Adiciona(12), Abort);
    // A period needs both ends, and in the right order. Both are refused before anything is
    // searched.
    EXPECT_THROW(screen.Candidatos(true, {}, QDate(2026, 12, 31)), Abort);
    EXPECT_THROW(screen.Candidatos(true, QDate(2026, 12, 31), QDate(2026, 12, 1)), Abort);
    // With the flag set, cheques that already have a number are offered. The five of December have
    // none, so the result is empty.
    EXPECT_TRUE(screen.Candidatos(true, QDate(2026, 12, 1), QDate(2026, 12, 31)).empty());
    candidates = screen.Candidatos(true, QDate(2026, 11, 1), QDate(2026, 11, 30));
    ASSERT_EQ(candidates.size(), 1u);
    screen.Adiciona(31);
    screen.Refresh();
    EXPECT_EQ(Listed(screen).size(), 6);
    // The list goes by number first, and "-" sorts before the digits, so the numbered cheque comes
    // last in spite of its payee.
    EXPECT_EQ(Listed(screen).last(), QStringLiteral("850/Printed"));
    screen.ModificaNominal(31, QStringLiteral("Novo Nome"));
    EXPECT_EQ(Listed(screen).last(), QStringLiteral("850/Novo Nome"));
    const QStringList lines = scope.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("[error] Este registro já existe !")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("[error] Período inicial e/ou final não pode ficar em branco !")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("[error] Período inicial não pode ser maior que o final !")));
}

TEST_F(ChequeScreenTest, TheWindowListsTheAccountAndEnablesItsButtons) {
    FiveCheques();
    HeadlessScope scope;
    TF_Impressao_Cheque_Feltrom_Form form;
    auto* print = form.findChild<QPushButton*>(QStringLiteral("b_cheque"));
    auto* receipts = form.findChild<QPushButton*>(QStringLiteral("b_recibo"));
    ASSERT_NE(print, nullptr);
    ASSERT_NE(receipts, nullptr);
    EXPECT_FALSE(print->isEnabled());
    auto* bank = form.findChild<QLineEdit*>(QStringLiteral("edtBanco"));
    bank->setText(QStringLiteral("237"));
    // Setting the text from code does not emit this signal, so the test emits it to imitate
    // leaving the field.
    Q_EMIT bank->editingFinished();
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("edtConta"))->text(),
              QStringLiteral("45120"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Inicial"))->text(), QStringLiteral("1"));
    form.findChild<QPushButton*>(QStringLiteral("b_executar"))->click();
    const QAbstractItemModel* grid =
        form.findChild<QTableView*>(QStringLiteral("DBGrid1"))->model();
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->data(grid->index(0, 1)).toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(grid->data(grid->index(0, 2)).toString(), QStringLiteral("200,00"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lblTotal"))->text(),
              QStringLiteral("1.500,00"));
    EXPECT_TRUE(print->isEnabled());

    // Receipts work on the selected rows. With none selected a warning is all that happens, and no
    // receipt is started.
    receipts->click();
    EXPECT_EQ(scope.Lines(), QStringList{QStringLiteral("[warning] ATENÇÃO: É necessário "
                                                        "selecionar os cheques pra emitir o "
                                                        "recibo !")});
    form.findChild<QPushButton*>(QStringLiteral("b_selecionar"))->click();
    // The selection comes back in the order of the grid, by payee, and not in the order of the
    // keys.
    EXPECT_EQ(form.SelectedMovements(), (std::vector<qint64>{12, 11, 13, 15, 14}));

    bank->setText(QStringLiteral("999"));
    // The unknown bank ends in an Abort inside the screen. Nothing here catches it, so the form
    // has to stop it in its slot; what remains visible is the message.
    Q_EMIT bank->editingFinished();
    EXPECT_EQ(scope.Lines().last(), QStringLiteral("[error] Banco Inexistente !"));
}

// ---------------------------------------------------------------------------------------------
// Backs, copies, receipts and the issued-cheque list, on cheques that paid titles.

class ChequeTitlesTest : public ChequeScreenTest {
protected:
    void SetUp() override {
        // The base rows must be there first: the movements added below belong to its account 1.
        ChequeScreenTest::SetUp();
        // Cheque 4 pays two titles: 2.350,00 with additions of 47,00 and 5,46 makes 2.402,46, and
        // with the 1.180,00 of the second title it comes to the cheque's 3.582,46. Cheque 6 pays
        // no title, which gives the tests the other path.
        for (const char* sql : {
                 "INSERT INTO VANTO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, "
                 "ENDERECO, NUMERO, CIDADE, UF, CODIGO_CONTA_CONTABIL) VALUES (103, 'Souza & "
                 "Filhos Ltda', '12.345.678/0001-90', 'Rua A', '10', 'Sumaré', 'SP', 21101)",
                 "INSERT INTO VANTO_FIN.ESPECIE_TITULO VALUES ('DUP', 'Duplicata'), "
                 "('REC', 'Recibo')",
                 "INSERT INTO VANTO_FIS.CONTA_CONTABIL VALUES (41210, '4.1', 'Multas pagas')",
                 "INSERT INTO VANTO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                 "CODIGO_FORNECEDOR, CODIGO_ESPECIE, DESCRICAO, NUMERO_TITULO, "
                 "NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ORIGEM) VALUES "
                 "(3003, 1, 103, 'DUP', 'Souza & Filhos Ltda', '4410/1', '-', '2026-11-01', "
                 "'2026-12-08', 2350, 'M'), "
                 "(3004, 1, 103, 'DUP', 'Souza & Filhos Ltda', '4410/2', '00771', '2026-11-01', "
                 "'2026-12-15', 1180, 'M')",
                 "INSERT INTO VANTO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                 "SEQUENCIAL_CONTA_CORRENTE, DATA, DOCUMENTO, CODIGO_ESPECIE_MOVIMENTO, VALOR, "
                 "NOMINAL) VALUES (4, 1, '2026-12-15', '-', 'CHE', 3582.46, 'Souza & Filhos'), "
                 "(6, 1, '2026-12-16', '-', 'CHE', 800.00, 'Caixa Pequeno')",
                 "INSERT INTO VANTO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                 "SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, "
                 "DATA, CONTA_ACRESCIMO1) VALUES "
                 "(4, 3003, 2350.00, 2402.46, 47.00, 5.46, '2026-12-15', 41210), "
                 "(4, 3004, 1180.00, 1180.00, 0, 0, '2026-12-15', 0)",
             }) {
            db_.Exec(QLatin1String(sql));
        }
    }
};

TEST_F(ChequeTitlesTest, BacksListTheTitlesPaid) {
    HeadlessScope scope;
    TF_Impressao_Cheque_Feltrom screen;
    UsePage(screen);
    Choose(screen);
    screen.Verso();
    ASSERT_EQ(page_.Document().pages.size(), 1u);
    // A title goes by its bank number when it has one and by its own when that is "-": hence
    // 4410/1 but 00771. The text is cut at 20 characters, which leaves the final 1 for the next
    // row. Cheque 6 paid nothing and gets no back.
    EXPECT_EQ(Placed(page_.Document().pages[0]),
              (QStringList{L(5, 5, QStringLiteral("Este cheque destina-se ao pagamento de: ")),
                           L(5, 46, QStringLiteral("DUP-4410/1, DUP-0077")),
                           L(6, 5, QStringLiteral("1"))}));
}

TEST_F(ChequeTitlesTest, CopiesGoToThePrinterAndCancelKeepsTheTypedNumber) {
    StubPrinter printer;
    HeadlessScope scope;
    TF_Impressao_Cheque_Feltrom screen;
    screen.copyPrinter = printer.Command();
    screen.outputFolder = scope.Folder();
    Choose(screen);
    // Answers as a user who types 40 and then cancels: nothing is printed, but 40 is kept and
    // offered the next time, so the second answer makes it 41.
    screen.askCopyNumber = [](qint64) { return TypedNumber{false, QStringLiteral("40")}; };
    EXPECT_THROW(screen.Copia(), Abort);
    EXPECT_EQ(screen.inicial_copia, 40);
    EXPECT_FALSE(printer.WasCalled());

    screen.askCopyNumber = [](qint64 current) {
        return TypedNumber{true, QString::number(current + 1)};
    };
    screen.Copia();
    ASSERT_TRUE(printer.WasCalled());
    // The list goes by number and payee: the petty-cash cheque first, copied from itself.
    const QStringList lines = QString::fromLatin1(printer.Received()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QString(46, QLatin1Char(' ')) + QStringLiteral("Copia: 41/1"));
    // A cheque without titles still gets one line, made of its own payee and amount, with the
    // columns for kind and title number left blank.
    EXPECT_EQ(lines[12], QString(18, QLatin1Char(' ')) +
                             QStringLiteral("Caixa Pequeno").leftJustified(40) +
                             QStringLiteral("       800,00"));
    // The second copy starts one full page of 34 lines further on and takes the next number.
    EXPECT_EQ(lines[34], QString(46, QLatin1Char(' ')) + QStringLiteral("Copia: 42/1"));
    EXPECT_EQ(lines[34 + 5], QStringLiteral("                 -") + QString(30, QLatin1Char(' ')) +
                                 QStringLiteral("3.582,46"));
    // The copy shows what was paid for the title, additions included, not its gross 2.350,00.
    EXPECT_EQ(lines[34 + 12], QStringLiteral("     DUP   4410/1 ") +
                                  QStringLiteral("Souza & Filhos Ltda").leftJustified(40) +
                                  QStringLiteral("     2.402,46"));
    // A private temporary file, never "Cheque.txt" in the current folder.
    const QStringList arguments = printer.Arguments();
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_TRUE(arguments[2].startsWith(QDir::tempPath())) << arguments[2].toStdString();
    // The file is gone once the print command has finished; the stub keeps what it received, so
    // the test can still read it.
    EXPECT_FALSE(QFileInfo::exists(arguments[2]));
}

TEST_F(ChequeTitlesTest, ReceiptsForChequesWithAndWithoutTitles) {
    std::vector<ReceiptRow> rows = ReceiptRows({4, 6}, 1, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].movimento, 4);
    // The totals cover the whole cheque: gross 2.350,00 + 1.180,00 = 3.530,00, and net 3.582,46.
    // The first addition is the 47,00 of the one title that has it.
    EXPECT_EQ(rows[0].valorBruto, 353000);
    EXPECT_EQ(rows[0].valorLiquido, 358246);
    EXPECT_EQ(rows[0].acrescimo1, 4700);
    EXPECT_EQ(rows[1].movimento, 6);
    EXPECT_EQ(rows[1].razaoSocial, QStringLiteral("Caixa Pequeno"));
    // Without titles the amount comes from the movement itself, and the payee takes the place of
    // the supplier's name.
    EXPECT_EQ(rows[1].liquido, 80000);

    const QStringList lines = ReceiptLines(rows[1]);
    EXPECT_EQ(lines[0], QStringLiteral("R E C I B O"));
    EXPECT_EQ(lines[1], QStringLiteral("Recebemos de AURORA DISTRIBUIDORA"));
    EXPECT_EQ(lines[2], QStringLiteral("A Importância de : OITOCENTOS REAIS"));
    EXPECT_EQ(lines[7], QStringLiteral("LÍQUIDO............. R$ 800,00"));
    EXPECT_EQ(lines[8], QStringLiteral("Caixa Pequeno"));
    EXPECT_EQ(lines[13], QStringLiteral("Banco: 237 - Banco Bradesco S.A."));
    EXPECT_EQ(lines[14], QStringLiteral("CAMPINAS, 16 de DEZEMBRO de 2026"));
    // The first addition carries the name of its ledger account, found through CONTA_ACRESCIMO1;
    // the second has no account and stands alone.
    EXPECT_EQ(ReceiptLines(rows[0])[5],
              QStringLiteral("ACRÉSCIMOS.......... R$ 47,00 (Multas pagas)  5,46"));
    // Unlike the backs, the receipt names titles by their own numbers, even where a bank number
    // exists.
    EXPECT_EQ(ReceiptLines(rows[0])[3], QStringLiteral("Referente a: 4410/1, 4410/2"));

    // Titles without a bank are left out when the bank is required; the cheque paid titles, so
    // it gets no receipt of its own either.
    db_.Exec(QStringLiteral("INSERT INTO VANTO.CONFIG_VANTO (ID, OBRIGATORIO_BANCO_PAGAR) "
                            "VALUES (1, 1)"));
    rows = ReceiptRows({4, 6}, 1, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].movimento, 6);
    // No keys give no rows, and the query does not fall back to all cheques.
    EXPECT_TRUE(ReceiptRows({}, 1, 1).empty());
}

TEST_F(ChequeTitlesTest, ReceiptScreenAsksThePrinterTwiceWhenPrinting) {
    {
        // The first dialog is accepted and the second cancelled: two lines and no third one for a
        // document. The scope ends with this block, so the second run starts with its own answers
        // and output.
        HeadlessScope scope({QStringLiteral("ok"), QStringLiteral("cancel")});
        RunReceipts({4, 6}, 1, true);
        EXPECT_EQ(scope.Lines(), (QStringList{QStringLiteral("[printer] => OK"),
                                              QStringLiteral("[printer] => (cancelled)")}));
    }
    HeadlessScope printed({QStringLiteral("ok"), QStringLiteral("ok")});
    RunReceipts({4, 6}, 1, true);
    ASSERT_EQ(printed.Lines().size(), 3);
    EXPECT_TRUE(printed.Lines()[2].endsWith(QStringLiteral("Recibo.pdf")));
}

TEST_F(ChequeTitlesTest, IssuedListGroupsBySupplier) {
    // The keys are given as 6 and 4, yet the supplier's cheque comes first: the report orders its
    // groups itself.
    const auto report = BuildIssuedChequeList({6, 4}, QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(report->Title, QStringLiteral("Relação Cheques Emitidos"));
    EXPECT_EQ(report->HeaderLines, QStringList{QStringLiteral("Banco: Banco Bradesco S.A.")});
    const QList<QStringList> expected = {
        {QStringLiteral("Fornecedor Souza & Filhos Ltda")},
        {QStringLiteral("21101"), QStringLiteral("4410/1"), QStringLiteral("-"),
         QStringLiteral("15/12/2026"), QStringLiteral("-"), QStringLiteral("Souza & Filhos"),
         QStringLiteral("2.402,46")},
        {QStringLiteral("21101"), QStringLiteral("4410/2"), QStringLiteral("00771"),
         QStringLiteral("15/12/2026"), QStringLiteral("-"), QStringLiteral("Souza & Filhos"),
         QStringLiteral("1.180,00")},
        {QString(), QString(), QString(), QString(), QString(), QString(),
         QStringLiteral("3.582,46")},
        {QStringLiteral("Fornecedor Caixa Pequeno")},
        {QString(), QString(), QString(), QStringLiteral("16/12/2026"), QStringLiteral("-"),
         QStringLiteral("Caixa Pequeno"), QStringLiteral("800,00")},
        {QString(), QString(), QString(), QString(), QString(), QString(),
         QStringLiteral("800,00")},
        {QString(), QString(), QString(), QString(), QString(), QStringLiteral("Total"),
         QStringLiteral("4.382,46")},
    };
    // Each group closes with its own sum, 2.402,46 + 1.180,00 = 3.582,46 and 800,00, and the last
    // row adds them to 4.382,46. The cheque without titles forms a group under its payee, with
    // account and title columns empty.
    EXPECT_EQ(report->Rows, expected);
    // Even with no cheques the total row is there, so the report never comes out without rows.
    EXPECT_EQ(BuildIssuedChequeList({}, QString())->Rows.size(), 1);
}

} // namespace
} // namespace vanto::printing
