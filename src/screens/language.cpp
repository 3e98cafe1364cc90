#include "screens/language.h"

#include "common/errors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTranslator>

// Resources compiled into a static library are only linked in when something calls their
// initialiser, and Q_INIT_RESOURCE must be used outside any namespace.
static void InitScreenTranslations() {
    Q_INIT_RESOURCE(screens_translations);
}

namespace vanto::screens {

namespace {

int current = 1;
QPointer<QTranslator> installed;

void EnsureTranslations() {
    static const bool initialised = [] {
        InitScreenTranslations();
        return true;
    }();
    (void)initialised;
}

// One translator of the library at most is ever in the application.
void RemoveInstalled() {
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
}

} // namespace

void SetLanguage(int language) {
    if (language != 2 && language != 3) {
        language = 1;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        current = language;
        return;
    }
    EnsureTranslations();
    std::unique_ptr<QTranslator> translator;
    if (language != 1) {
        const QString file = language == 2 ? QStringLiteral(":/i18n/vantofin_es.qm")
                                           : QStringLiteral(":/i18n/vantofin_en.qm");
        translator = std::make_unique<QTranslator>();
        if (!translator->load(file)) {
            throw Error(QStringLiteral("The screen translations %1 are missing.").arg(file));
        }
    }
    RemoveInstalled();
    if (translator) {
        translator->setParent(app);
        QCoreApplication::installTranslator(translator.get());
        installed = translator.release();
    }
    current = language;
    // The change reaches the screens as posted events; deliver them now so that the screens
    // speak the new language as soon as this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void ReleaseLanguage() {
    RemoveInstalled();
    current = 1;
}

int Language() {
    return current;
}

} // namespace vanto::screens
