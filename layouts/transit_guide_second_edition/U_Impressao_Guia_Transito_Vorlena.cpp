#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Vorlena.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

#include <QDate>

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using namespace talvo::textprint;

QStringList consultaGuiaVorlena()
{
    const QString peso = QStringLiteral(
        "DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0,SUM(ITEM.PESO),(SUM(ITEM.PESO)*NVL(C.PERCENTUAL,0))/100))");
    return {
        QStringLiteral("SELECT TMP.*,"),
        QStringLiteral("       DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), TO_CHAR(NOTA_INI)||' a '||TO_CHAR(NOTA_FIM)) NOTAS,"),
        QStringLiteral("       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,"),
        QStringLiteral("       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,"),
        QStringLiteral("       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO"),
        QStringLiteral("  FROM ("),
        QStringLiteral("SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO),C.DESCRICAO) DESCRICAO,"),
        QStringLiteral("       PROD.ESPECIE_VOLUME NATUREZA_VOLUME,"),
        QStringLiteral("       EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,"),
        QStringLiteral("       EMPRESA.CIDADE,"),
        QStringLiteral("       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,"),
        QStringLiteral("       EMPRESA.RAZAO_SOCIAL REMETENTE,"),
        QStringLiteral("       EMPRESA.RAZAO_SOCIAL EMBARCADOR,"),
        QStringLiteral("       MAX(NVL(NOTA.MARCA,' ')) MARCA,"),
        QStringLiteral("       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,"),
        QStringLiteral("       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,"),
        QStringLiteral("       EMPRESA.ESTABELECIMENTO_ORIGEM,"),
        QStringLiteral("       SUBSTR(TALVO_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,"),
        QStringLiteral("       ROMANEIO.PLACA_VEICULO,"),
        QStringLiteral("       MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,"),
        QStringLiteral("       MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,"),
        QStringLiteral("       MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,"),
        QStringLiteral("       MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,"),
        QStringLiteral("       TO_CHAR(ROMANEIO.DATA_SAIDA,'HH24:MI') HORA_LACRE,"),
        QStringLiteral("       ROMANEIO.NUMERO_LACRE,"),
        QStringLiteral("       MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI,"),
        QStringLiteral("       MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM,"),
        QStringLiteral("       DECODE(NVL(C.QUANTIDADE,0),0,SUM(ITEM.QUANTIDADE),SUM(ITEM.QUANTIDADE)*NVL(C.QUANTIDADE,0)) QUANTIDADE,"),
        QStringLiteral("       %1 PESO,").arg(peso),
        QStringLiteral("       COUNT(*) OVER() QUANTIDADE_TOTAL,"),
        QStringLiteral("       SUM(%1) OVER() PESO_TOTAL,").arg(peso),
        QStringLiteral("       NOTA.DATA_EMISSAO,"),
        QStringLiteral("       EMPRESA.SIF,"),
        QStringLiteral("       PROD.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       PED.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("       PROD.CODIGO_PRODUTO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NOTA,"),
        QStringLiteral("       TALVO_FIN.CLIENTE,"),
        QStringLiteral("       TALVO_FIS.EMPRESA,"),
        QStringLiteral("       TALVO_VEN.ROMANEIO,"),
        QStringLiteral("       TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM,"),
        QStringLiteral("       TALVO_VEN.PRODUTO PROD,"),
        QStringLiteral("       TALVO_VEN.PEDIDO PED,"),
        QStringLiteral("       TALVO_VEN.COMPOSICAO_CERTIFICADO C"),
        QStringLiteral(" WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)"),
        QStringLiteral("   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE=0)"),
        QStringLiteral("   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')"),
        QStringLiteral(" GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME,"),
        QStringLiteral("          PROD.SEQUENCIAL_PRODUTO, PROD.CODIGO_PRODUTO,"),
        QStringLiteral("          EMPRESA.CIDADE||' - '||EMPRESA.UF, EMPRESA.CIDADE, EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,"),
        QStringLiteral("          EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.SIF,"),
        QStringLiteral("          ROMANEIO.NUMERO_LACRE, ROMANEIO.DATA_SAIDA, ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO,"),
        QStringLiteral("          NOTA.DATA_EMISSAO, PED.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("          C.QUANTIDADE, C.PERCENTUAL, C.DESCRICAO"),
        QStringLiteral(") TMP"),
        QStringLiteral(" ORDER BY CODIGO_PRODUTO"),
    };
}

void ReabreItensGuia(db::Query& itens)
{
    itens.Close();
    itens.SQL().Clear();
    itens.SQL().BeginUpdate();
    for (const QString& l : consultaGuiaVorlena())
        itens.SQL().Add(l);
    itens.SQL().EndUpdate();
    itens.Open();
}

namespace {

constexpr int P = 12;
constexpr int L = 15;
constexpr int kPedaco = 126;

class Execucao {
public:
    explicit Execucao(void* variavel) : variavel_(variavel) {}

    void roda()
    {
        plugin::PrintForm& w = j(); // another window: refused before anything is read
        memo_ = texto(w, QStringLiteral("Memo1")).trimmed();
        obs_ = observacao();
        linhasObs_ = memo_.isEmpty() ? 0 : int((obs_.size() + kPedaco - 1) / kPedaco);

        db::Query& q = itens(w);
        ReabreItensGuia(q);
        q.First();
        consignatario_ = editOu("edit_consignatario", col("CONSIGNATARIO"));
        const QDate d = data(w, QStringLiteral("edit_data_emissao"));
        data_ = d.isValid() && d > QDate(1899, 12, 30) ? d : QDate::currentDate();
        if (col("REMETENTE") == QLatin1String("CORVELINA")) {
            db::Query e;
            e.SetDatabase(&frame::Data_Base());
            e.SQL().setLines({QStringLiteral("Select Razao_Social"), QStringLiteral("  from talvo_fis.empresa"),
                              QStringLiteral(" where codigo_empresa = 3")});
            e.Open();
            remetente_ = e.FieldByName(QStringLiteral("Razao_Social"))->AsString();
            embarcador_ = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        } else {
            remetente_ = editOu("edit_remetente", col("REMETENTE"));
            embarcador_ = editOu("edit_embarcador", col("EMBARCADOR"));
        }

        while (!q.Eof()) {
            if (usadas() == L)
                novaPagina();
            const double peso = colunaNumero(w, QStringLiteral("PESO"));
            const double quantidade = colunaNumero(w, QStringLiteral("QUANTIDADE"));
            imp(linha_, 5, col("DESCRICAO"));
            imp(linha_, 76, peso15(peso));
            imp(linha_, 96, guias2::quantidade(quantidade, QStringLiteral(",0.00"), 9));
            imp(linha_, 115, col("NATUREZA_VOLUME"));
            quantidade_ += quantidade;
            peso_ += peso;
            ++linha_;
            if (linhasObs_ > 0 && usadas() == L - linhasObs_) {
                while (!obs_.isEmpty())
                    pedaco();
                obs_ = observacao();
            }
            q.Next();
            VerificaDiversosCertificado(j());
        }
        if (memo_.isEmpty() && usadas() < L && linha_ != P) {
            imp(linha_, 5, frame::ReplicaCaractere(u'*', 74), normal);
            ++linha_;
        }
        // An observation longer than a page goes on over the pages it needs, each closed by
        // its data block, instead of losing its end.
        const QString inteira = observacao();
        while (memo_.size() >= 2) {
            if (usadas() >= L) {
                const bool emCurso = !obs_.isEmpty() && (obs_.size() < inteira.size() || linhasObs_ >= L);
                if (!emCurso)
                    break;
                novaPagina();
            }
            pedaco();
        }
        bloco();
    }

private:
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }
    TRDprint& rd() const { return impressora(j(), QStringLiteral("RDprint2")); }
    void imp(int l, int c, const QString& t, TFonte f = comp17) { rd().ImpF(l, c, t, f, clNone); }
    QString col(const char* n) const { return coluna(j(), QString::fromLatin1(n)); }
    QString edit(const char* n) const { return texto(j(), QString::fromLatin1(n)); }
    QString editOu(const char* n, const QString& senao) const { return edit(n).trimmed().isEmpty() ? senao : edit(n); }
    int usadas() const { return linha_ - P; }
    QString observacao() const { return frame::ReplicaTexto(QStringLiteral("*"), kPedaco) + QStringLiteral("Obs:") + memo_; }

    void pedaco()
    {
        if (obs_.size() < kPedaco)
            obs_ += frame::ReplicaTexto(QStringLiteral("X"), kPedaco - int(obs_.size()));
        imp(linha_, 5, invoicing::RemoveChar(obs_.left(kPedaco).trimmed()));
        obs_.remove(0, kPedaco);
        ++linha_;
    }

    void novaPagina()
    {
        bloco();
        linha_ = P;
        rd().Novapagina();
        peso_ = quantidade_ = 0;
    }

    QString transferencia(const char* e, const QString& senao) const
    {
        return marcado(j(), QStringLiteral("CheckBox2")) ? edit(e) : senao;
    }

    void bloco()
    {
        const plugin::PrintForm& w = j();
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));
        imp(27, 18, col("NOTAS"));
        imp(27, 58, edit("edSerie"));
        imp(27, 76, peso15(peso_));
        imp(27, 96, guias2::quantidade(quantidade_, QStringLiteral(",0.00"), 9));
        imp(27, 122, edit("edGrau1") + u' ' + edit("edGrau2"));
        imp(29, 28, transferencia("edtPontoEmbarque", col("PONTO_EMBARQUE")));
        imp(29, 84, transferencia("edtRemetente", remetente_));
        imp(31, 28, QStringLiteral("CARIMBO OFICIAL"));
        imp(31, 84, diversos ? QStringLiteral("DIVERSOS") : consignatario_);
        const QString origem = col("ESTABELECIMENTO_ORIGEM");
        imp(32, 35, transferencia("edtEstabelecimentoOrigem", origem.isEmpty() ? QStringLiteral("S.I.F ") + col("SIF") : origem));
        imp(32, 86, transferencia("edtEmbarcador", embarcador_));
        imp(34, 33, col("MEIO_TRANSPORTE"));
        if (diversos)
            imp(34, 86, QStringLiteral("DIVERSOS"));
        else
            imp(34, 84, col("DESTINO"));
        imp(35, 35, format::TimeToStr(hora(w, QStringLiteral("VuvoduDateTimeEdit3"))));
        imp(35, 84, col("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + col("SIF"));
        const double vias = numero(w, QStringLiteral("edVias"));
        if (vias > 0)
            imp(37, 74, format::FormatFloat(QStringLiteral("00"), vias));
        imp(39, 72, col("CIDADE"));
        imp(39, 98, diaData(data_), normal);
        imp(39, 110, mesData(data_), normal);
        imp(39, 128, anoData(data_, true), normal);
    }

    void* variavel_;
    QString memo_, obs_;
    int linhasObs_ = 0;
    int linha_ = P;
    double peso_ = 0, quantidade_ = 0;
    QString consignatario_, remetente_, embarcador_;
    QDate data_;
};

} // namespace

void ImprimeGuiaTransitoVorlena(void* janela)
{
    Execucao(janela).roda();
}

} // namespace talvo::layouts::guias2
