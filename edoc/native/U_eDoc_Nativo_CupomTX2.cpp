// The native window reads the layout of what follows "SALVAR" from the NF-e version of the
// terminal, not the NFC-e one, and writes the change only when the coupon has one.

#include "edoc/native/U_eDoc_Nativo_CupomTX2.h"

#include "edoc/U_eDocTX2.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace talvo::edoc {

QString CupomTX2Nativo::parametro(const char* campo)
{
    db::Query& par = nucleo_.Q_Parametros_NFCe_DBE();
    return par.Active() && !par.IsEmpty() ? par.FieldByName(QString::fromLatin1(campo))->AsString() : QString();
}

// The totals carry the relief sum in every layout; the shared body leaves it out of an
// NFC-e 3.10, so it goes in front of the totals' FCP line as the totals write it.
void CupomTX2Nativo::totalDesoneracao(QStringList& lista, double idCupom)
{
    const int frete = lista.indexOf(QStringLiteral("VFRETE_W08=0.00"));
    if (frete < 0)
        return;
    for (const QString& l : lista)
        if (l.section(u'=', 0, 0).compare(QLatin1String("vICMSDeson_W04a"), Qt::CaseInsensitive) == 0)
            return;
    db::Query q;
    q.SetDatabase(&nucleo_.banco());
    q.SQL().setLines({QStringLiteral("SELECT TALVO_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_DESONERACAO_BENEFICIO, 0)), 2) VICMSDESON_W04A, I.ID_CUPOM"),
                      QStringLiteral("  FROM TALVO_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM GROUP BY I.ID_CUPOM")});
    q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
    q.Open();
    if (q.IsEmpty())
        return;
    QStringList soma;
    escreverTagsTX2(soma, q);
    const int antes = frete > 0 && lista[frete - 1].startsWith(QLatin1String("VFCP_W04H=")) ? frete - 1 : frete;
    for (int i = soma.size() - 1; i >= 0; --i)
        lista.insert(antes, soma[i]);
}

void CupomTX2Nativo::semPagamentos(QStringList& lista)
{
    for (int i = 0; i < lista.size();) {
        if (lista[i] != QLatin1String("INCLUIRPARTE=YA") && lista[i] != QLatin1String("INCLUIRPARTE=YB")) {
            ++i;
            continue;
        }
        const QString fim = QStringLiteral("SALVARPARTE=") + lista[i].right(2);
        while (i < lista.size() && lista[i] != fim)
            lista.removeAt(i);
        if (i < lista.size())
            lista.removeAt(i);
    }
}

double CupomTX2Nativo::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    // Every send that is not an NFC-e numbers its batches from the NF-e's sequence.
    return nucleo_.GerarNFCeNumeroLote(TipoEnvio == TTipoEnvioNFCe::teNFCE ? TTipoEnvioNFCe::teNFCE : TTipoEnvioNFCe::TeNFE);
}

void CupomTX2Nativo::montarTX2NFCe(TNFCe& nfce, FitaNFCe* mmFita)
{
    // A coupon for the SAT is written as the NF-e of the coupon, without its payments.
    const TTipoEnvioNFCe tipo = nfce.TipoEnvio;
    if (tipo == TTipoEnvioNFCe::TeCFE)
        nfce.TipoEnvio = TTipoEnvioNFCe::TeNFE;
    try {
        nucleo_.GerarTX2NFCe(nfce, mmFita);
    } catch (...) {
        nfce.TipoEnvio = tipo;
        throw;
    }
    nfce.TipoEnvio = tipo;
    if (tipo == TTipoEnvioNFCe::TeCFE)
        semPagamentos(nfce.NFCe);
    QStringList& lista = nfce.NFCe;
    totalDesoneracao(lista, nfce.id_NFCe);
    const int salvar = lista.lastIndexOf(QStringLiteral("SALVAR"));
    if (salvar < 0)
        return;
    // Whatever the shared body put after "SALVAR" is the change line of its own rule.
    while (lista.size() > salvar + 1)
        lista.removeLast();
    if (parametro("VERSAO_XML") != QLatin1String("3.10"))
        return;
    db::Query extra;
    extra.SetDatabase(&nucleo_.banco());
    extra.SQL().setLines({QStringLiteral("SELECT TALVO_PDV.FORMAT_VALOR_NFCE(C.VALOR_TROCO, 2) \"ValorTroco\", C.ID_CUPOM"),
                          QStringLiteral("  FROM TALVO_PDV.CUPOM C WHERE C.ID_CUPOM = :P_ID_CUPOM")});
    extra.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(nfce.id_NFCe);
    extra.Open();
    if (!extra.IsEmpty())
        escreverTagsTX2(lista, extra);
}

} // namespace talvo::edoc
