#pragma once
// What a cheque run puts on paper, without the database: the faces and backs on the bank's
// continuous cheque form (through the dot-matrix page object) and the plain-text copies. The
// form's geometry is data of the bank's row, so one layout serves every bank.

#include "vantofin/page_printer.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace vanto::printing {

// A bank's cheque form (the layout columns of VANTO_FIN.BANCO). Rows and columns are 1-based;
// columns are those of the first cheque on the page.
struct ChequeForm {
    int lines = 0;        // QUANTIDADE_LINHAS
    int width = 0;        // LARGURA
    int perPage = 1;      // QUANTIDADE_CHEQUES
    bool eighths = false; // IMPRESSAO_OITAVOS = 1
    int valueRow = 0, valueColumn = 0;
    int words1Row = 0, words1Column = 0;
    int words2Row = 0, words2Column = 0;
    int payeeRow = 0, payeeColumn = 0;
    int dateRow = 0, dateColumn = 0;
    int yearRow = 0, yearColumn = 0;
};

struct ChequeFace {
    qint64 cents = 0;
    QString payee;
    QDate date;
    // The company repeats the amount in figures at the start of the words (IMPRIMIR_VALOR_EXTENSO).
    bool figuresInWords = false;
};

// The amount as the cheque writes it in figures: "###,###,##0.00" the Brazilian way.
QString ChequeAmount(qint64 cents);

// The amount in words as the cheque prints it: the letters a to z in capitals, accented letters
// as they are.
QString ChequeWords(qint64 cents);

struct FaceScan {
    QString text;
    int next = 0;        // the word position after the scan
    bool closed = false; // the words ended and the line was closed with asterisks and ")"
};

// One line of the amount in words: walks word positions first..last of `words` (1-based) after
// `start`; once the words have ended and one position was left blank, the line is filled with
// "*" up to `starLimit` and closed with ")".
FaceScan ChequeFaceScan(const QString& words, const QString& start, int first, int last,
                        int starLimit);

// The two lines of the amount in words on the face.
QStringList ChequeWordLines(qint64 cents, bool figuresInWords);

// Sets the page geometry of the form and opens the document.
void OpenChequeDocument(vantofin::TRDprint& page, const ChequeForm& form, bool setLinesPerInch);

// The faces, side by side as the form holds them, a new page when a page is full. `city` is the
// paying company's city. The document must be open.
void LayOutFaces(vantofin::TRDprint& page, const ChequeForm& form,
                 const std::vector<ChequeFace>& faces, const QString& city);

// The backs: for each cheque the titles it paid ("DUP-1234, NF-77"); a cheque whose text is
// empty pays no title, is skipped and takes no place on the page.
void LayOutBacks(vantofin::TRDprint& page, const ChequeForm& form, const QStringList& backs);

// A title a cheque paid, as its copy lists it.
struct CopyTitle {
    QString kind;     // CODIGO_ESPECIE
    QString number;   // NUMERO_TITULO
    QString name;     // RAZAO_SOCIAL, already padded to 40
    qint64 cents = 0; // VALOR_LIQUIDO
};

struct CopyCheque {
    QString bankName;
    QString agency;
    QDate date;
    QString document;
    qint64 cents = 0;
    QString payee;
    std::vector<CopyTitle> titles;
};

// The copies as text lines, the first cheque taking copy number `firstNumber`. A copy lists 14
// titles on a page; a longer one goes on in a continuation page of the same copy.
QStringList ChequeCopyLines(const std::vector<CopyCheque>& cheques, qint64 firstNumber);

// The lines as the printer takes them: Windows-1252, each ended by CR LF.
QByteArray PrinterText(const QStringList& lines);

} // namespace vanto::printing
