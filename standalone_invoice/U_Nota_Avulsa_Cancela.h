#pragma once
// The cancellation of a stand-alone invoice that is not cancelled at the electronic
// emitter: TF_Nota_Avulsa_Cancela asks the reason; CancelamentoNotaAvulsa refuses when
// the destination company of a transfer already entered the invoice, then, in one
// transaction, cancels it in the database, records the reason, puts back the assets it
// moved and cancels its open titles that carry instructions.

#include "framework/C_Filter.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

class QLabel;

namespace talvo::db {
class Database;
}
namespace talvo::dataaware {
class TEdit;
}

namespace talvo::standalone_invoice {

// The emitter cancels an NF-e production company's electronic invoice (utiliza_nfe 1,
// tipo_ambiente 1, tipo_emissor 1, not handled on paper): this window only says so.
bool cancelaNoEmissor(int utiliza_nfe, int tipo_ambiente, int tipo_emissor, int imprimeNotaAvulsaPapel);
// talvo_mat.pkg_nota_saida.imprime_nota_avulsa_papel of the invoice.
int imprimeNotaAvulsaPapel(db::Database& banco, qint64 sequencialNotaSaida);
// The link to the destination company's database as it may go into a statement: only
// a plain name of a link this session knows, upper-cased; anything else is refused.
QString linkDestino(db::Database& banco, const QString& nome);

class CancelamentoNotaAvulsa {
public:
    explicit CancelamentoNotaAvulsa(db::Database& banco);

    db::Query Q_Transferencia;
    db::Query Q_Destino;
    QStringList sql_Destino;

    // Steps after the confirmation, in one transaction of the list's database (its own
    // unless one is open); a refusal shows its message and aborts silently, an error
    // rolls back and is raised again.
    void cancelar(qint64 sequencialNotaSaida, const QString& motivo, const QVariant& empresa);

private:
    void verificaDestino(qint64 nota);
    db::Database& banco_;
};

class TF_Nota_Avulsa_Cancela : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Cancela(QWidget* parent = nullptr);
    ~TF_Nota_Avulsa_Cancela() override;

    QLabel* Label1;
    dataaware::TEdit* Edit1;
    db::Query* Q_Transferencia;
    db::Query* Q_Destino;
    // The invoice and the list's company and database, set by the list before the show.
    qint64 sequencial_nota_saida = 0;
    QVariant empresa;
    db::Database* banco = nullptr;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;

private:
    std::unique_ptr<CancelamentoNotaAvulsa> cancelamento_;
};

extern TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela;

} // namespace talvo::standalone_invoice
