/*
 * Keeps a process-wide list of live Library objects and finds the one an object belongs to. Both
 * constructors register the library and the destructor takes it out; bind() stores its address in
 * a dynamic property. of() climbs the parents to the first such property and checks the address
 * against the list before using it, falling back to the process's library, which is made on first
 * use.
 */
#include "platform/ui/Library.h"

#include "platform/ui/Language.h"

#include <QObject>
#include <QVariant>

#include <algorithm>

namespace talvo::ui {

namespace {

constexpr const char* kProperty = "talvoLibrary";

std::vector<Library*>& registry()
{
    static std::vector<Library*> libraries;
    return libraries;
}

} // namespace

Library::Library(const QString& name) : name_(name), language_(std::make_unique<LanguageDispatcher>())
{
    registry().push_back(this);
}

Library::Library(const QString& name, messages::Voice& voice)
    : name_(name), language_(std::make_unique<LanguageDispatcher>(voice))
{
    registry().push_back(this);
}

Library::~Library()
{
    std::erase(registry(), this);
}

void Library::bind(QObject* object) const
{
    if (object)
        object->setProperty(kProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

Library& Library::of(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant bound = o->property(kProperty);
        if (!bound.isValid())
            continue;
        // Only a library still alive: a window may outlive a library that was unloaded.
        auto* library = reinterpret_cast<Library*>(bound.value<quintptr>());
        const auto& alive = registry();
        if (std::find(alive.begin(), alive.end(), library) != alive.end())
            return *library;
        // A binding to a library that is gone ends the climb: owners further up are not asked.
        break;
    }
    return processLibrary();
}

std::vector<Library*> Library::all()
{
    // This call may create the process's library, which registers itself, so the loop skips it to
    // list it once.
    std::vector<Library*> libraries{&processLibrary()};
    for (Library* l : registry())
        if (l != libraries.front())
            libraries.push_back(l);
    return libraries;
}

Library& libraryOf(const QObject* object)
{
    return Library::of(object);
}

Library& ownLibrary()
{
    return processLibrary();
}

Library& processLibrary()
{
    static Library process(QStringLiteral("process"), messages::processVoice());
    return process;
}

} // namespace talvo::ui
