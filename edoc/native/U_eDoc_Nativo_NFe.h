#pragma once
// The NF-e family entry of the native window over the window's own kit and widgets.

#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"

#include <vector>

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

// The rows of a selection query (id, number, series, status, key, form, kind).
std::vector<NotaSelecionada> notasDaSelecao(db::Query* selecao);

class NFeNativa {
public:
    explicit NFeNativa(TF_eDoc_Nativo& janela);
    void enviarNFeFacade(db::Query* selecao);
    void resolverNFeFacade(db::Query* selecao);
    bool verificaSelecaoCancelamento(db::Query* selecao);
    // Shows the cancellation dialog and cancels each selected note by its answer.
    void gerenciaCancelamento(db::Query* selecao);
    // Reopens the active tab's list and marks the selection's notes again.
    void atualizarSelecao(db::Query* selecao);

    RetornoNFeNativo retorno;
    EnvioNFeNativo envio;

private:
    static QString& notaSaida_();
    TF_eDoc_Nativo& janela_;
};

// The voiding window reaches the living native window's kit.
void registrarInutilizacaoNativa(TF_eDoc_Nativo* janela);
void retirarInutilizacaoNativa(TF_eDoc_Nativo* janela);

// Fills the NF-e entry of the native window's families.
void registrarNFeNativa();

} // namespace talvo::edoc::nativo
