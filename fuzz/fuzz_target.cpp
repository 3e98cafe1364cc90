// One libFuzzer target: VANTO_FUZZ_TARGET names the reader (or the remittance file check) it
// drives through the harness. A fault the harness reports aborts, so that libFuzzer keeps the
// input as a crash.

#include "fuzz/harness.h"

#include <QApplication>
#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifndef VANTO_FUZZ_TARGET
#error "VANTO_FUZZ_TARGET names the target"
#endif

namespace {

std::unique_ptr<QApplication> application;
std::unique_ptr<vanto::fuzz::Harness> harness;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    application = std::make_unique<QApplication>(*argc, *argv);
    harness = std::make_unique<vanto::fuzz::Harness>();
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
