/*
 * Lets the user type the key of a service note and stores it in the SQLite database of the NFS-e
 * kit. On OK the form checks its two fields, opens the database at the configured path and runs a
 * single UPDATE that turns a rejected RPS into a sent one. The number of changed rows comes back
 * to the form and decides which message is shown. The connection belongs to the form, is opened on
 * first use and closes with it.
 */
#include "edoc/U_eDocSetaChaveNFSe.h"

#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QSettings>

#include <sqlite3.h>

#include <stdexcept>

namespace talvo::edoc {

// The environment variable wins over the user's ini setting. With neither present the result is
// empty, which Open refuses with its own message.
QString caminhoBancoEdocNFSe()
{
    const QString ambiente = qEnvironmentVariable("TALVO_EDOC_NFSE_DB");
    if (!ambiente.isEmpty())
        return ambiente;
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Talvo"), QStringLiteral("talvo"));
    return settings.value(QStringLiteral("EdocNFSe/Database")).toString();
}

BancoEdocNFSe::~BancoEdocNFSe()
{
    Close();
}

void BancoEdocNFSe::Open(const QString& caminho)
{
    // An open connection is kept and the path passed in is ignored; changing files needs a Close
    // first.
    if (db_)
        return;
    if (caminho.isEmpty())
        throw std::runtime_error("Banco de dados EdocNFSe não configurado!");
    // The kit creates its own database; a missing file is an error, not a new database.
    if (sqlite3_open_v2(caminho.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and that handle must be
        // closed. Its message belongs to the handle, so it is copied into a string before Close.
        const std::string erro = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        throw std::runtime_error(erro);
    }
    // Waits up to 30 seconds for a lock held by another connection, such as the kit's own, before
    // giving up with a busy error.
    sqlite3_busy_timeout(db_, 30000);
}

// May be called repeatedly, since the pointer is cleared. Statements must be finalized by then,
// because sqlite3_close refuses a connection that still has some.
void BancoEdocNFSe::Close()
{
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

// Needs an open connection. The same number serves to find the row and to fill nnota. As the row
// leaves 'REJEITADA', a second call for it changes nothing and answers 0.
int BancoEdocNFSe::aplicarChave(const QString& nrps, const QString& chave, const QDate& hoje)
{
    static const char* const sql =
        "UPDATE TspdNFSe SET nprotocolo = ?1, dtautorizacao = ?2, nnota = ?3, codverificacao = '',"
        " situacao = 'ENVIADA' WHERE nrps = ?3 AND situacao = 'REJEITADA'";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    // Key, underscore, day as dd/MM/yyyy and a fixed tail: ABCD-XYZW gives a protocol starting
    // with ABCD-XYZW_.
    const QByteArray protocolo =
        (chave + QLatin1Char('_') + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00_1_2705101")).toUtf8();
    const QByteArray data = hoje.toString(Qt::ISODate).toUtf8();
    const QByteArray numero = nrps.toUtf8();
    sqlite3_bind_text(st, 1, protocolo.constData(), int(protocolo.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, data.constData(), int(data.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, numero.constData(), int(numero.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    // Finalized before the result is tested, so the statement is released on the error path too.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db_));
    return sqlite3_changes(db_);
}

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(QWidget* parent) : framework::TFilter(parent)
{
    setObjectName(QStringLiteral("F_eDocSetaChaveNFSe"));
    SetCaption(QStringLiteral("Informe Chave NFSe"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    edNFSe = new dataaware::TEdit(corpo);
    edNFSe->setObjectName(QStringLiteral("edNFSe"));
    // The user can't type here: code must fill in the number before OK, or the check there refuses
    // it.
    edNFSe->setEnabled(false);
    edNFSe->setFocusPolicy(Qt::NoFocus);
    edChave = new dataaware::TEdit(corpo);
    edChave->setObjectName(QStringLiteral("edChave"));
    edChave->SetCharCase(dataaware::ecUpperCase);
    Label3 = new QLabel(QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. "
                                       "Porque por algum motivo a prefeitura não retornou essa chave da nota que é "
                                       "composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW"),
                        corpo);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    g->addWidget(new QLabel(QStringLiteral("NFSe"), corpo), 0, 0);
    g->addWidget(edNFSe, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Informe Chave Consultada na Prefeitura"), corpo), 2, 0);
    g->addWidget(edChave, 3, 0);
    g->addWidget(Label3, 4, 0);
    formLayout()->addWidget(corpo, 1);
    resize(420, 240);
}

// Stops at a missing number or a key under 8 characters without reaching the base handler. An
// exception from the database skips it as well.
void TF_eDocSetaChaveNFSe::B_OKClick(QObject* Sender)
{
    const QString chave = edChave->text();
    const QString nfse = edNFSe->text();
    if (chave.size() < 8 || nfse.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Informe a chave!"));
        return;
    }
    Database1.Open(caminhoBancoEdocNFSe());
    // An update that finds no rejected RPS is said so, instead of a key reported as applied.
    if (Database1.aplicarChave(nfse, chave, QDate::currentDate()) == 0)
        ui::ShowMessage(QStringLiteral("Não foi encontrado RPS rejeitado com o número ") + nfse + QStringLiteral("!"));
    else
        ui::ShowMessage(QStringLiteral("Ok, chave aplicada!"));
    framework::TFilter::B_OKClick(Sender);
}

} // namespace talvo::edoc
