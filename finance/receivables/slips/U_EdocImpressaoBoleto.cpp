#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_ValidacaoHomologacaoBoleto.h"

#include "finance/receivables/slips/Duplicata.h"
#include "finance/receivables/slips/JanelasEDoc.h"
#include "finance/receivables/slips/U_MensagemNossoNumero.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame_windows/U_Notify.h"
#include "frame/U_RotinasBanco.h"
#include "platform/boleto/BoletoError.h"
#include "platform/dataaware/Controls.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "platform/format/ConvertError.h"
#include "platform/format/DateTime.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <stdexcept>

namespace talvo::finance {

bool vAvisoNotificacaoExibido = false;

namespace {

const QString kErro = QStringLiteral(".:: Erro ::.");
const QString kAtencao = QStringLiteral(".:: Atenção ::.");
const QString kInformacao = QStringLiteral(".:: Informação ::.");

db::Query* consulta(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// An account column of the title's own account, else of the bank's default account.
QString conta(const QString& coluna)
{
    return QStringLiteral("DECODE(CT.SEQUENCIAL_CONTA_CORRENTE, NULL, CC.%1, CT.%1)").arg(coluna);
}

// The same for the correspondent account when the title has one.
QString correspondente(const QString& coluna)
{
    return QStringLiteral("DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, %1, CTC.%2)").arg(conta(coluna), coluna);
}

QStringList textoBoleto(bool avulso)
{
    QStringList l;
    l << "SELECT /*PRG# 4405*/ T.*,"
      << "       DECODE(SIGN(NVL(T.DIAS_PROTESTO, 0)), 1, TO_CHAR(T.DATA_VENCIMENTO + T.DIAS_PROTESTO, 'DD/MM/RRRR'), NULL) DATA_PROTESTO,"
      // the discount the settlement gives at the base date, whatever value the slip states
      << "       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_DESCONTO,"
      << "       TO_CHAR(T.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,"
      << "       TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, T.CODIGO_CEDENTE || T.DIGITO_CEDENTE) CODIGO_CEDENTE_FORMATADO"
      << "  FROM ("
      << "SELECT DISTINCT"
      << "       TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.DESCONTO, TR.DATA_DESCONTO, TR.MORA_DIARIA,"
      // the title's own value: the day's interest is charged on it whatever the slip's value
      << "       TR.VALOR VALOR_TITULO,"
      << "       TR.SUPPLIER_CODIGO_AUTORIZACAO, TR.SEQ_CONTA_CORRESPONDENTE, TR.BANCO_CORRESPONDENTE,"
      << "       TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL, NVL(TR.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO,"
      << "       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(PD.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_TITULO,"
      << "       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(PD.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_DOCUMENTO,"
      << "       DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)) DATA_VENCIMENTO,"
      << "       NVL(DECODE(:OPCAO_VALOR, 0, TR.VALOR,"
      << "                  1, TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, DECODE(NVL(TR.CODIGO_INDICE, 1), 1, SYSDATE, :DATA_BASE)),"
      << "                  TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)), 0) VALOR,"
      // the fine a late payer is charged, as the settlement charges it
      << "       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_VENCIMENTO + 1) VALOR_MULTA,"
      << "       E.MULTA, E.PERCENTUAL_MORA_DIARIA, E.TAXA_ADICIONAL, E.ID_ESPECIE_COBRANCA, E.IMPRESSAO_VENCIMENTO_FAT,"
      << "       NVL(E.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO,"
      << "       NVL(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(E.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,"
      << "       E.CODIGO_CARTEIRA CARTEIRA, CA.CARTEIRA_IMPRESSAO, CA.ESPECIE_BOLETO, CA.DIAS_PROTESTO,"
      << "       NVL(CA.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,";
    if (avulso)
        l << "       TALVO_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER) PARCELA,";
    else
        l << "       DECODE(B.CODIGO_BANCO, 756, '001', TO_CHAR(TALVO_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER))) PARCELA,";
    l << "       NVL((SELECT SUM(DECODE(IC.TIPO_MODIFICACAO, 'S', -1, 1) * TO_NUMBER(IT.COMPLEMENTO))"
      << "              FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.INSTRUCAO_COBRANCA IC"
      << "             WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
      << "               AND IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"
      << "               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'";
    if (!avulso)
        l << "               AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.INSTRUCAO_BANCO IB"
          << "                                WHERE IB.CODIGO_INSTRUCAO = IT.CODIGO_INSTRUCAO_COBRANCA"
          << "                                  AND IB.CODIGO_BANCO = B.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)";
    l << "           ), 0) DESCONTO_ABATIMENTO,"
      << "       CLI.RAZAO_SOCIAL NOME_CLIENTE, CLI.TIPO_PESSOA TIPO_INSCRICAO,"
      << (avulso ? QStringLiteral("       CLI.CGC CNPJ_CLIENTE,")
                 : QStringLiteral("       REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,"))
      << "       DECODE(TRIM(CLI.ENDERECO_COBRANCA), NULL, CLI.ENDERECO || ', ' || CLI.NUMERO, CLI.ENDERECO_COBRANCA) ENDERECO,"
      << "       DECODE(TRIM(CLI.ENDERECO_COBRANCA), NULL, CLI.BAIRRO, CLI.BAIRRO_COBRANCA) BAIRRO,"
      << "       REPLACE(REPLACE(DECODE(TRIM(CLI.ENDERECO_COBRANCA), NULL, CLI.CEP, CLI.CEP_COBRANCA), '-', ''), '.', '') CEP,"
      << "       (SELECT CI.DESCRICAO FROM TALVO_FIN.CEP CE, TALVO_FIN.CIDADE CI WHERE CI.ID_CIDADE = CE.CODIGO_CIDADE"
      << "           AND CE.CEP = DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.CEP, CLI.CEP_COBRANCA)) CIDADE,"
      << "       (SELECT CI.UF FROM TALVO_FIN.CEP CE, TALVO_FIN.CIDADE CI WHERE CI.ID_CIDADE = CE.CODIGO_CIDADE"
      << "           AND CE.CEP = DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.CEP, CLI.CEP_COBRANCA)) UF,"
      << (avulso ? QStringLiteral("       CLI.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,")
                 : QStringLiteral("       CLI.CODIGO_CLIENTE || '/' || PD.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,"))
      << "       EMP.CODIGO_EMPRESA, EMP.CGC CNPJ, EMP.RAZAO_SOCIAL NOME_EMPRESA, EMP.EMAIL_FINANCEIRO,"
      << "       B.CODIGO_BANCO, B.NUMERO_DOCUMENTO_BOLETO,"
      << "       DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BCC.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,"
      << "       " + conta("NOME") + " NOME_CEDENTE,";
    for (const char* c : {"IMPRIME_ENDERECO_CEDENTE", "USO_BANCO_COBRANCA", "IMPRIME_DIGITO_VERIFICADOR",
                          "NOSSO_NUMERO_REGRA_PADRAO", "ACEITE_COBRANCA", "CODIGO_EMPRESA_BANCO",
                          "IDENTIFICACAO_EMPRESA_COBRANCA", "NOME_BENEFICIARIO", "LINHA_DIGITAVEL_RECIB_PAGADOR",
                          "UTILIZA_COBREBEMX", "NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM", "PREFIXO_BOLETO",
                          "QUANTIDADE_RESTA_MSG", "FLAG_MENSAGEM"})
        l << "       " + conta(QString::fromLatin1(c)) + " " + QString::fromLatin1(c) + ",";
    l << "       " + conta("SEQUENCIAL_CONTA_CORRENTE") + " SEQ_CONTA_CORRENTE_DEFAULT,"
      << "       " + conta("NUMERO_CONTA") + " CONTA_CORRENTE_DEFAULT,"
      << "       " + conta("DIGITO") + " DIGITO_CONTA_CORRENTE_DEFAULT,"
      << "       " + conta("ID_TIPO_CONTA") + " TIPO_CONTA,"
      << "       NVL(" + conta("CIP") + ", '000') CIP,"
      << "       DECODE(" + conta("IMPRIME_ENDERECO_CEDENTE") + ", 1,"
      << "              " + conta("ENDERECO") + " || ',' || " + conta("NUMERO") + " || ' - ' || " + conta("BAIRRO")
             + " || ' - ' || " + conta("CIDADE") + " || ' - ' || " + conta("UF") + " || ' - CEP: ' || " + conta("CEP") + ","
      << (avulso ? QStringLiteral("              EMP.ENDERECO || ', ' || EMP.NUMERO || ' ' || EMP.BAIRRO) ENDERECO_CEDENTE,")
                 : QStringLiteral("              DECODE(ECT.ENDERECO, NULL, EMP.ENDERECO || ', ' || EMP.NUMERO || ' ' || EMP.BAIRRO,"
                                  " ECT.ENDERECO || ', ' || ECT.NUMERO || ' ' || ECT.BAIRRO)) ENDERECO_CEDENTE,"))
      << "       DECODE(ECT.CEP, NULL, EMP.CEP || ' ' || EMP.CIDADE || ' ' || EMP.UF, ECT.CEP || ' ' || ECT.CIDADE || ' ' || ECT.UF) COMPLEMENTO_CEDENTE,"
      << "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', B.CODIGO_EMPRESA_BANCO, " + conta("CODIGO_CEDENTE") + ") CODIGO_CEDENTE,"
      << "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', B.DIGITO_EMPRESA_BANCO, " + conta("DIGITO_CEDENTE") + ") DIGITO_CEDENTE,"
      << "       " + correspondente("IMPRIME_SACADOR_AVALISTA") + " IMPRIME_SACADOR_AVALISTA,"
      << "       " + correspondente("SACADOR_AVALISTA") + " SACADOR_AVALISTA,"
      << "       NVL(" + correspondente("CPF_CNPJ_AVALISTA") + ", EMP.CGC) SACADOR_AVALISTA_CNPJ,"
      << "       DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, NVL(" + conta("BOLETO_RESPONSABILIDADE")
             + ", 'B'), CTC.BOLETO_RESPONSABILIDADE) BOLETO_RESPONSABILIDADE,"
      << "       CT.CODIGO_CONVENIO_PAGAMENTO,";
    if (avulso)
        l << "       PC.CODIGO_OPERACAO OPERACAO_DAYCOVAL, PC.CODIGO_CEDENTE CODIGO_CEDENTE_DAYCOVAL,"
          << "       PC.DIGITO_CEDENTE DIGITO_CEDENTE_DAYCOVAL,";
    else
        l << "       CT.CODIGO_OPERACAO OPERACAO_DAYCOVAL, " + conta("CODIGO_CEDENTE") + " CODIGO_CEDENTE_DAYCOVAL,"
          << "       " + conta("DIGITO_CEDENTE") + " DIGITO_CEDENTE_DAYCOVAL,"
          << "       NVL(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO,";
    l << "       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"
      << "  FROM TALVO_FIN.TITULO_RECEBER TR, TALVO_FIN.ESPECIE_COBRANCA E, TALVO_FIN.CLIENTE CLI, TALVO_FIS.EMPRESA EMP,"
      << "       TALVO_FIN.BANCO B, TALVO_FIN.CONTA_CORRENTE CC, TALVO_FIN.CONTA_CORRENTE CT, TALVO_FIS.EMPRESA ECT,"
      << "       TALVO_FIN.CONTA_CORRENTE CTC, TALVO_FIN.BANCO BCC, TALVO_FIN.CARTEIRA CA,";
    if (avulso)
        l << "       TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PD,"
          << "       TALVO_FIN.PARAMETROS_COBRANCA PC";
    else
        l << "       (SELECT R.SEQUENCIAL_TITULO_RECEBER, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA"
          << "          FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N"
          << "         WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA) NS,"
          << "       (SELECT R.SEQUENCIAL_TITULO_RECEBER, P.NUMERO_PEDIDO, P.CODIGO_REPRESENTANTE"
          << "          FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_VEN.PEDIDO P"
          << "         WHERE P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO) PD";
    l << " WHERE E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA"
      << "   AND E.TIPO = 'CO'"
      << "   AND TR.DATA_BAIXA IS NULL"
      << "   AND CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE"
      << "   AND EMP.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
      << (avulso ? QStringLiteral("   AND B.CODIGO_BANCO = TR.CODIGO_BANCO")
                 : QStringLiteral("   AND B.CODIGO_BANCO(+) = TR.CODIGO_BANCO"))
      << "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE"
      << "   AND CT.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQUENCIAL_CONTA_CORRENTE"
      << "   AND ECT.CODIGO_EMPRESA(+) = CT.CODIGO_EMPRESA"
      << "   AND CTC.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQ_CONTA_CORRESPONDENTE"
      << "   AND BCC.CODIGO_BANCO(+) = CTC.CODIGO_BANCO"
      << "   AND CA.CODIGO_BANCO(+) = E.CODIGO_BANCO"
      << "   AND CA.CODIGO_CARTEIRA(+) = E.CODIGO_CARTEIRA";
    if (avulso)
        l << "   AND RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"
          << "   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
          << "   AND PD.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO"
          << "   AND PC.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQUENCIAL_CONTA_CORRENTE"
          << "   AND PC.ID_ESPECIE_COBRANCA(+) = TR.ID_ESPECIE_COBRANCA";
    else
        l << "   AND NS.SEQUENCIAL_TITULO_RECEBER(+) = TR.SEQUENCIAL_TITULO_RECEBER"
          << "   AND PD.SEQUENCIAL_TITULO_RECEBER(+) = TR.SEQUENCIAL_TITULO_RECEBER";
    l << "/*CRITERIO-00(I)*/ AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 10) /*CRITERIO-00(F)*/"
      << "/*CRITERIO-01(I)*/ AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 9) /*CRITERIO-01(F)*/"
      << ") T";
    return l;
}

QString texto(const QVariant& v)
{
    return db::text::variantToText(v);
}

QString textoCampo(db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

} // namespace

QStringList TextoBoletoLaser()
{
    return textoBoleto(false);
}

QStringList TextoBoletoAvulso()
{
    return textoBoleto(true);
}

SaidaBoleto& Saida()
{
    static SaidaBoleto saida;
    static bool pronta = false;
    if (!pronta) {
        pronta = true;
        SaidaPadrao();
    }
    return saida;
}

void SaidaPadrao()
{
    SaidaBoleto& s = Saida();
    s.abre = [](const QString& arquivo) { return frame::AbreArquivo(arquivo); };
    s.imprime = [](const QString& arquivo) { return frame::ImprimeArquivo(arquivo); };
    s.mescla = [](const QStringList& arquivos, const QString& nome) { return frame::MesclaPDF(arquivos, nome); };
    s.imprimeCobreBemX = [](boleto::ContaCorrente& conta) { conta.ImprimeBoletosSemPreview(); };
    s.laser = [](boleto::TgbTitulo& titulo, bool imprimir) {
        if (imprimir)
            titulo.Imprimir();
        else
            titulo.Visualizar();
    };
}

HomologacaoBoleto& Homologacao()
{
    static HomologacaoBoleto h{ValidaHomologacaoBoletoTitulo, QuantidadeDivergenciasHomologacao};
    return h;
}

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    SetCaption(QStringLiteral("Detalhe Nota Faturada"));

    Q_Impressao_Boleto_Laser = consulta(this, "Q_Impressao_Boleto_Laser", TextoBoletoLaser());
    Q_Impressao_Boleto_Avulsa_Laser = consulta(this, "Q_Impressao_Boleto_Avulsa_Laser", TextoBoletoAvulso());
    Q_Parametros = consulta(this, "Q_Parametros",
                            {"SELECT /*PRG# 4405*/ VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, NVL(DESCONTO_ABATIMENTO_BOLETO, 0) DESCONTO_ABATIMENTO_BOLETO",
                             "  FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    Q_ParametrosFinanceiro = consulta(this, "Q_ParametrosFinanceiro",
                                      {"SELECT /*PRG# 4405*/ IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX",
                                       "  FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    Q_DadosCedente = consulta(this, "Q_DadosCedente",
                              {"SELECT /*PRG# 4405*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF",
                               "  FROM TALVO_FIS.EMPRESA E, TALVO.CONFIG_TALVO C",
                               " WHERE E.CODIGO_EMPRESA = DECODE(C.CALCULO_FATURAMENTO, 'METODO_E',",
                               "                                 DECODE(:EMPRESA, 1, 3, 2, 4, :EMPRESA), :EMPRESA)"});
    Q_Observacao_Banco = consulta(
        this, "Q_Observacao_Banco",
        {"SELECT /*PRG# 4405*/",
         "       NVL((SELECT CC.OBSERVACAO_BOLETO FROM TALVO_FIN.CONTA_CORRENTE CC",
         "             WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
         "               AND CC.UTILIZA_OBSERVACAO_BOLETO = 1 AND CC.OBSERVACAO_BOLETO IS NOT NULL),",
         "           (SELECT B.OBSERVACAO_BOLETO FROM TALVO_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO)) OBSERVACAO_BOLETO,",
         "       NVL((SELECT NVL(CC.GERAR_OBS_PADRAO_VARIAVEIS, 0) FROM TALVO_FIN.CONTA_CORRENTE CC",
         "             WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
         "               AND CC.UTILIZA_OBSERVACAO_BOLETO = 1 AND CC.OBSERVACAO_BOLETO IS NOT NULL), 0) GERAR_OBS_PADRAO_VARIAVEIS",
         "  FROM DUAL"});
    Q_AgenciaBoleto = consulta(
        this, "Q_AgenciaBoleto",
        {"SELECT /*PRG# 4405*/ MAX(CODIGO_AGENCIA_DEFAULT) CODIGO_AGENCIA_DEFAULT,",
         "       MAX(DIGITO_AGENCIA_DEFAULT) DIGITO_AGENCIA_DEFAULT, MAX(NUMERO_CONTA_DEFAULT) NUMERO_CONTA_DEFAULT,",
         "       MAX(DIGITO_CONTA_DEFAULT) DIGITO_CONTA_DEFAULT, MAX(PREFIXO_BOLETO_DEFAULT) PREFIXO_BOLETO_DEFAULT,",
         "       MAX(CODIGO_AGENCIA_CORRESPONDENTE) CODIGO_AGENCIA_CORRESPONDENTE,",
         "       MAX(DIGITO_AGENCIA_CORRESPONDENTE) DIGITO_AGENCIA_CORRESPONDENTE,",
         "       MAX(NUMERO_CONTA_CORRESPONDENTE) NUMERO_CONTA_CORRESPONDENTE,",
         "       MAX(DIGITO_CONTA_CORRESPONDENTE) DIGITO_CONTA_CORRESPONDENTE,",
         "       MAX(PREFIXO_BOLETO_CORRESPONDENTE) PREFIXO_BOLETO_CORRESPONDENTE, MAX(POSTO_AGENCIA) POSTO_AGENCIA",
         "  FROM (SELECT A.CODIGO_AGENCIA CODIGO_AGENCIA_DEFAULT, A.DIGITO_AGENCIA DIGITO_AGENCIA_DEFAULT,",
         "               C.NUMERO_CONTA NUMERO_CONTA_DEFAULT, C.DIGITO DIGITO_CONTA_DEFAULT, C.PREFIXO_BOLETO PREFIXO_BOLETO_DEFAULT,",
         "               NULL CODIGO_AGENCIA_CORRESPONDENTE, NULL DIGITO_AGENCIA_CORRESPONDENTE,",
         "               NULL NUMERO_CONTA_CORRESPONDENTE, NULL DIGITO_CONTA_CORRESPONDENTE,",
         "               NULL PREFIXO_BOLETO_CORRESPONDENTE, C.POSTO_AGENCIA",
         "          FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A",
         "         WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA",
         "           AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
         "        UNION ALL",
         "        SELECT NULL, NULL, NULL, NULL, NULL, A.CODIGO_AGENCIA, A.DIGITO_AGENCIA, C.NUMERO_CONTA, C.DIGITO,",
         "               C.PREFIXO_BOLETO, C.POSTO_AGENCIA",
         "          FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A",
         "         WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA",
         "           AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE)"});
    qryDadosEmail = consulta(
        this, "qryDadosEmail",
        {"SELECT /*PRG# 4405*/ P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, AT.ASSUNTO, AT.MENSAGEM,",
         "       PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO,",
         "       C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.CGC CLIENTE_CNPJ,",
         "       T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO,",
         "       E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.ENDERECO EMPRESA_ENDERECO,",
         "       E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,",
         "       (SELECT MIN(NS.NOTA_SAIDA) FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS",
         "         WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER",
         "           AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA) NOTA_SAIDA",
         "  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CLIENTE C, TALVO_FIN.PARAMETROS P, TALVO_FIS.EMPRESA E,",
         "       TALVO.AUTO_TEXTO AT, TALVO.PROCESSO_NOTIFICACAO PN",
         " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE",
         "   AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
         "   AND P.ENVIAR_EMAIL_BOLETO = 1",
         "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
         "   AND AT.ID_AUTO_TEXTO(+) = P.ID_AUTO_TEXTO",
         "   AND PN.ID_PROCESSO_NOTIFICACAO(+) = AT.ID_PROCESSO_NOTIFICACAO",
         "   AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"});
    qryEntidade = consulta(this, "qryEntidade",
                           {"SELECT /*PRG# 4405*/ E.CODIGO_ENTIDADE, E.NOME, EM.EMAIL, EM.TIPO_MAIL",
                            "  FROM TALVO_VEN.ENTIDADE E, TALVO_VEN.ENTIDADE_EMAIL EM",
                            " WHERE EM.ID_ENTIDADE = E.ID_ENTIDADE",
                            "   AND EM.TIPO_MAIL = 'FI'",
                            "   AND E.ID_ENTIDADE = :ID_ENTIDADE",
                            " ORDER BY EM.ID_ENTIDADE_EMAIL"});
    Q_Duplicata = consulta(
        this, "Q_Duplicata",
        {"SELECT /*PRG# 4405*/ E.RAZAO_SOCIAL NOME_EMPRESA, E.ENDERECO || ', ' || E.NUMERO ENDERECO_EMPRESA,",
         "       E.BAIRRO || ' - ' || E.CIDADE || ' - ' || E.UF CIDADE_UF_EMPRESA, 'Fone ' || E.FONE FONE_EMPRESA,",
         "       'Insc. CNPJ: ' || E.CGC || '  Insc. Est.: ' || E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA,",
         "       NS.NOTA_SAIDA, NS.VALOR_TOTAL, T.NUMERO_TITULO,",
         "       DECODE(R.SEQUENCIAL_NOTA_SAIDA, NULL, NS.VALOR_TOTAL, T.VALOR) VALOR_DUPLICATA,",
         "       T.DATA_EMISSAO, T.DATA_VENCIMENTO,",
         "       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO(T.SEQUENCIAL_TITULO_RECEBER, SYSDATE) VALOR_DESCONTO,",
         "       T.DATA_DESCONTO, C.RAZAO_SOCIAL NOME_CLIENTE, C.ENDERECO || ', ' || C.NUMERO ENDERECO_CLIENTE,",
         "       C.CIDADE CIDADE_CLIENTE, C.UF UF_CLIENTE, C.CEP CEP_CLIENTE, C.CGC CNPJ_CLIENTE,",
         "       C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE, E.LOGOTIPO,",
         "       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à '",
         "       || E.RAZAO_SOCIAL || '., ou à sua ordem na praça e vencimento acima indicados.' FRASE",
         "  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS,",
         "       TALVO_FIN.CLIENTE C, TALVO_FIS.EMPRESA E",
         " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER",
         "   AND (NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
         "        OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND NS.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO))",
         "   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 8)",
         "   AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE",
         "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
         " ORDER BY C.RAZAO_SOCIAL, NS.NOTA_SAIDA, T.DATA_VENCIMENTO"});

    ppBDEPpDuplicata = std::make_unique<FonteDuplicata>(Q_Duplicata);
    ppRpDuplicata = RelatorioDuplicata();
    ppRpDuplicata->setDataSource(QStringLiteral("ppBDEPpDuplicata"), ppBDEPpDuplicata.get());

    B_ImpressaoLaser = new dataaware::TSpeedButton(QStringLiteral("B_ImpressaoLaser"), QStringLiteral("&Impressão"),
                                                   QString(), this);
    B_ImpressaoLaser->hide();
    B_ImpressaoLaser->OnClick = [this](QObject* s) { B_ImpressaoLaserClick(s); };
    FormCreate();
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

void TF_eDocImpressaoBoleto::FormCreate()
{
    vAvisoNotificacaoExibido = false;
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().Text();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT /*PRG# 9070*/ calculo_faturamento FROM talvo.config_talvo"));
    q.Open();
    Metodo_Faturamento = q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    Calculo_Mora = texto(frame::ValorConfiguracao(QStringLiteral("calculo_mora")));
    Calculo_Multa = texto(frame::ValorConfiguracao(QStringLiteral("calculo_multa")));
}

void TF_eDocImpressaoBoleto::b_SairClick(QObject*)
{
    close();
}

void TF_eDocImpressaoBoleto::recusa(const QString& texto)
{
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw std::runtime_error(texto.toStdString());
    ui::MessageBox(texto, kErro, ui::MB_OK | ui::MB_ICONERROR);
    ui::Abort();
}

bool TF_eDocImpressaoBoleto::JanelaEDocMostraAba(bool incluiNFe) const
{
    for (JanelaEDoc* j : {EDoc().F_eDoc, EDoc().F_eDoc_Nativo})
        if (j && j->Showing())
            return j->TabSheetNFSeVisivel() || (incluiNFe && j->TabSheetNFeVisivel());
    return false;
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    QString Origem = QStringLiteral("A");
    QString operacao = Operacao == opVisualizar ? QStringLiteral("I") : QStringLiteral("N");
    if (Operacao == opVisualizar && JanelaEDocMostraAba(false))
        Origem = QStringLiteral("M");
    return GerarBoleto(Origem, operacao, 0, QDate::currentDate(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

bool TF_eDocImpressaoBoleto::ExisteBoletoTitulo(double SequencialTitulo)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"SELECT /*PRG# 4405*/ 1 FROM TALVO_FIN.TITULO_RECEBER_BOLETO",
                      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"});
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
    q.Open();
    return !q.IsEmpty();
}

QString TF_eDocImpressaoBoleto::GeraNossoNumero(double SequencialTitulo)
{
    return NossoNumeroTitulo(SequencialTitulo);
}

QString NossoNumeroTitulo(double SequencialTitulo)
{
    db::Database& banco = frame::Data_Base();
    // Only a transaction this step opened is committed here: the caller's own work
    // stays the caller's to commit or roll back.
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({"begin", "  talvo_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);", "end;"});
        q.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsFloat(SequencialTitulo);
        q.ExecSQL();
        if (propria)
            banco.Commit();
    } catch (...) {
        if (propria && banco.InTransaction())
            banco.Rollback();
        throw;
    }
    return texto(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                         QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), SequencialTitulo));
}

QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    try {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({"SELECT /*PRG# 0000*/ BOLETO_IMPRESSO, NOME_ARQUIVO FROM TALVO_FIN.TITULO_RECEBER_BOLETO",
                          " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                          " ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC"});
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
        q.Open();
        const QByteArray conteudo = q.IsEmpty() ? QByteArray() : q.FieldByName(QStringLiteral("BOLETO_IMPRESSO"))->AsBytes();
        // A row without the PDF itself is no slip to hand back.
        if (conteudo.isEmpty())
            return {};
        // Only the file's own name: a stored name never places the file elsewhere.
        QString nome = QFileInfo(textoCampo(q, "NOME_ARQUIVO").trimmed()).fileName();
        if (nome.isEmpty()) {
            static const QRegularExpression naoDigito(QStringLiteral("\\D"));
            nome = QStringLiteral("Tit") + texto(SequencialTitulo)
                + format::DateTimeToStr(QDateTime::currentDateTime()).remove(naoDigito) + QStringLiteral(".pdf");
        }
        const QString caminho = QDir(QDir::tempPath()).filePath(nome);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        if (arquivo.write(conteudo) != conteudo.size())
            return {};
        return caminho;
    } catch (...) {
        return {};
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    // Whatever keeps the slip from the viewer is told: a silent false leaves the clerk
    // clicking a button that does nothing.
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty()) {
            if (!AvisaBoletoNaoArmazenado)
                return false;
            ui::MessageBox(QStringLiteral("Não existe PDF armazenado do boleto do título %1! Atualize o boleto para gerá-lo.")
                               .arg(texto(SequencialTitulo)),
                           kAtencao, ui::MB_OK | ui::MB_ICONWARNING);
            return false;
        }
        if (Visualizar)
            Saida().abre(caminho);
        else
            Saida().imprime(caminho);
        return true;
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageBox(QString::fromUtf8(e.what()), kErro, ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos)
{
    try {
        const QVariant modo = frame::BuscaCampoTabela(QStringLiteral("TALVO_RH.FUNCIONARIO"),
                                                      QStringLiteral("MODO_EMISSAO_DOCUMENTO_EDOC"),
                                                      QStringLiteral("TRIM(USERNAME)"), QString(), frame::UsuarioBanco().trimmed());
        const bool visualiza = texto(modo) == QLatin1String("V");
        if (Boletos.isEmpty()) {
            if (ImpressaoBoletoPelaTelaTituloReceber)
                return false;
            ui::MessageBox(QStringLiteral("Nenhum Boleto a Ser Impresso!"), kInformacao,
                           ui::MB_OK | ui::MB_ICONINFORMATION);
            return true;
        }
        const QString mesclado = Saida().mescla(Boletos, QStringLiteral("Merge.pdf"));
        if (visualiza || Imprimir == 0)
            Saida().abre(mesclado);
        else
            Saida().imprime(mesclado);
        return true;
    } catch (...) {
        return false;
    }
}

LinhaBoleto TF_eDocImpressaoBoleto::AbreAgencia(const LinhaBoleto& linha)
{
    Q_AgenciaBoleto->Close();
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetValue(linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))
        ->SetValue(linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")));
    Q_AgenciaBoleto->Open();
    LinhaBoleto agencia = LinhaAtual(*Q_AgenciaBoleto);
    Q_AgenciaBoleto->Close();
    return agencia;
}

ValoresObservacao TF_eDocImpressaoBoleto::LeValoresObservacao(double SequencialTitulo)
{
    return ValoresObservacaoTitulo(SequencialTitulo);
}

ValoresObservacao ValoresObservacaoTitulo(double SequencialTitulo)
{
    ValoresObservacao v;
    auto primeiro = [&](const QStringList& sql) -> QStringList {
        try {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().setLines(sql);
            q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
            q.Open();
            QStringList valores;
            if (!q.IsEmpty())
                for (int i = 0; i < q.FieldCount(); ++i)
                    valores << q.Fields()[i]->AsString();
            return valores;
        } catch (...) {
            return {};
        }
    };
    const QStringList nota = primeiro(
        {"SELECT /*PRG# 9070*/ NS.NOTA_SAIDA FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS",
         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
         "   AND R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER ORDER BY R.ID_RELACIONAMENTO_TITULO_RECEB"});
    const QStringList pedido = primeiro(
        {"SELECT /*PRG# 9070*/ P.NUMERO_PEDIDO FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_VEN.PEDIDO P",
         " WHERE P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO",
         "   AND R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER ORDER BY R.ID_RELACIONAMENTO_TITULO_RECEB"});
    const QStringList cliente = primeiro({"SELECT /*PRG# 9070*/ CODIGO_CLIENTE, CODIGO_REPRESENTANTE",
                                          "  FROM TALVO_FIN.TITULO_RECEBER",
                                          " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"});
    v.numeroNota = nota.value(0);
    v.numeroPedido = pedido.value(0);
    v.codigoCliente = cliente.value(0);
    v.codigoAgente = cliente.value(1);
    return v;
}

QString TF_eDocImpressaoBoleto::GeraPDFTitulo(const LinhaBoleto& linha, int OpcaoValor, const QString& Origem,
                                             const QString& Justificativa)
{
    ContextoBoleto c;
    c.Metodo_Faturamento = Metodo_Faturamento;
    c.Calculo_Mora = Calculo_Mora;
    c.Calculo_Multa = Calculo_Multa;
    c.OpcaoValor = OpcaoValor;
    c.NumeroBoletoTitulo = NumeroBoletoTitulo;
    c.dadosCedente = Q_DadosCedente->IsEmpty() ? LinhaBoleto() : LinhaAtual(*Q_DadosCedente);
    c.descontoAbatimentoBoleto = Q_Parametros->IsEmpty()
        ? 0
        : Q_Parametros->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger();
    c.temParametrosFinanceiro = !Q_ParametrosFinanceiro->IsEmpty();
    c.imprimeComprovanteEntrega =
        c.temParametrosFinanceiro ? Q_ParametrosFinanceiro->FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA"))->AsInteger() : 0;
    c.agencia = AbreAgencia(linha);
    Q_Observacao_Banco->Close();
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))->SetValue(BancoObservacao(linha));
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetValue(linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    Q_Observacao_Banco->Open();
    if (!Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->IsNull()) {
        c.observacaoBoleto = Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString();
        c.gerarObsPadraoVariaveis = Q_Observacao_Banco->FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS"))->AsInteger();
        c.valores = LeValoresObservacao(Seq_Titulo);
    }
    Q_Observacao_Banco->Close();
    c.agora = QDateTime::currentDateTime();

    // A fresh title per slip: nothing of the previous title reaches this one.
    boleto::TgbTitulo titulo;
    const BoletoPreenchido preenchido = PreencheTitulo(titulo, linha, c);
    V_PostoAgencia = preenchido.V_PostoAgencia;
    V_DadosAgenciaBoleto = preenchido.V_DadosAgenciaBoleto;
    V_ObservacaoBoleto = preenchido.V_ObservacaoBoleto;

    VDivergenciaHomologacao = false;
    const HomologacaoBoleto& h = Homologacao();
    if (ImpressaoBoletoPelaTelaTituloReceber && h.ValidaHomologacaoBoletoTitulo) {
        h.ValidaHomologacaoBoletoTitulo(*this);
        if (h.QuantidadeDivergenciasHomologacao && h.QuantidadeDivergenciasHomologacao()) {
            VDivergenciaHomologacao = true;
            recusa(QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"));
        }
    }

    const QString linhaDigitavel = titulo.CodigoBarra().LinhaDigitavel;
    QStringList mensagem;
    const QString caminho = titulo.GerarPDF(QStringLiteral("X"), Origem, mensagem);
    GravaBoletoGerado(caminho, Origem, mensagem, preenchido, linhaDigitavel, Justificativa,
                      linha.value(QStringLiteral("VALOR")).toDouble(), Seq_Titulo);
    return caminho;
}

void TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& caminho, const QString& Origem,
                                               const QStringList& mensagem, const BoletoPreenchido& p,
                                               const QString& linhaDigitavel, const QString& Justificativa,
                                               double valor, double SequencialTitulo)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o boleto \"%1\": %2")
                                     .arg(caminho, arquivo.errorString())
                                     .toStdString());
    const QByteArray pdf = arquivo.readAll();
    const QString nome = QFileInfo(caminho).fileName();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    auto linhas = [&]() {
        for (int k = 0; k < 8; ++k)
            q.ParamByName(QStringLiteral("LINHA_INSTRUCAO_%1").arg(k + 1))->SetAsString(p.linhas.value(k));
    };
    if (ID_SERASA_PEFIN_ITEM != 0) {
        q.SQL().setLines({"UPDATE /*PRG# 4405*/ TALVO_FIN.SERASA_PEFIN_ITEM",
                          "   SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO, NOME_ARQUIVO = :NOME_ARQUIVO,",
                          "       LINHA_DIGITAVEL = :LINHA_DIGITAVEL,",
                          "       LINHA_INSTRUCAO_1 = :LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2 = :LINHA_INSTRUCAO_2,",
                          "       LINHA_INSTRUCAO_3 = :LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4 = :LINHA_INSTRUCAO_4,",
                          "       LINHA_INSTRUCAO_5 = :LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6 = :LINHA_INSTRUCAO_6,",
                          "       LINHA_INSTRUCAO_7 = :LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8 = :LINHA_INSTRUCAO_8,",
                          "       LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO",
                          " WHERE ID_SERASA_PEFIN_ITEM = :ID_SERASA_PEFIN_ITEM"});
        q.ParamByName(QStringLiteral("BOLETO_IMPRESSO"))->SetAsBlob(pdf);
        q.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(nome);
        q.ParamByName(QStringLiteral("LINHA_DIGITAVEL"))->SetAsString(linhaDigitavel);
        linhas();
        q.ParamByName(QStringLiteral("LOCAL_PAGAMENTO"))->SetAsString(p.localPagamento);
        q.ParamByName(QStringLiteral("ID_SERASA_PEFIN_ITEM"))->SetAsFloat(ID_SERASA_PEFIN_ITEM);
        q.ExecSQL();
        return;
    }
    q.SQL().setLines({"INSERT /*PRG# 4405*/ INTO TALVO_FIN.TITULO_RECEBER_BOLETO",
                      "  (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO,",
                      "   USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA,",
                      "   LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4,",
                      "   LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA)",
                      "VALUES (TALVO_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO,",
                      "   :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA,",
                      "   :LINHA_INSTRUCAO_1, :LINHA_INSTRUCAO_2, :LINHA_INSTRUCAO_3, :LINHA_INSTRUCAO_4,",
                      "   :LINHA_INSTRUCAO_5, :LINHA_INSTRUCAO_6, :LINHA_INSTRUCAO_7, :LINHA_INSTRUCAO_8, :MENSAGEM_COMPLETA)"});
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
    q.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(nome);
    q.ParamByName(QStringLiteral("BOLETO_IMPRESSO"))->SetAsBlob(pdf);
    q.ParamByName(QStringLiteral("ORIGEM"))->SetAsString(Origem);
    q.ParamByName(QStringLiteral("VALOR_BOLETO"))->SetAsFloat(valor);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA"))->SetAsString(Justificativa);
    linhas();
    q.ParamByName(QStringLiteral("MENSAGEM_COMPLETA"))->SetAsString(mensagem.join(QStringLiteral("\r\n")).left(4000));
    q.ExecSQL();

    db::Query u;
    u.SetDatabase(&frame::Data_Base());
    u.SQL().setLines({"UPDATE /*PRG# 4405*/ TALVO_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL",
                      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"});
    u.ParamByName(QStringLiteral("LINHA_DIGITAVEL"))->SetAsString(linhaDigitavel);
    u.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
    u.ExecSQL();
}

void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX(const LinhaBoleto& linha)
{
    if (Q_ParametrosFinanceiro->IsEmpty()
        || Q_ParametrosFinanceiro->FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX"))->IsNull()) {
        if (ImpressaoBoletoPelaTelaTituloReceber)
            throw std::runtime_error("É necessário informar o caminho das imagens nos Parâmetros Financeiro!");
        ui::MessageBox(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "), kErro,
                       ui::MB_OK | ui::MB_ICONERROR);
        ui::Abort();
    }
    const QString nossoNumero = NumeroBoletoTitulo.trimmed();
    bool numerico = false;
    const double valorNossoNumero = nossoNumero.toDouble(&numerico);
    if (nossoNumero.isEmpty() || (numerico && valorNossoNumero == 0))
        recusa(QStringLiteral("Nosso Número em branco ou Inválido (") + nossoNumero + QStringLiteral(")"));
    if (!numerico)
        throw format::ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(nossoNumero));

    ContextoCobreBemX c;
    c.caminhoImagens = Q_ParametrosFinanceiro->FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX"))->AsString();
    QSettings ajustes(QStringLiteral("Talvo"), QStringLiteral("talvo"));
    c.smtpUsuario = ajustes.value(QStringLiteral("cobrebemx/smtp_usuario")).toString();
    c.smtpSenha = ajustes.value(QStringLiteral("cobrebemx/smtp_senha")).toString();
    c.htmlBoleto = texto(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("HTML_BOLETO_COBREBEMX"),
                                                 QStringLiteral("CODIGO_BANCO"), QString(), Codigo_Banco));
    c.Calculo_Mora = Calculo_Mora;
    c.Calculo_Multa = Calculo_Multa;
    c.descontoAbatimentoBoleto = Q_Parametros->IsEmpty()
        ? 0
        : Q_Parametros->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger();
    c.NumeroBoletoTitulo = NumeroBoletoTitulo;
    c.hoje = QDate::currentDate();
    Q_Observacao_Banco->Close();
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))->SetValue(BancoObservacao(linha));
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetValue(linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    Q_Observacao_Banco->Open();
    if (!Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->IsNull()) {
        EstadoObservacao estado;
        const QString bruta = Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString();
        c.observacaoTemAbatimento = bruta.contains(QStringLiteral("<valor abatimento>"));
        c.observacao = CadeiaObservacao(bruta, linha, LeValoresObservacao(Seq_Titulo),
                                        Q_Observacao_Banco->FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS"))->AsInteger(),
                                        0, Calculo_Mora, estado);
    }
    Q_Observacao_Banco->Close();

    CobreBemX = std::make_unique<boleto::ContaCorrente>();
    PreparaContaCobreBemX(*CobreBemX, linha, AbreAgencia(linha), c);
    PreparaTituloCobreBemX(*CobreBemX, linha, c);
    Saida().imprimeCobreBemX(*CobreBemX);
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         const QDate& DataBase, const QString& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel)
{
    bool Result = true;
    QStringList boletos;
    bool lista = false;
    bool imprime = false;
    bool envia = false;
    // The final print is decided for the run: any title that asked for it.
    bool imprimeExecucao = false;

    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL().Clear();
    VDivergenciaHomologacao = false;
    q.SQL().SetText(JanelaEDocMostraAba(true) ? sql_boleto_avulso : sql_boleto_laser);
    frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    if (Origem == QLatin1String("A")) {
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
        q.SQL().Add(QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber "));
    } else {
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-00")}, true);
        q.SQL().Add(QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    }
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(QDateTime(DataBase, QTime(0, 0)));
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(OpcaoValor);
    q.Open();
    q.First();
    if (q.IsEmpty())
        recusa(QStringLiteral("Não há boletos a serem impressos!"));
    if (textoCampo(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) {
        if (q.FieldByName(QStringLiteral("CODIGO_BANCO"))->IsNull())
            recusa(QStringLiteral("O título referente a nota ") + textoCampo(q, "NOTA_SAIDA")
                   + QStringLiteral(" não esta relacionado a nenhum banco!"));
        if (q.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT"))->IsNull())
            recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    }
    if (!frame::DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) || !frame::DLLDisponivel(QStringLiteral("pdfkit.dll"))) {
        bool instalou = true;
        try {
            frame::InstalaDLLsPDF(0);
            instalou = frame::DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL"));
        } catch (...) {
            instalou = false;
        }
        if (!instalou) {
            const QString texto = QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
            if (ImpressaoBoletoPelaTelaTituloReceber)
                throw std::runtime_error(texto.toStdString());
            ui::MessageBox(texto, kErro, ui::MB_OK | ui::MB_ICONERROR);
        }
    }
    const QVariant empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    for (db::Query* p : {Q_ParametrosFinanceiro, Q_Parametros}) {
        p->Close();
        p->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
        p->Open();
    }
    Q_DadosCedente->Close();
    Q_DadosCedente->ParamByName(QStringLiteral("EMPRESA"))->SetValue(q.FieldByName(QStringLiteral("EMPRESA_LOCAL"))->Value());
    Q_DadosCedente->Open();

    for (; !q.Eof(); q.Next()) {
        const LinhaBoleto linha = LinhaAtual(q);
        const double titulo = linha.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toDouble();
        if (linha.value(QStringLiteral("SITUACAO_APROVACAO")).toString() != QLatin1String("A") && !SomenteLinhaDigitavel)
            recusa(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"));

        if (Origem == QLatin1String("A") && Enviar && linha.value(QStringLiteral("NAO_EMITE_BOLETO_FATURAMENTO")).toInt() == 1) {
            envia = false;
            lista = false;
        } else if (FEnviaBoletoApenasSeNaoExistir == 1) {
            const bool existe = ExisteBoletoTitulo(titulo);
            lista = !existe;
            imprime = !existe;
            envia = Enviar;
        } else if (FEnviaBoletoApenasSeNaoExistir == 0) {
            lista = true;
            imprime = true;
            envia = Enviar;
        }
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!texto(linha.value(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO"))).trimmed().isEmpty())
            regerar = false;

        QString caminho;
        bool imprimeTitulo = imprime;
        if (!regerar)
            caminho = carregarBoleto(titulo);
        if (!regerar && !caminho.isEmpty()) {
            if (Operacao == QLatin1String("N")) {
                if (GerarNotificacaoEnvioBoleto(titulo, envia)) {
                    Result = true;
                } else {
                    imprimeTitulo = false;
                    Result = false;
                }
            } else {
                Result = true;
            }
        } else {
            Seq_Titulo = titulo;
            Codigo_Banco = linha.value(QStringLiteral("CODIGO_BANCO")).toDouble();
            Banco_Correspondente = linha.value(QStringLiteral("BANCO_CORRESPONDENTE"));
            NumeroBoletoTitulo = GeraNossoNumero(titulo);
            if (!Banco_Correspondente.isNull()) {
                banco_NN = Banco_Correspondente.toDouble();
                sequencial_conta = linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).toDouble();
            } else {
                banco_NN = Codigo_Banco;
                sequencial_conta = linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).toDouble();
            }
            AcabouFaixaNN(banco_NN, sequencial_conta);

            if (linha.value(QStringLiteral("UTILIZA_COBREBEMX")).toInt() == 1) {
                // The automation route prints this title's slip itself; the run goes on
                // with the next title instead of ending here.
                if (Codigo_Banco == 104)
                    NumeroBoletoTitulo.remove(0, 1);
                ImprimeBoletoCobreBemX(linha);
                continue;
            }
            // A failure here ends the run; the slips stored for earlier titles stay.
            caminho = GeraPDFTitulo(linha, OpcaoValor, Origem, Justificativa);
            Result = true;
            if (Origem == QLatin1String("A")) {
                if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
                    imprimeTitulo = false;
                    Result = false;
                }
            } else {
                GerarNotificacaoEnvioBoleto(titulo, caminho, envia);
            }
        }
        if (lista)
            boletos << caminho;
        imprimeExecucao = imprimeExecucao || imprimeTitulo;
    }
    if (imprimeExecucao)
        Result = ImprimeBoletosGerados(boletos) && Result;
    return Result;
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar)
{
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar)
{
    MotivoNotificacao.clear();
    if (!Enviar)
        return true;
    {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({"SELECT /*PRG# 4405*/ 1 FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.PARAMETROS P",
                          " WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1",
                          "   AND T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"});
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
        q.Open();
        if (q.IsEmpty())
            return true;
    }
    qryDadosEmail->Close();
    qryDadosEmail->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(SequencialTitulo);
    qryDadosEmail->Open();
    if (qryDadosEmail->IsEmpty()) {
        const QString aviso = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
        if (JanelaEDoc* j = EDoc().F_eDoc ? EDoc().F_eDoc : EDoc().F_eDoc_Nativo)
            j->exibirLog(aviso, Qt::red);
        else if (ImpressaoBoletoPelaTelaTituloReceber)
            throw std::runtime_error(("ATENÇÃO! " + aviso).toStdString());
        else
            ui::MessageBox(QStringLiteral("ATENÇÃO! ") + aviso, kAtencao, ui::MB_OK | ui::MB_ICONWARNING);
        return true;
    }
    auto campo = [&](const char* nome) { return qryDadosEmail->FieldByName(QString::fromLatin1(nome)); };

    // Recipients: the entity's financial addresses.
    QStringList emails;
    qryEntidade->Close();
    qryEntidade->ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(campo("ID_ENTIDADE")->Value());
    qryEntidade->Open();
    for (qryEntidade->First(); !qryEntidade->Eof(); qryEntidade->Next())
        emails << qryEntidade->FieldByName(QStringLiteral("EMAIL"))->AsString();
    qryEntidade->Close();
    const QString destinatarios = emails.join(QLatin1Char(';'));

    auto n = std::make_shared<frame::TNotificacoes>();
    n->chave = campo("SEQUENCIAL_TITULO_RECEBER")->Value();
    n->tabela = QStringLiteral("TALVO_FIN.TITULO_RECEBER");
    n->remetente = campo("REMETENTE_DEFAULT")->AsString();
    n->destinatario = destinatarios;
    n->assunto = campo("ASSUNTO")->AsString();
    n->mensagem = campo("MENSAGEM")->AsString();
    n->nome = campo("RAZAO_SOCIAL")->AsString();
    n->codigoEmpresa = campo("CODIGO_EMPRESA")->AsFloat();
    n->idProcesso = campo("ID_PROCESSO_NOTIFICACAO")->AsFloat();
    n->Entidade->idEntidade = campo("ID_ENTIDADE")->Value();
    const std::pair<const char*, QString> tags[] = {
        {"<EMPRESA_CNPJ>", campo("EMPRESA_CNPJ")->AsString()},
        {"<EMPRESA_RAZAO_SOCIAL>", campo("EMPRESA_RAZAO_SOCIAL")->AsString()},
        {"<EMPRESA_ENDERECO>", campo("EMPRESA_ENDERECO")->AsString()},
        {"<EMPRESA_CEP>", campo("EMPRESA_CEP")->AsString()},
        {"<EMPRESA_UF>", campo("EMPRESA_UF")->AsString()},
        {"<EMPRESA_CIDADE>", campo("EMPRESA_CIDADE")->AsString()},
        {"<CLIENTE_CNPJ>", campo("CLIENTE_CNPJ")->AsString()},
        {"<CLIENTE_RAZAO_SOCIAL>", campo("RAZAO_SOCIAL")->AsString()},
        {"<CLIENTE_LISTA_ATRASADOS>", QString()},
        {"<CLIENTE_TOTAL_ATRASADOS>", QString()},
        {"<CLIENTE_LISTA_VENCER>", QString()},
        {"<CLIENTE_TOTAL_VENCER>", QString()},
        {"<CLIENTE_LISTA_ABERTOS>", QString()},
        {"<CLIENTE_TOTAL_ABERTOS>", QString()},
        {"<CLIENTE_LIMITE_CREDITO>", QString()},
        {"<CLIENTE_SALDO_LIMITE_CREDITO>", QString()},
        {"<TITULO_DATA_VENCIMENTO>", format::DateToStr(campo("DATA_VENCIMENTO")->AsDateTime().date())},
        {"<TITULO_NUMERO_NOTA>", campo("NOTA_SAIDA")->AsString()},
    };
    for (const auto& [variavel, valor] : tags)
        n->Entidade->adicionarTag(QString::fromLatin1(variavel), valor);

    const QString caminho = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!caminho.isEmpty()) {
        auto anexo = std::make_shared<frame::TAnexo>();
        anexo->nomeArquivo = QFileInfo(caminho).fileName();
        anexo->caminhoArquivo = caminho;
        anexo->tamanhoArquivo = frame::getTamanhoArquivoFormatado(caminho);
        n->ListaAnexos.push_back(anexo);
        n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), anexo->nomeArquivo);
    }

    const QString remetente = n->remetente.trimmed();
    if (!destinatarios.trimmed().isEmpty() && !remetente.isEmpty())
        return frame::notificar({n});

    // Nothing queued: the answer says so, with the reason, whoever called.
    QString documento;
    {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({"SELECT /*PRG# 4405*/ NF.NUMERO_DOCUMENTO, NF.SERIE",
                          "  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS, TALVO_NFE.NOTA_FISCAL NF",
                          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
                          "   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
                          "   AND NS.SITUACAO = 'I' AND NF.SITUACAO = 'A'",
                          "   AND R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"});
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsString(texto(SequencialTitulo));
        q.Open();
        if (!q.IsEmpty())
            documento = QStringLiteral("para a NFe ") + textoCampo(q, "NUMERO_DOCUMENTO") + QStringLiteral(" série ")
                + textoCampo(q, "SERIE");
        else
            documento = QStringLiteral("para o título ") + texto(SequencialTitulo);
    }
    QStringList motivos;
    if (remetente.isEmpty())
        motivos << QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) ") + documento;
    if (destinatarios.trimmed().isEmpty())
        motivos << QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) ")
                + documento;
    MotivoNotificacao = motivos.join(QLatin1Char('\n'));
    JanelaEDoc* j = EDoc().F_eDoc ? EDoc().F_eDoc : EDoc().F_eDoc_Nativo;
    if (j && !vAvisoNotificacaoExibido) {
        for (const QString& m : motivos)
            j->exibirLog(m, Qt::red);
        vAvisoNotificacaoExibido = true;
    }
    return false;
}

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(QObject*)
{
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL().Clear();
    q.SQL().SetText(JanelaEDocMostraAba(true) ? sql_boleto_avulso : sql_boleto_laser);
    frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-00")}, false);
    frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
    q.SQL().Add(QStringLiteral(" ORDER BY t.nota_saida "));
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(frame::DataServidor());
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
    q.Open();
    q.First();
    if (q.IsEmpty())
        recusa(QStringLiteral("Não há boletos a serem impressos!"));
    if (q.FieldByName(QStringLiteral("CODIGO_BANCO"))->IsNull())
        recusa(QStringLiteral("O título referente a nota ") + textoCampo(q, "NOTA_SAIDA")
               + QStringLiteral(" não esta relacionado a nenhum banco!"));
    if (q.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT"))->IsNull())
        recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    if (!frame::DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) || !frame::DLLDisponivel(QStringLiteral("pdfkit.dll"))) {
        bool instalou = true;
        try {
            frame::InstalaDLLsPDF(0);
            instalou = frame::DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL"));
        } catch (...) {
            instalou = false;
        }
        if (!instalou) {
            const QString texto = QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
            if (ImpressaoBoletoPelaTelaTituloReceber)
                throw std::runtime_error(texto.toStdString());
            ui::MessageBox(texto, kErro, ui::MB_OK | ui::MB_ICONERROR);
        }
    }
    const QVariant empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    for (db::Query* p : {Q_ParametrosFinanceiro, Q_Parametros}) {
        p->Close();
        p->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
        p->Open();
    }
    Q_DadosCedente->Close();
    Q_DadosCedente->ParamByName(QStringLiteral("EMPRESA"))->SetValue(q.FieldByName(QStringLiteral("EMPRESA_LOCAL"))->Value());
    Q_DadosCedente->Open();

    for (; !q.Eof(); q.Next()) {
        const LinhaBoleto linha = LinhaAtual(q);
        Seq_Titulo = linha.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toDouble();
        Codigo_Banco = linha.value(QStringLiteral("CODIGO_BANCO")).toDouble();
        Banco_Correspondente = linha.value(QStringLiteral("BANCO_CORRESPONDENTE"));
        NumeroBoletoTitulo = GeraNossoNumero(Seq_Titulo);
        if (!Banco_Correspondente.isNull()) {
            banco_NN = Banco_Correspondente.toDouble();
            sequencial_conta = linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).toDouble();
        } else {
            banco_NN = Codigo_Banco;
            sequencial_conta = linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).toDouble();
        }
        AcabouFaixaNN(banco_NN, sequencial_conta);
        if (linha.value(QStringLiteral("UTILIZA_COBREBEMX")).toInt() == 1) {
            if (Codigo_Banco == 104)
                NumeroBoletoTitulo.remove(0, 1);
            ImprimeBoletoCobreBemX(linha);
            return;
        }

        ContextoBoleto c;
        c.Metodo_Faturamento = Metodo_Faturamento;
        c.Calculo_Mora = Calculo_Mora;
        c.Calculo_Multa = Calculo_Multa;
        c.NumeroBoletoTitulo = NumeroBoletoTitulo;
        c.dadosCedente = Q_DadosCedente->IsEmpty() ? LinhaBoleto() : LinhaAtual(*Q_DadosCedente);
        c.descontoAbatimentoBoleto = Q_Parametros->IsEmpty()
            ? 0
            : Q_Parametros->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger();
        Q_ParametrosFinanceiro->Close();
        Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(linha.value(QStringLiteral("CODIGO_EMPRESA")));
        Q_ParametrosFinanceiro->Open();
        c.temParametrosFinanceiro = !Q_ParametrosFinanceiro->IsEmpty();
        c.imprimeComprovanteEntrega = c.temParametrosFinanceiro
            ? Q_ParametrosFinanceiro->FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA"))->AsInteger()
            : 0;
        c.agencia = AbreAgencia(linha);
        Q_Observacao_Banco->Close();
        Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))->SetValue(BancoObservacao(linha));
        Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            ->SetValue(linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
        Q_Observacao_Banco->Open();
        if (!Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->IsNull()) {
            c.observacaoBoleto = Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString();
            c.gerarObsPadraoVariaveis = Q_Observacao_Banco->FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS"))->AsInteger();
            c.valores = LeValoresObservacao(Seq_Titulo);
        }
        Q_Observacao_Banco->Close();
        c.agora = QDateTime::currentDateTime();

        // A fresh title and observation state per slip: no guarantor, species, address,
        // protest line or abatement of the previous title reaches this one.
        boleto::TgbTitulo titulo;
        PreencheTituloLaser(titulo, linha, c, VarianteLaser::Geracao);
        Saida().laser(titulo, Imprimir != 0);
    }
}

} // namespace talvo::finance
