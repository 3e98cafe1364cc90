#include "remittance/output_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace vanto::remittance {

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString SystemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

bool DiskFull(int code) {
    return code == ENOSPC || code == EDQUOT;
}

// Makes a rename in the folder survive a power cut.
void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Some file systems refuse to flush a folder; the rename itself has been made.
        (void)::fsync(fd);
        ::close(fd);
    }
}

// rename(2) that never replaces a file: atomic where the file system offers it, else by a hard
// link, which fails on an existing name just the same.
int RenameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
    // A file system without either (a Windows share): the name is checked, then taken.
    if (::access(to.constData(), F_OK) == 0) {
        return EEXIST;
    }
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

ssize_t FileCalls::Write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::Sync(int fd) {
    return ::fsync(fd);
}

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

OutputFile::OutputFile(QString finalPath, FileCalls& calls)
    : finalPath_(std::move(finalPath)), calls_(calls) {
    const QFileInfo info(finalPath_);
    // Hidden and unique: neither the bank's software nor a second run takes it for a remittance.
    QByteArray name =
        Native(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int code = errno;
        throw FileError(QStringLiteral("Não foi possível criar o arquivo de remessa %1: %2")
                            .arg(finalPath_, SystemText(code)),
                        code);
    }
    temporaryPath_ = QFile::decodeName(name);
}

OutputFile::~OutputFile() {
    if (!published_ && !gone_) {
        Discard();
    }
    Close();
}

void OutputFile::Fail(const QString& action, int code) const {
    if (DiskFull(code)) {
        throw FileError(
            QStringLiteral("Disco cheio: não há espaço para gravar o arquivo %1.").arg(finalPath_),
            code);
    }
    throw FileError(
        QStringLiteral("Erro ao %1 o arquivo %2: %3").arg(action, finalPath_, SystemText(code)),
        code);
}

void OutputFile::Write(const QByteArray& bytes) {
    if (fd_ < 0) {
        throw Error(QStringLiteral("A record was written after the remittance file was closed."));
    }
    // A record is a few hundred bytes: one system call each would cost as much as building it.
    pending_.append(bytes);
    if (pending_.size() >= kPiece) {
        WritePending();
    }
}

void OutputFile::WritePending() {
    const char* data = pending_.constData();
    std::size_t left = static_cast<std::size_t>(pending_.size());
    while (left > 0) {
        const ssize_t written = calls_.Write(fd_, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(QStringLiteral("gravar"), errno);
        }
        if (written == 0) {
            Fail(QStringLiteral("gravar"), ENOSPC); // nothing more goes in: the device is full
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    pending_.clear();
}

void OutputFile::Finish() {
    if (fd_ < 0) {
        return;
    }
    WritePending();
    // Written blocks may first be refused here: a full disk or a lost device shows at the flush.
    if (calls_.Sync(fd_) != 0) {
        Fail(QStringLiteral("gravar"), errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        Fail(QStringLiteral("gravar"), errno);
    }
}

void OutputFile::Publish() {
    Finish();
    const int code = RenameNoReplace(Native(temporaryPath_), Native(finalPath_));
    if (code == EEXIST) {
        throw FileError(
            QStringLiteral("O arquivo %1 já existe e não foi substituído.").arg(finalPath_), code);
    }
    if (code != 0) {
        Fail(QStringLiteral("renomear"), code);
    }
    published_ = true;
    SyncFolder(QFileInfo(finalPath_).path());
}

bool OutputFile::SetAside() {
    Close();
    const QString from = published_ ? finalPath_ : temporaryPath_;
    const QString target = finalPath_ + QStringLiteral(".ERRO");
    QFile::remove(target);
    if (!QFile::rename(from, target)) {
        return false;
    }
    gone_ = true;
    published_ = false;
    return true;
}

void OutputFile::Discard() {
    Close();
    if (!published_) {
        ::unlink(Native(temporaryPath_).constData());
        gone_ = true;
    }
}

void OutputFile::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace vanto::remittance
