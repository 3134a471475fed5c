/*
 * Prints a small transit guide in one of two forms, picked by the window's layout_comestivel
 * field. The choice is made first because it sets the first row, the last item column, the body
 * size and the foot positions. Both forms then go through the same GuiaPequena::modeloB run, with
 * a foot block that also moves g.linha and a page-end step that depends on that move.
 */
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoPendrix.h"

#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/transit_guide_second_edition/BlocoProprio.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using textprint::normal;

void ImprimeGuiaTransitoPendrix(void* janela)
{
    // Read straight from the window, before g exists, because g's constructor already needs the
    // form's first row and columns. A value of 0 selects the non-edible form.
    const bool comestivel = janelaCertificado(janela).field(QStringLiteral("layout_comestivel")).toInt() != 0;
    // The last column is also where the foot prints the temperature, 114 or 110, so a change here
    // needs the same change in the matching foot branch.
    int colunas[4] = {8, 70, 90, comestivel ? 114 : 110};
    GuiaPequena g(janela, comestivel ? 16 : 15, colunas);
    BlocoProprio b{g};
    // The edible body fills rows 16 to 27 above a foot at 29; the other fills rows 15 to 23 above
    // a foot at 25. A longer body would run into its foot.
    const int corpo = comestivel ? 12 : 9;
    const auto rodape = [&] {
        plugin::PrintForm& j = g.j();
        const QString peso = peso15(g.somaPeso);
        const QString qtd = quantidade(g.somaQuantidade, QStringLiteral(",0.000"), 9);
        const QString cidade = cidade24(b.col("CIDADE") + u',');
        const QString consignatario = celulaConsignatario(j, g.consignatario);
        // The cells below use fixed rows, so this step and the one at the end of the block serve
        // whatever prints at g.linha afterwards. If the body stops with g.linha at 28, the
        // page-end step writes "CONTINUA..." on row 30. That is why it must call rodape first.
        ++g.linha;
        if (comestivel) {
            g.imp(29, 32, notas(j));
            g.imp(29, 63, texto(j, QStringLiteral("edSerie")));
            g.imp(29, 70, peso);
            g.imp(29, 90, qtd);
            g.imp(29, 114, graus(j));
            g.imp(31, 27, b.transf("edtPontoEmbarque", b.col("PONTO_EMBARQUE")));
            g.imp(31, 98, b.transf("edtRemetente", g.remetente));
            g.imp(33, 26, b.transf("edtMarca", b.col("MARCA")));
            g.imp(33, 103, consignatario);
            g.imp(35, 35, b.origem());
            g.imp(35, 102, b.transf("edtEmbarcador", g.embarcador));
            g.imp(37, 28, QStringLiteral("RODOVIARIO - ") + b.col("PLACA_VEICULO"));
            g.imp(37, 97, celulaDestino(j));
            g.imp(39, 36, horaLacre(j));
            g.imp(39, 100, b.col("NUMERO_LACRE"));
            if (numero(j, QStringLiteral("edVias")) > 0)
                g.imp(41, 75, vias(j));
            g.imp(49, 50, cidade, normal);
            g.imp(49, 92, diaData(g.emissao), normal);
            g.imp(49, 103, mesData(g.emissao), normal);
            g.imp(49, 134, anoData(g.emissao, false), normal);
        } else {
            g.imp(25, 25, notas(j));
            g.imp(25, 57, texto(j, QStringLiteral("edSerie")));
            g.imp(25, 70, peso);
            g.imp(25, 90, qtd);
            g.imp(25, 110, graus(j));
            g.imp(27, 32, b.transf("edtPontoEmbarque", b.col("PONTO_EMBARQUE")));
            g.imp(27, 92, b.transf("edtRemetente", g.remetente));
            g.imp(28, 30, b.transf("edtMarca", b.col("MARCA")));
            g.imp(28, 97, consignatario);
            g.imp(29, 37, b.origem());
            g.imp(29, 95, b.transf("edtEmbarcador", b.col("EMBARCADOR")));
            g.imp(30, 30, QStringLiteral("RODOVIARIO"));
            g.imp(30, 55, g.embarcador);
            g.imp(30, 90, celulaDestino(j));
            g.imp(31, 39, horaLacre(j));
            g.imp(31, 92, b.col("NUMERO_LACRE"));
            if (numero(j, QStringLiteral("edVias")) > 0)
                g.imp(33, 78, vias(j));
            g.imp(35, 50, cidade, normal);
            g.imp(35, 95, diaData(g.emissao), normal);
            g.imp(35, 108, mesData(g.emissao), normal);
            g.imp(35, 134, anoData(g.emissao, false), normal);
        }
        ++g.linha;
    };
    const auto fim = [&] {
        rodape();
        g.imp(g.linha, 125, QStringLiteral("CONTINUA..."));
        g.novaPagina();
    };
    const QString obs = observacaoGuia({texto(g.j(), QStringLiteral("edObsGeral")), texto(g.j(), QStringLiteral("Memo1")),
                                        texto(g.j(), QStringLiteral("DBMemo1"))});
    // Observation rows of 128 characters from column 8 end at column 135.
    g.modeloB(corpo, corpo, obs, 128, 8, fim, rodape);
}

} // namespace talvo::layouts::guias2
