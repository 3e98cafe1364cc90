#pragma once
// A remittance file on its way to the bank's folder. It is written under a hidden temporary name
// beside its final name and takes the final name only once it is complete, on disk and checked:
// a crash, a power cut or a full disk can leave a temporary behind, never a short ".REM" that
// someone might take to the bank.

#include "common/errors.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <sys/types.h>

namespace vanto::remittance {

// The system calls that put the bytes on disk. Tests replace them to make a disk fill up or a
// flush fail at a chosen moment; everyone else uses System().
class FileCalls {
public:
    virtual ~FileCalls() = default;
    // As write(2) and fsync(2): -1 with errno set on failure.
    virtual ssize_t Write(int fd, const char* data, std::size_t size);
    virtual int Sync(int fd);

    static FileCalls& System();
};

// A write, flush or rename the system refused; the message names the final file.
class FileError : public Error {
public:
    FileError(const QString& message, int code) : Error(message), code_(code) {}
    int Code() const { return code_; } // the errno
private:
    int code_;
};

class OutputFile {
public:
    // Creates the temporary beside finalPath; throws FileError naming finalPath.
    OutputFile(QString finalPath, FileCalls& calls);
    // A temporary that was neither published nor set aside is removed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const QString& FinalPath() const { return finalPath_; }
    // Where the bytes are until Publish(): the file to check.
    const QString& TemporaryPath() const { return temporaryPath_; }

    // Kept in memory up to a piece's worth, then written: an error to write may show at a later
    // Write or at Finish.
    void Write(const QByteArray& bytes);
    // Writes what is kept, flushes the bytes to the disk and closes the file.
    void Finish();
    // Gives the finished file its final name, never replacing a file of that name, and makes the
    // new name durable. Throws FileError when the name is taken or the rename failed.
    void Publish();
    bool Published() const { return published_; }
    // Renames the file, wherever it stands, to the final name + ".ERRO"; false when that failed.
    bool SetAside();
    // Removes an unpublished temporary.
    void Discard();

private:
    static constexpr qsizetype kPiece = 64 * 1024;

    void WritePending();
    void Close();
    [[noreturn]] void Fail(const QString& action, int code) const;

    QString finalPath_;
    QString temporaryPath_;
    FileCalls& calls_;
    int fd_ = -1;
    QByteArray pending_; // written, not yet handed to the system
    bool published_ = false;
    bool gone_ = false; // removed or set aside
};

} // namespace vanto::remittance
