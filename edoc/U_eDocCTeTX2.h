#pragma once
// The CT-e's TX2 text and the checks made on its data before a send, without widgets: the
// tag queries over TALVO_FIS.V_CTE and the CT-e's child tables, the part writers in their
// order, and the vehicle and ICMS checks. The manager window and the native window's CT-e
// builder both use it.

#include "edoc/U_eDocTX2.h"
#include "edoc/U_eDocTipos.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc {

// The main part's labels in order, the key id_cte last.
const QStringList& rotulosTagsCTe();
// Q_TagsCTe: its three branches by the CT-e's modal layout version, :id_cte and :hashCSRT.
QStringList sqlTagsCTe();

// A two-letter federative unit of the fixed list, on a code boundary; empty is valid.
bool UFValida(const QString& uf);

// The cancellation event of a consult reply for xmlctecancelamento: the first 9 characters
// dropped, cut after the first "</procEventoCTe>".
QString extrairProcEventoCTe(const QString& retorno);

// What ticking a CT-e in a grid leaves enabled, by the kind of the last selected document:
// "CTe" every action, "CT" (paper freight bill) print and preview only, anything else none;
// a CT-e issued outside the system may always be cancelled.
struct BotoesCTeMarcado {
    bool todos = false;
    bool impressao = false;
    bool ocultarTermo = false;
    bool cancela = false;
};
BotoesCTeMarcado botoesCTeMarcado(const QString& especie, int documentoForaSistema);

// documento_emitido_fora_sistema of the CT-e's category, 0 when null.
int retornaDocumentoForaSistemaCTe(db::Database* banco, int idCte);

class TX2CTe {
public:
    explicit TX2CTe(db::Database* banco = nullptr);

    // Log lines (the e-mail warnings, the checks' errors).
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // The native window's text leaves out the recipients' line (it mails the taker itself
    // after the send) and every previous-document issuer after the first.
    bool emailDestinatario = true;
    bool todosEmissoresDocAnterior = true;

    // Builds te.CTe and te.chave_acesso for te.id_cte and stores the text on the CT-e.
    void gerarTX2CTe(TCTe& te);
    void gerarDocumentosTX2CTe(TCTe& te);
    void gerarComponentesTX2CTe(TCTe& te);
    void gerarCargaTX2CTe(TCTe& te);
    void gerarSeguroTX2CTe(TCTe& te);
    void gerarDocumentoAnteriorTX2CTe(TCTe& te);
    void gerarMultimodalTX2CTe(TCTe& te);
    void gerarComplementoTX2CTe(TCTe& te);
    void gerarComponentesComplementoTX2CTe(TCTe& te, int idCteComplemento);
    void gerarValePedagioTX2CTe(TCTe& te);
    void gerarVeiculosTX2CTe(TCTe& te);
    void gerarMotoristasTX2CTe(TCTe& te);
    // "emaildestinatario=" + the service taker's billing addresses (adicionaEmailsCTe).
    void incluirEmailDestinatarioTX2CTe(TCTe& te);
    void gravarTX2CTe(const TCTe& te);

    // The vehicle and ICMS checks of one CT-e; documento names it in the messages.
    bool validaDadosCTe(const QString& documento, int idCte);

private:
    struct Linhas {
        QStringList nomes;
        std::vector<QVariantList> valores;
    };
    Linhas abrir(const QStringList& sql, const QMap<QString, QVariant>& parametros);
    void escreverParte(TCTe& te, const QString& parte, const Linhas& l);
    void log(const QString& texto, const QColor& cor);
    db::Database* banco_;
};

} // namespace talvo::edoc
