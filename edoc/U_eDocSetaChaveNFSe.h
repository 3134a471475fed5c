#pragma once
// TF_eDocSetaChaveNFSe: the key of an NFS-e the city hall did not return, typed by the
// user and written into the NFS-e kit's own database so that the RPS counts as sent.

#include "framework/C_Filter.h"

#include <QDate>
#include <QString>

class QLabel;
struct sqlite3;

namespace talvo::dataaware {
class TEdit;
}

namespace talvo::edoc {

// The NFS-e kit's database "EdocNFSe": a SQLite file named by the environment variable
// TALVO_EDOC_NFSE_DB or else the setting EdocNFSe/Database.
QString caminhoBancoEdocNFSe();

// The kit's database, a connection of its own kept while its owner lives.
class BancoEdocNFSe {
public:
    ~BancoEdocNFSe();
    // Raises with the engine's message when the file cannot be opened.
    void Open(const QString& caminho);
    bool Connected() const { return db_ != nullptr; }
    void Close();
    // Marks the rejected RPS `nrps` as sent with the key; answers the rows changed.
    int aplicarChave(const QString& nrps, const QString& chave, const QDate& hoje);

private:
    sqlite3* db_ = nullptr;
};

class TF_eDocSetaChaveNFSe : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_eDocSetaChaveNFSe(QWidget* parent = nullptr);

    dataaware::TEdit* edNFSe;
    dataaware::TEdit* edChave;
    QLabel* Label3;
    BancoEdocNFSe Database1;

    void B_OKClick(QObject* Sender) override;
};

} // namespace talvo::edoc
