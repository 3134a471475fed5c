/*
 * Prints a small transit guide with GuiaPequena::modeloA, which handles the page breaks and calls
 * the foot block at each page foot and at the end. The foot has two arrangements, chosen by
 * metodoC, that differ in the origin, the SIF list, the certificate observation and the date rows.
 * It reads the sums in g, the current item row and the Q_SIF query afresh on each call.
 */
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoRudessaPeravel.h"

#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/common/LayoutKit.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"
#include "platform/db/Query.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using textprint::normal;

void ImprimeGuiaTransitoRudessaPeravel(void* janela)
{
    int colunas[4] = {2, 68, 92, 108};
    GuiaPequena g(janela, 11, colunas);
    const auto col = [&](const char* n) { return coluna(g.j(), QString::fromLatin1(n)); };
    const auto transf = [&](const char* edit, const QString& senao) {
        return ouTransferencia(g.j(), QString::fromLatin1(edit), senao);
    };
    const auto rodape = [&] {
        plugin::PrintForm& j = g.j();
        // Asked once per foot so that all its cells follow the same arrangement.
        const bool m = metodoC();
        g.imp(24, 20, notas(j));
        g.imp(24, 50, texto(j, QStringLiteral("edSerie")));
        g.imp(24, 68, peso15(g.somaPeso));
        g.imp(24, 91, quantidade(g.somaQuantidade, QStringLiteral(",0.00"), 9));
        g.imp(24, 107, graus(j));
        g.imp(26, 21, transf("edtPontoEmbarque", col("PONTO_EMBARQUE")));
        g.imp(26, 84, transf("edtRemetente", g.remetente));
        g.imp(27, 20, transf("edtMarca", col("MARCA")));
        g.imp(27, 85, celulaConsignatario(j, g.consignatario));
        if (!m) {
            const QString e = col("ESTABELECIMENTO_ORIGEM");
            // Without a transfer edit, an empty origin column is replaced by brand and SIF: brand
            // "ABC" with SIF 12 gives "ABC - S.I.F 12".
            g.imp(28, 22, transf("edtEstabelecimentoOrigem",
                                 e.isEmpty() ? col("MARCA") + QStringLiteral(" - S.I.F ") + col("SIF") : e));
        } else if (marcado(j, QStringLiteral("CheckBox2"))) {
            g.imp(28, 22, texto(j, QStringLiteral("edtEstabelecimentoOrigem")));
        }
        db::Query& sif = Consulta(j, QStringLiteral("Q_SIF"));
        // Closing and reopening runs the query again, so the list does not come from an earlier
        // result.
        sif.Close();
        sif.Open();
        if (m)
            g.imp(28, 28, QStringLiteral("S.I.F."));
        // Numbers are set five columns apart, at 33, 38, 43 under metodoC and at 47, 52, 57
        // otherwise. The separator takes one of the five, which leaves room for four digits before
        // the next cell.
        int c = m ? 33 : 47;
        for (sif.First(); !sif.Eof(); sif.Next(), c += 5)
            g.imp(28, c, (m ? QStringLiteral(" ") : QStringLiteral(",")) + sif.FieldByName(QStringLiteral("SIF"))->AsString());
        g.imp(28, 84, transf("edtEmbarcador", g.embarcador));
        g.imp(29, 20, col("MEIO_TRANSPORTE"));
        g.imp(29, 79, celulaDestino(j));
        g.imp(30, 31, horaLacre(j));
        g.imp(30, 83, col("NUMERO_LACRE"));
        if (numero(j, QStringLiteral("edVias")) > 0)
            g.imp(31, m ? 55 : 59, vias(j));
        if (m) {
            QString obs = col("OBSERVACAO_CERTIFICADO");
            if (!obs.trimmed().isEmpty()) {
                g.imp(32, 10, invoicing::RemoveChar(obs.left(82).trimmed()));
                // The text is split by count, not at a blank, into at most two rows of 82
                // characters. With 200 characters, 82 go to row 32, the next 82 to row 33 and the
                // last 36 are not printed. A remainder of blanks opens no second row.
                obs.remove(0, 82);
                if (!obs.trimmed().isEmpty())
                    g.imp(33, 10, invoicing::RemoveChar(obs.left(82).trimmed()));
            }
            g.imp(34, 20, cidade24(col("CIDADE")), normal);
            g.imp(34, 70, diaData(g.emissao), normal);
            g.imp(34, 90, mesData(g.emissao), normal);
            g.imp(34, 115, anoData(g.emissao, false), normal);
        } else {
            g.imp(35, 40, cidade24(col("CIDADE")), normal);
            g.imp(35, 81, diaData(g.emissao), normal);
            g.imp(35, 91, mesData(g.emissao), normal);
            g.imp(36, 120, anoData(g.emissao, true), normal);
        }
    };
    // Twelve body rows from row 11 end at row 22, above the foot at 24, and the 76 asterisks from
    // column 2 end at column 77.
    g.modeloA(12, 12, 76, 2, linhasMemo(texto(g.j(), QStringLiteral("Memo1"))), rodape);
}

} // namespace talvo::layouts::guias2
