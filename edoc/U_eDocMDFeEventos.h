#pragma once
// The events and small services of the manager window's MDF-e page without its widgets:
// cancellation, closing and driver inclusion through the document manager, the
// observation check, the e-mail to the billing addresses and the XML export. The window
// hands in its manager client, log, boxes, the chosen manifests and the page's routines
// of other units (service status, re-ticking, consult, result line); the status writers
// are the ones the native window's manifests use.

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocManager.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc {

class MDFeEventosManager : public nativo::EventosMDFe {
public:
    explicit MDFeEventosManager(ManagerEdoc& manager, db::Database* banco = nullptr);

    // ---- what the window hands over (and the log, boxes and buttons of EventosMDFe)
    // The chosen manifests (selecionarMDFe): the ticked rows put under key 1 and read again.
    std::function<db::Query*()> selecionarMDFe;
    // The cancellation dialog, its memo cleared, shown modally: true when confirmed, with the
    // typed justification.
    std::function<bool(QString& justificativa)> dialogoCancelamento;
    // consultarStatusServicoMDFe (gated by the status button), reselecionarMDFe, the consult
    // of one key and the result line of the log.
    std::function<void()> statusServico;
    std::function<void(db::Query* selecao)> reselecionar;
    std::function<TRetornoManager(const QString& chave, double idMdfe)> consultar;
    std::function<void(const TRetornoManager& resultado)> exibirResultado;
    // The global search over the drivers' statement: the chosen code, null when cancelled.
    std::function<QVariant(const QString& sql)> pesquisarCondutor;

    // ---- cancellation (false: refused after the warning)
    bool verificaSelecaoCancelamentoMDFe(db::Query* selecao);
    void gerenciaCancelamentoMDFe(db::Query* selecao);
    void cancelarMDFe(double idMdfe);
    // The reply's status code; anything but "135" is raised with the server's message.
    QString validaRetornoCancelamentoMDFe(const QString& retorno, double idMdfe);
    // The justification of the run and the text of the last cancellation reply.
    QString justificativa;
    QString mensagemCancelamento;

    // ---- closing
    void encerrarFacade();
    void gerenciaEncerramentoMDFe(db::Query* selecao);
    void encerrarMDFe(double idMdfe);

    // ---- driver inclusion and observations
    static QString sqlPesquisaCondutor();
    void inserirCondutorMDFe();
    void gravarCondutorMDFe(db::Query* condutor, double idMdfe);
    bool verificaSelecaoObservacaoMDFe(db::Query* selecao);

    // ---- e-mail and export (false: refused after the warning)
    bool verificaSelecaoReenviarEmailMDFe(db::Query* selecao);
    void gerenciaReenvioEmailsMDFe(db::Query* selecao);
    void reenviarEmailMDFe(const QString& chave, int idMdfe, const QString& numero);
    bool verificaSelecaoExportaXMLMDFe(db::Query* selecao);
    void exportarXMLMDFe(const QString& chave, const QString& pasta);

    // The request bodies: name=value pairs joined by "&", each value encoded.
    static CamposForm corpoCancelamento(const QString& chave, const QString& justificativa, const QString& dhEvento);
    static CamposForm corpoEncerramento(const QString& chave, const QString& dhEvento, const QString& protocolo,
                                        const QString& dataEncerramento, const QString& uf, const QString& municipio);
    static CamposForm corpoInclusaoCondutor(const QString& chave, const QString& dhEvento, const QString& protocolo,
                                            const QString& nome, const QString& cpf);
    // The e-mail body of one address (its name=value lines; the post encodes them as one text).
    static QStringList corpoEmail(const QString& endereco, const QString& chave);

    nativo::BancoMDFeNativo banco;

private:
    std::vector<nativo::MDFeSelecionado> chosen(db::Query* selecao) const;

    ManagerEdoc& manager_;
};

} // namespace talvo::edoc
