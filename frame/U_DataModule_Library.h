#pragma once
// The plug-in's one data module: the database through which every query of the
// plug-in runs ("Data_Base"), the steps that prepare a connection the plug-in opens
// by itself, the language dispatcher and the grid localizer.

#include "platform/db/Database.h"
#include "platform/ui/Language.h"
#include "platform/ui/Library.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::frame {

// The translations of the grid and editor pack, read from "traducaodevexpress.ini":
// one [section] per language, in file order, each with "key=text" lines.
class TcxLocalizer {
public:
    // Reads the file; false (and nothing loaded) when it cannot be read.
    bool LoadFromFile(const QString& path);
    int LanguageCount() const { return int(languages_.size()); }
    QStringList Languages() const;
    int LanguageIndex() const { return languageIndex_; }
    // Clamped to the languages the file holds.
    void SetLanguageIndex(int index);
    bool Active() const { return active_; }
    void SetActive(bool on) { active_ = on && !languages_.empty(); }
    // The text of `key` in the chosen language while active; `fallback` otherwise.
    QString Translate(const QString& key, const QString& fallback) const;

private:
    struct LanguageTexts {
        QString name;
        QHash<QString, QString> texts;
    };
    std::vector<LanguageTexts> languages_;
    int languageIndex_ = 0;
    bool active_ = false;
};

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // `hostProgramFolder`: where the host's executable lives (the grid translation
    // file is looked for there); empty: the running program's folder.
    explicit TDataModule_Library(QObject* owner = nullptr, const QString& hostProgramFolder = {});
    // The folder of the host program (where the host's own files and libraries are looked
    // for); the executable's folder when the host gave none.
    QString hostProgramFolder() const;
    void setHostProgramFolder(const QString& folder) { hostProgramFolder_ = folder; }
    ~TDataModule_Library() override;

    db::Database Database1;
    ui::LanguageDispatcher& siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    void Database1AfterConnect(QObject* Sender);
    void DataModuleCreate(QObject* Sender);
    // Makes `codigo_empresa` the current company of the database session.
    void SetEmpresa(double codigo_empresa);

private:
    QString hostProgramFolder_;
};

extern TDataModule_Library* DataModule_Library;

// This library's token (platform/ui/Library.h). Each copy of the frame (each plug-in,
// the host's own copy) has its own, under which the shared platform keeps the
// library's language, error window, databases by name and report preview. Windows of
// the framework bind themselves to it.
ui::Library& Biblioteca();

// The database every routine and window of the plug-in runs its queries on: the
// data module's Database1 (the plug-in's own, also when another plug-in in the same
// process has one of the same name); without a data module, the database named
// "Data_Base" of this library, else of the process. Raises when there is none.
db::Database& Data_Base();

// The password of the database role TALVO_USER: a deployment setting, from the
// environment variable TALVO_ROLE_PASSWORD, else the key
// "database/talvo_user_role_password" of the user's "Talvo/talvo" settings. Raises
// when it is not configured or breaks the platform's rule of the role password
// (oracle::rolePasswordKeepsTheRule: it is spliced into a statement that takes no bind
// variables) or the settings file does not read it back as written. Never logged or shown.
QString SenhaPapelTalvoUser();

} // namespace talvo::frame
