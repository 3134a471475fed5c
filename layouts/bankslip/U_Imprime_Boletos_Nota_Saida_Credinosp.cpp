#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Credinosp.h"

#include "layouts/bankslip/ImpressaoBoletos.h"

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaCredinosp(void* datasetVariable, void* printerVariable)
{
    using namespace textprint;
    // The taller form at 8 lpi, one column left of its design.
    static const boleto::Geometria g{32, 82, S12cpp, Oito, -1};
    boleto::ImprimeBoletos(datasetVariable, printerVariable, g, [](boleto::Boleto& b) {
        b.imp(3, 63, b.texto("DATA_VENCIMENTO"), negrito | comp12);
        b.imp(7, 2, b.texto("DATA_EMISSAO"));
        b.imp(7, 14, b.texto("NUMERO_TITULO"));
        b.imp(7, 45, b.texto("DATA_EMISSAO"), comp17);
        b.direita(9, 71, boleto::Valor(b.valor("VALOR")));
        b.imp(12, 2, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), comp12);
        b.imp(13, 2, QStringLiteral("DE 5% AO MES"), comp12);
        b.observacaoCooperativa(15);
        b.imp(21, 4, b.texto("RAZAO_SOCIAL") + QStringLiteral(" - ") + b.texto("CNPJ_CLIENTE"), comp20);
        b.imp(22, 4, b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"), comp20);
        b.imp(23, 4, b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE") + QStringLiteral(" - ") + b.texto("UF"),
              comp20);
    });
}

} // namespace talvo::layouts
