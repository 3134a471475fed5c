/*
 * Switches Qt's default locale and its own translated texts together, keeping at most one
 * translator installed between calls.
 */
#include "platform/ui/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace talvo::ui {

bool applyQtLanguage(int language)
{
    // Qt does not take ownership of an installed translator, so it is kept here until the next
    // call.
    static std::unique_ptr<QTranslator> installed;
    const QLocale locale = language == 2 ? QLocale(QLocale::Spanish, QLocale::Spain)
        : language == 3                  ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(locale);
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // Qt's source texts are English already. When a load below fails, the new locale stays set and
    // the old translator is gone.
    if (language == 3)
        return true;
    auto translator = std::make_unique<QTranslator>();
    // qtbase_pt_BR, qtbase_es: the file of the locale or of its language.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace talvo::ui
