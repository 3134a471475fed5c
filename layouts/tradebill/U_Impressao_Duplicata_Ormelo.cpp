/*
 * Builds the trade bill's numbered text entries from a row of the query opened by
 * AbreDuplicatasChave0, and passes both steps to ImprimeArquivo through an Arquivo whose marca is
 * switched on. The amount in figures and the amount in words are read from the same column.
 */
#include "layouts/tradebill/U_Impressao_Duplicata_Ormelo.h"

#include "layouts/tradebill/DuplicataArquivo.h"

#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

namespace talvo::layouts {

using namespace duplicata;

void ImprimeDuplicataOrmelo(void* formVariable)
{
    Arquivo a;
    a.marca = true;
    a.linhas = AbreDuplicatasChave0;
    a.folha = [](plugin::PrintForm& forma, const db::Query& q, Folha& f) {
        f[8] = B(90) + Campo(q, "data_emissao");
        f[11] = B(38) + format::FormatFloat(QStringLiteral("000000"), q.FieldByName(QStringLiteral("nota_saida"))->AsFloat())
            + B(17) + format::FormatFloat(QStringLiteral("###,###,##0.00"), q.FieldByName(QStringLiteral("valor"))->AsFloat())
            + B(17) + Campo(q, "numero_titulo") + B(9) + Campo(q, "data_vencimento");
        f[16] = B(47) + Campo(q, "razao_social");
        f[17] = B(47) + Campo(q, "endereco");
        // The city is neither padded nor cut here, so the state and postal code after it move with
        // the length of its name.
        f[18] = B(47) + frame::RetiraEspacos(Campo(q, "descricao")) + B(11) + Campo(q, "uf") + B(8) + Campo(q, "cep");
        f[19] = B(47) + Campo(q, "descricao") + QStringLiteral(" - ") + Campo(q, "uf");
        f[20] = B(47) + Campo(q, "cgc") + B(43) + Campo(q, "inscricao_estadual");
        const auto texto = Extenso(forma, q.FieldByName(QStringLiteral("valor"))->AsFloat());
        for (int i = 0; i < 3; ++i)
            f[22 + i] = B(47) + texto[size_t(i)];
    };
    ImprimeArquivo(formVariable, a);
}

} // namespace talvo::layouts
