#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Ostrova.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/common/LayoutKit.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using namespace talvo::textprint;

namespace {

constexpr int P = 12;

// One row per product of each invoice of the chosen orders, in invoice and product order.
const QStringList kItens{
    QStringLiteral(" SELECT TMP.*"),
    QStringLiteral("      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO"),
    QStringLiteral("      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO"),
    QStringLiteral("      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO"),
    QStringLiteral(" FROM ("),
    QStringLiteral("       SELECT"),
    QStringLiteral("              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO"),
    QStringLiteral("            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME"),
    QStringLiteral("            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE"),
    QStringLiteral("            , EMPRESA.CIDADE"),
    QStringLiteral("            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM"),
    QStringLiteral("            , EMPRESA.RAZAO_SOCIAL REMETENTE"),
    QStringLiteral("            , MAX(NVL(NOTA.MARCA, ' ')) MARCA"),
    QStringLiteral("            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI"),
    QStringLiteral("            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM"),
    QStringLiteral("            , EMPRESA.ESTABELECIMENTO_ORIGEM"),
    QStringLiteral("            , EMPRESA.RAZAO_SOCIAL EMBARCADOR"),
    QStringLiteral("            , SUBSTR(TALVO_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE"),
    QStringLiteral("            , ROMANEIO.PLACA_VEICULO"),
    QStringLiteral("            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI"),
    QStringLiteral("            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM"),
    QStringLiteral("            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI"),
    QStringLiteral("            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM"),
    QStringLiteral("            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE"),
    QStringLiteral("            , ROMANEIO.NUMERO_LACRE"),
    QStringLiteral("            , NOTA.NOTA_SAIDA NOTAS"),
    QStringLiteral("            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE"),
    QStringLiteral("            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO"),
    QStringLiteral("            , COUNT(*) OVER() QUANTIDADE_TOTAL"),
    QStringLiteral("            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL"),
    QStringLiteral("            , NOTA.DATA_EMISSAO"),
    QStringLiteral("            , PROD.SIF"),
    QStringLiteral("            , PROD.CODIGO_PRODUTO"),
    QStringLiteral("            , PED.SEQUENCIAL_PEDIDO"),
    QStringLiteral("         FROM TALVO_MAT.NOTA_SAIDA NOTA"),
    QStringLiteral("            , TALVO_FIN.CLIENTE"),
    QStringLiteral("            , TALVO_FIS.EMPRESA"),
    QStringLiteral("            , TALVO_VEN.ROMANEIO"),
    QStringLiteral("            , TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM"),
    QStringLiteral("            , TALVO_VEN.PRODUTO PROD"),
    QStringLiteral("            , TALVO_VEN.PEDIDO PED"),
    QStringLiteral("            , TALVO_VEN.COMPOSICAO_CERTIFICADO C"),
    QStringLiteral("        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
    QStringLiteral("          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA"),
    QStringLiteral("          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO"),
    QStringLiteral("          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
    QStringLiteral("          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)"),
    QStringLiteral("          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE=0)"),
    QStringLiteral("          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')"),
    QStringLiteral("        GROUP BY PROD.DESCRICAO_CERTIFICADO"),
    QStringLiteral("               , PROD.DESCRICAO_FATURAMENTO"),
    QStringLiteral("               , PROD.ESPECIE_VOLUME"),
    QStringLiteral("               , PROD.CODIGO_PRODUTO"),
    QStringLiteral("               , EMPRESA.CIDADE||' - '||EMPRESA.UF"),
    QStringLiteral("               , EMPRESA.CIDADE"),
    QStringLiteral("               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO"),
    QStringLiteral("               , EMPRESA.RAZAO_SOCIAL"),
    QStringLiteral("               , EMPRESA.ESTABELECIMENTO_ORIGEM"),
    QStringLiteral("               , EMPRESA.RAZAO_SOCIAL"),
    QStringLiteral("               , ROMANEIO.NUMERO_LACRE"),
    QStringLiteral("               , ROMANEIO.DATA_SAIDA"),
    QStringLiteral("               , ROMANEIO.CODIGO_VEICULO"),
    QStringLiteral("               , ROMANEIO.PLACA_VEICULO"),
    QStringLiteral("               , NOTA.DATA_EMISSAO"),
    QStringLiteral("               , NOTA.NOTA_SAIDA"),
    QStringLiteral("               , PED.SEQUENCIAL_PEDIDO"),
    QStringLiteral("               , PROD.SIF"),
    QStringLiteral("               , C.QUANTIDADE"),
    QStringLiteral("               , C.PERCENTUAL"),
    QStringLiteral("               , C.DESCRICAO"),
    QStringLiteral("       ) TMP"),
    QStringLiteral(" ORDER BY NOTAS, CODIGO_PRODUTO"),
};

class GuiaOstrova {
public:
    explicit GuiaOstrova(void* variavel) : j_(janelaCertificado(variavel)) {}

    void roda()
    {
        // The memo keeps the user's text: the chunks are cut from a copy.
        const QString memo = texto(j_, QStringLiteral("Memo1"));
        frame::LimpaClausulaIn(0);
        const int selecionados = j_.selectedRows(QStringLiteral("DBGrid2"));
        db::Query& pedidos = Consulta(j_, QStringLiteral("Q_Pedidos"));
        for (int i = 0; i < selecionados; ++i)
            if (j_.gotoSelectedRow(QStringLiteral("DBGrid2"), i))
                frame::InsereClausulaIn(0, pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger());
        db::Query& q = itens(j_);
        q.Close();
        q.SQL().setLines(kItens);
        q.Open();
        q.First();
        consignatario_ = col("CONSIGNATARIO");
        const QString remetente = col("REMETENTE");
        if (remetente != QLatin1String("CORVELINA")) {
            remetente_ = remetente;
            embarcador_ = col("EMBARCADOR");
        } else {
            db::Query e;
            e.SetDatabase(&frame::Data_Base());
            e.SQL().setLines({QStringLiteral("Select Razao_Social"), QStringLiteral("  from talvo_fis.empresa"),
                              QStringLiteral(" where codigo_empresa = 3")});
            e.Open();
            remetente_ = e.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
            embarcador_ = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        }
        nota_ = q.FieldByName(QStringLiteral("NOTAS"))->AsFloat();
        while (!q.Eof()) {
            const double nota = q.FieldByName(QStringLiteral("NOTAS"))->AsFloat();
            if (nota != nota_) {
                // The invoice block starts at row 24: a fuller page leaves it a page of its own.
                if (linha_ > 23)
                    impressora(j_, QStringLiteral("RDprint2")).Novapagina();
                blocoNota();
                novaPagina();
                nota_ = nota;
            }
            if (linha_ - P == 15) {
                rodape();
                novaPagina();
            }
            const double peso = colunaNumero(j_, QStringLiteral("PESO"));
            const double qtd = colunaNumero(j_, QStringLiteral("QUANTIDADE"));
            imp(linha_, 5, col("DESCRICAO"));
            imp(linha_, 76, peso15(peso));
            imp(linha_, 96, quantidade(qtd, QStringLiteral(",0.00"), 9));
            imp(linha_, 115, col("NATUREZA_VOLUME"));
            peso_ += peso;
            quantidade_ += qtd;
            q.Next();
            ++linha_;
            VerificaDiversosCertificado(j_);
        }
        if (!linhasMemo(memo).isEmpty() || linha_ - P < 15) {
            if (linha_ - P == 15) {
                rodape();
                novaPagina();
            }
            if (linha_ != P) {
                imp(linha_, 5, frame::ReplicaCaractere(u'*', 74), normal);
                ++linha_;
            }
        }
        if (!memo.isEmpty()) {
            QStringList linhas = linhasMemo(memo.trimmed() + frame::ReplicaTexto(QStringLiteral(" X"), 2016));
            while (linhas.size() > 10)
                linhas.removeLast();
            const QString texto = linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
            int posicao = 1;
            for (qsizetype i = 0; i < linhas.size(); ++i) {
                if (linha_ - P >= 12) {
                    rodape();
                    novaPagina();
                }
                if (i == 0 || linha_ == P)
                    imp(linha_, 5, QStringLiteral("OBS:"));
                while (posicao < 631) {
                    // Each chunk is tested: five of them do not fit under a fuller page.
                    if (linha_ - P >= 12) {
                        rodape();
                        novaPagina();
                        imp(linha_, 5, QStringLiteral("OBS:"));
                    }
                    imp(linha_, 9, invoicing::RemoveChar(texto.mid(posicao - 1, 126).trimmed()), normal);
                    posicao += 126;
                    ++linha_;
                }
            }
        }
        rodape();
    }

private:
    QString col(const char* n) const { return coluna(j_, QString::fromLatin1(n)); }
    void imp(int l, int c, const QString& t, TFonte f = comp17)
    {
        impressora(j_, QStringLiteral("RDprint2")).ImpF(l, c, t, f, clNone);
    }
    bool diversos() const { return marcado(j_, QStringLiteral("DiversosConsignatarios")); }
    QString lacre() const { return format::TimeToStr(hora(j_, QStringLiteral("VuvoduDateTimeEdit3"))); }

    void novaPagina()
    {
        linha_ = P;
        impressora(j_, QStringLiteral("RDprint2")).Novapagina();
        peso_ = quantidade_ = 0;
    }

    void rodape()
    {
        imp(27, 18, col("NOTAS"));
        imp(27, 58, texto(j_, QStringLiteral("edSerie")));
        imp(27, 76, peso15(peso_));
        imp(27, 96, quantidade(quantidade_, QStringLiteral(",0.00"), 9));
        imp(27, 122, graus(j_));
        imp(29, 28, col("PONTO_EMBARQUE"));
        imp(29, 84, remetente_);
        imp(31, 28, QStringLiteral("CARIMBO OFICIAL"));
        imp(31, 84, diversos() ? QStringLiteral("DIVERSOS") : consignatario_);
        const QString e = col("ESTABELECIMENTO_ORIGEM");
        imp(32, 35, e.isEmpty() ? QStringLiteral("S.I.F ") + col("SIF") : e);
        imp(32, 86, embarcador_);
        imp(34, 33, col("MEIO_TRANSPORTE"));
        if (diversos())
            imp(34, 86, QStringLiteral("DIVERSOS"));
        else
            imp(34, 84, col("DESTINO"));
        imp(35, 35, lacre());
        imp(35, 84, col("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + col("SIF"));
        imp(37, 74, vias(j_));
        const QDate hoje = QDate::currentDate();
        imp(39, 98, diaData(hoje), normal);
        imp(39, 110, mesData(hoje), normal);
        imp(39, 128, anoData(hoje, true), normal);
    }

    void blocoNota()
    {
        imp(24, 22, format::FloatToStr(nota_));
        imp(24, 52, texto(j_, QStringLiteral("edSerie")));
        imp(24, 76, peso15(peso_));
        imp(24, 97, quantidade(quantidade_, QStringLiteral(",0.00"), 10));
        imp(24, 116, graus(j_));
        imp(26, 86, remetente_);
        imp(27, 86, diversos() ? QStringLiteral("DIVERSOS") : consignatario_);
        imp(28, 86, embarcador_);
        imp(29, 29, col("MEIO_TRANSPORTE"));
        imp(29, 86, diversos() ? QStringLiteral("DIVERSOS") : col("DESTINO"));
        imp(30, 30, lacre());
        imp(30, 86, col("NUMERO_LACRE"));
        imp(31, 61, vias(j_));
        const QDate hoje = QDate::currentDate();
        imp(34, 76, diaData(hoje), normal);
        imp(34, 86, mesData(hoje), normal);
        imp(34, 126, anoData(hoje, false), normal);
    }

    plugin::PrintForm& j_;
    QString consignatario_, remetente_, embarcador_;
    double nota_ = 0;
    int linha_ = P;
    double peso_ = 0, quantidade_ = 0;
};

} // namespace

void ImprimeGuiaTransitoOstrova(void* janela)
{
    GuiaOstrova(janela).roda();
}

} // namespace talvo::layouts::guias2
