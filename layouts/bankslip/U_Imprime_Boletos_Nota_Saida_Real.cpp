#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Real.h"

#include "layouts/bankslip/ImpressaoBoletos.h"

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaReal(void* datasetVariable, void* printerVariable)
{
    using namespace textprint;
    // The form sits one column left of its design.
    static const boleto::Geometria g{24, 82, S12cpp, Seis, -1};
    boleto::ImprimeBoletos(datasetVariable, printerVariable, g, [](boleto::Boleto& b) {
        b.imp(2, 2, b.texto("CIDADE"));
        b.imp(2, 69, b.texto("DATA_VENCIMENTO"), negrito | comp12);
        b.imp(6, 2, b.texto("DATA_EMISSAO"));
        b.imp(6, 14, b.texto("NUMERO_TITULO"));
        b.imp(6, 48, b.texto("DATA_EMISSAO"));
        b.direita(7, 79, boleto::Valor(b.valor("VALOR")));
        b.imp(9, 2, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"));
        b.imp(10, 2, QStringLiteral("AO MES"));
        b.observacaoCooperativa(12);
        b.imp(15, 6, b.texto("RAZAO_SOCIAL") + QStringLiteral(" - ") + b.texto("CNPJ_CLIENTE"), comp20);
        b.imp(16, 6, b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"), comp20);
        b.imp(17, 6, b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE") + QStringLiteral(" - ") + b.texto("UF"),
              comp20);
    });
}

} // namespace talvo::layouts
