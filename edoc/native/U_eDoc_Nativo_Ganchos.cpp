// The hooks the native window calls that have no way of their own: the families'
// operations, the steps of other units, the windows of other areas. Each is filled by a
// unit of the window or by the library at start-up.

#include "edoc/native/U_eDoc_Nativo.h"

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Viagem.h"
#include "edoc/templates/U_ImprimeDocumento.h"

namespace talvo::edoc {

// Gathers the names of the hooks that are still unassigned, without calling any of them. The four
// families go through one table in a loop; after it come the family operations tested singly, the
// shared steps of passosNativos() and the stand-alone hooks. Names come out in the order of the
// tests, and an empty list means that every hook tested here is assigned. A hook added later is
// reported only once it gets its own test here.
QStringList TF_eDoc_Nativo::ganchosVazios() const
{
    QStringList vazios;
    // Takes the answer already reduced to bool, so hooks with different signatures share one test.
    const auto confere = [&vazios](bool atribuido, const QString& nome) {
        if (!atribuido)
            vazios << nome;
    };
    // f is a reference, so a row tests the family's live entry and not a copy of its std::function
    // members.
    struct Familia {
        const char* nome;
        OperacoesFamiliaNativa& f;
        bool emissao; // cancel, export and status of its own
    };
    for (const Familia& d : {Familia{"NFe", familiaNFe(), true}, Familia{"CTe", familiaCTe(), true},
                             Familia{"MDFe", familiaMDFe(), true}, Familia{"NFSe", familiaNFSe(), false}}) {
        // Prefix of the reported names: the CTe row gives "CTe.", so an unset enviar is listed as
        // "CTe.enviar".
        const QString f = QString::fromLatin1(d.nome) + QLatin1Char('.');
        // The bool(...) is needed because std::function converts to bool only explicitly.
        confere(bool(d.f.enviar), f + QStringLiteral("enviar"));
        confere(bool(d.f.resolver), f + QStringLiteral("resolver"));
        confere(bool(d.f.atualizarSelecao), f + QStringLiteral("atualizarSelecao"));
        confere(bool(d.f.reenviarEmail), f + QStringLiteral("reenviarEmail"));
        // The NFSe row ends here: its cancel, export and mail-check entries may stay empty without
        // being reported.
        if (!d.emissao)
            continue;
        confere(bool(d.f.verificaCancelamento), f + QStringLiteral("verificaCancelamento"));
        confere(bool(d.f.cancelar), f + QStringLiteral("cancelar"));
        confere(bool(d.f.verificaExportacao), f + QStringLiteral("verificaExportacao"));
        confere(bool(d.f.exportar), f + QStringLiteral("exportar"));
        confere(bool(d.f.verificaReenvioEmail), f + QStringLiteral("verificaReenvioEmail"));
    }
    // the CT-e status is the window's own, as the NF-e one
    confere(bool(familiaMDFe().atualizarStatus), QStringLiteral("MDFe.atualizarStatus"));
    // The preview is tested for these two families alone; an empty visualizar of NFe or NFSe is
    // not listed.
    confere(bool(familiaCTe().visualizar), QStringLiteral("CTe.visualizar"));
    confere(bool(familiaMDFe().visualizar), QStringLiteral("MDFe.visualizar"));
    const PassosNativos& p = passosNativos();
    confere(bool(p.enviarEmailTransportadora), QStringLiteral("enviarEmailTransportadora"));
    confere(bool(p.enviarArquivoExpedicao), QStringLiteral("enviarArquivoExpedicao"));
    confere(bool(p.gerarBoletosNotas), QStringLiteral("gerarBoletosNotas"));
    confere(bool(p.gerenciarBoletosFaturamento), QStringLiteral("gerenciarBoletosFaturamento"));
    confere(bool(p.verificaViagemRomaneio), QStringLiteral("verificaViagemRomaneio"));
    confere(bool(p.verificarMDFeViagem), QStringLiteral("verificarMDFeViagem"));
    confere(bool(p.ProcessarNotaDestinada), QStringLiteral("ProcessarNotaDestinada"));
    confere(bool(p.cancelarIntegracaoMonitoramento), QStringLiteral("cancelarIntegracaoMonitoramento"));
    confere(bool(p.antesTransmissaoRomaneio), QStringLiteral("antesTransmissaoRomaneio"));
    confere(bool(p.aposTransmissaoRomaneio), QStringLiteral("aposTransmissaoRomaneio"));
    confere(bool(p.aposEnvioMonitoramento), QStringLiteral("aposEnvioMonitoramento"));
    confere(bool(p.supplierPayCancelarFaturamento), QStringLiteral("supplierPayCancelarFaturamento"));
    confere(bool(p.BtnMonitoramentoClick), QStringLiteral("BtnMonitoramentoClick"));
    confere(bool(p.btnDesfazerClick), QStringLiteral("btnDesfazerClick"));
    confere(bool(p.processarAverbacaoCTe), QStringLiteral("processarAverbacaoCTe"));
    // From here on the hooks belong to no family and to no step of passosNativos(), so they are
    // listed under their bare names.
    confere(bool(nativo::mostrarImpressaoDocumentosNativo), QStringLiteral("mostrarImpressaoDocumentosNativo"));
    confere(bool(criarCertificadoInspecao), QStringLiteral("criarCertificadoInspecao"));
    confere(bool(criarEditorObservacao), QStringLiteral("criarEditorObservacao"));
    confere(bool(criarImpressaoDocumento), QStringLiteral("criarImpressaoDocumento"));
    confere(bool(criarMonitoramentoViagem), QStringLiteral("criarMonitoramentoViagem"));
    return vazios;
}

} // namespace talvo::edoc
