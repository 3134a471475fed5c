#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"

#include "layouts/bankslip/ImpressaoBoletos.h"

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaBancoDoBrasil(void* datasetVariable, void* printerVariable)
{
    using namespace textprint;
    static const boleto::Geometria g{24, 82, S12cpp, Seis, 0};
    boleto::ImprimeBoletos(datasetVariable, printerVariable, g, [](boleto::Boleto& b) {
        b.imp(2, 67, b.texto("DATA_VENCIMENTO"), negrito | comp12);
        b.imp(5, 2, b.texto("DATA_EMISSAO"));
        b.imp(5, 14, b.texto("NUMERO_TITULO"));
        b.imp(5, 38, QStringLiteral("DM"));
        b.imp(5, 47, QStringLiteral("N"));
        b.imp(5, 51, b.texto("DATA_EMISSAO"));
        b.direita(6, 81, boleto::Valor(b.valor("VALOR")));
        b.imp(8, 2, boleto::Contador(b.numero()));
        b.imp(9, 2, QStringLiteral("Permanencia por dia: ") + boleto::Moeda(b.moraDia()));
        b.imp(10, 2, QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."));
        b.imp(11, 2, QStringLiteral("CNPJ cedente : ") + b.texto("CNPJ"));
        b.imp(12, 2, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
        b.imp(15, 6, b.texto("NOME_CGC_CLIENTE"));
        b.imp(16, 6, b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"));
        b.imp(17, 6, b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE"));
        b.direita(17, 81, b.texto("CODIGO_CLIENTE_REPRESENTANTE"));
    });
}

} // namespace talvo::layouts
