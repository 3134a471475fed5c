#include "frame/U_DataModule_Library.h"

#include "platform/db/LockWait.h"

#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "platform/oracle/Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace talvo::frame {

TDataModule_Library* DataModule_Library = nullptr;

ui::Library& Biblioteca()
{
    // Named after the library by its start-up code.
    static ui::Library biblioteca(QStringLiteral("frame"));
    return biblioteca;
}

bool TcxLocalizer::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    std::vector<LanguageTexts> languages;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            languages.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const int eq = line.indexOf('=');
        if (eq > 0 && !languages.empty())
            languages.back().texts.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    languages_ = std::move(languages);
    SetLanguageIndex(languageIndex_);
    active_ = active_ && !languages_.empty();
    return true;
}

QStringList TcxLocalizer::Languages() const
{
    QStringList names;
    for (const auto& l : languages_)
        names << l.name;
    return names;
}

void TcxLocalizer::SetLanguageIndex(int index)
{
    const int last = int(languages_.size()) - 1;
    languageIndex_ = last < 0 ? 0 : std::clamp(index, 0, last);
}

QString TcxLocalizer::Translate(const QString& key, const QString& fallback) const
{
    if (!active_ || languages_.empty())
        return fallback;
    const auto& texts = languages_[languageIndex_].texts;
    const auto it = texts.constFind(key);
    return it == texts.constEnd() ? fallback : *it;
}

TDataModule_Library::TDataModule_Library(QObject* owner, const QString& hostProgramFolder)
    : QObject(owner)
    , siLangDispatcher_Main(Biblioteca().language())
    , hostProgramFolder_(hostProgramFolder)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.setObjectName(QStringLiteral("Database1"));
    Database1.SetDatabaseName(QStringLiteral("Data_Base"));
    Database1.SetLibrary(&Biblioteca());
    // Development connection only; DBSync replaces the whole list with the host's.
    Database1.SetParams({QStringLiteral("SERVER NAME=talvo_dev.db"), QStringLiteral("USER NAME=TALVO")});
    Database1.AfterConnect = [this](db::Database& sender) { Database1AfterConnect(&sender); };
    db::installLockWaitDialog();
    DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library()
{
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

void TDataModule_Library::Database1AfterConnect(QObject* Sender)
{
    auto* connecting = qobject_cast<db::Database*>(Sender);
    db::Query q;
    q.SetDatabase(connecting ? connecting : &Database1);

    q.SQL().Add("SET ROLE TALVO_USER IDENTIFIED BY " + SenhaPapelTalvoUser());
    q.ExecSQL();

    q.SQL().Clear();
    q.SQL().Add("BEGIN TALVO.SET_NLS_PARAMETERS; END;");
    q.ExecSQL();

    q.SQL().Clear();
    q.SQL().Add("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;");
    const auto company = db::text::parseNumber(connecting ? connecting->paramValue("DEFAULT COMPANY") : QString());
    q.ParamByName("empresa")->SetAsFloat(company ? *company : 1.0);
    q.ExecSQL();
}

QString TDataModule_Library::hostProgramFolder() const
{
    return hostProgramFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : hostProgramFolder_;
}

void TDataModule_Library::DataModuleCreate(QObject*)
{
    const QString folder = hostProgramFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("traducaodevexpress.ini"));
    // The host installation may not ship the file: the pack keeps its own texts then.
    if (!QFileInfo::exists(path) || !cxLocalizer.LoadFromFile(path))
        return;
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().Add("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa")->SetAsFloat(codigo_empresa);
    q.ExecSQL();
}

db::Database& Data_Base()
{
    if (DataModule_Library)
        return DataModule_Library->Database1;
    if (auto* db = db::Database::find(QStringLiteral("Data_Base"), Biblioteca()))
        return *db;
    throw db::DatabaseError(QStringLiteral("Database 'Data_Base' not found"));
}

QString SenhaPapelTalvoUser()
{
    // the platform's rule, the one setup-server and the host keep
    if (!oracle::deployedRolePasswordProblem().empty())
        throw db::DatabaseError(QStringLiteral(
            "A senha configurada do papel TALVO_USER (variável TALVO_ROLE_PASSWORD ou chave "
            "database/talvo_user_role_password) só pode ter letras e dígitos, começando por uma letra, "
            "escritos sem aspas nem espaços."));
    const QString password = oracle::deployedRolePassword();
    if (password.isEmpty())
        throw db::DatabaseError(QStringLiteral(
            "A senha do papel TALVO_USER não está configurada (variável TALVO_ROLE_PASSWORD ou "
            "chave database/talvo_user_role_password)."));
    return password;
}

} // namespace talvo::frame

namespace talvo::ui {

// This copy's answer to the platform's question "whose code is this": every guard,
// dispatcher and database name the library's code uses without a token of its own.
Library& ownLibrary()
{
    return frame::Biblioteca();
}

} // namespace talvo::ui

namespace talvo::messages {

// The same answer for the message table: the format and net calls of this copy speak its language.
Voice& ownVoice()
{
    return frame::Biblioteca().language().voice();
}

} // namespace talvo::messages
