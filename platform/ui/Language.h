#pragma once
// The language dispatcher: the interface language the translated windows follow
// (1 Portuguese, 2 Spanish, 3 English). Each translated window holds a Translator
// with its own table of texts in the three languages.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/messages/Messages.h"
#include "platform/ui/Library.h"

#include <array>
#include <initializer_list>
#include <map>
#include <utility>


namespace talvo::ui {

enum Language : int { Portuguese = 1, Spanish = 2, English = 3 };

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    // A dispatcher that speaks for an existing voice (the process's), rather than its own.
    explicit LanguageDispatcher(messages::Voice& voice, QObject* parent = nullptr);

    int activeLanguage() const { return active_; }
    // A value other than 1, 2 or 3 selects Portuguese, the language the windows are designed in.
    void setActiveLanguage(int language);

    // The framework's message table reads the library's language from here
    // (platform/messages): every change of the active language is written into it.
    messages::Voice& voice() const { return *voice_; }

signals:
    void languageChanged(int language);

private:
    int active_ = Portuguese;
    messages::Voice ownVoice_;
    messages::Voice* voice_;
};

// The dispatcher of the calling code's library (ownLibrary(), Guard.h): a plug-in's
// code gets its own, the platform's (message boxes) the process's.
inline LanguageDispatcher& languageDispatcher()
{
    return ownLibrary().language();
}

// Picks the text of the active language out of three (Portuguese, Spanish, English):
// the given library's language, or the calling code's.
QString pick(const Library& library, const QString& portuguese, const QString& spanish, const QString& english);
inline QString pick(const QString& portuguese, const QString& spanish, const QString& english)
{
    return pick(ownLibrary(), portuguese, spanish, english);
}

// The translatable properties of a component.
enum class TextProperty {
    Caption, // button, label, menu item, group box, tab page text; the window's own title
    Hint,    // tool tip
    Items,   // the lines of a combo box or list box, separated by "\n"
};

// One line of a window's translation table. A null text (nullptr) in Spanish or
// English falls back to the Portuguese one; an empty text is applied as empty.
struct TranslationEntry {
    const char* component;
    TextProperty property;
    const char* portuguese;
    const char* spanish;
    const char* english;
};

// One string of a window's table, looked up by id ("IDS_0").
struct TranslationString {
    const char* id;
    const char* portuguese;
    const char* spanish;
    const char* english;
};

// The translator of one window: a child object of the window that rewrites the
// texts of its components (found by objectName; the window's own name, or an
// empty name, means the window) whenever the dispatcher's language changes. Without
// a dispatcher it follows the window's library, or the calling code's when the window
// is bound to none (libraryFor, Guard.h).
class Translator : public QObject {
    Q_OBJECT
public:
    explicit Translator(QWidget* window, LanguageDispatcher* dispatcher = nullptr)
        : Translator(window, dispatcher ? *dispatcher : libraryFor(window).language(), 0)
    {
    }

    void add(std::initializer_list<TranslationEntry> entries);
    void add(const QString& component, TextProperty property, const QString& portuguese, const QString& spanish,
             const QString& english);
    void addStrings(std::initializer_list<TranslationString> strings);
    void addString(const QString& id, const QString& portuguese, const QString& spanish, const QString& english);

    // Writes the texts of the active language into the window's components; the
    // window calls it once its components exist. Components not found are skipped.
    void apply();

    // A string of the table in the active language; empty when the id is unknown.
    QString text(const QString& id) const;

    int language() const;

private:
    Translator(QWidget* window, LanguageDispatcher& dispatcher, int);
    using Texts = std::array<QString, 3>;
    void applyOne(const QString& component, TextProperty property, const QString& value);
    QString choose(const Texts& texts) const;

    QPointer<QWidget> window_;
    QPointer<LanguageDispatcher> dispatcher_;
    std::map<std::pair<QString, TextProperty>, Texts> entries_;
    std::map<QString, Texts> strings_;
};

} // namespace talvo::ui
