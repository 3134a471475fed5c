#pragma once
// The NF-e text of the native window, without its widgets: the shared builder over the
// database with what this window decides itself (its printer, the carrier switch of the
// sales parameters, the natural-person issuer, the technical responsible's hash only while
// its technical note is in force, each referenced key written once through key 33, and the
// payment codes not valid yet sending the note back to typing). Also the load's check of a
// remittance on account and order.

#include "edoc/U_eDocTX2Banco.h"

#include <QColor>
#include <QString>

#include <functional>

namespace talvo::db {
class Database;
}

namespace talvo::edoc::nativo {

// What the window gives the text besides the note.
struct ParametrosTX2NFe {
    QString ambiente = QStringLiteral("P"); // the environment letter
    QString impressora;                     // impressora_edoc: empty for none
    bool naoEnviaTransp = false;            // NAO_ENVIAR_TRANSP_OP_INTERMUN = 1
    bool pessoaFisica = false;              // the sales parameters' tipo_pessoa is 'F'
};

// The environment caption's first letter upper-cased; "P" when the caption is empty.
QString letraAmbiente(const QString& rotulo);
// The user's printer when the preference row exists and utiliza_impressao_edoc is neither 0
// nor 1; otherwise empty.
QString impressoraEdoc(bool existePreferencia, int utilizaImpressaoEdoc, const QString& impressora);
// The sales parameters of the note's company: the carrier switch (0 without a row) and the
// issuer's kind of person.
void lerParametrosVendasTX2NFe(ParametrosTX2NFe& p, int idNota, db::Database* banco = nullptr);

class FonteTX2NFeNativa : public FonteTX2NFeBanco {
public:
    explicit FonteTX2NFeNativa(const ParametrosTX2NFe& parametros, db::Database* banco = nullptr);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // Puts the note back to typing (the status writer of the window).
    std::function<void(int idNota)> setarDigitacao;

    std::vector<LinhaTX2> cabecalho(int idNota) override;
    bool emitentePessoaFisica(int idNota) override;
    std::vector<LinhaTX2> referenciadas(int idNota) override;
    void pagamento(QStringList& alvo, int idNota) override;

protected:
    // The payment lines; the text of a code not valid yet instead (nothing written then).
    virtual QString escreverPagamento(QStringList& alvo, int idNota);

private:
    bool hashEmVigor(int idNota);
    ParametrosTX2NFe parametros_;
    db::Database* bancoNativo_;
};

// montarTX2NFe: the note's whole text into nfe.NFe, its key into nfe.chave_acesso, the text
// stored on the note.
void montarTX2NFe(FonteTX2NFeNativa& fonte, TNFe& nfe);

// True when the load has an order (not cancelled nor returned) of a category that demands the
// buyer's note key, with a buyer's note row lacking that key or the load's remittance not
// closed. A database error goes to the log in red and gives false.
bool verificarRemessaContaOrdem(int sequencialRomaneio, db::Database* banco = nullptr,
                                const std::function<void(const QString&, const QColor&)>& exibirLog = {});

} // namespace talvo::edoc::nativo
