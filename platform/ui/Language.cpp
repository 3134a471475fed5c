#include "platform/ui/Language.h"

#include "platform/ui/Library.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace talvo::ui {

namespace {

QString fromTable(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A tab page's caption is its tab's text in the tab widget that holds it.
bool setTabCaption(QWidget* page, const QString& caption)
{
    for (QWidget* up = page->parentWidget(); up; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            int index = tabs->indexOf(page);
            if (index < 0)
                return false;
            tabs->setTabText(index, caption);
            return true;
        }
        if (!qobject_cast<QStackedWidget*>(up))
            return false;
    }
    return false;
}

void setCaption(QObject* target, QWidget* window, const QString& caption)
{
    if (target == window) {
        window->setWindowTitle(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(caption);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
        group->setTitle(caption);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(caption);
    } else if (auto* widget = qobject_cast<QWidget*>(target); widget && setTabCaption(widget, caption)) {
    } else if (target->metaObject()->indexOfProperty("text") >= 0) {
        target->setProperty("text", caption);
    } else if (target->metaObject()->indexOfProperty("title") >= 0) {
        target->setProperty("title", caption);
    }
}

void setHint(QObject* target, const QString& hint)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setToolTip(hint);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setToolTip(hint);
}

// Replaces the lines of a list, keeping the selected position.
void setItems(QObject* target, const QString& text)
{
    const QStringList items = text.split(QLatin1Char('\n'));
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        int current = combo->currentIndex();
        if (combo->count() == items.size()) {
            for (int i = 0; i < items.size(); ++i)
                combo->setItemText(i, items[i]);
        } else {
            combo->clear();
            combo->addItems(items);
            combo->setCurrentIndex(current < items.size() ? current : -1);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(target)) {
        int current = list->currentRow();
        if (list->count() == items.size()) {
            for (int i = 0; i < items.size(); ++i)
                list->item(i)->setText(items[i]);
        } else {
            list->clear();
            list->addItems(items);
            list->setCurrentRow(current < items.size() ? current : -1);
        }
    } else if (target->metaObject()->indexOfProperty("items") >= 0) {
        target->setProperty("items", items);
    }
}

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent), voice_(&ownVoice_) {}

LanguageDispatcher::LanguageDispatcher(messages::Voice& voice, QObject* parent) : QObject(parent), voice_(&voice)
{
    voice_->setLanguage(active_);
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language != Spanish && language != English)
        language = Portuguese;
    if (language == active_)
        return;
    active_ = language;
    voice_->setLanguage(language);
    emit languageChanged(language);
}

QString pick(const Library& library, const QString& portuguese, const QString& spanish, const QString& english)
{
    switch (library.language().activeLanguage()) {
    case Spanish:
        return spanish;
    case English:
        return english;
    default:
        return portuguese;
    }
}

Translator::Translator(QWidget* window, LanguageDispatcher& dispatcher, int)
    : QObject(window), window_(window), dispatcher_(&dispatcher)
{
    connect(dispatcher_, &LanguageDispatcher::languageChanged, this, &Translator::apply);
}

void Translator::add(std::initializer_list<TranslationEntry> entries)
{
    for (const auto& e : entries)
        add(fromTable(e.component), e.property, fromTable(e.portuguese), fromTable(e.spanish), fromTable(e.english));
}

void Translator::add(const QString& component, TextProperty property, const QString& portuguese,
                     const QString& spanish, const QString& english)
{
    entries_[{component, property}] = Texts{portuguese, spanish, english};
}

void Translator::addStrings(std::initializer_list<TranslationString> strings)
{
    for (const auto& s : strings)
        addString(fromTable(s.id), fromTable(s.portuguese), fromTable(s.spanish), fromTable(s.english));
}

void Translator::addString(const QString& id, const QString& portuguese, const QString& spanish,
                           const QString& english)
{
    strings_[id] = Texts{portuguese, spanish, english};
}

int Translator::language() const
{
    return dispatcher_ ? dispatcher_->activeLanguage() : int(Portuguese);
}

QString Translator::choose(const Texts& texts) const
{
    const QString& chosen = texts[language() - 1];
    return chosen.isNull() ? texts[0] : chosen;
}

void Translator::apply()
{
    if (!window_)
        return;
    for (const auto& [key, texts] : entries_)
        applyOne(key.first, key.second, choose(texts));
}

void Translator::applyOne(const QString& component, TextProperty property, const QString& value)
{
    QObject* target = window_.data();
    if (!component.isEmpty() && component != window_->objectName()) {
        target = window_->findChild<QObject*>(component);
        if (!target)
            return;
    }
    switch (property) {
    case TextProperty::Caption:
        setCaption(target, window_, value);
        break;
    case TextProperty::Hint:
        setHint(target, value);
        break;
    case TextProperty::Items:
        setItems(target, value);
        break;
    }
}

QString Translator::text(const QString& id) const
{
    auto it = strings_.find(id);
    return it == strings_.end() ? QString() : choose(it->second);
}

} // namespace talvo::ui
