// The hooks the manager window calls that have no way of their own: each is filled by a
// unit of the window or by the library at start-up. Hooks with a built-in default (the
// dialogs, pickers and printers tests replace, the selection grid of the tabs that have
// one) are not listed.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocImpressao.h"
#include "edoc/U_eDocNotaPapel.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/U_eDocServicosExternos.h"
#include "edoc/templates/U_ImprimeDocumento.h"

namespace talvo::edoc {

// The print unit's hooks, filled here where the window's routines are known.
std::function<void(TF_eDoc&, const QString& tipo)> gerenciarNotaDestinadaImpressao = [](TF_eDoc& j, const QString& tipo) {
    j.vTipo = tipo;
    j.gerenciarNotaDestinada();
};
// The MDF-e page's and the NFS-e tab's chosen documents.
std::function<db::Query*(TF_eDoc&)> selecaoMDFePreview = [](TF_eDoc& j) { return j.selecionarMDFe(); };
std::function<db::Query*(TF_eDoc&)> selecaoNFSePreview = [](TF_eDoc& j) { return j.selecionarNFSe(); };
std::function<void(TF_eDoc&, double, const QString&, const QString&, double)> reenviarEmailNFSe =
    [](TF_eDoc& j, double id, const QString& nome, const QString& numero, double entidade) {
        j.enviarEmailNFSe(id, nome, numero, entidade);
    };

QStringList TF_eDoc::ganchosVazios() const
{
    QStringList vazios;
    const auto confere = [&vazios](bool atribuido, const char* nome) {
        if (!atribuido)
            vazios << QString::fromLatin1(nome);
    };
    confere(bool(criarCertificadoInspecao), "criarCertificadoInspecao");
    confere(bool(criarEditorObservacao), "criarEditorObservacao");
    confere(bool(criarMonitoramentoViagem), "criarMonitoramentoViagem");
    confere(bool(criarViagemMonitoramentoSoap), "criarViagemMonitoramentoSoap");
    confere(bool(mostrarImpressaoDocumentos), "mostrarImpressaoDocumentos");
    confere(bool(criarImpressaoDocumento), "criarImpressaoDocumento");
    confere(bool(criarEditorTextoModelo), "criarEditorTextoModelo");
    confere(bool(definirFormularioPapel), "definirFormularioPapel");
    confere(bool(aplicarFormularioPapel), "aplicarFormularioPapel");
    confere(bool(gerenciarNotaDestinadaImpressao), "gerenciarNotaDestinadaImpressao");
    confere(bool(selecaoMDFePreview), "selecaoMDFePreview");
    confere(bool(selecaoNFSePreview), "selecaoNFSePreview");
    confere(bool(reenviarEmailNFSe), "reenviarEmailNFSe");
    confere(bool(carregarPreferenciasUsuario), "carregarPreferenciasUsuario");
    confere(bool(carregarModoAtual), "carregarModoAtual");
    confere(bool(carregarViagemRomaneio), "carregarViagemRomaneio");
    confere(bool(carregarViagemMDFe), "carregarViagemMDFe");
    confere(bool(consultarMDFe), "consultarMDFe");
    confere(bool(gerarTX2MDFePagina), "gerarTX2MDFePagina");
    confere(bool(cancelarMDFePagina), "cancelarMDFePagina");
    confere(bool(reenviarEmailMDFePagina), "reenviarEmailMDFePagina");
    confere(bool(exportarXMLMDFePagina), "exportarXMLMDFePagina");
    confere(bool(cancelarNotaPapel), "cancelarNotaPapel");
    confere(bool(selecaoMDFe), "selecaoMDFe");
    confere(bool(statusServicoMDFe), "statusServicoMDFe");
    confere(bool(reselecaoMDFe), "reselecaoMDFe");
    confere(bool(resultadoMDFe), "resultadoMDFe");
    return vazios;
}

} // namespace talvo::edoc
