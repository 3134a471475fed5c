/*
 * Prints a small transit guide once the orders' products have passed a check that can abort the
 * run. After that, GuiaPequena::modeloB drives the item lines and observation rows and calls back
 * for the foot and the page end. The foot block uses fixed rows 26 to 36, so it has to run before
 * novaPagina.
 */
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoQuelmar.h"

#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/transit_guide_second_edition/BlocoProprio.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using textprint::normal;

namespace {

class GuiaQuelmar : public GuiaPequena {
public:
    using GuiaPequena::GuiaPequena;

protected:
    void tomaDados() override
    {
        GuiaPequena::tomaDados();
        // Assigned after the base call so that the items' consignee has the last word. It is the
        // fallback in the foot: a typed consignee or "DIVERSOS" still comes first in
        // celulaConsignatario.
        consignatario = coluna(j(), QStringLiteral("CONSIGNATARIO"));
    }
};

} // namespace

void ImprimeGuiaTransitoQuelmar(void* janela)
{
    janelaCertificado(janela);
    // No product on the orders' invoices: the message and a silent abort, nothing stamped.
    comestivelDosPedidos(QStringLiteral("8637"));
    int colunas[4] = {5, 77, 97, 114};
    GuiaQuelmar g(janela, 15, colunas);
    BlocoProprio b{g};
    const auto rodape = [&] {
        plugin::PrintForm& j = g.j();
        b.refrescaSif();
        // The foot is dated with the current day, not g.emissao, so a typed issue date does not
        // show here. It is read again for each foot, so pages printed on either side of midnight
        // carry different dates.
        const QDate hoje = QDate::currentDate();
        g.imp(26, 20, notas(j));
        g.imp(26, 53, texto(j, QStringLiteral("edSerie")));
        g.imp(26, 77, peso15(g.somaPeso));
        g.imp(26, 97, quantidade(g.somaQuantidade, QStringLiteral(",0.000"), 9));
        g.imp(26, 114, graus(j));
        g.imp(28, 34, b.transf("edtPontoEmbarque", b.col("PONTO_EMBARQUE")));
        g.imp(28, 90, b.transf("edtRemetente", b.col("REMETENTE")));
        g.imp(29, 34, b.transf("edtMarca", b.col("MARCA")));
        g.imp(29, 90, celulaConsignatario(j, g.consignatario));
        g.imp(30, 34, b.origem());
        g.imp(30, 90, b.transf("edtEmbarcador", b.col("EMBARCADOR")));
        g.imp(31, 34, QStringLiteral("RODOVIARIO - ") + b.col("PLACA_VEICULO"));
        g.imp(31, 90, celulaDestino(j));
        g.imp(32, 34, horaLacre(j));
        g.imp(32, 90, b.col("NUMERO_LACRE"));
        g.imp(34, 70, vias(j));
        g.imp(36, 95, diaData(hoje), normal);
        g.imp(36, 108, mesData(hoje), normal);
        g.imp(36, 131, anoData(hoje, false), normal);
    };
    const auto fim = [&] {
        rodape();
        g.imp(26, 125, QStringLiteral("CONTINUA..."));
        g.novaPagina();
    };
    const QString obs = observacaoGuia({texto(g.j(), QStringLiteral("edObsGeral")), texto(g.j(), QStringLiteral("Memo1")),
                                        texto(g.j(), QStringLiteral("DBMemo1"))});
    // Ten rows from row 15 end at row 24, leaving row 25 free above the foot, and 132 characters
    // from column 5 end at column 136.
    g.modeloB(10, 10, obs, 132, 5, fim, rodape);
}

} // namespace talvo::layouts::guias2
