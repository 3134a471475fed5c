#include "frame/U_PermissaoBoleto.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <initializer_list>

namespace talvo::frame {

namespace {

const QString kCaptionAdvertencia = QStringLiteral(".:: Advertência ::.");

void consulta(db::Query& q, std::initializer_list<const char*> linhas)
{
    q.SetDatabase(&Data_Base());
    for (const char* linha : linhas)
        q.SQL().Add(QString::fromUtf8(linha));
}

void advertencia(const QString& texto)
{
    ui::Application->MessageBox(texto, kCaptionAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
}

} // namespace

bool VerificaHomologacaoBoleto(const QString& conta, bool avisa, double sequencialContaCorrente,
                               double idEspecieCobranca)
{
    bool homologado = false;
    {
        db::Query q;
        consulta(q, {"select hb.versao_patch", ",  nvl(hb.homologado,0)homologado", ",  hb.chave_boleto",
                     "from talvo_fin.homologacao_boleto hb",
                     "where hb.id_especie_cobranca       = :id_especie_cobranca",
                     "and hb.sequencial_conta_corrente = :sequencial_conta_corrente"});
        q.ParamByName("id_especie_cobranca")->SetAsFloat(idEspecieCobranca);
        q.ParamByName("sequencial_conta_corrente")->SetAsFloat(sequencialContaCorrente);
        q.Open();
        homologado = !q.IsEmpty();
    }
    if (!homologado && avisa) {
        // Without a homologation row there is no patch version to show.
        const QString texto = QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") +
                              conta + QStringLiteral(", espécie de cobrança ") +
                              format::FormatFloat(QStringLiteral("00000"), idEspecieCobranca) +
                              QStringLiteral(" #VERSAO_SISTEMA") +
                              QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o "
                                             "administrador do sistema!");
        advertencia(SubstituiTexto(texto, QStringLiteral("#VERSAO_SISTEMA"), QString()));
    }
    return homologado;
}

bool BoletoTituloImprimivel(const QString& modo, double sequencialTituloReceber)
{
    QString conta;
    double sequencialConta = 0, especie = 0;
    {
        db::Query q;
        consulta(q, {"select tr.*, cc.numero_conta || '-' || cc.digito conta",
                     "from (select tr.id_especie_cobranca,", "nvl(tr.seq_conta_correspondente,",
                     "nvl(tr.sequencial_conta_corrente,", "bc.sequencial_conta_corrente)) sequencial_conta_corrente",
                     "from talvo_fin.titulo_receber tr, talvo_fin.banco bc", "where tr.codigo_banco = bc.codigo_banco",
                     "and tr.sequencial_titulo_receber = :sequencial_titulo_receber) tr,",
                     "talvo_fin.conta_corrente cc",
                     "where cc.sequencial_conta_corrente = tr.sequencial_conta_corrente"});
        q.ParamByName("sequencial_titulo_receber")->SetAsFloat(sequencialTituloReceber);
        q.Open();
        if (q.IsEmpty())
            return false;
        conta = q.FieldByName("conta")->AsString();
        sequencialConta = q.FieldByName("sequencial_conta_corrente")->AsFloat();
        especie = q.FieldByName("id_especie_cobranca")->AsFloat();
    }
    if (!VerificaHomologacaoBoleto(conta, true, sequencialConta, especie))
        return false;

    db::Query q;
    consulta(q, {"SELECT nf.situacao,nf.forma_emissao", "FROM talvo_fin.titulo_receber tr,",
                 "talvo_fin.relacionamento_titulo_receber rt,", "talvo_mat.nota_saida ns,",
                 "talvo_nfe.nota_fiscal nf", "WHERE tr.sequencial_titulo_receber = rt.sequencial_titulo_receber",
                 "AND tr.sequencial_nota_saida     = ns.sequencial_nota_saida",
                 "AND ns.id_nota_fiscal            = nf.id_nota_fiscal",
                 "AND tr.sequencial_titulo_receber = :sequencial_titulo_receber"});
    q.ParamByName("sequencial_titulo_receber")->SetAsFloat(sequencialTituloReceber);
    q.Open();
    // No NF-e, an authorised one, or one issued in a contingency form.
    if (q.IsEmpty() || q.FieldByName("situacao")->AsString() == QLatin1String("A") ||
        q.FieldByName("forma_emissao")->AsInteger() != 1)
        return true;
    advertencia(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"));
    return false;
}

bool BoletosNotaImprimiveis(double sequencialNotaSaida)
{
    db::Query q;
    consulta(q, {" select /*PRG# 4405*/", "min(tr.sequencial_titulo_receber) sequencial_titulo_receber,",
                 "tr.id_especie_cobranca,",
                 "nvl(tr.seq_conta_correspondente,nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente)) "
                 "sequencial_conta_corrente",
                 "from talvo_fin.titulo_receber tr,", "talvo_fin.relacionamento_titulo_receber rt,",
                 "talvo_fin.banco bc", "where tr.sequencial_titulo_receber = rt.sequencial_titulo_receber",
                 "and tr.codigo_banco = bc.codigo_banco", "and rt.sequencial_nota_saida in (:sequencial_nota_saida)",
                 "group by tr.id_especie_cobranca,",
                 "nvl(tr.seq_conta_correspondente,nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente))"});
    q.ParamByName("sequencial_nota_saida")->SetAsFloat(sequencialNotaSaida);
    q.Open();
    bool imprimiveis = true;
    for (q.First(); !q.Eof(); q.Next())
        if (!BoletoTituloImprimivel(QStringLiteral("V"), q.FieldByName("sequencial_titulo_receber")->AsFloat()))
            imprimiveis = false;
    return imprimiveis;
}

} // namespace talvo::frame
