/*
 * Prints a small transit guide through GuiaPequena::modeloB, with an optional validity row under
 * an item line. The foot block, the page-end step and the validity step all work on the same g, so
 * g.linha is shared between them and the body loop. The foot sits at fixed rows 38 to 51 and must
 * be printed before the page is changed.
 */
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoOrvinha.h"

#include "frame/U_Utilitarios.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/transit_guide_second_edition/BlocoProprio.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using textprint::normal;

void ImprimeGuiaTransitoOrvinha(void* janela)
{
    int colunas[4] = {7, 93, 113, 130};
    GuiaPequena g(janela, 15, colunas);
    BlocoProprio b{g};
    const auto rodape = [&] {
        plugin::PrintForm& j = g.j();
        g.imp(38, 20, notas(j));
        g.imp(38, 78, texto(j, QStringLiteral("edSerie")));
        // The foot totals the weight but prints no quantity total, although the item lines have a
        // quantity column at 113.
        g.imp(38, 93, peso15(g.somaPeso));
        g.imp(38, 130, graus(j));
        g.imp(41, 29, b.transf("edtPontoEmbarque", b.col("PONTO_EMBARQUE")));
        g.imp(41, 96, b.transf("edtRemetente", g.remetente));
        g.imp(42, 28, b.transf("edtMarca", b.col("MARCA")));
        g.imp(42, 98, celulaConsignatario(j, g.consignatario));
        b.refrescaSif();
        // Under metodoC the origin is the typed text, and the cell stays blank while CheckBox2 is
        // off; otherwise origem() supplies it.
        if (metodoC()) {
            if (marcado(j, QStringLiteral("CheckBox2")))
                g.imp(43, 35, texto(j, QStringLiteral("edtEstabelecimentoOrigem")));
        } else {
            g.imp(43, 35, b.origem());
        }
        g.imp(43, 95, b.transf("edtEmbarcador", g.embarcador));
        g.imp(44, 28, b.col("MEIO_TRANSPORTE"));
        g.imp(44, 93, celulaDestino(j));
        g.imp(45, 43, horaLacre(j));
        g.imp(46, 25, b.col("NUMERO_LACRE"));
        if (numero(j, QStringLiteral("edVias")) > 0)
            g.imp(47, 94, vias(j));
        g.imp(51, 67, cidade24(b.col("CIDADE")), normal);
        g.imp(51, 115, diaData(g.emissao), normal);
        g.imp(51, 124, mesData(g.emissao), normal);
        g.imp(51, 152, anoData(g.emissao, true), normal);
    };
    const auto fim = [&] {
        rodape();
        g.imp(g.linha, 135, QStringLiteral("CONTINUA..."));
        g.novaPagina();
    };
    // The validity of the line's product under it, when asked for.
    const auto validade = [&] {
        const QString v = coluna(g.j(), QStringLiteral("producao_validade_produto")).trimmed();
        if (!marcado(g.j(), QStringLiteral("CheckBox1")) || v.isEmpty())
            return;
        // The validity takes a body row of its own, so g.linha has to move with it or the next
        // line would overprint it. An item on row 35, the last of 21 from row 15, puts its
        // validity on row 36, still above the foot at 38.
        ++g.linha;
        g.imp(g.linha, 7, v.leftJustified(150, u'*'));
    };
    g.modeloB(21, 22, observacaoGuia({texto(g.j(), QStringLiteral("Memo1"))}), 150, 7, fim, rodape, validade);
}

} // namespace talvo::layouts::guias2
