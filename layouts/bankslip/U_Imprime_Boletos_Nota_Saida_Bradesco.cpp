#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Bradesco.h"

#include "layouts/bankslip/ImpressaoBoletos.h"
#include "platform/format/Numbers.h"

namespace talvo::layouts {

void ImprimeBoletosNotaSaidaBradesco(void* datasetVariable, void* printerVariable)
{
    using namespace textprint;
    // The form sits one column left of its design.
    static const boleto::Geometria g{24, 82, S12cpp, Seis, -1};
    boleto::ImprimeBoletos(datasetVariable, printerVariable, g, [](boleto::Boleto& b) {
        b.imp(1, 69, b.texto("DATA_VENCIMENTO"), negrito | comp12);
        b.imp(2, 2, b.texto("CIDADE"));
        b.imp(5, 2, b.texto("DATA_EMISSAO"));
        b.imp(5, 14, b.texto("NUMERO_TITULO"));
        b.imp(5, 44, b.texto("DATA_EMISSAO"));
        b.direita(6, 79, boleto::Valor(b.valor("VALOR")));
        b.imp(8, 2, boleto::Moeda(b.valor("VALOR_DESCONTO")));
        b.imp(8, 24, b.texto("DATA_DESCONTO"));
        b.imp(8, 36, boleto::Moeda(b.moraDia()));
        b.imp(10, 2, boleto::Contador(b.numero()));
        b.imp(11, 2, QStringLiteral("CNPJ cedente: ") + b.texto("CNPJ"));
        b.imp(12, 2, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
        if (b.valor("VALOR_MINIMO_BOLETO") > b.valor("VALOR"))
            b.imp(13, 2, QStringLiteral("Taxa Adicional: ")
                             + format::FormatFloat(QStringLiteral("###,##0.00"), b.valor("TAXA_ADICIONAL")));
        b.imp(14, 2, b.texto("observacao_especie"));
        b.imp(15, 6, b.texto("RAZAO_SOCIAL") + QStringLiteral(" - ") + b.texto("CNPJ_CLIENTE"));
        b.imp(16, 6, b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"));
        b.imp(17, 6, b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE") + QStringLiteral(" - ") + b.texto("UF"));
        b.direita(17, 79, b.texto("CODIGO_CLIENTE") + QStringLiteral("/") + b.texto("CODIGO_REPRESENTANTE"));
    });
}

} // namespace talvo::layouts
