#include "layouts/bankslip/U_Impressao_Boleto_Ormelo.h"

#include "layouts/bankslip/ImpressaoBoletos.h"

namespace talvo::layouts {

void ImprimeBoletoOrmelo(void* datasetVariable, void* printerVariable)
{
    // The window's design set-up, written so a slip never inherits another layout's.
    static const boleto::Geometria g{24, 82, textprint::S12cpp, textprint::Seis, 0};
    boleto::ImprimeBoletos(datasetVariable, printerVariable, g, [](boleto::Boleto& b) {
        b.imp(2, 2, b.texto("CIDADE"));
        b.imp(2, 62, b.texto("DATA_VENCIMENTO"));
        b.imp(6, 2, b.texto("DATA_EMISSAO"));
        b.imp(6, 14, b.texto("NUMERO_TITULO"));
        b.imp(6, 30, QStringLiteral("DUPL."));
        b.imp(6, 39, QStringLiteral("N"));
        b.direita(7, 72, boleto::Valor(b.valor("VALOR")));
        b.imp(9, 36, boleto::Moeda(b.moraDia()));
        b.imp(11, 2, QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"));
        b.imp(12, 2, QStringLiteral("NAO EFETUAR DEPOSITOS"));
        b.imp(16, 9, b.texto("NOME_CGC_CLIENTE"));
        b.imp(17, 9, b.texto("ENDERECO") + QStringLiteral(" - ") + b.texto("BAIRRO"));
        b.imp(18, 9, b.texto("CEP") + QStringLiteral(" - ") + b.texto("CIDADE"));
    });
}

} // namespace talvo::layouts
