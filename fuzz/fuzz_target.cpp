// One libFuzzer target: VANTO_FUZZ_TARGET names the reader (or the remittance file check) it
// drives through the harness. A fault the harness reports aborts, so that libFuzzer keeps the
// input as a crash.

#include "fuzz/harness.h"

#include <QApplication>
#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#ifndef VANTO_FUZZ_TARGET
#error "VANTO_FUZZ_TARGET names the target"
#endif

namespace {

// Both live until the process ends and are never destroyed: libFuzzer leaves by exit(), after
// Qt's own globals may already be gone.
QApplication* application = nullptr;
vanto::fuzz::Harness* harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    application = new QApplication(*argc, *argv);
    harness = new vanto::fuzz::Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString fault = harness->Run(
        QStringLiteral(VANTO_FUZZ_TARGET),
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", VANTO_FUZZ_TARGET, fault.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
