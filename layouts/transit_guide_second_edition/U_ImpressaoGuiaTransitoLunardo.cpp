/*
 * Prints a small transit guide by handing GuiaPequena::modeloB the joined observation text, a foot
 * block and a page-end step. The foot block writes to fixed rows 24 to 33 and reads the sums in g
 * and the window's edits at the moment it is called, not when it is defined. The page-end step
 * runs it before novaPagina, because the fixed rows would otherwise land on the next page.
 */
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoLunardo.h"

#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/transit_guide_second_edition/BlocoProprio.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using textprint::normal;

void ImprimeGuiaTransitoLunardo(void* janela)
{
    int colunas[4] = {13, 75, 95, 119};
    GuiaPequena g(janela, 12, colunas);
    BlocoProprio b{g};
    const auto rodape = [&] {
        plugin::PrintForm& j = g.j();
        g.imp(24, 33, notas(j));
        g.imp(24, 64, texto(j, QStringLiteral("edSerie")));
        g.imp(24, 75, peso15(g.somaPeso));
        g.imp(24, 95, quantidade(g.somaQuantidade, QStringLiteral(",0.000"), 9));
        g.imp(24, 119, graus(j));
        g.imp(25, 36, b.transf("edtPontoEmbarque", b.col("PONTO_EMBARQUE")));
        g.imp(25, 100, b.transf("edtRemetente", g.remetente));
        if (marcado(j, QStringLiteral("CheckBox2")))
            g.imp(26, 30, texto(j, QStringLiteral("edtMarca")));
        else
            g.imp(26, 34, b.col("MARCA"));
        const QString edit = texto(j, QStringLiteral("edit_consignatario"));
        // A typed consignee is cut to 34 characters: from column 104 it ends at 137, the last
        // column of the observation rows. The "DIVERSOS" or item fallback is not cut.
        g.imp(26, 104, edit.isEmpty() ? celulaConsignatario(j, g.consignatario) : edit.left(34));
        g.imp(27, 44, b.origem());
        g.imp(27, 102, b.transf("edtEmbarcador", g.embarcador));
        g.imp(28, 36, QStringLiteral("RODOVIARIO - ") + b.col("PLACA_VEICULO"));
        g.imp(28, 97, celulaDestino(j));
        g.imp(29, 45, horaLacre(j));
        g.imp(29, 101, b.col("NUMERO_LACRE"));
        if (numero(j, QStringLiteral("edVias")) > 0)
            g.imp(30, 87, vias(j));
        g.imp(33, 38, cidade24(b.col("CIDADE") + u','), normal);
        g.imp(33, 84, diaData(g.emissao), normal);
        g.imp(33, 95, mesData(g.emissao), normal);
        g.imp(33, 132, anoData(g.emissao, false), normal);
    };
    const auto fim = [&] {
        rodape();
        g.imp(24, 125, QStringLiteral("CONTINUA..."));
        g.novaPagina();
    };
    const QString obs = observacaoGuia({texto(g.j(), QStringLiteral("edObsGeral")), texto(g.j(), QStringLiteral("Memo1")),
                                        texto(g.j(), QStringLiteral("DBMemo1"))});
    // Twelve body rows from row 12 end at row 23, just above the foot's first row, so the first
    // row, the body size and the foot rows must change together.
    g.modeloB(12, 12, obs, 125, 13, fim, rodape);
}

} // namespace talvo::layouts::guias2
