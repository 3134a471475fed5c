#pragma once
// The operations of each document family that the native window dispatches to. Each
// family's unit (U_eDoc_Nativo_NFe, _CTe, _MDFe, _NFSe, ...) fills its entry when it is
// linked in; an operation left empty makes its button do nothing after the window's own
// checks. The window passes itself and the family's selected-document query.

#include <QString>

#include <functional>

namespace talvo::db {
class Query;
}

namespace talvo::edoc {

class TF_eDoc_Nativo;

struct OperacoesFamiliaNativa {
    using Operacao = std::function<void(TF_eDoc_Nativo& janela, db::Query* selecao)>;
    // A check before a confirmation: returns false (after its own message) to stop.
    using Verificacao = std::function<bool(TF_eDoc_Nativo& janela, db::Query* selecao)>;
    Operacao enviar;
    Operacao resolver;
    Verificacao verificaCancelamento;
    Operacao cancelar;          // shows the cancellation dialog and acts on its answer
    Operacao atualizarSelecao;  // refresh of the marks after a failure
    Verificacao verificaExportacao;
    std::function<void(TF_eDoc_Nativo& janela, db::Query* selecao, const QString& pasta)> exportar;
    Verificacao verificaReenvioEmail;
    Operacao reenviarEmail;
    Operacao visualizar;        // the preview of a family with its own
    // The MDF-e and CT-e status refresh of their tabs (the NF-e one is the window's).
    std::function<void(TF_eDoc_Nativo& janela)> atualizarStatus;
};

OperacoesFamiliaNativa& familiaNFe();
OperacoesFamiliaNativa& familiaCTe();
OperacoesFamiliaNativa& familiaMDFe();
OperacoesFamiliaNativa& familiaNFSe();

// Steps of other units the window calls at fixed points; empty until their unit lands.
struct PassosNativos {
    // After a send or a mail resend on the load tab: the carriers' mail, then the
    // expedition file.
    std::function<void(TF_eDoc_Nativo&, db::Query* selecao)> enviarEmailTransportadora;
    std::function<void(TF_eDoc_Nativo&, db::Query* selecao)> enviarArquivoExpedicao;
    // The bank-slip mail of the selected notes (after "Reenvia Email" answered Yes).
    std::function<void(TF_eDoc_Nativo&, db::Query* selecao)> gerarBoletosNotas;
    // The load's trip and MDF-e checks of the load and trip entry points.
    std::function<void(TF_eDoc_Nativo&, int sequencialRomaneio)> verificaViagemRomaneio;
    std::function<void(TF_eDoc_Nativo&, int sequencialRomaneio, int idViagem)> verificarMDFeViagem;
    // The incoming-note routine of the DFe view ("Imprimir", "Visualizar", "Exportar" in vTipo).
    std::function<void(TF_eDoc_Nativo&)> ProcessarNotaDestinada;
    // After an NF-e cancellation when the company uses trip monitoring.
    std::function<void(TF_eDoc_Nativo&)> cancelarIntegracaoMonitoramento;
    // After every CT-e cancellation attempt: the cargo-insurance registration.
    std::function<void(TF_eDoc_Nativo&, db::Query* selecao)> processarAverbacaoCTe;
};
PassosNativos& passosNativos();

} // namespace talvo::edoc
