#include "reader_fixture.h"

#include "common/errors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace vanto::testing {

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

ReaderTest::ReaderTest(qint64 bank, Reader reader) : reader_(reader) {
    screen_.edtBanco = QString::number(bank);
    screen_.Q_Retorno.SetTypedBank(bank);
}

QString ReaderTest::Path(const QString& name) const {
    return QDir(dir_.path()).filePath(name);
}

QString ReaderTest::WriteFile(const QStringList& lines, const QString& end, const QString& name) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + end.toLatin1();
    }
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

void ReaderTest::Load(const QString& path) {
    screen_.Edit2 = path;
    reader_(screen_);
}

void ReaderTest::ExpectRefused(const BadFileCase& c) {
    const QString path = WriteFile(c.lines);
    try {
        Load(path);
        ADD_FAILURE() << "the load went through";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo de retorno %1, linha %2: %3. Nenhum "
                                              "pagamento do arquivo foi carregado.")
                                   .arg(path, QString::number(c.line), c.what));
    }
    EXPECT_TRUE(screen_.Q_Retorno.IsEmpty());
    EXPECT_FALSE(screen_.b_processa);
    EXPECT_TRUE(ui_.Lines().isEmpty());
}

QString ReaderTest::SimulatedReturn(const QString& remittance, const QString& name,
                                    const host::BankReturnOptions& options) {
    const QString path = Path(name);
    host::WriteBankReturn(remittance, path, options);
    return path;
}

QString ReaderTest::SimulatorRefusal(const QString& remittance, const QString& output,
                                     const host::BankReturnOptions& options) {
    try {
        host::WriteBankReturn(remittance, output, options);
    } catch (const Error& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

} // namespace vanto::testing
